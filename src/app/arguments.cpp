/*
 * Turns the command line into AppOptions. CLI11 only collects the texts; the helpers here convert
 * them and work out the folders that were not named. What cannot be used ends in an exception with
 * a message for the user, and the documents folder is created only after everything else has been
 * accepted.
 */
#include "app/arguments.h"

#include "app/settings_file.h"
#include "base/number.h"
#include "base/text.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace duskhold {
namespace {

namespace fs = std::filesystem;

// "1280x720" splits into two sides and gives {1280, 720}. "1280" has one side and "32x720" a side
// below 64, so both are refused. The count is checked before a side is indexed.
Size parseSize(const std::string& text) {
    constexpr int smallest = 64, largest = 8192;
    const auto sides = split(text, "x");
    const auto side = [&](std::size_t index) {
        const auto pixels = sides.size() == 2 ? parseWholeNumber(sides[index]) : std::nullopt;
        if (!pixels || *pixels < smallest || *pixels > largest)
            throw std::runtime_error(
                fmt::format("--size: expected WxH, each from {} to {}, not \"{}\"", smallest, largest, text));
        return static_cast<double>(*pixels);
    };
    return {side(0), side(1)};
}

// from_chars skips no spaces and takes no sign for an unsigned type. Comparing end with the end of
// the text refuses "12abc", which would otherwise pass as 12; empty text and numbers beyond 64
// bits come back as errors.
std::uint64_t parseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(fmt::format("--seed: expected a whole number from 0 up, not \"{}\"", text));
    return seed;
}

// A variable that is set but empty counts as missing. With only HOME=/home/me the result is
// /home/me/.local/share/duskhold.
fs::path userDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / "duskhold";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/duskhold";
    throw std::runtime_error("there is no home folder to keep saved games in; name one with --documents");
}

void makeDocumentsFolder(const fs::path& folder) {
    std::error_code error;
    // A folder that already exists is no error here.
    fs::create_directories(folder, error);
    if (error)
        throw std::runtime_error(fmt::format("--documents: cannot use \"{}\": {}", folder.string(), error.message()));
}

/// The build leaves the program beside a link to the assets, and an installation puts them where the desktop's
/// programs keep their data, at the same place relative to the program wherever it is installed.
fs::path assetsBesideProgram() {
    std::error_code error;
    // On Linux this link leads to the running program, so the search does not depend on the
    // current directory.
    const auto folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (!error)
        for (const auto* relative : {"assets", DUSKHOLD_INSTALLED_ASSETS})
            if (fs::is_directory(folder / relative, error))
                return (folder / relative).lexically_normal();
    throw std::runtime_error(
        "cannot find the game's pictures, sounds and data beside it; name their folder with --assets");
}

} // namespace

std::optional<AppOptions> parseArguments(int argc, const char* const* argv) {
    // Kept as optional texts, so that an option left out can be told from one given.
    std::optional<std::string> documents, assets, size, seed, settingsFile;

    CLI::App command("Duskhold: 180 days to leave a dead city.");
    command.add_option("--documents", documents, "Where saved games are kept")->type_name("DIR");
    command.add_option("--assets", assets, "The pictures, sounds and data")->check(CLI::ExistingDirectory);
    command.add_option("--size", size, "The size of the window in pixels")->type_name("WxH");
    command.add_option("--seed", seed, "Makes chance repeat itself")->type_name("N");
    command.add_option("--settings", settingsFile, "A JSON object that overrides settings")->type_name("FILE");
    try {
        command.parse(argc, argv);
    } catch (const CLI::CallForHelp& request) {
        // Prints the help. Other parse errors are not caught here and reach the caller as
        // std::runtime_error, from which CLI11's errors derive.
        command.exit(request);
        return std::nullopt;
    }

    // The fallbacks run only for folders that were not named, so a missing HOME does no harm when
    // --documents is given.
    AppOptions options{.documents = documents ? fs::path(*documents) : userDataFolder(),
                       .assets = assets ? fs::path(*assets) : assetsBesideProgram()};
    if (size)
        options.size = parseSize(*size);
    if (seed)
        options.seed = parseSeed(*seed);
    if (settingsFile)
        options.settings = readSettingsFile(*settingsFile);
    makeDocumentsFolder(options.documents);
    return options;
}

} // namespace duskhold
