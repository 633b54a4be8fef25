/*
 * Boils the results of many games down to Markdown, returned as strings for the caller to print.
 * tableHead and tableRow build one table between them, so the cells of a row must keep the number
 * and order of the columns in the head. openingTable builds a whole table by itself, with a line
 * for each fight instead of each brief.
 */
#include "balance/table.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace duskhold::player {
namespace {

template <class Figure>
double sumOf(std::span<const Result> results, Figure Result::*figure) {
    double sum = 0;
    for (const Result& result : results)
        sum += result.*figure;
    return sum;
}

/// "112 (98-131)": the median, the least and the most.
std::string spreadOf(std::vector<double> days) {
    if (days.empty())
        return "-";
    // With an even count the upper of the two middle values is taken: 98, 104, 112 and 131 give
    // 112 (98-131).
    std::ranges::sort(days);
    return fmt::format("{} ({}-{})", days[days.size() / 2], days.front(), days.back());
}

} // namespace

std::string tableHead() {
    return "| Player | Ending | Reached | On day | In 90-175 "
           "| Training | Resting | Hurt | Short | Fights | Lost | Late bosses |\n"
           "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
}

// Days are gathered only from games that reached the ending aimed for, while the averages below
// divide by the number of all games, so results must not be empty.
std::string tableRow(const Brief& brief, std::span<const Result> results) {
    std::vector<double> days;
    for (const Result& result : results)
        if (result.ending == brief.ending)
            days.push_back(result.days);

    const auto inRange = std::ranges::count_if(days, [](double day) { return day >= 90 && day <= 175; });
    std::string row = fmt::format("| {} | {} | {} of {} | {} | {} |", nameOf(brief.style), brief.ending, days.size(),
                                  results.size(), spreadOf(days), inRange);
    for (const auto figure : {&Result::daysTrained, &Result::daysRested, &Result::daysHurt, &Result::daysShort})
        row += fmt::format(" {:.0f} |", sumOf(results, figure) / static_cast<double>(results.size()));
    for (const auto figure : {&Result::fights, &Result::defeats})
        row += fmt::format(" {:.1f} |", sumOf(results, figure) / static_cast<double>(results.size()));

    // Summed over the games: 20 games that each met both bosses, with 31 wins, give "31 of 40".
    const double met = sumOf(results, &Result::lateBossesMet);
    return row + (met == 0 ? " - |\n" : fmt::format(" {} of {} |\n", sumOf(results, &Result::lateBossesBeaten), met));
}

std::string openingTable(std::span<const Result> results) {
    std::string table = "| Fight | Templates | Won | With a third left | Health left |\n|---|---|---|---|---|\n";
    for (std::size_t n = 0; n < openingFights; ++n) {
        std::map<int, int> templates;
        std::vector<double> healthLeft;
        int won = 0, wonWell = 0;
        for (const Result& result : results) {
            // Entries of opening from openingFought on hold no fight. A game that stopped after
            // two fights counts in the first two lines only, so the totals can shrink from line to
            // line.
            if (n >= result.openingFought)
                continue;
            const FightNote& fight = result.opening[n];
            ++templates[fight.templateID];
            healthLeft.push_back(std::round(fight.healthLeft * 100));
            won += fight.won;
            // Tests the exact fraction, not the rounded percentage stored above.
            wonWell += fight.won && fight.healthLeft >= 1.0 / 3;
        }
        std::vector<std::string> named;
        for (const auto& [id, count] : templates)
            named.push_back(fmt::format("{} ({})", id == 0 ? "generated" : std::to_string(id), count));
        table += fmt::format("| {} | {} | {} of {} | {} | {} % |\n", n + 1, fmt::join(named, ", "), won,
                             healthLeft.size(), wonWell, spreadOf(healthLeft));
    }
    return table;
}

} // namespace duskhold::player
