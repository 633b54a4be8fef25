#pragma once

#include "drive/pilot.h"
#include "engine/engine.h"
#include "support/folders.h"

#include <gmock/gmock.h>

namespace duskhold {

/// A bare engine on the shipped assets, and a pilot to play it.
class EngineFixture : public testing::Test {
protected:
    explicit EngineFixture(EngineOptions options = {.assets = shippedAssets()}) : engine(std::move(options)) {}

    Engine engine;
    Pilot pilot{engine};
    Handle<Group> stage = engine.stage();
};

} // namespace duskhold
