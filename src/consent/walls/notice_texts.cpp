/*
 * Holds the two long texts that the walls can open, and hands each out as one finished string. The
 * privacy notice is joined from three parts with the support address at the end, while the age
 * explanation is a single part. Much of what they promise is carried out elsewhere, in the consent
 * record, the age groups, the ads and the reporting, so a change of behaviour there can make a
 * sentence here untrue.
 */
#include "consent/walls/notice_texts.h"

#include <fmt/core.h>

namespace duskhold {

namespace {

// Ends in three line breaks, so that section 3 follows after two blank lines; the next part ends
// the same way. The age groups listed here are the ones maturityLevelForAge() makes: 12 falls
// under 13, 17 is in the middle group, and 18 is adult. Section 10 ties the date at the top to the
// content, so a change to what is collected means editing both.
constexpr std::string_view txtPrivacyBody1 =
    "QUILLSPARK PRIVACY NOTICE\n"
    "Last updated: December 26, 2026\n\n"
    "Quillspark is a small independent studio. We make Duskhold, and also Tin Orchard and The Tide Clerk. This "
    "notice says what Duskhold keeps, what it sends to us, and how to make it forget you. The short version: your "
    "saved games never leave your device, and we never learn your name unless you write to us.\n\n\n"
    "1. WHAT PERSONAL INFORMATION WE COLLECT\n\n"
    "1.1 What stays on your device\n"
    "- Your saved games, with the names you give your survivors\n"
    "- Your achievements, and whether you are signed in to earn them\n"
    "- Whether you accepted this notice\n"
    "- Your age group: under 13, 13 to 17, or adult. The age itself is not kept.\n\n"
    "1.2 What is sent to us\n"
    "If your copy of the game has been given the address of our server, it sends a short report when you press "
    "Play, start the story, hear a radio broadcast, reach an ending, follow a link to the store or to our social "
    "page, or use Forget Me. A report holds:\n"
    "- Which of those things happened, the time, and for a broadcast the day of the story\n"
    "- Which game and edition it is, its version and that of its settings, and the store it came from\n"
    "- A Device ID: a random number that the game makes up for this installation. It is not read from your "
    "hardware.\n"
    "- The language of the game, and the language and country set on your device\n\n"
    "Like any server, ours also sees the network address that a report comes from. A copy without our server's "
    "address sends nothing at all.\n\n"
    "1.3 What you choose to send\n"
    "If something goes wrong, the game offers to draft an email to us. You can read it first, and nothing leaves "
    "unless you send it. No crash report is ever sent by itself.\n\n\n"
    "2. HOW WE USE IT\n\n"
    "- To count how many people play, and how far they get\n"
    "- To send the game new settings in reply to a report\n"
    "- To answer your emails, and to fix what you report\n\n\n";

// Section 3 holds as long as the ads come from HouseAds, which draws its own card, and section 4
// as long as Reporting writes to nothing but the log. Attaching a network or an analytics service
// would call for new wording. The button named in section 5 must read the same as the one on the
// consent wall.
constexpr std::string_view txtPrivacyBody2 =
    "3. ADVERTISING\n\n"
    "Ads are normally switched off. In a copy that shows them, they are our own and are part of the game. No "
    "advertising network is contacted, and nothing about you decides what you see.\n\n\n"
    "4. COOKIES AND SIMILAR TRACKING\n\n"
    "The game uses no cookies, no analytics service and no advertising identifier. The Device ID is its only "
    "identifier, and it cannot follow you into any other app. A link that you follow opens in your own browser, "
    "under that site's privacy terms.\n\n\n"
    "5. THE LEGAL BASIS OF PROCESSING\n\n"
    "We rely on your consent, which you give by tapping I CONSENT and can take back at any time. Until then the "
    "game sends a report only if you follow one of the title screen's links or use Forget Me.\n\n\n"
    "6. WITH WHOM WE SHARE IT\n\n"
    "The game sends its reports to Quillspark and to nobody else, and we do not sell them. Signing in for "
    "achievements happens on your device, and uses no account.\n\n\n"
    "7. HOW WE PROTECT IT\n\n"
    "Reports travel encrypted, and the game checks our server's certificate before it sends one. Settings that "
    "come back are used only if they carry a valid key. The files on your device are not encrypted: they are as "
    "private as your other documents.\n\n\n";

// Ends with "at " and its space, because privacyNotice() puts the address right behind it; any new
// section has to go before that sentence. Section 8 depends on isAgeCheckRequired() being false
// for the Apple store and on Children being the level of a new record. Section 9.2 can say that
// the last settings stay because forgetAnswers() does not touch the configuration keys.
constexpr std::string_view txtPrivacyBody3 =
    "8. CHILDREN\n\n"
    "If you tell us that you are under 13, reports carry no Device ID, no language and no country. The same holds "
    "until you have answered the age question and started the game again. A copy from the Apple store does not "
    "ask: it treats you as under 13 at first, and as an adult once you have used Forget Me.\n\n\n"
    "9. YOUR CHOICES\n\n"
    "9.1 Forget Me\n"
    "The Forget Me button on the title screen:\n"
    "- Erases your saved games and your achievements\n"
    "- Takes back your consent and your answer to the age question\n"
    "- Asks our server to delete what it holds under your Device ID. The request is sent once, so be online when "
    "you make it.\n\n"
    "9.2 What Forget Me leaves\n"
    "The Device ID, the last settings from our server, and a note that a game was once finished stay on your "
    "device. They go when you delete the game's data folder.\n\n"
    "9.3 Your other rights\n"
    "You can ask us what we hold about you, and have it corrected or deleted. You can also complain to the data "
    "protection authority where you live.\n\n\n"
    "10. CHANGES TO THIS NOTICE\n\n"
    "If what the game collects ever changes, this notice changes with it, and so does the date at the top.\n\n\n"
    "11. HOW TO CONTACT US\n\n"
    "Questions and requests are welcome at ";

// Repeats the three age groups and what a report holds for each, so it has to be kept in step with
// the privacy notice as well as with maturityLevelForAge(). Asking again after Forget Me works
// because forgetAnswers() resets the mark that the age was given.
constexpr std::string_view txtAgeBody1 =
    "WHY WE ASK YOUR AGE\n\n"
    "In many countries the law gives the personal information of children special protection, and we can only "
    "give it if we know who the children are. Your answer locks nothing: Duskhold is the same game at every age.\n\n\n"
    "1. WHAT WE DO WITH YOUR ANSWER\n\n"
    "The number you type is never saved or sent. The game keeps only your age group, on your device:\n"
    "- Under 13: our reports carry no Device ID, no language and no country\n"
    "- 13 to 17: our reports carry those three, and ads may never be tailored to you\n"
    "- 18 and over: our reports carry those three, and ads may be tailored to you\n\n"
    "Ads are normally switched off, and those we show today are the same for everyone. The Privacy Notice on the "
    "title screen lists everything a report holds.\n\n\n"
    "2. CHANGING YOUR ANSWER\n\n"
    "Tap Forget Me on the title screen and the game will ask again. That also erases your saved games and your "
    "achievements.";

} // namespace

std::string privacyNotice(std::string_view supportMailAddress) {
    // The texts are arguments, not the format string, so a brace in them would be printed as it
    // stands. The last full stop comes from the format and closes the sentence after the address,
    // which should therefore be passed without one.
    return fmt::format("{}{}{}{}.", txtPrivacyBody1, txtPrivacyBody2, txtPrivacyBody3, supportMailAddress);
}

std::string ageExplanation() {
    // The conversion is spelled out because a string_view does not turn into a string by itself.
    // The caller gets a copy of its own.
    return std::string(txtAgeBody1);
}

} // namespace duskhold
