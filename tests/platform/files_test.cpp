#include "platform/files.h"

#include "support/folders.h"

#include <gmock/gmock.h>

namespace duskhold::platform {
namespace {

using namespace std::string_literals;

TEST(Files, KeepEveryByteAndLeaveNothingElseBehind) {
    const TemporaryFolder folder;
    const std::string bytes = "a\0b\r\n\xff"s + std::string(100'000, 'x');
    ASSERT_FALSE(writeFile(folder / "b", bytes));
    ASSERT_FALSE(writeFile(folder / "a", {}));

    EXPECT_EQ(readFile(folder / "b"), bytes);
    EXPECT_EQ(readFile(folder / "a"), "");
    EXPECT_EQ(readFile(folder.path()), std::nullopt);
    EXPECT_THAT(listFolder(folder.path()), testing::ElementsAre("a", "b"));
    EXPECT_THAT(listFolder(folder / "missing"), testing::IsEmpty());
}

} // namespace
} // namespace duskhold::platform
