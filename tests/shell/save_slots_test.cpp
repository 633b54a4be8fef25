/*
 * Checks how numbered slots map to save files and how a slot's contents are judged: a survivor, a
 * damaged file that is moved to a copy, or something unreadable that is left where it is. The
 * slots work through a LoadSave on a temporary folder, and the tests prepare or inspect the files
 * there directly. The last test ties both directions together, since a save may not grow beyond
 * what reading accepts.
 */
#include "shell/storage/save_slots.h"

#include "platform/files.h"
#include "rules/session/session_json.h"
#include "shell/storage/loadsave.h"
#include "support/folders.h"
#include "support/held_to_permissions.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

namespace duskhold {
namespace {

namespace fs = std::filesystem;
using State = SlotContents::State;
using testing::ElementsAre;
using testing::IsEmpty;

struct SaveSlotsTest : testing::Test {
    TemporaryFolder documents;
    // An error dialog fails the test at once, so each test on this fixture also proves that none
    // appeared. The one that expects a dialog builds its own LoadSave.
    LoadSave loadsave{documents.path(), [](const std::string& error) { ADD_FAILURE() << error; },
                      [](std::string_view) {}};
    SessionLayout layout;
    SaveSlots slots{loadsave, layout};

    const fs::path slot1 = documents / "kelvo_game1.json";

    void write(const fs::path& file, std::string_view bytes) const { ASSERT_FALSE(platform::writeFile(file, bytes)); }
};

TEST_F(SaveSlotsTest, ASessionIsKeptInTheFileOfItsOwnSlot) {
    const SessionRecord session{.slot = 2, .daysPlayed = 31};
    ASSERT_TRUE(slots.save(session));

    EXPECT_EQ(slots.load(2), session);
    EXPECT_EQ(slots.load(1), std::nullopt);
    EXPECT_THAT(platform::listFolder(documents.path()), ElementsAre("kelvo_game2.json"));
}

TEST_F(SaveSlotsTest, ACopyKeptUnderAnotherSlotsNameIsThatSlotsAndNeverSavedOverTheFirst) {
    ASSERT_TRUE(slots.save({.slot = 1, .daysPlayed = 31}));
    const auto original = platform::readFile(slot1);
    // The bytes of the copy still say slot 1. The file name has to win on loading, or saving the
    // copy would overwrite the first slot.
    fs::copy_file(slot1, documents / "kelvo_game2.json");

    SessionRecord copy = slots.load(2).value();
    EXPECT_EQ(copy.slot, 2);
    copy.daysPlayed = 32;
    ASSERT_TRUE(slots.save(copy));

    EXPECT_EQ(platform::readFile(slot1), original);
    EXPECT_EQ(slots.load(2).value().daysPlayed, 32);
    EXPECT_EQ(slots.load(1).value().daysPlayed, 31);
}

struct OddFile {
    const char* what;
    std::function<void(const fs::path& file)> make;
    State state;
    // Stays empty for damaged files and for survivors, and is compared in those cases too.
    std::string reason; ///< For the unreadable.
};

TEST_F(SaveSlotsTest, OnlyAFileThatHoldsNoSurvivorIsSetAsideAndWhatCannotBeReadIsLeftAlone) {
    const std::string goodSave = encodeSession({.slot = 1, .daysPlayed = 12}).dump();
    // Makes a writer for the given text. The inner function keeps its own copy, because it runs
    // long after this call has returned.
    const auto bytes = [this](std::string text) { return [this, text](const fs::path& file) { write(file, text); }; };
    const OddFile files[]{
        {"cut short", bytes(R"({"slot": 1, "surv)"), State::Damaged},
        {"no survivor", bytes(R"({"slot": 1})"), State::Damaged},
        {"a list", bytes("[1]"), State::Damaged},
        {"a field of the wrong type", bytes(R"({"survivor": {}, "supplies": "plenty"})"), State::Damaged},
        {"nothing at all", bytes(""), State::Damaged},
        {"a named pipe", [](const fs::path& file) { mkfifo(file.c_str(), 0644); }, State::Unreadable,
         "it is not an ordinary file"},
        {"a link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }, State::Unreadable,
         "it is not an ordinary file"},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, State::Unreadable,
         "it is not an ordinary file"},
        {"far too large", bytes(goodSave + std::string(maximumSaveBytes, ' ')), State::Unreadable,
         "it is far larger than any save"},
        {"not to be read by us",
         [&](const fs::path& file) {
             write(file, goodSave);
             fs::permissions(file, fs::perms::none);
         },
         State::Unreadable, "Permission denied"},
        {"a survivor behind a link",
         [&](const fs::path& file) {
             write(documents / "elsewhere", goodSave);
             fs::create_symlink(documents / "elsewhere", file);
         },
         State::Survivor},
    };

    for (const OddFile& odd : files) {
        SCOPED_TRACE(odd.what);
        // Copies from the last case go as well, so each damaged file gets the plain ".damaged"
        // name again. A link is removed without touching what it points to.
        for (const auto& name : platform::listFolder(documents.path()))
            fs::remove_all(documents / name);
        odd.make(slot1);
        // Looks at the link itself and not at its target, so a link that was replaced by an
        // ordinary file would be noticed below.
        const fs::file_type type = fs::symlink_status(slot1).type();
        // Only damaged files are read beforehand, as reading the pipe or /dev/zero here would hang
        // the test.
        const auto before = odd.state == State::Damaged ? platform::readFile(slot1) : std::nullopt;

        // The restriction ends with this block, so the checks and the clean-up run with the usual
        // rights again.
        const SlotContents contents = [&] {
            const HeldToPermissions asAnyoneElse; // Root reads whatever it likes, and so would see a good save.
            return slots.read(1);
        }();

        EXPECT_EQ(contents.state, odd.state);
        EXPECT_EQ(contents.reason, odd.reason);
        EXPECT_EQ(contents.file, slot1);
        if (odd.state == State::Damaged) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(slot1)));
            EXPECT_EQ(contents.copy, documents / "kelvo_game1.json.damaged");
            EXPECT_EQ(platform::readFile(contents.copy), before);
        } else {
            // Whatever couldn't be read stays in place as the same kind of file, and so does the
            // link to a good save.
            EXPECT_EQ(fs::symlink_status(slot1).type(), type);
            EXPECT_THAT(loadsave.damagedCopies("kelvo_game1.json"), IsEmpty());
        }
    }
}

