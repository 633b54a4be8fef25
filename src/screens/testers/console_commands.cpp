/*
 * Turns a typed line into a command name and an argument and looks the pair up in a constant
 * table. The row found first logs its answer and then runs its function, if it has one. The
 * functions share one signature and get the game, the console and the argument in a Call. Whatever
 * the outcome, short of an exception or an empty line, the keyboard is put away at the end.
 */
#include "screens/testers/console_commands.h"

#include "base/text.h"
#include "consent/game_ads.h"
#include "screens/game.h"
#include "screens/testers/console.h"
#include "shell/debugger.h"
#include "shell/links.h"

#include <fmt/core.h>

#include <sstream>

namespace duskhold {
namespace {

using vorlane::AdKind;

// Has to be kept in step with the table of commands by hand, since neither is derived from the
// other. The text begins with a line break, so help logs an empty line first.
constexpr std::string_view helpText = R"(
  ads showdebug - Show real-time ad data
  ads hidedebug - Hide real-time ad data
  ads getversion - Show version of loaded ad plugin

  ads tryauto     - Try the normal auto ad methods
  ads tryambush   - Try the normal ambush ad methods
  ads tryreward   - Try the normal reward ad methods

  ads forceauto   - Force an auto ad
  ads forceambush - Force an ambush ad
  ads forcereward - Force a reward ad

  crash unhandled   - Cause an unhandled runtime error! Fun!
  crash crashlytics - Force Crashlytics to log a test crash!

  w2p off - Sets a value of 0 for objective reward (off)
  w2p on - Sets a value of 1 for objective reward (on)
  w2p on5 - Sets a value of 5 for objective reward (on5)
  w2p reset - Resets COOLDOWN (forget memory of ads shown so far)
  w2p set11 - Set COOLDOWN settings to 1 ad per 1 min
  w2p set21 - Set COOLDOWN settings to 2 ad per 1 min
  w2p set31 - Set COOLDOWN settings to 3 ad per 1 min
  w2p set14 - Set COOLDOWN settings to 1 ad per 4 min
  w2p set18 - Set COOLDOWN settings to 1 ad per 8 min

  gtv param1 - Go to view with ID# param1.
  hello [param1] - Prints "helllo" to console includig param1 if provided
  help - Prints this menu of option.
  ? - Prints this menu of option.
  hide - Hides keyboard

  q - close console
  x - close console
  sendhome - Send log file by email)";

/// What a command has to work with.
struct Call {
    // References to the caller's objects, so a Call must not be kept beyond the command it was
    // made for.
    Game& game;
    Console& console;
    std::string argument;

