/*
 * Lays out four icons with a text beside each and fills the texts from a session. The constructor
 * places everything once; refresh then changes only the wording and the horizontal scale, so it
 * can be called again whenever the session changes. icons, texts_ and the values in refresh go by
 * the same column order and must keep the same length.
 */
#include "shell/furniture/status_bar.h"

#include "base/number.h"
#include "engine/display/image.h"
#include "engine/engine.h"
#include "gui/style.h"
#include "rules/changes/icon_pictures.h"
#include "rules/session.h"
#include "shell/furniture/common.h"

#include <fmt/core.h>

namespace duskhold {
namespace {

constexpr double iconSize = 60;
constexpr double margin = 5;
constexpr double columnPitch = 210;
constexpr std::array icons{heartIconPath, mentalIconPath, suppliesIconPath, timeIconPath};

// Floors the amount, so 79.9 of 100 shows as 79/100, and 99.9 does not pass for full.
std::string gaugeText(double amount, double cap) {
    return numberText(std::floor(amount)) + "/" + numberText(cap);
}

std::string dayText(const SessionRecord& session) {
    auto text = fmt::format("Day {}.", numberText(session.daysPlayed));
    if (session.events.holds("knowDaysLeft", true))
        text += fmt::format(" {} days left.", numberText(session.daysLeft));
    return text;
}

} // namespace

StatusBar::StatusBar(Engine& engine, const SessionRecord& session) : Group(engine) {
    moveTo(engine.metrics.safeArea().topLeft());
    for (std::size_t column = 0; column < icons.size(); ++column) {
        // Columns start at 5, 210, 420 and 630; max keeps the first off the edge.
        const Box icon{std::max(margin, columnPitch * static_cast<double>(column)), margin / 2, iconSize, iconSize};
        add<Image>(imagePath(icons[column]), icon);
        texts_[column] = add<Text>("", shadowed(fontNumbers, fontSizeBodySmall));
        texts_[column]->place(anchor::left, {icon.right() + margin + globalShadowOffset, height / 2});
    }
    refresh(session);
}

void StatusBar::refresh(const SessionRecord& session) {
    const Survivor& survivor = session.survivor;
    const std::array values{gaugeText(survivor.physicalHealth, survivor.maxes.maxPhysicalLevel),
                            gaugeText(survivor.mentalHealth, survivor.maxes.maxMentalLevel),
                            gaugeText(session.supplies, survivor.maxes.maxSuppliesLevel), dayText(session)};

    // Each text keeps clear of the next icon, and the last of the corner buttons.
    const double cornerButtons = engine().metrics.screenWidthSafe - 2 * backButtonWidth - 2 * margin;
    for (std::size_t column = 0; column < values.size(); ++column) {
        Text& text = *texts_[column];
        // The text in column 0, for example, must end 5 units before 210, where the next icon
        // starts.
        const double limit = column + 1 < values.size() ? columnPitch * static_cast<double>(column + 1) : cornerButtons;
        text.setText(values[column]);
        // Undoes the last squeeze; without it a text once narrowed would stay narrow after getting
        // shorter.
        text.xScale = 1;
        text.squeezeTo(limit - margin - text.x);
    }
}

} // namespace duskhold
