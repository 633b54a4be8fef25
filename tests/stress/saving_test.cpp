// The survivor's file under the worst that can happen to it while it is being saved.

#include "platform/files.h"
#include "rules/rules.h"
#include "rules/session/session_json.h"
#include "support/environment.h"
#include "support/file_size_limit.h"
#include "support/game_fixture.h"
#include "support/held_to_permissions.h"
#include "support/kill.h"

#include <fmt/core.h>

namespace duskhold {
namespace {

namespace fs = std::filesystem;

/// While it lives nothing can be written into the folder, not even by root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
    }

    ~ReadOnlyFolder() { fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add); }

private:
    fs::path folder_;
    HeldToPermissions bound_;
};

struct Saving : GameFixture {
    void SetUp() override {
        newSurvivor();
        game().rules.presets.accelerateEarlyGame();
        game().saveSession();
    }

    /// A day of rest cannot be saved while the obstacle is there, and is saved with the next one.
    template <class Obstacle>
    void restAgainst(const auto& argument, std::string_view reason) {
        const SessionRecord before = session();
        enter("scene_rest");
        {
            const Obstacle obstacle(argument);
            driver->press("ButtonAction");
        }
        expectError(reason);
        EXPECT_EQ(saved(), before);
        EXPECT_FALSE(fs::exists(documents / (slotFileName(1) + ".tmp")));

        driver->press("Rest again");
        EXPECT_EQ(saved().value().daysPlayed, before.daysPlayed + 2);
    }
};

TEST_F(Saving, AFullDiskGetsTheErrorDialogAndKeepsTheOldSave) {
    restAgainst<FileSizeLimit>(fs::file_size(documents / slotFileName(1)) / 2, "File too large");
}

TEST_F(Saving, AReadOnlyFolderGetsTheErrorDialogAndKeepsTheOldSave) {
    restAgainst<ReadOnlyFolder>(documents.path(), "Permission denied");
}

TEST_F(Saving, TheGameStartsInAReadOnlyFolderAndLeavesItsSurvivorsAlone) {
    const SessionRecord before = session();
    const ReadOnlyFolder readOnly(documents.path());
    launch();
    expectError("memory.json");
    enter("scene_play");
    driver->press("ButtonDeleteGame1");
    driver->press("Give up");
    expectError("Permission denied");
    driver->press("CONTINUE");
    driver->waitForScene("scene_home");
    EXPECT_EQ(session(), before);
}

// Nothing is tidied up between kills, so each save also meets whatever the last one left behind.
TEST_F(Saving, KillsInMidSaveLoseNothing) {
    const int wanted = numberFromEnvironment("DUSKHOLD_KILLS", 40);
    SessionRecord onDisk = session();
    int keptOld = 0, keptNew = 0;
    for (int step = 0; keptOld + keptNew < wanted; ++step) {
        ++session().stats.rested;
        const bool killed = killAtStep(step, [this] { game().saveSession(); });
        if (!killed && step == 0)
            GTEST_SKIP() << "This system does not let a process trace its child.";

        const SessionRecord found = saved().value();
        ASSERT_TRUE(found == session() || (killed && found == onDisk)) << "Killed at step " << step;
        if (killed)
            ++(found == onDisk ? keptOld : keptNew);
        else
            step = -1;
        onDisk = found;
    }
    fmt::print("{} kills left the old save, {} the new one\n", keptOld, keptNew);
}

} // namespace
} // namespace duskhold
