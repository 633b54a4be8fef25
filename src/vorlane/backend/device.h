#pragma once

#include "platform/native_part.h"
#include "platform/system_info.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace duskhold::vorlane {

/// What the call-home client needs to know of the machine it runs on.
struct Device {
    std::string_view platformName = platform::platformName;
    platform::Locale locale;

    /// Asked only when a request is about to carry the answer, so a child's installation never gets an id.
    std::function<std::string()> id;

    /// Whole seconds since the epoch.
    std::function<std::int64_t()> wallClock;

    std::filesystem::path documents;
    std::filesystem::path caches;
    std::filesystem::path resources;

    platform::NativePart* nativePart = nullptr;

    bool isCurrentlyRunningOnWindowsPhoneDEVICE() const { return platformName == platform::windowsPhone && nativePart; }
};

} // namespace duskhold::vorlane
