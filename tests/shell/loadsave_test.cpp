/*
 * Tests how JSON records are written, read, deleted and set aside in a temporary documents folder,
 * above all when something goes wrong. Error dialogs are collected in a list, so a test can demand
 * either silence or an exact text. The tests hold saving to one promise: after a failure or a
 * sudden kill, the file holds a complete record, either the old or the new.
 */
#include "shell/storage/loadsave.h"

#include "platform/files.h"
#include "support/file_size_limit.h"
#include "support/folders.h"
#include "support/kill.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <set>

namespace duskhold {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct LoadSaveTest : testing::Test {
    TemporaryFolder folder;
    std::vector<std::string> dialogs;
    LoadSave loadsave{folder / "documents", [this](const std::string& text) { dialogs.push_back(text); },
                      [](std::string_view) {}};

    // Holds both the string "true" and the boolean true, which must not be turned into each other
    // on the way to disk and back.
    const json oldRecord{{"daysPlayed", 3}, {"events", {{"foundRadio", "true"}, {"knowDaysLeft", true}}}};
    // The long diary makes this record far larger than the 1000 bytes that the full disk test
    // allows, while the old record fits.
    const json newRecord{{"daysPlayed", 4.5}, {"diary", std::string(50'000, 'z')}, {"list", {"a", "b"}}};

    std::vector<std::string> files() const { return platform::listFolder(loadsave.documents()); }
};

TEST_F(LoadSaveTest, SavesLoadsAndDeletesWithoutADialog) {
    EXPECT_FALSE(loadsave.loadTable("slot.json"));
    for (const json& record : {newRecord, oldRecord, json::array({"marker"})}) {
        EXPECT_TRUE(loadsave.saveTable(record, "slot.json"));
        EXPECT_EQ(loadsave.loadTable("slot.json").value(), record);
    }
    // The library's dump() throws on text that isn't UTF-8 unless told otherwise, so saving must
    // handle such a name without failing.
    EXPECT_TRUE(loadsave.saveTable({{"name", "not UTF-8: \xff"}}, "slot.json"));
    EXPECT_TRUE(loadsave.deleteTable("slot.json"));
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(loadsave.deleteTable("slot.json"));
    EXPECT_THAT(files(), IsEmpty());
    EXPECT_THAT(dialogs, IsEmpty());
}

TEST_F(LoadSaveTest, AFileThatIsNotJsonGivesNothingAndIsMovedAsideUnderANewNameEachTime) {
    for (const char* copy : {"slot.json.damaged", "slot.json.damaged-2"}) {
        // writeFile() returns an error, which tests false when the write worked.
        ASSERT_FALSE(platform::writeFile(loadsave.documents() / "slot.json", R"({"daysPlayed": 3, "ev)"));
        EXPECT_EQ(loadsave.read("slot.json").state, StoredRecord::State::Damaged);
        EXPECT_FALSE(loadsave.loadTable("slot.json"));
        // Neither read() nor loadTable() moves the file, so it is still there to be set aside. In
        // the second round the plain name is taken, and the copy gets "-2".
        const LoadSave::MovedAside moved = loadsave.moveAside("slot.json");
        EXPECT_EQ(moved.copy, copy);
        EXPECT_FALSE(moved.error);
    }
    EXPECT_THAT(files(), ElementsAre("slot.json.damaged", "slot.json.damaged-2"));
    EXPECT_THAT(loadsave.damagedCopies("slot.json"), ElementsAre("slot.json.damaged", "slot.json.damaged-2"));
    EXPECT_THAT(dialogs, IsEmpty());
}

TEST_F(LoadSaveTest, AFileNestedDeeplyEnoughToOverflowTheStackGivesNothing) {
    // The brackets match, so this is valid JSON of only 200,000 bytes, and its depth is the one
    // reason to turn it away.
    const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');
    ASSERT_FALSE(platform::writeFile(loadsave.documents() / "slot.json", nested));
    EXPECT_FALSE(loadsave.loadTable("slot.json").has_value());
}

struct FailedSave {
    const char* what;
    std::function<void(const std::filesystem::path& documents)> obstacle; ///< Made just before the save.
    std::string reason;
    std::string failedAt;
    // Follows the final full stop of the message directly, so a detail that isn't empty starts
    // with its own space.
    std::string detail;
};

TEST_F(LoadSaveTest, AFailedSaveSaysWhatFailedWhereAndThatProgressIsNotSavedAndTheOldRecordStays) {
    namespace fs = std::filesystem;
    std::optional<FileSizeLimit> fullDisk;
    const FailedSave failures[]{
        {"a full disk", [&](const fs::path&) { fullDisk.emplace(1000); }, "File too large", "slot.json.tmp", ""},
        {"a folder in the way of the draft",
         [](const fs::path& documents) { fs::create_directories(documents / "slot.json.tmp" / "photos"); },
         "File exists", "slot.json.tmp", " Something that is not the game's is in the way there."},
        {"a folder in the way of the file itself",
         [](const fs::path& documents) {
             fs::remove(documents / "slot.json");
             fs::create_directories(documents / "slot.json" / "photos");
         },
         "Is a directory", "slot.json", ""},
    };
    for (const FailedSave& failure : failures) {
        SCOPED_TRACE(failure.what);
        fs::remove_all(loadsave.documents());
        fs::create_directories(loadsave.documents());
        ASSERT_TRUE(loadsave.saveTable(oldRecord, "slot.json"));
        // The obstacle comes after the old record is saved, so there is something to lose, and
        // before the snapshot that the file is later compared with.
        failure.obstacle(loadsave.documents());
        const auto before = platform::readFile(loadsave.documents() / "slot.json");
        dialogs.clear();

        EXPECT_FALSE(loadsave.saveTable(newRecord, "slot.json"));
        fullDisk.reset();

        EXPECT_THAT(dialogs, ElementsAre(fmt::format(
                                 "saveTable: !ERROR!: Could not open save file for writing.\n\nTried to open file at: "
                                 "slot.json.\n\nError returned from phone: {}\n\nIt failed at {} in the folder {}.{}"
                                 "\n\nUntil this is mended, your progress is not being saved. The next save that "
                                 "works keeps all of it.",
                                 failure.reason, failure.failedAt, loadsave.documents().string(), failure.detail)));
        EXPECT_EQ(platform::readFile(loadsave.documents() / "slot.json"), before);
        const fs::path draft = loadsave.documents() / "slot.json.tmp";
        // A half-written draft must be cleared away, but a folder that was there before the save
        // must not be.
        EXPECT_TRUE(!fs::exists(draft) || fs::is_directory(draft)) << "only what was in the way stays";
    }
}

TEST_F(LoadSaveTest, AFailedRemovalIsReported) {
    std::filesystem::create_directories(loadsave.documents() / "slot.json" / "in the way");
    EXPECT_FALSE(loadsave.deleteTable("slot.json"));
    EXPECT_THAT(dialogs, ElementsAre(HasSubstr("slot.json")));
}

TEST_F(LoadSaveTest, AProcessKilledAtAnyPointOfASaveLeavesTheOldRecordOrTheNew) {
    std::set<json> survivors;
    for (int step = 0;; ++step) {
        // Each round puts the old record back. This also shows that whatever the last killed save
        // left behind doesn't block the next one.
        ASSERT_TRUE(loadsave.saveTable(oldRecord, "slot.json"));
        // Later steps let the save get further, until it finishes before the kill and the loop
        // ends. If the very first call returns false, nothing was killed and the test is skipped.
        if (!killAtStep(step, [this] { loadsave.saveTable(newRecord, "slot.json"); }))
            break;
        // A lost or broken file enters the set as "lost" and spoils the comparison, which also
        // demands that both records turn up.
        survivors.insert(loadsave.loadTable("slot.json").value_or("lost"));
    }
    if (survivors.empty())
        GTEST_SKIP() << "This system does not let a process trace its child.";
    EXPECT_TRUE(survivors == (std::set{oldRecord, newRecord}));
}

} // namespace
} // namespace duskhold
