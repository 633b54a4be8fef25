/*
 * Looks up how a combat backdrop is lit and works out how a shadow falls at one spot on it.
 * groundLightOf finds a table entry by file name and hands back a copy, or nothing; castAt takes a
 * light, the box the backdrop is drawn in and a foot point, and gives a turn and a length. Neither
 * keeps any state, so castAt can be called again for each new position of a monster.
 */
#include "screens/combat/ground_light.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace duskhold {
namespace {

struct LitBackdrop {
    std::string_view file;
    // A vanishing x outside 0 to 1 puts the spot beside the picture: -0.802 on a backdrop drawn
    // 1000 wide from x 0 lies at x -802, so its shadows lean right.
    GroundLight light;
};

// Made by art/lights.py from the scenes of the backdrops.
constexpr std::array backdrops{
    LitBackdrop{"image_background_combat_boss.jpg", {{0.468, 0.347}, true, 19}},
    LitBackdrop{"image_background_combat_boss2.jpg", {{0.500, 0.338}, true, 11}},
    LitBackdrop{"image_background_combat_finalboss.jpg", {{0.500, 0.347}, true, 6}},
    LitBackdrop{"image_background_combat_normal_1.jpg", {{0.531, 0.347}, true, 8}},
    LitBackdrop{"image_background_combat_normal_2.jpg", {{0.488, 0.319}, true, 14}},
    LitBackdrop{"image_background_combat_normal_3.jpg", {{0.438, 0.324}, true, 11}},
    LitBackdrop{"image_background_combat_normal_4.jpg", {{0.383, 0.319}, true, 8}},
    LitBackdrop{"image_background_combat_normal_5.jpg", {{0.461, 0.329}, true, 10}},
    LitBackdrop{"image_background_combat_normal_6.jpg", {{0.617, 0.329}, true, 9}},
    LitBackdrop{"image_background_combat_normal_7.jpg", {{-0.802, 0.319}, true, 31}},
    LitBackdrop{"image_background_combat_normal_8.jpg", {{0.547, 0.324}, true, 9}},
    LitBackdrop{"image_fight_annex.jpg", {{0.317, 0.333}, true, 22}},
    LitBackdrop{"image_fight_barricade.jpg", {{0.533, 0.333}, true, 23}},
    LitBackdrop{"image_fight_basement.jpg", {{0.500, 0.333}, true, 84}},
    LitBackdrop{"image_fight_boardwalk.jpg", {{-0.064, 0.333}, true, 6}},
    LitBackdrop{"image_fight_corridor.jpg", {{0.507, 0.333}, true, 11}},
    LitBackdrop{"image_fight_dark_room.jpg", {{0.500, 0.333}, true, 84}},
    LitBackdrop{"image_fight_downtown.jpg", {{0.444, 0.333}, true, 15}},
    LitBackdrop{"image_fight_hospital.jpg", {{-0.607, 0.333}, true, 31}},
    LitBackdrop{"image_fight_lobby.jpg", {{0.500, 0.278}, true, 84}},
    LitBackdrop{"image_fight_mall.jpg", {{0.561, 0.333}, true, 55}},
    LitBackdrop{"image_fight_military_base.jpg", {{0.666, 0.333}, true, 14}},
    LitBackdrop{"image_fight_nuclear_plant.jpg", {{1.391, 0.333}, false, 5}},
    LitBackdrop{"image_fight_parking_garage.jpg", {{0.611, 0.333}, true, 11}},
    LitBackdrop{"image_fight_police_station.jpg", {{0.261, 0.333}, true, 9}},
    LitBackdrop{"image_fight_rest_station.jpg", {{0.417, 0.333}, true, 9}},
    LitBackdrop{"image_fight_room_106.jpg", {{0.500, 0.333}, true, 84}},
    LitBackdrop{"image_fight_suburbs.jpg", {{0.507, 0.333}, true, 10}},
    LitBackdrop{"image_fight_tram_station.jpg", {{0.384, 0.333}, true, 22}},
};

// Must stay equal to the 12 degrees that CastShadow::length is measured against, since a light at
// this height gives length 1.
constexpr double standardElevation = 12;
constexpr double longest = 1.6; ///< A light on the horizon would cast shadows without end.

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

std::optional<GroundLight> groundLightOf(std::string_view backdrop) {
    // The whole name has to match, so a name with a folder in front finds nothing.
    const auto lit = std::ranges::find(backdrops, backdrop, &LitBackdrop::file);
    return lit == backdrops.end() ? std::nullopt : std::optional(lit->light);
}

CastShadow castAt(const GroundLight& light, const Box& drawn, Point foot) {
    const Point vanishing{drawn.x + light.vanishing.x * drawn.width, drawn.y + light.vanishing.y * drawn.height};
    const Point run = light.ahead ? foot - vanishing : vanishing - foot;
    // Elevation 19 gives 0.213 / 0.344, about 0.62; elevation 6 gives about 2.02, which is then
    // cut to 1.6. The floor of one degree keeps the divisor above zero.
    const double length = std::tan(radians(standardElevation)) / std::tan(radians(std::max(light.elevation, 1.0)));
    // With y growing downwards, negating x makes the turn clockwise: a run of (-1, 1), down to the
    // left, gives atan2(1, 1), which is 45 degrees.
    return {std::atan2(-run.x, run.y) * 180 / std::numbers::pi, std::min(length, longest)};
}

} // namespace duskhold
