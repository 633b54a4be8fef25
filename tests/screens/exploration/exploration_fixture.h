#pragma once

#include "engine/engine.h"
#include "rules/rules.h"
#include "support/game_fixture.h"

namespace duskhold {

/// The whole game, with the two small places of data/ in place of the city.
class ExplorationFixture : public GameFixture {
protected:
    ExplorationFixture() {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(shippedAssets()))
            if (entry.path().filename() != "data")
                fs::create_symlink(entry, assets_ / entry.path().filename());
        fs::copy(sourceFolder() / "tests/screens/exploration/data", assets_ / "data");
        fs::copy(shippedAssets() / "data", assets_ / "data",
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        options.assets = assets_.path();
    }

    const std::string& scene() { return game().engine.scenes().currentName(); }

    /// Expects these words on the screen, and presses the button.
    void answer(std::string_view words, std::string_view button) {
        ASSERT_TRUE(driver->reads(words)) << words << " is not among\n" << driver->look().allText();
        driver->press(button);
    }

private:
    TemporaryFolder assets_;
};

} // namespace duskhold
