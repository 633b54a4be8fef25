// How GameCenter follows what its provider reports.

#include "vorlane/gamecenter.h"

#include <fmt/core.h>

namespace duskhold::vorlane {

namespace {

std::string errorCodeOf(const GameServiceEvent& event) {
    return event.errorCode ? std::to_string(*event.errorCode) : "nil";
}

std::string phaseOf(const GameServiceEvent& event) {
    return event.phase.empty() ? "nil" : event.phase;
}

std::string errorSummary(const GameServiceEvent& event) {
    return fmt::format(" eCode={} eMsg={} phase={}", errorCodeOf(event), event.errorMessage.value_or("nil"),
                       phaseOf(event));
}

std::string describe(const GameServiceEvent& event, Provider provider) {
    const std::string ownFields =
        provider == Provider::Apple
            ? fmt::format(".. type -> {}\n.. data -> {}", event.type, event.data)
            : fmt::format(".. name -> {}\n.. isError -> {}\n.. phase -> {}", event.name, event.isError, phaseOf(event));
    return fmt::format("\n=====GC EVENT====\n{}\n.. errorMessage -> {}\n.. errorCode -> {}\n====EVENT END====",
                       ownFields, event.errorMessage.value_or("nil"), errorCodeOf(event));
}

} // namespace

void GameCenter::listener(const GameServiceEvent& event) {
    log_(describe(event, *PROVIDER));
    if (PROVIDER == Provider::Apple)
        handleAppleEvent(event);
    else if (event.name == "init")
        handleGoogleInit(event);
    else if (event.name == "login")
        handleGoogleLogin(event);
    else
        log_("\nGC.EVENT -> Unhandled event!");
    gcStatusChanged();
}

void GameCenter::handleAppleEvent(const GameServiceEvent& event) {
    if (event.type == "init")
        INITIALIZED = true;
    else if (event.type != "showSignIn")
        log_("WARNING: Unhandled GC event: " + event.type);

    LOGGEDIN = LOGGEDIN || event.data;
    log_(event.data ? ".. signed into Apple Game Center!"
                    : ".. Did not sign-in! See above errorMessage and errorCode (if any)!");
}

void GameCenter::handleGoogleInit(const GameServiceEvent& event) {
    if (event.isError)
        return FUNC_CALLHOME_ERROR("GC INIT ERR: " + errorSummary(event));

    log_("\nGC.EVENT -> INIT: GC successfully initialized!");
    INITIALIZED = true;
    if (!PERMITAUTOLOGIN)
        return log_(".. auto login not permitted, stopping here!");
    log_(".. auto login permitted, trying now!");
    requestLoginAutomated();
}

void GameCenter::handleGoogleLogin(const GameServiceEvent& event) {
    const bool isLogout = event.phase == "logged out";
    if (!isLogout && event.phase != "logged in" && event.phase != "canceled") {
        const std::string report = "GC.EVENT.LOGIN: UNRECOGNIZED event.phase: " + phaseOf(event);
        warn("WARNING: " + report, report);
    } else if (event.isError) {
        fail((isLogout ? "GC LOGOUT ERR: " : "GC LOGIN ERR: ") + errorSummary(event));
    } else if (event.phase == "canceled") {
        log_("\nGC.EVENT -> LOGIN_CANCELLED!");
    } else if (isLogout) {
        log_("\nGC.EVENT -> LOGOUT!");
        LOGGEDIN = false;
    } else {
        LOGGEDIN = true;
    }
}

} // namespace duskhold::vorlane
