#pragma once

#include <span>
#include <string>
#include <string_view>

namespace duskhold {

class Random;
struct CombatMonster;

/// How a monster is drawn: which picture of its kind, and whether it faces the other way. The kinds that come in
/// numbers have several pictures, so that a row of them is not a row of twins; a kind whose picture is lettered is
/// never mirrored.
struct Look {
    int take = 1; ///< 1 is the picture that the catalogue names.
    bool mirrored = false;
    std::string_view costume; ///< A picture of its own, in place of its kind's takes.

    bool operator==(const Look&) const = default;
};

/// How many pictures there are of the kind whose first picture is this file.
int takesOf(std::string_view picture);

/// The file of a take: the named file itself for the first, and "_2", "_3" before its extension for the others.
std::string takeFile(std::string_view picture, int take);

/// The picture of the look: its costume, or the take of its kind's picture.
std::string pictureOf(std::string_view kindPicture, const Look& look);

/// Dresses the monsters of a scripted fight whose story tells of one of them in particular, as the Boardwalk's
/// mascot in his whale. They still fight as their kind.
void dressForTheStory(std::span<CombatMonster* const> field, int templateID);

/// A look for a monster new to the field: unlike its nearest neighbours of the same kind on either side, in another
/// take where it can be, and then the take and the look that its kind shows least.
Look chooseLook(const CombatMonster& monster, std::span<CombatMonster* const> field, Random& random);

} // namespace duskhold
