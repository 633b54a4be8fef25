// The session generator on the command line, for writers: it checks the data files without starting the game.

#include "base/random.h"
#include "platform/files.h"
#include "rules/generator/session_builder.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

// Checks the data files by running a SessionBuilder once, with its file access and logging passed
// in as callbacks. Mistakes go to standard output with their count, and failed writes to standard
// error. Either kind makes the exit code a failure, so a calling script can tell.
int main(int argc, char** argv) {
    using namespace duskhold;
    namespace fs = std::filesystem;

    // These values stand unless an option replaces them. The folder checks apply to paths given on
    // the command line, not to these defaults.
    fs::path assets = DUSKHOLD_ASSETS_DIR;
    fs::path into = DUSKHOLD_BUILD_DIR;
    std::uint64_t seed = 1;
    bool verbose = false;

    CLI::App command(
        "Checks Duskhold's data files, and lists the flags and the session defaults that follow from them.");
    command.add_option("--assets", assets, "The folder that holds data/")->check(CLI::ExistingDirectory);
    command.add_option("--into", into, "Where the three sessionVars files go")->check(CLI::ExistingDirectory);
    command.add_option("--seed", seed, "Of the testers' survivor's numbers");
    command.add_flag("--verbose", verbose, "Log every flag as it is met");
    // Returns from main on a bad argument or after printing the help, so nothing below runs then.
    CLI11_PARSE(command, argc, argv);

    bool allWritten = true;
    const auto write = [&](const fs::path& file, std::string_view text) {
        const std::error_code error = platform::writeFile(file, text);
        if (error)
            logToStandardError(fmt::format("cannot write {}: {}", file.string(), error.message()));
        // One failed write keeps this false, whatever succeeds after it.
        allWritten &= !error;
        return !error;
    };
    const Log silence = [](std::string_view) {};
    // The callbacks refer to locals of main, so the builder must not outlive them.
    const SessionBuilder builder{.read = [&](std::string_view path) { return platform::readFile(assets / path); },
                                 .folder = into,
                                 .write = write,
                                 .print = verbose ? Log(logToStandardError) : silence,
                                 .printAndPop = silence};

    Random random(seed);
    const std::vector<std::string> mistakes = builder.createSessionList(random);
    for (const std::string& mistake : mistakes)
        fmt::print("{}\n", mistake);
    fmt::print("Mistakes in {}: {}\n", (assets / "data").string(), mistakes.size());
    return mistakes.empty() && allWritten ? EXIT_SUCCESS : EXIT_FAILURE;
}
