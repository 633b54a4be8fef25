/*
 * Answers questions about the system and this installation from the environment, the clock, /proc
 * and a small file in the documents folder.
 */
#include "platform/system_info.h"

#include "base/number.h"
#include "base/text.h"
#include "platform/files.h"

#include <cstdlib>
#include <fmt/chrono.h>
#include <random>
#include <unistd.h>

namespace duskhold::platform {

namespace {

constexpr std::string_view deviceIdFile = "device_id.txt";
constexpr std::size_t deviceIdLength = 32;

} // namespace

Locale parseLocale(std::string_view name) {
    // Drops encoding and modifier: "en_GB.UTF-8" becomes "en_GB", then "en" and "GB".
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX")
        return {};
    const auto parts = split(name, "_");
    return {parts[0], parts.size() > 1 ? std::optional(parts[1]) : std::nullopt};
}

Locale systemLocale() {
    // In the order POSIX gives them precedence; one that is set but empty is passed over.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* name = std::getenv(variable); name && *name)
            return parseLocale(name);
    return {};
}

std::string dateAndTimeText() {
    return fmt::format("{:%c}", fmt::localtime(std::time(nullptr)));
}

std::size_t memoryInUse() {
    // The second figure is the number of resident pages.
    const auto figures = split(readFile("/proc/self/statm").value_or(""), " ");
    // Zero when the file cannot be read or the figure is no number.
    const int pages = figures.size() > 1 ? parseWholeNumber(figures[1]).value_or(0) : 0;
    return static_cast<std::size_t>(pages * sysconf(_SC_PAGESIZE));
}

std::string deviceId(const std::filesystem::path& documents) {
    std::string id = readDocument(documents / deviceIdFile, deviceIdLength).bytes;
    // Anything but 32 lowercase hexadecimal digits is replaced by a new identifier.
    if (id.size() == deviceIdLength && id.find_first_not_of("0123456789abcdef") == id.npos)
        return id;

    // Not the game's own random source: two installations given the same seed must still differ.
    std::random_device entropy;
    // Four draws of eight digits each; the padding with zeros keeps a small number from shortening
    // its part.
    for (id.clear(); id.size() < deviceIdLength;)
        id += fmt::format("{:08x}", entropy());
    return writeFile(documents / deviceIdFile, id) ? "" : id;
}

} // namespace duskhold::platform
