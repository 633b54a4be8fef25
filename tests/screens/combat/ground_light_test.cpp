#include "screens/combat/ground_light.h"

#include "support/folders.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace duskhold {
namespace {

constexpr Box screen{0, 0, 1280, 720};

TEST(GroundLight, ShadowsRunAwayFromALightAheadAndTowardsOneBehind) {
    const GroundLight ahead{{0.5, 1.0 / 3}, true, 12};
    GroundLight behind = ahead;
    behind.ahead = false;
    const struct {
        GroundLight light;
        Point foot;
        double lowest, highest; // of the turn, clockwise from straight down the screen
    } cases[]{
        {ahead, {640, 600}, -0.01, 0.01}, // under the light: straight at the viewer
        {ahead, {1000, 600}, -60, -20},   // right of it: down and to the right
        {ahead, {280, 600}, 20, 60},      // left of it: down and to the left
        {behind, {700, 600}, 160, 180},   // just right of it: up the screen, a little to the left
        {behind, {1000, 600}, 120, 160},  // up and to the left, towards the light's spot
    };
    for (const auto& [light, foot, lowest, highest] : cases) {
        const double turn = castAt(light, screen, foot).turn;
        EXPECT_GE(turn, lowest) << foot.x << " ahead " << light.ahead;
        EXPECT_LE(turn, highest) << foot.x << " ahead " << light.ahead;
    }
}

TEST(GroundLight, TheHigherTheLightTheShorterTheShadow) {
    const auto length = [](double elevation) {
        return castAt(GroundLight{{0.5, 0.3}, true, elevation}, screen, {640, 600}).length;
    };
    EXPECT_DOUBLE_EQ(length(12), 1);
    EXPECT_GT(length(6), length(12));
    EXPECT_LE(length(0), 1.6);
    EXPECT_LT(length(84), 0.05);
}

TEST(GroundLight, EveryFightBackdropIsKnown) {
    int backdrops = 0;
    for (const auto& entry : std::filesystem::directory_iterator(shippedAssets() / "images")) {
        const std::string file = entry.path().filename().string();
        if (file.starts_with("image_fight_") || file.starts_with("image_background_combat_")) {
            ++backdrops;
            EXPECT_TRUE(groundLightOf(file)) << file;
        }
    }
    EXPECT_GT(backdrops, 20);
}

} // namespace
} // namespace duskhold
