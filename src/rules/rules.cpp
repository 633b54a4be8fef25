/*
 * Wires the rule objects together, each receiving references to those it works with.
 */
#include "rules/rules.h"

namespace duskhold {

// Members are built in the order the struct declares them, so data must stay declared before
// sessionManager, whose layout is derived from it.
Rules::Rules(GameData content, Random& random, const RulesOutlets& outlets)
    : diagnostics(outlets.diagnostics), messages(outlets.messages), data(std::move(content)),
      sessionManager(deriveSessionLayout(data), diagnostics),
      changer(sessionManager, handOff, play, data, diagnostics, outlets.sounds, outlets.scenes),
      checker(sessionManager, handOff, play, data, random, diagnostics, messages, outlets.sounds, outlets.scenes),
      dayChecker(sessionManager, changer, play, diagnostics, outlets.sounds, messages, outlets.milestones),
      presets(sessionManager, diagnostics, messages) {}

} // namespace duskhold
