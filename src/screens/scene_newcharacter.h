#pragma once

#include "screens/screen.h"

namespace duskhold {

/// The making of a survivor for the chosen slot: a name, a face and a difficulty.
class SceneNewCharacter : public Screen {
public:
    SceneNewCharacter(Game& theGame, Handle<Group> theView);

private:
    void onShow() override;

    void addLabel(const char* text, double middle);
    void addNameInput();
    void addAvatarChoice();
    void finish();
    void createCharacterSession(int difficulty);

    std::string playerName_;
    std::optional<std::string> playerAvatar_;
};

} // namespace duskhold