TEST_F(SaveSlotsTest, EveryDamageKeepsItsOwnCopyWhichNoNewGameNorDeleteTakesAway) {
    const std::vector<std::string> damages{R"({"slot": 1, "surv)", R"({"slot": 1})", "[]"};
    for (const std::string& damaged : damages) {
        write(slot1, damaged);
        // Reading is what moves the damaged file away, which leaves the slot free for the new game
        // saved and deleted next.
        EXPECT_EQ(slots.read(1).state, State::Damaged);
        ASSERT_TRUE(slots.save({.slot = 1}));
        EXPECT_TRUE(slots.remove(1));
    }

    EXPECT_THAT(platform::listFolder(documents.path()),
                ElementsAre("kelvo_game1.json.damaged", "kelvo_game1.json.damaged-2", "kelvo_game1.json.damaged-3"));
    std::vector<std::optional<std::string>> kept;
    for (const std::string& copy : loadsave.damagedCopies("kelvo_game1.json"))
        kept.push_back(platform::readFile(documents / copy));
    // The copies are listed in the order they were made, each with the exact bytes of its own
    // damage.
    EXPECT_THAT(kept, ElementsAre(damages[0], damages[1], damages[2]));
}

TEST_F(SaveSlotsTest, WhatIsSavedCanAlwaysBeReadAgainSoASaveThatGrewPastTheLimitIsRefused) {
    std::vector<std::string> dialogs;
    const LoadSave recording{documents.path(), [&](const std::string& text) { dialogs.push_back(text); },
                             [](std::string_view) {}};
    SessionLayout today;
    // The names alone come to 451 characters, more than the 100 bytes of room that the old save is
    // given below, so gaining these flags must push it past the limit.
    for (int flag = 1; flag <= 20; ++flag)
        today.flags.push_back(fmt::format("completedSomethingNew{}", flag));
    const SaveSlots saves{recording, today};

    // An old save just under the limit, its room taken by a field of another version, that gains today's flags.
    nlohmann::json old = encodeSession({.slot = 1, .daysPlayed = 31});
    // The empty field is added first, so that its name and quotes are already counted when the
    // remaining room is worked out. Each "n" then adds one byte, and the save ends exactly 100
    // bytes short of the limit.
    old["notes"] = "";
    old["notes"] = std::string(maximumSaveBytes - 100 - old.dump().size(), 'n');
    write(slot1, old.dump());

    SessionRecord survivor = saves.load(1).value();
    ++survivor.daysPlayed;
    EXPECT_FALSE(saves.save(survivor));
    EXPECT_THAT(dialogs, ElementsAre(testing::HasSubstr("The save would take 1025 KB, and the game reads back no more "
                                                        "than 1024 KB.\n\nUntil this is mended, your progress is not "
                                                        "being saved.")));
    // The refused save hasn't touched the file, so the day count is still 31 and not 32.
    EXPECT_EQ(saves.load(1).value().daysPlayed, 31);

    // Exactly at the limit it is written, and read back.
    nlohmann::json notes = nlohmann::json::parse(survivor.unknownFields);
    // Cutting as many letters as there are bytes too many brings the save to the limit exactly.
    // The unknown fields are held as JSON text, so they are parsed, shortened and written back.
    const std::size_t over = encodeSession(survivor).dump().size() - maximumSaveBytes;
    notes["notes"] = notes["notes"].get<std::string>().substr(over);
    survivor.unknownFields = notes.dump();
    ASSERT_EQ(encodeSession(survivor).dump().size(), maximumSaveBytes);
    EXPECT_TRUE(saves.save(survivor));
    EXPECT_EQ(saves.load(1), survivor);
}

} // namespace
} // namespace duskhold
