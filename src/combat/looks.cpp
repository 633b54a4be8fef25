#include "combat/looks.h"

#include "base/random.h"
#include "combat/monster.h"
#include "rules/data/records.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <tuple>
#include <vector>

namespace duskhold {
namespace {

struct Takes {
    std::string_view picture;
    int count = 1;
    bool mirrors = true; ///< False for a picture with lettering, which would read backwards.
};

// As many takes of a kind as the most that one scripted fight shows of it at once.
constexpr std::array takes{
    Takes{"image_monster_simple.png", 4},  Takes{"image_monster_fast.png", 7},
    Takes{"image_monster_fat.png", 4},     Takes{"image_monster_spitter.png", 3},
    Takes{"image_monster_dog.png", 4},     Takes{"image_monster_armored.png", 2, false},
    Takes{"image_monster_soldier.png", 4}, Takes{"image_monster_bear.png", 2},
    Takes{"image_monster_tank.png", 2},    Takes{"image_monster_claw.png", 2},
};

/// A scripted fight that shows one monster of a kind in a picture of its own.
struct Costume {
    int templateID;
    int monsterID;
    std::string_view picture;
};

constexpr std::array costumes{
    Costume{9, 3, "image_monster_salty.png"}, // Captain Salty, sealed in the Boardwalk's foam whale since the spring
};

Takes takesOfKind(std::string_view picture) {
    const auto kind = std::ranges::find(takes, picture, &Takes::picture);
    return kind == takes.end() ? Takes{picture} : *kind;
}

bool isSameKind(const CombatMonster& one, const CombatMonster& other) {
    return &one != &other && one.row->ImagePath == other.row->ImagePath;
}

} // namespace

int takesOf(std::string_view picture) {
    return takesOfKind(picture).count;
}

std::string pictureOf(std::string_view kindPicture, const Look& look) {
    return look.costume.empty() ? takeFile(kindPicture, look.take) : std::string(look.costume);
}

void dressForTheStory(std::span<CombatMonster* const> field, int templateID) {
    for (const Costume& costume : costumes)
        if (costume.templateID == templateID)
            for (CombatMonster* monster : field)
                if (monster->row->MonsterID == costume.monsterID)
                    monster->look.costume = costume.picture;
}

std::string takeFile(std::string_view picture, int take) {
    std::string file(picture);
    if (take > 1)
        file.insert(std::min(file.rfind('.'), file.size()), "_" + std::to_string(take));
    return file;
}

Look chooseLook(const CombatMonster& monster, std::span<CombatMonster* const> field, Random& random) {
    // Monsters walk straight at the survivor, so the ones beside it now stay beside it. Of those in the same place,
    // the newest stands to the right.
    const auto place = [](const CombatMonster& one) { return std::pair{one.position.x, one.stats.id}; };
    const CombatMonster *left = nullptr, *right = nullptr;
    std::vector<Look> shown;
    for (const CombatMonster* other : field) {
        if (!isSameKind(monster, *other))
            continue;
        shown.push_back(other->look);
        if (place(*other) < place(monster) && (!left || place(*other) > place(*left)))
            left = other;
        if (place(*other) > place(monster) && (!right || place(*other) < place(*right)))
            right = other;
    }

    // Unlike the neighbours, better still in another take, and then whatever the kind shows least.
    const auto cost = [&](const Look& look) {
        const auto clashes = [&](auto same) { return (left && same(left->look)) + (right && same(right->look)); };
        return std::tuple{clashes([&](const Look& other) { return other == look; }),
                          clashes([&](const Look& other) { return other.take == look.take; }),
                          std::ranges::count(shown, look.take, &Look::take), std::ranges::count(shown, look)};
    };
    const Takes kind = takesOfKind(monster.row->ImagePath);
    std::vector<Look> looks;
    for (int take = 1; take <= kind.count; ++take) {
        looks.push_back({take, false});
        if (kind.mirrors)
            looks.push_back({take, true});
    }
    const auto lowest = cost(std::ranges::min(looks, {}, cost));
    std::vector<Look> best;
    std::ranges::copy_if(looks, std::back_inserter(best), [&](const Look& look) { return cost(look) == lowest; });
    return random.pick(best);
}

} // namespace duskhold
