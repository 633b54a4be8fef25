/*
 * Keeps the player's answers and the last server configuration in one JSON object held in memory.
 * The constructor reads the file, fills in what is missing and writes it back, so the rest of the
 * class can count on an object. Getters go through valueOf(), which yields null for an absent key,
 * and then turn wrong types into a cautious reading. Setters change the object first; some save at
 * once, while the others leave their change for whichever save comes next.
 */
#include "consent/game_memory.h"

#include "shell/storage/loadsave.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace duskhold {

using nlohmann::json;
using vorlane::MaturityLevel;

namespace {

namespace key {
constexpr const char* configVersion = "_serverConfigVersion";
constexpr const char* configText = "_serverConfigStringData";
constexpr const char* signIn = "_gameCenterMemory";
constexpr const char* optedIn = "_hasUserAlreadyOpttedIn";
constexpr const char* ageChecked = "_hasUserAlreadyAgeChecked";
constexpr const char* level = "_maturityLevel";
constexpr const char* noStorage = "_disableExternalStorage";
constexpr const char* storageLocked = "_disableExternalStorageLocked";
} // namespace key

// The state before any question is answered. It holds no configuration keys, so merging it into a
// record leaves the server configuration alone.
json unanswered(MaturityLevel level) {
    return {{key::signIn, false},        {key::optedIn, false},  {key::ageChecked, false},
            {key::level, nameOf(level)}, {key::noStorage, true}, {key::storageLocked, false}};
}

// A string comes back without the quotes that dump() would add. The number 3 gives "3", and null
// gives "nil".
std::string textForm(const json& value) {
    if (value.is_string())
        return value.get<std::string>();
    return value.is_null() ? "nil" : value.dump();
}

/// The stored record, or nothing. A file that holds no record, or cannot be read, is first kept as a damaged copy, as
/// a slot's is, since the defaults are about to take its place.
json readOrSetAside(const LoadSave& loadsave, const Log& log) {
    StoredRecord stored = loadsave.read(GameMemory::fileName);
    // A file that parses but holds, say, an array is no use as a record, and is set aside like an
    // unreadable one.
    if (stored.state == StoredRecord::State::Found && stored.record.is_object())
        return std::move(stored.record);
    if (stored.state != StoredRecord::State::Missing) {
        const auto moved = loadsave.moveAside(GameMemory::fileName);
        log(moved.error ? fmt::format(".. game memory could not be read, nor set aside: {}", moved.error.message())
                        : fmt::format(".. game memory could not be read; it is kept as {}", moved.copy));
    }
    // Becomes a JSON null, which the constructor tells from a record by is_object().
    return nullptr;
}

} // namespace

// record_ must be declared after log_: its initializer already logs, and printToConsole has been
// moved from by then.
GameMemory::GameMemory(const LoadSave& loadsave, Log printToConsole)
    : loadsave_(loadsave), log_(std::move(printToConsole)),
      record_(std::make_unique<json>(readOrSetAside(loadsave, log_))) {
    json defaults = unanswered(MaturityLevel::Children);
    defaults[key::configVersion] = 0;

    if (record_->is_object()) {
        log_(".. game memory existed, validating that it has up to date records");
        // The configuration text and the two storage keys are not completed here. Their getters
        // cope with absence: "nil", nothing, and false. A stored null counts as missing too.
        for (const char* name : {key::configVersion, key::signIn, key::optedIn, key::ageChecked, key::level}) {
            if (valueOf(name).is_null()) {
                log_(fmt::format(".. {} was missing! Adding it!", name));
                (*record_)[name] = defaults[name];
            }
        }
    } else {
        log_(".. no game memory existed (first boot?), creating defaults then saving..");
        *record_ = defaults;
    }
    save();
    printGameMemory();
}

// Defined here because the header only forward-declares json, and unique_ptr needs the whole type
// to delete it.
GameMemory::~GameMemory() = default;

bool GameMemory::hasUserAlreadyOpttedIn() const {
    // Comparing JSON with true accepts the boolean alone. The number 1, the string "true" and an
    // absent key all read as no.
    return valueOf(key::optedIn) == true;
}

bool GameMemory::hasUserAlreadyAgeChecked() const {
    return valueOf(key::ageChecked) == true;
}

bool GameMemory::gameCenterMemory() const {
    return valueOf(key::signIn) == true;
}

bool GameMemory::disableExternalStorageLocked() const {
    return valueOf(key::storageLocked) == true;
}

std::optional<bool> GameMemory::disableExternalStorage() const {
    // Unlike the yes/no getters, this one keeps "not known" apart from false.
    const json& value = valueOf(key::noStorage);
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<MaturityLevel> GameMemory::maturityLevel() const {
    return vorlane::maturityLevelNamed(maturityLevelText());
}

std::string GameMemory::maturityLevelText() const {
    return textForm(valueOf(key::level));
}

std::int64_t GameMemory::serverConfigVersion() const {
    const json& value = valueOf(key::configVersion);
    // A version stored as "7" or 7.0 is no integer, and reads as 0.
    return value.is_number_integer() ? value.get<std::int64_t>() : 0;
}

std::string GameMemory::serverConfigStringData() const {
    return textForm(valueOf(key::configText));
}

void GameMemory::optIn() {
    (*record_)[key::optedIn] = true;
    save();
}

void GameMemory::answerAgeCheck(MaturityLevel level) {
    // Both keys change before the one save, so the file does not get the level without the mark
    // that it was answered.
    record_->update({{key::level, nameOf(level)}, {key::ageChecked, true}});
    save();
}

void GameMemory::rememberSignIn(bool signedIn) {
    (*record_)[key::signIn] = signedIn;
    save();
}

bool GameMemory::forgetAnswers(MaturityLevel level) {
    // Also unlocks the storage answer, so the age wall will settle it again. The configuration
    // version and text survive.
    record_->update(unanswered(level));
    return save();
}

void GameMemory::lockExternalStorage() {
    record_->update({{key::noStorage, true}, {key::storageLocked, true}});
}

void GameMemory::setServerConfig(std::int64_t version, std::string_view text) {
    record_->update({{key::configVersion, version}, {key::configText, text}});
}

void GameMemory::dropServerConfig() {
    (*record_)[key::configVersion] = 0;
    record_->erase(key::configText);
}

void GameMemory::printGameMemory() const {
    log_("printGameMemory: Here are contents of game memory table:");
    for (const char* name : {key::configVersion, key::configText, key::signIn, key::optedIn, key::ageChecked,
                             key::noStorage, key::storageLocked})
        log_(fmt::format(".. {} = {}", name, textForm(valueOf(name))));
}

const json& GameMemory::valueOf(const char* name) const {
    // Static, so that the returned reference stays valid after the call.
    static const json absent;
    const auto value = record_->find(name);
    return value == record_->end() ? absent : *value;
}

bool GameMemory::save() const {
    return loadsave_.saveTable(*record_, fileName);
}

} // namespace duskhold
