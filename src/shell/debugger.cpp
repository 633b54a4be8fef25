/*
 * Sends messages to a log, to two capped text buffers and to an error dialog. Debug messages and
 * tables are dropped unless `isDebug` is set, which is read at each call, while console lines are
 * always logged and buffered. Errors wait in a queue until a dialog is set, which then receives
 * them in the order they came.
 */
#include "shell/debugger.h"

#include "shell/settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace duskhold {
namespace {

constexpr std::string_view openingText = "DUSKHOLD DEBUG\n=============\n";
constexpr std::size_t shortCap = 5'000;
constexpr std::size_t longCap = 50'000;

/// A full buffer is cut to this much under its cap, so that not every line has to move it.
constexpr std::size_t headroom = 249;

void appendLine(std::string& buffer, std::string_view line, std::size_t cap) {
    buffer.append("\n").append(line);
    // A short buffer that reaches 5001 characters loses its first 250 and keeps 4751. The cut
    // counts characters, not lines, so the text may then begin in the middle of a line, and the
    // opening text is the first to go.
    if (buffer.size() > cap)
        buffer.erase(0, buffer.size() - (cap - headroom));
}

std::string identityOf(const nlohmann::json& table) {
    return fmt::format("table: {}", fmt::ptr(&table));
}

void logEntries(const Log& log, const nlohmann::json& table, const std::string& indent) {
    int position = 0;
    for (const auto& [name, value] : table.items()) {
        // `items()` numbers array elements from 0, so a separate counter supplies keys that start
        // at 1.
        const std::string key = table.is_array() ? std::to_string(++position) : name;
        const std::string label = fmt::format("{}[{}] => ", indent, key);
        if (value.is_structured()) {
            log(label + identityOf(table) + " {");
            // "[key] => " is the key's length plus 6. The closing brace is indented by that much,
            // to stand under the start of the value, and the entries inside by two more.
            logEntries(log, value, indent + std::string(key.size() + 8, ' '));
            log(indent + std::string(key.size() + 6, ' ') + "}");
        } else {
            log(label + (value.is_string() ? '"' + value.get<std::string>() + '"' : value.dump()));
        }
    }
}

} // namespace

Debugger::Debugger(const Settings& settings, Log log)
    : settings_(settings), log_(std::move(log)), debugMessages_(openingText), debugMessagesLong_(openingText) {}

void Debugger::print(std::string_view message) const {
    if (settings_.isDebug)
        log_(message);
}

void Debugger::printTable(const nlohmann::json& value) const {
    if (!settings_.isDebug)
        return;
    const std::string indent = "  ";
    if (value.is_structured()) {
        log_(identityOf(value) + " {");
        logEntries(log_, value, indent);
        log_("}");
    } else {
        log_(indent + (value.is_string() ? value.get<std::string>() : value.dump()));
    }
    // An empty line sets this value apart from what is logged next.
    log_("");
}

void Debugger::printToConsole(std::string_view message) {
    log_(message);
    appendLine(debugMessages_, message, shortCap);
    appendLine(debugMessagesLong_, message, longCap);
    // The callback comes after both buffers are updated, so it can read the new line. It is tested
    // first because calling an empty `std::function` throws.
    if (onConsoleLine)
        onConsoleLine();
}

void Debugger::printAndPop(std::string_view message) {
    print(message);
    if (showError_)
        showError_(message);
    else
        unshownErrors_.emplace_back(message);
}

void Debugger::setErrorDialog(Log showError) {
    showError_ = std::move(showError);
    // The queue is emptied before the first message is shown. `showError_` is already set by then,
    // so an error reported while these are shown goes to the dialog and not into the queue.
    for (const auto& message : std::exchange(unshownErrors_, {}))
        showError_(message);
}

} // namespace duskhold
