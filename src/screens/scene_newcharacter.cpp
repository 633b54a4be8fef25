/*
 * Gathers a name, a portrait and a difficulty, and writes a session only when it has all three.
 * The name field and the avatar pictures store their values in playerName_ and playerAvatar_ as
 * the player uses them. The save button calls finish(), which refuses if either is lacking and
 * otherwise asks for the difficulty. The answer to that creates and saves the session, then
 * returns to the Play scene, so until then the code here leaves the current session as it was.
 */
#include "screens/scene_newcharacter.h"

#include "engine/display/backdrop.h"

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "gui/gui.h"
#include "gui/widgets/button.h"
#include "gui/widgets/image_widget.h"
#include "gui/widgets/text_input.h"
#include "rules/flag_names.h"
#include "rules/rules.h"
#include "shell/audio/music_manager.h"
#include "shell/transitions.h"

namespace duskhold {
namespace {

constexpr auto txtLabelName = "What is your name?";
constexpr auto txtDefaultName = "Survivor";
constexpr auto txtLabelLooks = "What do you look like?";
constexpr auto txtButtonSave = "BEGIN YOUR STORY";
constexpr auto txtChooseNameTitle = "Survivor name";
constexpr auto txtMustChooseName = "You must enter a name for your Survivor to continue.";
constexpr auto txtChooseAvatarTitle = "Survivor avatar";
constexpr auto txtMustChooseAvatar = "To continue you must choose an avatar to represent the Survivor.";
constexpr auto txtDifficulty =
    "Choose the game that suits you.\n\n"
    "[Normal] The city as it was meant to be met. Every ending can be reached, but you will have to count your days. "
    "No score penalty.\n\n"
    "[Easy] Forty extra days to take the pressure off, at the price of some of your score.\n\n"
    "[Free Roam] No time limit, for those who must open every door. The score penalty is massive.";

constexpr auto nameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -'.";

// The figures are repeated in words in txtDifficulty, so the two must be changed together: the
// "forty extra days" of Easy are its 220 against Normal's 180.
struct Difficulty {
    const char* name;
    double scoreMod;
    double daysLeft;
};

// The order is that of the dialog's buttons. finish() numbers the rows from 1, so Free Roam is
// difficulty 3 at index 2.
constexpr std::array difficulties{
    //         name   scoreMod  daysLeft
    Difficulty{"Normal", 1, 180},
    Difficulty{"Easy", 0.8, 220},
    Difficulty{"Free Roam", 0.6, 999},
};

/// One of the two survivors, and the side of the screen that chooses them.
struct Candidate {
    const char* portrait;
    const char* figure;
    const char* figureName;
    const char* arrow;
    const char* arrowPressed;
    const char* arrowName;
    // -1 for left and 1 for right. Distances from the middle are multiplied by it, so that one
    // formula places both candidates.
    double side;
};

constexpr std::array candidates{
    Candidate{.portrait = "image_avatar_male1.jpg",
              .figure = "image_avatar_male1_full.png",
              .figureName = "ImageLeftImage",
              .arrow = "image_icon_arrowleft.png",
              .arrowPressed = "image_icon_arrowleft2.png",
              .arrowName = "ImageLeftArrow",
              .side = -1},
    Candidate{.portrait = "image_avatar_girl1.jpg",
              .figure = "image_avatar_girl1_full.png",
              .figureName = "ImageRightImage",
              .arrow = "image_icon_arrowright.png",
              .arrowPressed = "image_icon_arrowright2.png",
              .arrowName = "ImageRightArrow",
              .side = 1},
};

// The rest of the column hangs on this box: its bottom is at 580, which puts the save button at
// 608, and the label above is placed at 236.
constexpr Box avatarFrame{xCoord50 - 150, 280, 300, 300};
constexpr Size figureSize{363.85, 684};
constexpr double arrowSize = 90;

} // namespace

// The name starts as the text that the field shows. The field reports only when it is left, so a
// player who never touches it would otherwise be refused for having no name.
SceneNewCharacter::SceneNewCharacter(Game& theGame, Handle<Group> theView)
    : Screen(theGame, std::move(theView), "Create Character"), playerName_(txtDefaultName) {
    // Dimmed, since the labels stand across its sunset.
    addBackground(imagePath("image_background_combat_normal_1.jpg"))->fill = {0.55, 0.55, 0.55};
    addAvatarChoice();
    addNameInput();

    constexpr double saveWidth = 0.3 * screenWidth;
    view->add<Button>(game.gui, ButtonOptions{.name = "ButtonSave",
                                              .caption = txtButtonSave,
                                              .position = {xCoord50 - saveWidth / 2, avatarFrame.bottom() + 28},
                                              .width = saveWidth,
                                              .onRelease = [this] { finish(); }});
    addCornerButtons(SceneName::Play);
}

void SceneNewCharacter::onShow() {
    game.musicManager.changeToChannel(MusicChannel::Menu);
}

void SceneNewCharacter::addLabel(const char* text, double middle) {
    view->add<Text>(text, shadowed(font, 0.9 * fontSizeHeading2))->moveTo({xCoord50, middle});
}

void SceneNewCharacter::addNameInput() {
    constexpr double width = 0.35 * screenWidth;
    addLabel(txtLabelName, 52);
    // The name is stored when the field loses focus, not at each key, so playerName_ holds the
    // text as it was last left.
    view->add<TextInput>(game.gui, TextInputOptions{.name = "InputName",
                                                    .text = txtDefaultName,
                                                    .position = {xCoord50 - width / 2, 94},
                                                    .width = width,
                                                    .scale = 1.1 * GUIScale,
                                                    .fontSize = 22,
                                                    .color = {0.07, 0.14, 0.07},
                                                    .allowedChars = nameCharacters,
                                                    .onBlur = [this](const std::string& text) { playerName_ = text; }});
}

void SceneNewCharacter::addAvatarChoice() {
    // The shadow goes in before the frame, so that it lies behind it.
    view->add<Rect>(avatarFrame, black)->moveTo(avatarFrame.topLeft() + Point{globalShadowOffset, globalShadowOffset});
    // The frame opens on a placeholder picture while playerAvatar_ stays empty, which is how
    // finish() can tell that nobody has been chosen yet.
    const auto frame = view->add<ImageWidget>(
        game.gui, ImageWidgetOptions{.name = "ImageAvatar", .file = std::string(unknownAvatar), .box = avatarFrame});

    const double floor = game.engine.metrics.actualArea().bottom();
    for (const Candidate& candidate : candidates) {
        // Shared by the figure and the arrow of a side, so a tap on either does the same. Each
        // handler keeps its own copy of the portrait's path, since these locals are gone by the
        // time of a tap.
        const auto choose = [this, frame, portrait = imagePath(candidate.portrait)] {
            playerAvatar_ = portrait;
            frame->setFile(portrait);
        };
        // Puts the figure's outer edge on the edge of the screen's width: with xCoord50 at half of
        // screenWidth, the left figure's middle comes to 181.925, half of its own width.
        const double figureMiddle = xCoord50 + candidate.side * (screenWidth - figureSize.width) / 2;
        view->add<ImageWidget>(game.gui, ImageWidgetOptions{.name = candidate.figureName,
                                                            .file = imagePath(candidate.figure),
                                                            .box = {0, 0, figureSize.width, figureSize.height},
                                                            .onRelease = choose})
            ->align(anchor::bottom, {figureMiddle, floor});

        // The arrow's middle is 150 + 58.5 = 208.5 from the frame's middle. With half an arrow
        // being 45, a gap of 13.5 is left beside the frame.
        const Point beside{candidate.side * (avatarFrame.width / 2 + 0.65 * arrowSize), 0};
        view->add<ImageWidget>(game.gui, ImageWidgetOptions{.name = candidate.arrowName,
                                                            .file = imagePath(candidate.arrow),
                                                            .pressedFile = imagePath(candidate.arrowPressed),
                                                            .box = {0, 0, arrowSize, arrowSize},
                                                            .onRelease = choose})
            ->align(anchor::center, avatarFrame.center() + beside);
    }
    addLabel(txtLabelLooks, avatarFrame.y - 44);
}

void SceneNewCharacter::finish() {
    const auto refuse = [this](const char* title, const char* reason) {
        game.gui.Confirm({.title = title, .caption = reason, .buttons = {"Okay"}, .width = 0.6});
    };
    // The name is checked before the avatar, and each refusal returns, so a player who lacks both
    // is told of one at a time.
    if (playerName_.empty())
        return refuse(txtChooseNameTitle, txtMustChooseName);
    if (!playerAvatar_)
        return refuse(txtChooseAvatarTitle, txtMustChooseAvatar);

    ConfirmOptions question{.title = "Difficulty", .caption = txtDifficulty, .width = 0.8, .bodyAlign = Align::Left};
    for (int difficulty = 1; const auto& choice : difficulties) {
        // The number is captured by value, as the counter moves on after each button and is gone
        // when one is pressed. The session is created and saved before the scene changes.
        question.buttons.emplace_back(choice.name, [this, difficulty] {
            createCharacterSession(difficulty);
            gotoScene(SceneName::Play, game.transitions.longTransition);
        });
        ++difficulty;
    }
    game.gui.Confirm(std::move(question).guardedBy(*view));
}

// Needs a difficulty from 1 to 3 and a chosen avatar, both of which finish() sees to. Easy comes
// in as 2, reads index 1 and gives a scoreMod of 0.8 and 220 days; a number outside the range
// makes at() throw.
void SceneNewCharacter::createCharacterSession(int difficulty) {
    // Comes first, because the reference taken on the next line must be to the new session and not
    // to one left from before.
    game.rules.sessionManager.instantiateSession();
    SessionRecord& session = game.session();
    // ScenePlay::choose() sets game.slot before it opens this scene.
    session.slot = game.slot;
    session.survivor.name = playerName_;
    session.survivor.avatar = *playerAvatar_;
    // Of the hotspots at home, these flags unlock only the one for exploring.
    for (const std::string_view found : {flag::foundApartmentRoom, flag::canViewExplore, flag::canViewSave})
        session.events.set(found, true);
    session.scoreMod = difficulties.at(difficulty - 1).scoreMod;
    session.daysLeft = difficulties.at(difficulty - 1).daysLeft;
    // Saved last, with every field filled in, because the Play scene draws its rows from what is
    // stored.
    game.saveSession();
}

} // namespace duskhold
