/*
 * Holds the radio's messages in a table and answers two questions about it: which day in a span is
 * the last with a message, and what the message of a given day is. The day check asks the first
 * about the days just spent and passes the answer to the second, so a long stretch of spent days
 * brings one broadcast at most. Nothing is remembered between calls: the same span gives the same
 * day again.
 */
#include "rules/days/broadcasts.h"

#include <fmt/core.h>

namespace duskhold {

namespace {

// The rows of the table must stay in ascending order of day, since the search below keeps the last
// match, not the greatest. Were day 11 listed after day 19, a span from 10 to 20 would give 11. A
// second row for the same day would never be shown, as the lookup stops at the first. The texts
// are views of string literals, which live as long as the program.
struct RadioMessage {
    int day;
    std::string_view text;
};

// The panel has room for about 365 characters.
constexpr RadioMessage radioMessages[]{
    {3, "A man's voice, flat from lack of sleep.\n\n"
        "\"This is Walt Brandvold at Gannet Point. The reactor is damaged and I'm nursing one pump. Six months, maybe, "
        "and she melts down. If you can hear me, leave the city.\"\n\n"
        "You ask him how, twice, before you remember that it only receives."},
    {11, "A young woman comes through, cheerful on purpose.\n\n"
         "\"Good evening, Port Merrow! This is June, under the Exit 14 ramp on Route 9. There are thirty of us, with "
         "tents and something we're calling soup, and everyone is welcome. We're short of medicine and ammunition, so "
         "bring what you can. If you have nothing, bring that. We'll leave a light on.\""},
    {19, "It is the woman from the highway camp, in pieces between the static.\n\n"
         "\"...June again, at Exit 14. Somebody keeps setting off car horns ... every night, closer ... and the dead "
         "come to the sound. They're on three sides now ... eleven rounds left ... if anyone was thinking of coming, "
         "please, now would be ...\""},
    {22, "June is whispering, her mouth against the microphone.\n\n"
         "\"They're in the tents. I'm under the truck and I can see their feet. I know some of the shoes. Please, "
         "anybody. Please.\"\n\n"
         "Someone screams. Gunfire, and you count the shots without meaning to. After the eleventh, silence."},
    {40,
     "Three tones, then a machine with a soldier's accent.\n\n"
     "\"This is Fort Tolliver. The infected cannot be saved. They may resemble a spouse, a parent or a friend. They "
     "may come to your door at the usual time. Do not open it. Do not use their names. Thank you for your "
     "cooperation.\""},
    {63, "Two men have left a microphone open somewhere.\n\n"
         "\"Pile's up to the windows, Boyd.\"\n\n"
         "\"Then we burn them. Get the cans.\"\n\n"
         "\"Mrs. Ott's in there. She taught me piano.\"\n\n"
         "\"So put her on top, Ray, and hum something.\""},
    {94, "A recorded woman speaks, warm as a bank commercial.\n\n"
         "\"All civilians, please proceed west on Route 9 to the Barricade, where vaccination and evacuation are "
         "waiting. One bag each. There is room for everyone.\"\n\n"
         "A click, and she begins again. Somewhere out there, the power is back on."},
    {130, "A cello plays, slow and scratched, to the end of the record. Then an old woman clears her throat.\n\n"
          "\"That was for Arthur, who always started with the down clues. I left you ten, my dear. I know where you "
          "are; I'm not a fool. But the answer is still up, and I shan't rub them out.\""},
    {176,
     "A man is already shouting when the signal finds him.\n\n"
     "\"...Voice of Channel Zero, and who's laughing now? Nobody! They're dead! A fever, they said. Do fevers have "
     "a budget? It came out of Annex 51, people, where they keep a light that WALKS, I have seen the electric "
     "bills, and the way in is right behind the...\"\n\n"
     "The signal stops as if stepped on."},
};

} // namespace

// A check on day 23 after 12 spent days asks for the span from 11 to 23: day 11 itself is left
// out, 19 matches, and then 22 replaces it. From 22 to 23 no row matches and the result is empty.
std::optional<int> latestBroadcastDay(double after, double upTo) {
    std::optional<int> latest;
    for (const RadioMessage& message : radioMessages)
        if (message.day > after && message.day <= upTo)
            latest = message.day;
    return latest;
}

// The days are compared for equality, so 22.5 finds nothing. Whole numbers of this size are exact
// in a double, so a day that came from latestBroadcastDay finds its row.
std::optional<Broadcast> broadcastOn(double day) {
    for (const RadioMessage& message : radioMessages)
        if (message.day == day)
            return Broadcast{fmt::format("Day {} - Your radio crackles to life", message.day),
                             std::string(message.text)};
    return std::nullopt;
}

} // namespace duskhold
