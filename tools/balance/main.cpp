// Measures the balance of the game's data by playing it. docs/content.md holds the table and says how to read it.

#include "balance/table.h"
#include "rules/session/session_json.h"
#include "rules/tuning.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>
#include <thread>

namespace duskhold::player {
namespace {

namespace fs = std::filesystem;

// The lowest ending that gets a row for the thorough player, and the one aimed for when --ending
// is not given.
constexpr int barricadeEnding = 2;

// Each row copies the common brief and replaces only style and ending, so an --assets from the
// command line reaches every game.
std::vector<Brief> rowsOfTheTable(const Brief& common) {
    std::vector<Brief> rows;
    const auto add = [&](Style style, int ending) {
        rows.push_back(common);
        rows.back().style = style;
        rows.back().ending = ending;
    };
    for (int ending = barricadeEnding; ending <= endingCount; ++ending)
        add(Style::Thorough, ending);
    add(Style::Untrained, barricadeEnding);
    add(Style::Tapper, timeOutEnding);
    return rows;
}

// All rows go into one playAll call, so the jobs stay busy across the end of a row. Results come
// back in the order of the briefs, so row r owns those from r * seeds on: with 20 seeds, row 2 has
// 40 to 59.
void printTable(const std::vector<Brief>& rows, std::size_t seeds, int jobs) {
    std::vector<Brief> games;
    for (Brief game : rows)
        for (game.seed = 1; game.seed <= seeds; ++game.seed)
            games.push_back(game);
    const std::vector<Result> results = playAll(games, jobs);

    fmt::print("{}", tableHead());
    for (std::size_t row = 0; row < rows.size(); ++row)
        fmt::print("{}", tableRow(rows[row], std::span(results).subspan(row * seeds, seeds)));
}

void printOpening(Brief brief, Style style, std::size_t seeds, int jobs) {
    brief.style = style;
    brief.fightsToPlay = openingFights;
    std::vector<Brief> games;
    for (brief.seed = 1; brief.seed <= seeds; ++brief.seed)
        games.push_back(brief);
    fmt::print("{}", openingTable(playAll(games, jobs)));
}

void printDiary(Brief brief) {
    brief.onDusk = [](const SessionRecord& session, std::string_view spentOn) {
        const Survivor& survivor = session.survivor;
        fmt::print("day {:3} {:19} health {:3.0f} psyche {:3.0f} supplies {:3.0f} skills {:3.0f}\n", session.daysPlayed,
                   spentOn, survivor.physicalHealth, survivor.mentalHealth, session.supplies,
                   fmt::join(survivor.skills.values, " "));
    };
    const Diary diary = playInScratchFolder(brief);
    fmt::print("ending {}, score {} ({})\nfights by template:", diary.ending(), diary.last.stats.highScore,
               diary.last.stats.scoreGrade);
    for (const FightNote& fight : diary.fights)
        fmt::print(" {}{}", fight.templateID, fight.won ? "" : " (lost)");
    fmt::print("\n");
}

// Plays one game and overwrites each stage's copy of its documents at every dusk until that
// stage's last day has passed. A dusk on day 30 goes to middle and late but no longer to early,
// which keeps its last copy from day 5 or before. A game that ends on day 60 leaves its last dusk
// in late.
void leaveSaves(Brief brief, const fs::path& folder) {
    const std::map<std::string, double> lastDayOf{{"early", 5}, {"middle", 45}, {"late", 90}};
    brief.documents = folder / "finished";
    // create_directories gives false for a folder that already exists, so a second run into the
    // same place stops here instead of mixing two games. It also makes the parent folder that the
    // stages are copied into.
    if (!fs::create_directories(brief.documents))
        throw std::runtime_error(brief.documents.string() + " is in the way");
    brief.onDusk = [&](const SessionRecord& session, std::string_view) {
        for (const auto& [stage, day] : lastDayOf)
            if (session.daysPlayed <= day)
                fs::copy(brief.documents, folder / stage,
                         fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    };
    playThrough(brief);
}

// One save for every day of one game, and what each day was spent on, for the whole-game model of wandering.
void leaveTrail(Brief brief, const fs::path& folder) {
    brief.documents = folder / "documents";
    if (!fs::create_directories(brief.documents))
        throw std::runtime_error(brief.documents.string() + " is in the way");
    std::ofstream days(folder / "days.tsv");
    brief.onDusk = [&](const SessionRecord& session, std::string_view spentOn) {
        // Zeros pad the day to three digits so that the names sort by day: 7 gives day_007.json. A
        // second dusk on the same day replaces the file but adds another line to days.tsv.
        const auto day = fmt::format("day_{:03}.json", static_cast<int>(session.daysPlayed));
        fs::copy_file(brief.documents / slotFileName(brief.slot), folder / day, fs::copy_options::overwrite_existing);
        // Flushed at once, so the lines so far are on file if the game crashes.
        days << day << '\t' << spentOn << '\n' << std::flush;
    };
    playThrough(brief);
}

int run(int argc, char** argv) {
    Brief brief{.assets = DUSKHOLD_ASSETS_DIR, .ending = barricadeEnding};
    std::size_t seeds = 20;
    // hardware_concurrency may give 0 when it cannot tell, and playAll needs at least one job.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    fs::path saves;
    fs::path trail;
    std::map<std::string, Style> styles;
    // The index becomes the enumerator, so styleNames must list the names in the order of Style.
    for (std::size_t style = 0; style < styleNames.size(); ++style)
        styles.emplace(styleNames[style], static_cast<Style>(style));

    CLI::App command("Plays Duskhold to its endings, and prints how it went.");
    command.add_option("--assets", brief.assets, "The pictures, sounds and data")->check(CLI::ExistingDirectory);
    command.add_option("--seeds", seeds, "Games for each row of the table")->check(CLI::Range(1, 1000));
    command.add_option("--jobs", jobs, "Games played at a time")->check(CLI::Range(1, 1000));
    const auto* ending = command.add_option("--ending", brief.ending, "Only the player who aims for this ending")
                             ->check(CLI::Range(1, endingCount));
    const auto* style = command.add_option("--style", brief.style, "Only this kind of player")
                            ->transform(CLI::CheckedTransformer(styles));
    const auto* diary = command.add_option("--diary", brief.seed, "Instead, one game day by day")->type_name("SEED");
    bool opening = false;
    command.add_flag("--opening", opening, "Instead, only the first fights of the untrained player, or of --style");
    command.add_option("--saves", saves, "Instead, leave documents folders from the stages of one game")
        ->type_name("DIR");
    command.add_option("--trail", trail, "Instead, leave a save of every day of one game")->type_name("DIR");
    command.add_option("--seed", brief.seed, "The game of --saves or --trail");
    CLI11_PARSE(command, argc, argv);
    if (opening && command.count("--seeds") == 0)
        seeds = 10;

    // The first mode asked for wins, in this order, and the others are ignored without a word. In
    // the last case --ending or --style narrows the table to a single row, and whichever was not
    // given keeps its default.
    if (!saves.empty())
        leaveSaves(brief, saves);
    else if (!trail.empty())
        leaveTrail(brief, trail);
    else if (*diary)
        printDiary(brief);
    else if (opening)
        printOpening(brief, *style ? brief.style : Style::Untrained, seeds, jobs);
    else
        printTable(*ending || *style ? std::vector{brief} : rowsOfTheTable(brief), seeds, jobs);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace duskhold::player

// Exceptions from every mode end here as one line and a failing exit code. Mistakes on the command
// line do not get this far: CLI11_PARSE reports them and returns from run.
int main(int argc, char** argv) try { return duskhold::player::run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "duskhold-balance: {}\n", error.what());
    return EXIT_FAILURE;
}
