/*
 * Checks where the debugger sends each kind of message: the log sink, the error dialog or its own
 * text buffers. The debugger watches the settings object it was given, so a test switches debug
 * mode by changing that object in mid-run.
 */
#include "shell/debugger.h"
#include "shell/settings.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace duskhold {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

struct DebuggerTest : testing::Test {
    Settings settings;
    std::vector<std::string> lines;
    Debugger debugger{settings, [this](std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(DebuggerTest, OnlyConsoleLinesAndErrorDialogsGetThroughOutsideDebugMode) {
    std::vector<std::string> errors;
    // No dialog exists yet, so the message has to be kept and delivered once one is set, ahead of
    // later errors.
    debugger.printAndPop("early");
    debugger.setErrorDialog([&](std::string_view message) { errors.emplace_back(message); });
    for (const bool debug : {false, true}) {
        settings.isDebug = debug;
        debugger.print("detail");
        debugger.printAndPop("error");
        debugger.printToConsole("news");
    }
    // The first "news" is all that the round outside debug mode logs, and the other three come
    // from the round inside it.
    EXPECT_THAT(lines, ElementsAre("news", "detail", "error", "news"));
    EXPECT_THAT(errors, ElementsAre("early", "error", "error"));
    EXPECT_EQ(debugger.debugMessages(), "DUSKHOLD DEBUG\n=============\n\nnews\nnews");
}

TEST_F(DebuggerTest, ATableIsDumpedAnEntryToALineInDebugModeOnly) {
    const auto table = nlohmann::json::parse(R"({"ab": ["x", 2], "c": true})");
    debugger.printTable(table);
    settings.isDebug = true;
    debugger.printTable(table);
    debugger.printTable("plain");
    EXPECT_THAT(lines,
                ElementsAre(MatchesRegex("table: .+ [{]"), "  [ab] => " + lines.at(0), "            [1] => \"x\"",
                            "            [2] => 2", "          }", "  [c] => true", "}", "", "  plain", ""));
}

TEST_F(DebuggerTest, ABufferPastItsCapKeepsItsTail) {
    // A message costs one more character for its line break, so this one fills the buffer to
    // exactly 5000, which is still allowed. The empty message makes it 5001, and the front 250
    // characters go, leaving 4751. The long buffer keeps all 5001.
    debugger.printToConsole(std::string(5000 - debugger.debugMessages().size() - 2, 'a') + "z");
    EXPECT_EQ(debugger.debugMessages().size(), 5000);
    debugger.printToConsole("");
    EXPECT_EQ(debugger.debugMessages(), std::string(4749, 'a') + "z\n");
    EXPECT_EQ(debugger.debugMessagesLong().size(), 5001);
}

} // namespace
} // namespace duskhold
