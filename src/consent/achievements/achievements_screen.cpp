/*
 * Builds a modal panel that lists the achievements as a scrolling two-column grid under a header
 * with a progress bar and a close button. The constructor does all the work in one pass: it walks
 * the achievements, looks each key up in the unlocked set, draws a tile and counts as it goes. The
 * progress bar is drawn after that loop because it needs both totals. The set is read only during
 * construction, so a later unlock does not change a screen that is already open.
 */
#include "consent/achievements/achievements_screen.h"

#include "consent/achievements/achievements.h"
#include "consent/panel.h"
#include "engine/controls/scroll_view.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/metrics.h"
#include "shell/furniture/placement.h"

#include <fmt/core.h>

namespace duskhold {

namespace {

constexpr const char* txtTitle = "ACHIEVEMENTS";
constexpr const char* txtClose = "Close";

constexpr Box frame{-610, -344, 1220, 688};
// The header's centre line, at -344 + 68 = -276. Title, trophy, progress and close button are all
// placed from it, and must stay above the list, which starts at -226.
constexpr double headerY = frame.y + 68;

// The list ends part-way through a row, to show that there is more.
constexpr Box list{-574, -226, 1148, 546};
constexpr int columns = 2;
// Two tiles and one gap fill the list exactly: 2 * 568 + 12 = 1148. Change one of these and the
// list's width has to follow, since sideways scrolling is off.
constexpr Size tile{568, 88};
constexpr double gap = 12;

void addTile(Group& content, const Achievement& achievement, bool isUnlocked, Point corner) {
    const auto group = content.add<Group>();
    group->moveTo(corner);
    const auto back = group->add<Rect>(Box{1, 1, tile.width - 2, tile.height - 2}, panel::well, 12);
    back->stroke = isUnlocked ? panel::gold : Color{1, 1, 1, 0.1};
    back->strokeWidth = isUnlocked ? 2 : 1;

    const auto icon = panel::addIcon(*group, achievement.iconFile(), 72, {48, tile.height / 2});
    if (isUnlocked)
        panel::addIcon(*group, "images/image_icon_check.png", 34, {tile.width - 30, 26});
    else
        icon->fill = {0.36, 0.45, 0.48};

    group->add<Text>(std::string(achievement.title), TextStyle{fontAlt1, 27, isUnlocked ? panel::gold : panel::paper})
        ->place(anchor::left, {94, 28});
    group->add<Text>(std::string(achievement.description), TextStyle{font, 20, isUnlocked ? panel::paper : panel::mist})
        ->place(anchor::left, {94, 61});
}

void addProgress(Group& screen, int earned, int total) {
    constexpr Box bar{20, headerY + 8, 320, 14};
    screen.add<Text>(fmt::format("{} of {} unlocked", earned, total), TextStyle{fontAlt1, 22, panel::paper})
        ->place(anchor::bottomLeft, {bar.x, bar.y - 4});
    screen.add<Rect>(bar, panel::well, bar.height / 2);
    // Skipped at zero, which also keeps the division from meeting a total of zero. With 5 of 20
    // earned the gold part is 320 * 5 / 20 = 80 wide.
    if (earned > 0)
        screen.add<Rect>(Box{bar.x, bar.y, bar.width * earned / total, bar.height}, panel::gold, bar.height / 2);
}

} // namespace

AchievementsScreen::AchievementsScreen(Engine& engine, const Keys& unlocked) : Group(engine) {
    moveTo(screenCenter);
    panel::addDimLayer(*this);
    panel::addFrame(*this, frame);
    panel::addIcon(*this, trophy, 76, {list.x + 48, headerY});
    add<Text>(txtTitle, TextStyle{.font = fontScary, .size = 54, .color = panel::paper, .shadow = 2})
        ->place(anchor::left, {list.x + 96, headerY});

    const auto view = add<ScrollView>(ScrollViewOptions{.box = list});
    view->scrollsHorizontally = false;
    int total = 0;
    int earned = 0;
    for (const Achievement& achievement : allAchievements()) {
        // The set's transparent comparison lets the string_view key be looked up without building
        // a string.
        const bool isUnlocked = unlocked.contains(achievement.key);
        // The running count doubles as the tile's index. Index 3 gives row 1, column 1, and so the
        // corner {580, 100}.
        const auto [row, column] = std::div(total++, columns);
        addTile(*view->content(), achievement, isUnlocked, {column * (tile.width + gap), row * (tile.height + gap)});
        earned += isUnlocked;
    }
    addProgress(*this, earned, total);

    createStockButton(
        *this, txtClose, {180, 70}, [this] { remove(); }, 26)
        ->align(anchor::right, {list.right(), headerY});
}

} // namespace duskhold
