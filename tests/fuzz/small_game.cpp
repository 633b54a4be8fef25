/*
 * Builds one cut-down asset tree for the whole process and drives games on it. Every SmallGame
 * shares that tree, in which each XML file is a link to the single data file that useData
 * rewrites, so data written by one instance stays for the next until it is overwritten. Documents
 * belong to each instance alone. The driver is empty until launch, so enter, play and game() need
 * launch to have run.
 */
#include "fuzz/small_game.h"

#include "drive/random_player.h"
#include "engine/engine.h"
#include "fuzz/fuzz.h"
#include "platform/files.h"
#include "shell/debugger.h"

namespace duskhold {
namespace {

namespace fs = std::filesystem;

constexpr auto dataFile = "data/all.xml";

struct SmallAssets : TemporaryFolder {
    SmallAssets() {
        // The iterator yields a folder before its contents, so each link finds its parent already
        // made.
        for (const auto& entry : fs::recursive_directory_iterator(shippedAssets())) {
            const fs::path link = *this / entry.path().lexically_relative(shippedAssets());
            if (entry.is_directory())
                fs::create_directory(link);
            else if (link.extension() == ".xml")
                fs::create_symlink(*this / dataFile, link);
            else if (link.extension() == ".png" && entry.file_size() < 20'000)
                fs::create_symlink(entry, link);
        }
        // The links made above point at nothing until this copy exists.
        fs::copy_file(sourceFolder() / "tests/fuzz/seeds/data/city.xml", *this / dataFile);
    }
};

} // namespace

SmallGame::SmallGame() {
    static const SmallAssets assets;
    options = {.documents = documents.path(), .assets = assets.path(), .seed = 1, .log = [](std::string_view) {}};
}

void SmallGame::useData(std::string_view xml) const {
    require(!platform::writeFile(options.assets / dataFile, xml), "the data can be written");
}

void SmallGame::write(const std::string& document, std::string_view bytes) const {
    require(!platform::writeFile(documents / document, bytes), "the document can be written");
}

void SmallGame::launch() {
    // Emplacing destroys a running game before it builds the next, so two never use the documents
    // at once.
    driver.emplace(options);
    driver->waitForScene("scene_splash");
    // The missing sounds and pictures would bury every screen under error dialogs.
    game().debugger.setErrorDialog([](std::string_view) {});
}

void SmallGame::enter(const std::string& scene) {
    game().engine.scenes().gotoScene(scene, {Transition::Effect::CrossFade, 1ms});
    driver->wait(150ms);
    // The list is thrown away; drawing into it only makes the scene's drawing code run.
    platform::DrawList list;
    game().engine.draw(list);
}

void SmallGame::play(int steps) {
    Random dice(1);
    RandomPlayer player(game().engine, *driver, dice);
    while (steps-- > 0)
        player.act();
}

} // namespace duskhold
