/*
 * Lists the survivor's skills by group, each with its current value, and explains the one that is
 * picked. The constructor reads the values once, so the labels keep them until the screen is built
 * again. The full-length figure is added only in onShow(), after the transition in.
 */
#include "screens/scene_status.h"

#include "base/number.h"
#include "rules/session.h"
#include "screens/review/skill_texts.h"

#include <fmt/core.h>

namespace duskhold {
namespace {

constexpr auto txtBackgroundPath = "images/image_background_status.jpg";
constexpr auto txtChooseSkill = "\"I've looked better. Then again, so has everyone.\"\n\n"
                                "Choose a skill on the left to take stock of it.";
constexpr auto txtWhatIsIt = "What is it?";
constexpr auto txtHints = "Hints";

// Nine tenths of 383 by 720, which is 344.7 by 648.
constexpr Size figureSize{0.9 * 383, 0.9 * 720};

// Just one avatar path is compared; any other value, an empty one included, gets the second
// figure.
const char* figureOf(const Survivor& survivor) {
    return survivor.avatar == "images/image_avatar_male1.jpg" ? "images/image_avatar_male1_full.png"
                                                              : "images/image_avatar_girl1_full.png";
}

} // namespace

SceneStatus::SceneStatus(Game& theGame, Handle<Group> theView) : ReviewScreen(theGame, std::move(theView), "Status") {
    const PerSkill& skills = game.session().survivor.skills;
    for (const SkillGroup& group : skillGroups) {
        addHeader(std::string(group.header));
        // An entry's callback keeps a reference to its text, so skillGroups must outlive the
        // screen. A skill of 3 is listed as its label followed by "(3)".
        for (const SkillText& text : group.skills)
            addEntry(fmt::format("{} ({})", infoOf(text.skill).label, numberText(skills[text.skill])),
                     [this, &text] { showSkillDetail(text); });
    }
    build({txtBackgroundPath, txtChooseSkill});
}

void SceneStatus::onShow() {
    auto figure = pictures->add<Image>(figureOf(game.session().survivor), figureSize);
    // The right edge stays 15 inside the safe area, and the middle sits 30 below the screen's.
    figure->place(anchor::right, {game.engine.metrics.safeArea().right() - 15, yCoord50 + 30});
    // Starts invisible, so that the two-second fade has something to bring in.
    figure->alpha = 0;
    figure->fadeTo(1, 2000ms);
}

void SceneStatus::showSkillDetail(const SkillText& text) {
    showTitle(std::string(infoOf(text.skill).label));
    showSections({{txtWhatIsIt, text.desc}, {txtHints, text.hint}});
}

} // namespace duskhold
