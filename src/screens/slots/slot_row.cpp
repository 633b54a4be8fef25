#include "screens/slots/slot_row.h"

#include "base/number.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "gui/widgets/button.h"
#include "gui/widgets/image_widget.h"
#include "rules/session.h"
#include "rules/tuning.h"

#include <fmt/core.h>

namespace duskhold {
namespace {

constexpr auto txtLabelSurvivedTo = "Survived to day ";
constexpr auto txtLabelNewGame = "Hasn't woken yet";
constexpr auto txtButtonContinue = "CONTINUE";
constexpr auto txtButtonHighscore = "SEE SCORE";
constexpr auto txtButtonNewGame = "NEW GAME";
constexpr auto txtEmptyCharacter = "EMPTY";
constexpr auto txtDefaultAvatar = unknownAvatar;

constexpr double newGameWidth = 220;
constexpr double continueWidth = 200;
constexpr double scoreWidth = 200;
constexpr double avatarSize = 180;
constexpr double gap = 24;

struct RowTexts {
    std::string label;
    std::string status;
    const char* action;
    double actionWidth;
};

RowTexts textsFor(const std::optional<SessionRecord>& record) {
    switch (kindOf(record)) {
    case SlotKind::Empty: break;
    case SlotKind::NotStarted: return {record->survivor.name, txtLabelNewGame, txtButtonContinue, continueWidth};
    case SlotKind::UnderWay:
        return {record->survivor.name, txtLabelSurvivedTo + numberText(record->daysPlayed), txtButtonContinue,
                continueWidth};
    case SlotKind::Finished:
        return {
            fmt::format("{} ({})", record->survivor.name, record->stats.ending),
            fmt::format("Final score: {}, rating: {}", numberText(record->stats.highScore), record->stats.scoreGrade),
            txtButtonHighscore, scoreWidth};
    }
    return {txtEmptyCharacter, "", txtButtonNewGame, newGameWidth};
}

} // namespace

SlotKind kindOf(const std::optional<SessionRecord>& record) {
    if (!record)
        return SlotKind::Empty;
    // A score can be 0 or less, so it alone does not tell.
    if (record->stats.highScore > 0 || (record->stats.endingID >= 1 && record->stats.endingID <= endingCount))
        return SlotKind::Finished;
    return record->daysPlayed == 0 ? SlotKind::NotStarted : SlotKind::UnderWay;
}

SlotRow::SlotRow(Engine& engine, Gui& gui, const std::optional<SessionRecord>& record, SlotRowOptions options)
    : Group(engine) {
    moveTo({options.box.x, options.box.center().y});
    addAvatar(record ? record->survivor.avatar : std::string(txtDefaultAvatar),
              {0, -avatarSize / 2, avatarSize, avatarSize});

    constexpr double left = avatarSize + gap;
    const RowTexts texts = textsFor(record);
    const auto addLine = [&](const std::string& text, double size, double middle) {
        const auto line = add<Text>(text, shadowed(font, size));
        line->place(anchor::left, {left, middle});
        line->squeezeTo(options.box.width - left);
    };
    addLine(texts.label, fontSizeHeading2, record ? -72 : -50);
    addLine(texts.status, fontSizeBodyBold, -16);

    const Box action = add<Button>(gui, ButtonOptions{.name = fmt::format("ButtonPlayerAction{}", options.slot),
                                                      .caption = texts.action,
                                                      .position = {left, 16},
                                                      .width = texts.actionWidth,
                                                      .onRelease = std::move(options.onAction)})
                           ->bounds();
    if (record)
        add<ImageWidget>(gui,
                         ImageWidgetOptions{.name = fmt::format("ButtonDeleteGame{}", options.slot),
                                            .file = imagePath("image_icon_x.png"),
                                            .pressedFile = imagePath("image_icon_x_pressed.png"),
                                            .box = {action.right() + gap / 2, action.y, action.height, action.height},
                                            .onRelease = std::move(options.onDelete)});
}

void SlotRow::addAvatar(const std::string& file, Box box) {
    add<Rect>(box, black)->moveTo(box.topLeft() + Point{globalShadowOffset, globalShadowOffset});
    if (const auto avatar = add<Image>(file, box); !avatar->loaded())
        avatar->setFile(imagePath("image_circle.png"));
}

} // namespace duskhold
