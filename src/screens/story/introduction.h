/*
 * Constant data without logic: a title in the form of a dictionary entry, then three pages of
 * three timed paragraphs, each page closed by a prompt. Beats start again at 0 on each page, so
 * they have to be counted from the start of the page and not of the story.
 */
#pragma once

// What the introduction tells, and when. Times are in beats of the short transition.

#include <array>

namespace duskhold {

// The length is deduced from the lines, so one more line needs no other change here.
inline constexpr std::array titleDefinition{
    "duskhold, noun:",
    "(1) a room barred against the night",
    "(2) the last hour of light, in which one can still get home",
};

struct StoryParagraph {
    int beat;
    const char* text;
};

// The array has a fixed size: a page given fewer than three paragraphs would compile, with the
// rest at beat 0 and a null text.
struct StoryPage {
    std::array<StoryParagraph, 3> paragraphs;
    // Comes after the beat of the last paragraph: 16 after 11, 19 after 16 and 17 after 14.
    int promptBeat;
};

// StoryPage is written out in each entry because the array deduces its element type and length
// from them. Within a page the beats rise in the order of the paragraphs, as 0, 5, 11 on the
// first.
inline constexpr std::array storyPages{
    StoryPage{{{{0, "They called it the Waking, while there was anyone left to call it."},
                {5, "Nobody knows what started it.  In one week of March a fever went round the world, faster than the "
                    "news of it.  It killed in three days.  On the fourth, the dead got up."},
                {11, "Governments closed the airports, then the roads, then the front doors.  When quarantine failed "
                     "they tried martial law.  People who had been told to stay home and starve went out and rioted, "
                     "and the dead came to the noise."}}},
              16},
    StoryPage{{{{0, "The power went, then the water, then the voices giving orders.  The last order anyone obeyed "
                    "burned the great cities off the map.  Port Merrow, a harbor and a Ferris wheel, was not worth a "
                    "warhead."},
                {7, "So its people packed their cars and drove west, out past the Suburbs, to the one pass through the "
                    "mountains.  The army had walled it shut.  Forty thousand waited at the Barricade for a gate that "
                    "never opened.  They are on that road still."},
                {16, "Those who stayed turned on their neighbors for a can of soup.  Nobody came to the fires."}}},
              19},
    StoryPage{{{{0, "You hid in an attic in the Suburbs until the flames reached your street.  They drove you east, "
                    "toward Downtown, yard by yard.  You have not seen a living face in nine days.  You have seen "
                    "plenty."},
                {9, "Tonight you found an empty apartment with a door that still shuts.  It will hold until morning.  "
                    "Not for ever."},
                {14, "You have to find a way out of this city alive."}}},
              17},
};

} // namespace duskhold