    void log(std::string_view line) const { game.debugger.printToConsole(line); }
};

void help(const Call& call) {
    for (const auto& line : split(helpText, "\n"))
        call.log(line);
    call.log("\n");
}

// The ad part is what the overlay last showed, not a fresh reading; if the overlay was never
// started, it is only the placeholder.
void sendHome(const Call& call) {
    call.game.links.sendMailToQuillspark(
        "Log file", fmt::format("Contents of log file:\n\n{}\n\nContents of ad debug:\n\n{}",
                                call.game.debugger.debugMessagesLong(), call.console.adOverlay().text()));
}

void hello(const Call& call) {
    call.log(call.argument.empty() ? "hello" : "hello " + call.argument);
}

void quit(const Call& call) {
    call.console.hideConsole();
}

// The line of the table row is logged before this runs. For "gtv 7" it ends in "#7" and nothing is
// added; for a plain "gtv" it ends in a bare "#" and the request for an ID follows.
void goToView(const Call& call) {
    if (call.argument.empty())
        call.log("I need view ID please... ");
}

// Nothing in runConsoleCommand catches this, so the steps after the command, the closing log line
// and the release of the focus, do not happen.
void crash(const Call&) {
    throw std::runtime_error("the console asked for an unhandled error");
}

void refuseCrashReport(const Call& call) {
    call.log("\nCONSOLE: \tSorry, Crashlytics not enabled or not initialized :(");
}

// Without a scheduler nothing follows the line that the table row has logged.
void getAdVersion(const Call& call) {
    if (auto* ads = call.game.ads.scheduler())
        ads->getPluginVersion();
}

// Only the reward kind carries a reward; the other kinds pass an empty optional.
std::optional<vorlane::Reward> testReward(AdKind kind) {
    return kind == AdKind::Reward ? std::optional(vorlane::Reward{"hint", 1969}) : std::nullopt;
}

// The kind is a template parameter and not an argument, so that each instance has the plain
// signature that a function pointer in the table can hold.
template <AdKind kind>
void forceAd(const Call& call) {
    call.game.ads.adsShowNow(kind, testReward(kind));
}

// Asks the scheduler with its timers in force, while forceAd goes through adsShowNow. Without a
// scheduler the request is dropped.
template <AdKind kind>
void tryAd(const Call& call) {
    if (auto* ads = call.game.ads.scheduler())
        ads->displayAd(kind, /*ignoreTimers=*/false, testReward(kind));
    // An ambush try is followed by a forced auto ad, whether or not there was a scheduler to ask.
    if (kind == AdKind::Ambush)
        forceAd<AdKind::Auto>(call);
}

struct Command {
    std::string_view name;
    std::string_view argument; ///< Empty matches any.
    std::string_view line;     ///< Logged first, with the argument in place of "{}".
    // Null in a row that only answers. Being a plain pointer, it takes functions and lambdas
    // without captures.
    void (*run)(const Call&) = nullptr;
};

constexpr std::string_view hideLine = "\nCMD hide or q: Hiding (aka quittng) the keyboard. ";
// For "ads tryauto" this is logged as "CMD ads tryauto: ", so the six rows for showing ads can
// share it.
constexpr std::string_view adLine = "\nCMD ads {}: ";

// The first row that matches is carried out. This game has no views to go to and no objective rewards, so "gtv" and
// "w2p" only answer.
constexpr Command commands[]{
    {"help", "", "", help},
    {"?", "", "", help},
    {"crash", "unhandled", "\nCONSOLE: Unhandled crash requested, you asked for it!", crash},
    {"crash", "crashlytics", "\nCONSOLE: Crashlytics test requested!", refuseCrashReport},
    {"crash", "", "\nCONSOLE: Crash requested, but type is unknown! Try 'unhandled' or 'crashlytics'..."},
    {"sendhome", "", "CONSOLE: Sending long log home!", sendHome},
    {"hello", "", "", hello},
    {"hide", "", hideLine},
    {"q", "", hideLine, quit},
    {"x", "", hideLine, quit},
    {"gtv", "", "\nCMD gtv: Going to view... #{}", goToView},
    {"w2p", "reset", "\nCMD w2p reset: Resetting the throttle timer now"},
    {"w2p", "on5", "\nCMD w2p on 5: Allowing 5 objective reward"},
    {"w2p", "on", "\nCMD w2p on: Allowing 1 objective reward"},
    {"w2p", "off", "\nCMD w2p off: Allowing no w2p"},
    {"w2p", "set11", "\nCMD w2p set11: Set COOLDOWN settings to 1 ad per 1 min"},
    {"w2p", "set21", "\nCMD w2p set21: Set COOLDOWN settings to 2 ad per 1 min"},
    {"w2p", "set31", "\nCMD w2p set31: Set COOLDOWN settings to 3 ad per 1 min"},
    {"w2p", "set14", "\nCMD w2p set14: Set COOLDOWN settings to 1 ad per 4 min"},
    {"w2p", "set18", "\nCMD w2p set18: Set COOLDOWN settings to 1 ad per 8 min"},
    {"ads", "showdebug", "\nCMD showdebug! ", [](const Call& call) { call.console.adOverlay().startDebugAdsText(); }},
    {"ads", "hidedebug", "\nCMD hidedebug! ", [](const Call& call) { call.console.adOverlay().stopDebugAdsText(); }},
    {"ads", "getversion", "\nCMD ads getversion! ", getAdVersion},
    {"ads", "tryauto", adLine, tryAd<AdKind::Auto>},
    {"ads", "tryambush", adLine, tryAd<AdKind::Ambush>},
    {"ads", "tryreward", adLine, tryAd<AdKind::Reward>},
    {"ads", "forceauto", adLine, forceAd<AdKind::Auto>},
    {"ads", "forceambush", adLine, forceAd<AdKind::Ambush>},
    {"ads", "forcereward", adLine, forceAd<AdKind::Reward>},
};

} // namespace

void runConsoleCommand(Game& game, Console& console, std::string_view line) {
    if (line.empty())
        return;
    // The names and arguments in the table are in lower case and are compared exactly. The
    // argument is lowered too, so "Hello World" is answered with "hello world".
    const std::string input = toLower(line);
    std::string name;
    Call call{game, console};
    // Splits at white space and drops what follows the second word: "ADS TryAuto now" gives "ads"
    // and "tryauto". A line of blanks leaves the name empty, matches no row and is answered as not
    // understood.
    std::istringstream(input) >> name >> call.argument;

    // The order of rows matters where an argument is empty: the general "crash" row has to follow
    // the two special ones, or it would take their lines. "w2p" and "ads" have no general row, so
    // an unknown argument there is not understood.
    const auto command = std::ranges::find_if(commands, [&](const Command& row) {
        return row.name == name && (row.argument.empty() || row.argument == call.argument);
    });
    if (command == std::end(commands)) {
        call.log("CMD: I don't understand " + input);
    } else {
        if (!command->line.empty())
            call.log(replaceAll(command->line, "{}", call.argument));
        if (command->run)
            command->run(call);
    }
    call.log("\nCMD: Hidding keyboard");
    // This is all that "hide" does, as its row has no function.
    console.hideKeyboard();
}

} // namespace duskhold
