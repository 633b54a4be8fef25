#include "shell/storage/save_slots.h"

#include "platform/files.h"
#include "shell/storage/loadsave.h"
#include "support/folders.h"

#include <gmock/gmock.h>

namespace duskhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SaveSlotsTest : testing::Test {
    TemporaryFolder documents;
    LoadSave loadsave{documents.path(), [](const std::string& error) { ADD_FAILURE() << error; },
                      [](std::string_view) {}};
    SaveSlots slots{loadsave};
};

TEST_F(SaveSlotsTest, ASessionIsKeptInTheFileOfItsOwnSlot) {
    const SessionRecord session{.slot = 2, .daysPlayed = 31};
    ASSERT_TRUE(slots.save(session));

    EXPECT_EQ(slots.load(2), session);
    EXPECT_EQ(slots.load(1), std::nullopt);
    EXPECT_THAT(platform::listFolder(documents.path()), ElementsAre("kelvo_game2.json"));
}

TEST_F(SaveSlotsTest, ADamagedSlotReadsAsEmptyAndOutlivesTheNextNewGameButNotADelete) {
    for (const std::string damaged : {R"({"slot": 1, "surv)", R"({"slot": 1})"}) {
        ASSERT_FALSE(platform::writeFile(documents / "kelvo_game1.json", damaged));

        EXPECT_EQ(slots.load(1), std::nullopt);
        slots.save({.slot = 1});
        EXPECT_EQ(platform::readFile(documents / "kelvo_game1.json.damaged"), damaged);

        EXPECT_TRUE(slots.remove(1));
        EXPECT_THAT(platform::listFolder(documents.path()), IsEmpty());
    }
}

} // namespace
} // namespace duskhold
