/*
 * Checks that a locale name splits into language and optional country, and that a device id is
 * fixed by the folder it is asked for.
 */
#include "platform/system_info.h"

#include "support/folders.h"

#include <gmock/gmock.h>

namespace duskhold::platform {
namespace {

TEST(SystemInfo, ReadsLocaleNames) {
    EXPECT_EQ(parseLocale("en_GB.UTF-8"), (Locale{"en", "GB"}));
    EXPECT_EQ(parseLocale("de_DE@euro"), (Locale{"de", "DE"}));
    EXPECT_EQ(parseLocale("eo"), (Locale{"eo", std::nullopt}));
    EXPECT_EQ(parseLocale("C.UTF-8"), Locale{});
}

TEST(SystemInfo, ADeviceIdBelongsToOneInstallation) {
    const TemporaryFolder one, other;
    const std::string id = deviceId(one.path());
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(deviceId(one.path()), id);
    EXPECT_NE(deviceId(other.path()), id);
    // A folder that does not exist yields an empty id, not an exception.
    EXPECT_EQ(deviceId(one / "missing"), "");
}

} // namespace
} // namespace duskhold::platform
