#include "rules/rules.h"

namespace duskhold {

Rules::Rules(GameData content, Random& random, Presenter& outside)
    : presenter(outside), data(std::move(content)), sessionManager(deriveSessionLayout(data), presenter),
      changer(sessionManager, handOff, play, data, presenter),
      checker(sessionManager, handOff, play, data, random, presenter),
      dayChecker(sessionManager, changer, play, presenter), presets(sessionManager, presenter) {}

} // namespace duskhold
