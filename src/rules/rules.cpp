#include "rules/rules.h"

#include "rules/presenter.h"

#include <fmt/core.h>

namespace duskhold {

Rules::Rules(GameData content, Random& random, Presenter& outside)
    : presenter(outside), data(std::move(content)), sessionManager(deriveSessionLayout(data), presenter),
      changer(sessionManager, handOff, play, presenter), checker(sessionManager, handOff, play, random, presenter),
      dayChecker(sessionManager, changer, play, presenter), presets(sessionManager, presenter) {}

void reportDataProblems(const GameData& data, Presenter& presenter) {
    // One slip of a search-and-replace can break every row; the dialog should still fit the screen.
    constexpr std::size_t mostShown = 6;
    if (data.problems.empty())
        return;

    std::string message = "Some of the game's data could not be read.\n";
    for (std::size_t i = 0; i < std::min(data.problems.size(), mostShown); ++i)
        message += "\n" + data.problems[i];
    if (data.problems.size() > mostShown)
        message += fmt::format("\n...and {} more.", data.problems.size() - mostShown);
    presenter.printAndPop(message);
}

} // namespace duskhold
