#pragma once

#include "gui/gui.h"
#include "support/engine_fixture.h"

namespace duskhold {

/// An engine with the widget toolkit on it, which counts its clicks.
class GuiFixture : public EngineFixture {
protected:
    explicit GuiFixture(Size pixels = {1280, 720}) : EngineFixture({.assets = shippedAssets(), .pixels = pixels}) {
        gui.clickSound = [this] { ++clicks; };
    }

    Box boxOf(std::string_view name) const {
        const Sight sight = pilot.look();
        if (const Sighting* thing = sight.find(name))
            return thing->box;
        throw std::runtime_error(std::string(name) + " is not on the screen");
    }

    int clicks = 0;
    Gui gui{engine, [](std::string_view) {}};
};

} // namespace duskhold
