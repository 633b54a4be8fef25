/*
 * Checks file writing and reading in temporary folders on a real file system. writeFile returns an
 * error that is false on success, so ASSERT_FALSE means the write worked. It goes through a draft
 * with ".tmp" added to the name, and several tests look at what becomes of that draft.
 */
#include "platform/files.h"

#include "support/folders.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace duskhold::platform {
namespace {

using namespace std::string_literals;

TEST(Files, KeepEveryByteAndLeaveNothingElseBehind) {
    const TemporaryFolder folder;
    // The s suffix keeps the text beyond the zero byte, where a plain literal would end.
    const std::string bytes = "a\0b\r\n\xff"s + std::string(100'000, 'x');
    ASSERT_FALSE(writeFile(folder / "b", bytes));
    ASSERT_FALSE(writeFile(folder / "a", {}));

    EXPECT_EQ(readFile(folder / "b"), bytes);
    EXPECT_EQ(readFile(folder / "a"), "");
    // A folder gives no value, which differs from the empty text of an empty file.
    EXPECT_EQ(readFile(folder.path()), std::nullopt);
    // The draft must be gone, and the names come sorted although "b" was written first.
    EXPECT_THAT(listFolder(folder.path()), testing::ElementsAre("a", "b"));
    EXPECT_THAT(listFolder(folder / "missing"), testing::IsEmpty());
}

TEST(Files, MakeTheirDraftAnewAndNeverFollowALinkInItsPlace) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path draft = folder / "slot.json.tmp", elsewhere = folder / "elsewhere";
    ASSERT_FALSE(writeFile(elsewhere, "precious"));

    // A plain file left in the draft's place must not stop the next save.
    ASSERT_FALSE(writeFile(draft, "left by a save that was cut short"));
    EXPECT_FALSE(writeFile(folder / "slot.json", "new"));
    EXPECT_EQ(readFile(folder / "slot.json"), "new");

    fs::create_symlink(elsewhere, draft);
    // Writing through the link would overwrite "precious". The save is refused instead, and file,
    // target and link all stay as they were.
    EXPECT_EQ(writeFile(folder / "slot.json", "newer"), std::errc::file_exists);
    EXPECT_EQ(readFile(folder / "slot.json"), "new");
    EXPECT_EQ(readFile(elsewhere), "precious");
    EXPECT_TRUE(fs::is_symlink(draft));
}

TEST(Files, AreMadeForTheirOwnerAloneAndKeepThePermissionsOfTheFileTheyReplace) {
    namespace fs = std::filesystem;
    using enum fs::perms;
    const TemporaryFolder folder;
    // With no mask, the bits seen below are those that writeFile chose. The mask belongs to the
    // whole process, so it is put back at the end.
    const mode_t umaskBefore = umask(0);
    struct Case {
        const char* file;
        std::optional<fs::perms> before;
        fs::perms after;
    };
    // A new file is for its owner only. A replaced one keeps its mode, and even a read-only file
    // takes the new content.
    const Case cases[]{
        {"new", std::nullopt, owner_read | owner_write},
        {"shared with the group", owner_read | owner_write | group_read, owner_read | owner_write | group_read},
        {"read-only", owner_read, owner_read},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        if (test.before) {
            ASSERT_FALSE(writeFile(folder / test.file, "old"));
            fs::permissions(folder / test.file, *test.before);
        }
        EXPECT_FALSE(writeFile(folder / test.file, "new"));
        EXPECT_EQ(fs::status(folder / test.file).permissions(), test.after);
    }
    umask(umaskBefore);
}

TEST(Files, ReadAsDocumentsOnlyRegularFilesUpToTheLimit) {
    using enum Document::Problem;
    const TemporaryFolder folder;
    ASSERT_FALSE(writeFile(folder / "ten", "0123456789"));
    std::filesystem::create_symlink(folder / "ten", folder / "link");

    EXPECT_EQ(readDocument(folder / "ten", 10).bytes, "0123456789");
    // Reading follows a link, unlike the writing of a draft.
    EXPECT_EQ(readDocument(folder / "link", 10).bytes, "0123456789");
    // The limit is inclusive: ten bytes pass at 10 and fail at 9.
    EXPECT_EQ(readDocument(folder / "ten", 9).problem, TooLarge);
    EXPECT_EQ(readDocument(folder / "missing", 10).problem, Missing);
    EXPECT_EQ(readDocument(folder.path(), 10).problem, NotAFile);
    // A device reports no size yet never ends, so it has to be refused by its kind.
    EXPECT_EQ(readDocument("/dev/zero", 10).problem, NotAFile);
}

} // namespace
} // namespace duskhold::platform
