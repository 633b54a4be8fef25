/*
 * Holds the wording for nine skills and sorts it into the three groups that `skillGroups` offers
 * to other code. Each text is a constant of its own, private to this file, and the table at the
 * end copies them in by name, so the order there is the order a reader of the table meets. The
 * views point at string literals, which last as long as the program.
 */
#include "screens/review/skill_texts.h"

namespace duskhold {
namespace {

// The values follow the order of the fields: skill, `desc`, `hint`. The last two have the same
// type, so swapping them would still compile. Neighbouring literals are joined as they stand,
// which is why a broken line ends in a space: without it "where to " and "hit" would read "tohit".
constexpr SkillText melee{
    Skill::Melee,
    "Fighting at arm's length with whatever is heavy or sharp. It is mostly strength. The rest is knowing where to "
    "hit, which you learn by hitting the wrong places.",
    "Your swings land more often and do more damage. The better the weapon, the more skill it takes to get the good "
    "of it."};

constexpr SkillText firearms{
    Skill::Firearms,
    "How quickly you bring a gun up, and how much comes of it. Anyone can hit a can on a fence. Hitting something "
    "that lurches, far off, in bad light, takes practice.",
    "Your shots land more often and do more damage, and the heavier guns start to earn their ammunition."};

constexpr SkillText grappling{
    Skill::Grappling,
    "Holds, footwork, and getting out from under things. It rests on agility, experience, and the one self-defense "
    "class you now wish you had finished.",
    "This is your main defense: the higher it is, the more attacks miss you. It also helps wherever you have to "
    "climb, jump or squeeze."};

constexpr SkillText lockpicking{
    Skill::Lockpicking,
    "Getting past a lock when the owner has wandered off with the key. It takes a knowledge of pins and springs, and "
    "fingers that stay steady while you listen to the hall.",
    "The quietest way through a door, and it leaves what is behind it in one piece. Deft hands find other uses, too."};

constexpr SkillText explosives{
    Skill::Explosives,
    "Making, carrying, setting and disarming things that go off: charges, traps, triggers and detonators. Nobody is "
    "bad at it for long.",
    "Thrown charges land nearer the mark and do more damage. You can also disarm traps, and open a way where there "
    "was none."};

constexpr SkillText engineering{
    Skill::Engineering,
    "Repairing machines, mechanisms and electronics. Everything in the city is broken, and nobody is coming between "
    "eight and noon to look at it.",
    "Fix what others gave up on, and get past some kinds of trouble without a fight."};

constexpr SkillText perception{
    Skill::Perception,
    "Noticing what other people missed: the wire across the stair, the clean patch in the dust, the body that was "
    "lying the other way a minute ago. Most of those people are still here.",
    "You spot traps and danger in time, and notice the useful things that others walked past."};

constexpr SkillText computers{
    Skill::Computers,
    "Waking a computer and talking your way past its security. The machines have not been told about the end of the "
    "world, and they still want a password.",
    "Useful wherever a screen still glows. They tend to guard the doors and records most worth having."};

constexpr SkillText stealth{
    Skill::Stealth,
    "Moving and working without being seen or heard. When that cannot be done, it is the art of making a more "
    "interesting noise somewhere else.",
    "Slip past fights you would rather not have, and come and go with nothing the wiser."};

} // namespace

// The declaration in the header gives this table external linkage; a `constexpr` without it would
// be visible in this file only. The outer braces are doubled for `std::array` and the array inside
// it. A fourth skill in a group does not compile, but a missing one leaves an entry with empty
// texts. `skillGroups[1].skills[2]` is engineering.
constexpr std::array<SkillGroup, 3> skillGroups{{
    {"Combat skills", {melee, firearms, grappling}},
    {"Utility skills", {lockpicking, explosives, engineering}},
    {"Cognitive skills", {perception, computers, stealth}},
}};

} // namespace duskhold
