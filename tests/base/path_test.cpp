/*
 * Gives staysInsideFolder paths to accept and paths to refuse.
 */
#include "base/path.h"

#include <gtest/gtest.h>

namespace duskhold {
namespace {

using namespace std::string_literals;

TEST(Paths, ThatLeaveTheirFolderAreToldApart) {
    for (const auto& path : {"a.png"s, "images/a.png"s, "./a"s, "a..b/..c"s})
        EXPECT_TRUE(staysInsideFolder(path)) << path;
    // The s suffix keeps what follows the null byte; a/.. is refused although it ends at the
    // folder itself.
    for (const auto& path : {""s, "/etc/passwd"s, ".."s, "../a"s, "a/../../b"s, "a/.."s, "..\\a"s, "a\0b"s})
        EXPECT_FALSE(staysInsideFolder(path)) << path;
}

} // namespace
} // namespace duskhold
