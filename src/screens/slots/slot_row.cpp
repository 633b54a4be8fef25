/*
 * Turns the contents of a save slot into a row of portrait, two lines of text and buttons. Trouble
 * with the file is looked at first; otherwise kindOf() sorts the record into one of four kinds,
 * which settles the texts and the main button. The callbacks come from the caller, so the row
 * itself neither loads nor deletes anything. troubleNotice() words the longer message for a slot
 * that could not be read.
 */
#include "screens/slots/slot_row.h"

#include "base/number.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "gui/widgets/button.h"
#include "gui/widgets/image_widget.h"
#include "rules/session.h"
#include "rules/tuning.h"
#include "shell/storage/save_slots.h"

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
constexpr auto txtLabelDamaged = "Damaged save";
constexpr auto txtStatusDamaged = "Kept aside as ";
constexpr auto txtLabelUnreadable = "Can't be read";
constexpr auto txtStatusUnreadable = "Left untouched ({})";
constexpr auto txtButtonTryAgain = "TRY AGAIN";

constexpr auto txtNoticeDamaged =
    "The save in slot {} is damaged, and its survivor could not be read. Nothing has been thrown away: the damaged "
    "file is kept, just as it was, at\n\n{}\n\nThe slot is free for a new survivor; the copy stays where it is.";
constexpr auto txtNoticeUnreadable =
    "The save in slot {} could not be read just now ({}). It may well be a good save, so it has been left where it "
    "is, untouched:\n\n{}\n\nOnce it can be read, press TRY AGAIN.";

constexpr double newGameWidth = 220;
constexpr double continueWidth = 200;
constexpr double scoreWidth = 200;
constexpr double avatarSize = 180;
constexpr double gap = 24;

struct RowTexts {
    std::string label;
    std::string status;
    // Not owned, so it must point to text that lasts, such as the constants above.
    const char* action;
    double actionWidth;
};

/// "permission denied" from "Permission denied", to stand inside a sentence.
std::string inSentence(std::string reason) {
    // Only the letters A to Z are changed, and an empty reason passes through untouched.
    if (!reason.empty() && reason.front() >= 'A' && reason.front() <= 'Z')
        reason.front() = static_cast<char>(reason.front() - 'A' + 'a');
    return reason;
}

RowTexts textsFor(const SlotContents& contents) {
    using enum SlotContents::State;
    // Both states look the same in the row; they differ in troubleNotice(), which speaks only for
    // the first.
    if (contents.state == Damaged || contents.state == DamageKept)
        return {txtLabelDamaged, txtStatusDamaged + contents.copy.filename().string(), txtButtonNewGame, newGameWidth};
    if (contents.state == Unreadable)
        return {txtLabelUnreadable, fmt::format(txtStatusUnreadable, inSentence(contents.reason)), txtButtonTryAgain,
                continueWidth};

    const std::optional<SessionRecord>& record = contents.session;
    // Every kind but Empty implies a record, which is why those cases may read it unchecked. Empty
    // falls out of the switch to the last return.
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

// The ending is tested before the days. A score of -20 with an endingID of 1 is Finished; a score
// of 0 with an endingID of 0 is UnderWay after 4 days and NotStarted after none.
SlotKind kindOf(const std::optional<SessionRecord>& record) {
    if (!record)
        return SlotKind::Empty;
    // A score can be 0 or less, so it alone does not tell.
    if (record->stats.highScore > 0 || (record->stats.endingID >= 1 && record->stats.endingID <= endingCount))
        return SlotKind::Finished;
    return record->daysPlayed == 0 ? SlotKind::NotStarted : SlotKind::UnderWay;
}

std::string troubleNotice(int slot, const SlotContents& contents) {
    using enum SlotContents::State;
    switch (contents.state) {
    case Empty:
    case Survivor:
    case DamageKept: break; // The player was told when it was set aside; its row still says so.
    // Gives the full path of the copy, where the row has room for its file name only.
    case Damaged: return fmt::format(txtNoticeDamaged, slot, contents.copy.string());
    case Unreadable: return fmt::format(txtNoticeUnreadable, slot, inSentence(contents.reason), contents.file.string());
    }
    // An empty text means there is nothing to tell.
    return "";
}

SlotRow::SlotRow(Engine& engine, Gui& gui, const SlotContents& contents, SlotRowOptions options) : Group(engine) {
    const std::optional<SessionRecord>& record = contents.session;
    // The origin is the left edge at half the box's height, so negative y values below lie above
    // the middle.
    moveTo({options.box.x, options.box.center().y});
    addAvatar(record ? record->survivor.avatar : std::string(txtDefaultAvatar),
              {0, -avatarSize / 2, avatarSize, avatarSize});

    // 180 + 24 = 204, the left edge of the texts and the main button.
    constexpr double left = avatarSize + gap;
    const RowTexts texts = textsFor(contents);
    const auto addLine = [&](const std::string& text, double size, double middle) {
        const auto line = add<Text>(text, shadowed(font, size));
        line->place(anchor::left, {left, middle});
        // Keeps a long name inside the row: a box 800 wide leaves 596 for the text.
        line->squeezeTo(options.box.width - left);
    };
    // Without a status line the label moves down from -72 to -50, nearer the button.
    addLine(texts.label, fontSizeHeading2, texts.status.empty() ? -50 : -72);
    addLine(texts.status, fontSizeBodyBold, -16);

    // The bounds are kept because the delete button takes its place and size from them.
    const Box action = add<Button>(gui, ButtonOptions{.name = fmt::format("ButtonPlayerAction{}", options.slot),
                                                      .caption = texts.action,
                                                      .position = {left, 16},
                                                      .width = texts.actionWidth,
                                                      .onRelease = std::move(options.onAction)})
                           ->bounds();
    // Without a session there is no delete button. With one, it is a square as high as the main
    // button, 12 to its right.
    if (record)
        add<ImageWidget>(gui,
                         ImageWidgetOptions{.name = fmt::format("ButtonDeleteGame{}", options.slot),
                                            .file = imagePath("image_icon_x.png"),
                                            .pressedFile = imagePath("image_icon_x_pressed.png"),
                                            .box = {action.right() + gap / 2, action.y, action.height, action.height},
                                            .onRelease = std::move(options.onDelete)});
}

void SlotRow::addAvatar(const std::string& file, Box box) {
    // The shadow is added before the picture so that it lies behind it.
    add<Rect>(box, black)->moveTo(box.topLeft() + Point{globalShadowOffset, globalShadowOffset});
    // A portrait that fails to load is replaced by a stock picture in the same box.
    if (const auto avatar = add<Image>(file, box); !avatar->loaded())
        avatar->setFile(imagePath("image_circle.png"));
}

} // namespace duskhold
