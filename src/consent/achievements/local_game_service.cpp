/*
 * Stands in for a store's game service by answering init, login and logout itself and keeping the
 * unlocked keys in a local JSON file. Answers go through a zero-delay timer to the listener given
 * to init, which therefore has to come before the other calls that answer. Unlocking and the
 * achievements screen both start from a fresh read of the file, and a banner tells the player of a
 * new unlock.
 */
#include "consent/achievements/local_game_service.h"

#include "consent/achievements/achievements.h"
#include "engine/engine.h"
#include "shell/storage/loadsave.h"

#include <nlohmann/json.hpp>

namespace duskhold {

namespace {

constexpr const char* txtUnlocked = "ACHIEVEMENT UNLOCKED";
constexpr const char* txtSignedIn = "SIGNED IN";
constexpr const char* txtSignedInTitle = "Your deeds now count";

} // namespace

LocalGameService::LocalGameService(Engine& engine, const LoadSave& loadsave)
    : engine_(engine), loadsave_(loadsave), banners_(engine), answers_(engine.clock) {}

void LocalGameService::init(vorlane::Provider provider, Listener listener) {
    listener_ = std::move(listener);
    // The two kinds of provider differ in the event's fields and in the outcome: Apple's counts as
    // connected straight away, the other only after login.
    if (provider == vorlane::Provider::Apple)
        answer({.type = "init", .data = true}, true);
    else
        answer({.name = "init"}, false);
}

void LocalGameService::login(bool userInitiated) {
    answer({.name = "login", .phase = "logged in"}, true);
    if (userInitiated)
        banners_.show({AchievementsScreen::trophy, txtSignedIn, txtSignedInTitle});
}

void LocalGameService::logout() {
    answer({.name = "login", .phase = "logged out"}, false);
}

void LocalGameService::answer(vorlane::GameServiceEvent event, bool connected) {
    // Event and flag are captured by copy because the caller's are gone when this runs. The flag
    // is set before the listener is called, so a listener that asks isConnected() gets the new
    // state.
    answers_.after(0ms, [=, this] {
        connected_ = connected;
        listener_(event);
    });
}

void LocalGameService::unlock(std::string_view achievementID) {
    const Achievement* achievement = achievementWithID(achievementID);
    auto unlocked = loadUnlocked();
    // The order matters: emplace reports false for a key already held, so a repeat is neither
    // saved nor announced, and a failed save shows no banner.
    if (achievement && unlocked && unlocked->emplace(achievement->key).second &&
        loadsave_.saveTable(*unlocked, fileName))
        banners_.show({achievement->iconFile(), txtUnlocked, std::string(achievement->title)});
}

void LocalGameService::showAchievements() {
    // A file that cannot be read shows as nothing unlocked; the file itself is left alone.
    screen_ = engine_.overlay()->add<AchievementsScreen>(loadUnlocked().value_or(AchievementsScreen::Keys{}));
}

std::optional<AchievementsScreen::Keys> LocalGameService::loadUnlocked() const {
    using enum StoredRecord::State;
    const StoredRecord stored = loadsave_.read(fileName);
    if (stored.state == Missing)
        return AchievementsScreen::Keys{};
    // One that cannot be read now may be good, and is not saved over.
    if (stored.state == Unreadable)
        return std::nullopt;
    // Each element is checked first, since converting an array with a non-string in it would
    // throw.
    if (stored.state == Found && stored.record.is_array() &&
        std::all_of(stored.record.begin(), stored.record.end(), std::mem_fn(&nlohmann::json::is_string)))
        return stored.record.get<AchievementsScreen::Keys>();
    // Whatever has the wrong shape is set aside before an empty set is returned, so the next
    // unlock does not write over it.
    loadsave_.moveAside(fileName);
    return AchievementsScreen::Keys{};
}

} // namespace duskhold
