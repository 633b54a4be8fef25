#pragma once

#include "engine/engine.h"
#include "rules/rules.h"
#include "support/game_fixture.h"

namespace duskhold {

/// The whole game, with the two small places of data/ in place of the city.
class ExplorationFixture : public GameFixture {
protected:
    ExplorationFixture() { useData("screens/exploration/data"); }

    const std::string& scene() { return game().engine.scenes().currentName(); }

    /// Expects these words on the screen, and presses the button.
    void answer(std::string_view words, std::string_view button) {
        ASSERT_TRUE(driver->reads(words)) << words << " is not among\n" << driver->look().allText();
        driver->press(button);
    }
};

} // namespace duskhold
