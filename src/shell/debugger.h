#pragma once

#include "base/log.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace duskhold {

struct Settings;

/// Where every module reports: the debug log, the log that the developer console shows, and errors for the player.
/// It draws nothing itself, so it serves as well without a window.
class Debugger {
public:
    Debugger(const Settings& settings, Log log);

    /// Writes to the log in debug mode only.
    void print(std::string_view message) const;

    /// Writes a value, or a tree of them with an entry to a line, in debug mode only. Lists count from 1.
    void printTable(const nlohmann::json& value) const;

    /// Writes to the log in every mode.
    void printToLog(std::string_view message) const { log_(message); }

    /// Writes to the log and to both console buffers, in every mode.
    void printToConsole(std::string_view message);

    /// Tells the player that something went wrong. The caller goes on running.
    void printAndPop(std::string_view message);

    /// The tail of the console log: what the console shows, and the longer one that it mails.
    const std::string& debugMessages() const { return debugMessages_; }
    const std::string& debugMessagesLong() const { return debugMessagesLong_; }

    /// Errors met earlier in start-up, when there was nothing to show them with, are shown now.
    void setErrorDialog(Log showError);

    /// Called after each line added to the console buffers.
    std::function<void()> onConsoleLine;

private:
    const Settings& settings_;
    Log log_;
    Log showError_;
    std::vector<std::string> unshownErrors_;
    std::string debugMessages_;
    std::string debugMessagesLong_;
};

} // namespace duskhold
