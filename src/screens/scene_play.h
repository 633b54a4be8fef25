#pragma once

#include "rules/session.h"
#include "screens/screen.h"
#include "screens/slots/slot_row.h"
#include "shell/scene_name.h"
#include "shell/storage/save_slots.h"

namespace duskhold {

/// The three save slots. Choosing one loads its survivor, or leads to the making of a new one.
class ScenePlay : public Screen {
public:
    /// In debug mode its show shortens the transitions for the rest of the run.
    ScenePlay(Game& theGame, Handle<Group> theView, Transitions& transitions);

private:
    void onShow() override;

    void loadRow(int slot);
    void showRow(int slot, const SlotContents& contents);
    /// Tells the player of the saves that could not be read since this was last called.
    void showTroubleNotices();
    void addTestCharacterButton();
    void startTestCharacter();

    void choose(int slot);
    void promptForAcceleration();
    void startGame();
    void enterGame(SceneName scene, Transition transition);

    void confirmDeletion(int slot);
    void deleteSaveSlot(int slot);

    Transitions& transitions_;
    std::array<Owned<SlotRow>, slotCount> rows_;
    std::vector<std::string> troubleNotices_;
};

} // namespace duskhold
