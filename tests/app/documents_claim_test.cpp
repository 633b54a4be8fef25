// One game at a time on a documents folder: a second would save over the first's progress.

#include "app/documents_claim.h"
#include "platform/files.h"
#include "rules/rules.h"
#include "support/game_fixture.h"

#include <csignal>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace duskhold {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

using OneGameAFolder = GameFixture;

// Maps file names to contents, so comparing two snapshots shows files that were added, removed or
// changed.
std::map<std::string, std::optional<std::string>> everythingIn(const fs::path& folder) {
    std::map<std::string, std::optional<std::string>> files;
    for (const std::string& name : platform::listFolder(folder))
        files[name] = platform::readFile(folder / name);
    return files;
}

TEST_F(OneGameAFolder, ASecondGameSaysSoAndEndsWithoutTouchingAFile) {
    newSurvivor().daysPlayed = 50;
    game().saveSession();
    const auto before = everythingIn(documents.path());

    // Caught by hand rather than with EXPECT_THROW because the message is examined too.
    try {
        App second(options);
        FAIL() << "a second game started on the same saves";
    } catch (const DocumentsInUse& inUse) {
        EXPECT_THAT(inUse.what(), HasSubstr("already open with these saves"));
        EXPECT_THAT(inUse.what(), HasSubstr(documents.path().string()));
    }
    EXPECT_EQ(everythingIn(documents.path()), before);

    // The first plays on, and still has the folder to itself.
    ++session().daysPlayed;
    game().saveSession();
    EXPECT_EQ(saved().value().daysPlayed, 51);
    EXPECT_THROW(App{options}, DocumentsInUse) << "the second game must not have ended the first one's hold";

    // Ending the first game gives up its hold; otherwise this launch would be refused as well.
    driver.reset();
    launch();
    EXPECT_EQ(saved().value().daysPlayed, 51);
}

TEST(DocumentsClaim, EndsWithAGameThatIsKilled) {
    const TemporaryFolder documents;
    const Log quiet = [](std::string_view) {};
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    if (game == 0) {
        const platform::FolderLock claim = claimDocuments(documents.path(), quiet);
        (void)!write(ready[1], "!", 1);
        pause();
        // _exit skips the exit handlers of the test program, which the child has inherited but
        // must not run.
        _exit(0);
    }
    char signal = 0;
    // Blocks until the child's byte arrives, which is sent after its claim has been made; trying
    // sooner could win the folder from it.
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    EXPECT_THROW(claimDocuments(documents.path(), quiet), DocumentsInUse);

    // SIGKILL cannot be caught, so no destructor runs in the child and the hold has to end with
    // the process itself. Waiting for the child makes sure it is gone before the next claim.
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    EXPECT_EQ(claimDocuments(documents.path(), quiet).state(), platform::FolderLock::State::Held);
    close(ready[0]);
    close(ready[1]);
}

} // namespace
} // namespace duskhold
