#pragma once

#include "base/log.h"
#include "vorlane/maturity_level.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace duskhold {

class LoadSave;

/// The consent record, "memory.json": what the player has answered, and the server configuration last applied.
///
/// The file is kept as it was found, apart from missing keys. A value of the wrong type stays in it, and reads as the
/// cautious answer: it is never taken for consent.
class GameMemory {
public:
    static constexpr std::string_view fileName = "memory.json";

    /// Loads the record, completes it and saves it again.
    GameMemory(const LoadSave& loadsave, Log printToConsole);
    ~GameMemory();

    bool hasUserAlreadyOpttedIn() const;
    bool hasUserAlreadyAgeChecked() const;
    bool gameCenterMemory() const;
    bool disableExternalStorageLocked() const;
    std::optional<bool> disableExternalStorage() const;

    /// Nothing when the stored level is none of the three.
    std::optional<vorlane::MaturityLevel> maturityLevel() const;
    std::string maturityLevelText() const;

    /// 0 when there is no configuration.
    std::int64_t serverConfigVersion() const;
    std::string serverConfigStringData() const;

    // These save at once.
    void optIn();
    void answerAgeCheck(vorlane::MaturityLevel level);
    void rememberSignIn(bool signedIn);

    /// Takes back every answer. False when the file could not be written.
    bool forgetAnswers(vorlane::MaturityLevel level);

    // These reach the file with the next save.
    void lockExternalStorage();
    void setServerConfig(std::int64_t version, std::string_view text);
    void dropServerConfig();

    void printGameMemory() const;

private:
    const nlohmann::json& valueOf(const char* key) const;
    bool save() const;

    const LoadSave& loadsave_;
    Log log_;
    std::unique_ptr<nlohmann::json> record_;
};

} // namespace duskhold
