#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace duskhold::platform {

inline constexpr std::string_view platformName = "Linux";

/// Either part is absent when the system does not say.
struct Locale {
    std::optional<std::string> language;
    std::optional<std::string> country;

    friend bool operator==(const Locale&, const Locale&) = default;
};

/// Reads a name such as "en_GB.UTF-8".
Locale parseLocale(std::string_view name);

/// The locale the player has chosen for messages.
Locale systemLocale();

/// The local date and time, for a report that a person will read: "Sat Mar 14 18:05:00 2026".
std::string dateAndTimeText();

/// Bytes of memory that the process holds.
std::size_t memoryInUse();

/// 32 hexadecimal digits, drawn at random the first time they are asked for and kept in the documents folder. They
/// tell one installation from another and say nothing about the machine. Empty when they cannot be kept.
std::string deviceId(const std::filesystem::path& documents);

} // namespace duskhold::platform
