/*
 * Runs a whole game on a temporary documents folder and steers it through its scenes. The driver
 * is built from the options at launch, and the helpers that touch the running game go through it,
 * so they need a launch first. Lines the game logs gather in a vector that tests can read.
 */
#include "support/game_fixture.h"

#include "engine/engine.h"
#include "rules/rules.h"
#include "shell/storage/save_slots.h"

namespace duskhold {
namespace {

constexpr auto errorTitle = "Unexpected error";

} // namespace

GameFixture::GameFixture() : options{.documents = documents.path(), .assets = shippedAssets(), .seed = 1} {
    options.log = [this](std::string_view line) { log.emplace_back(line); };
}

void GameFixture::TearDown() {
    // A test that never launched has no screen to look at.
    if (driver) {
        EXPECT_FALSE(driver->sees(errorTitle)) << driver->look().allText();
    }
}

void GameFixture::useData(std::string_view folder) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(shippedAssets()))
        if (entry.path().filename() != "data")
            fs::create_symlink(entry, ownAssets / entry.path().filename());
    // The test's own files go in first, because the second copy skips names that exist and so only
    // fills the gaps. The loop above leaves "data" unlinked, or these copies would land in the
    // shipped folder.
    fs::copy(sourceFolder() / "tests" / folder, ownAssets / "data");
    fs::copy(shippedAssets() / "data", ownAssets / "data",
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    options.assets = ownAssets.path();
}

void GameFixture::launch() {
    // emplace destroys a running driver before it builds the next one, so two games never share
    // the documents folder.
    driver.emplace(options);
    driver->waitForScene("scene_splash");
}

SessionRecord& GameFixture::newSurvivor() {
    if (!driver)
        launch();
    driver->wait(5s); // Past the loading of the sounds.
    game().rules.sessionManager.instantiateSession();
    session().slot = 1;
    session().helpscreens = {true, true, true, true};
    return session();
}

void GameFixture::enter(const std::string& scene) {
    game().engine.scenes().gotoScene(scene, {Transition::Effect::CrossFade, 1ms});
    driver->waitForScene(scene);
    driver->wait(200ms);
}

void GameFixture::expectError(std::string_view words) {
    ASSERT_TRUE(driver->sees(errorTitle)) << driver->look().allText();
    EXPECT_TRUE(driver->reads(words)) << driver->look().allText();
    driver->wheel(screenCenter, -100);
    driver->press("No thanks");
}

std::optional<SessionRecord> GameFixture::saved(int slot) {
    return game().saveSlots.load(slot);
}

} // namespace duskhold
