#pragma once

#include "screens/review/review_screen.h"

namespace duskhold {

struct SkillText;

/// The look in the mirror: the survivor's nine skills, and what each is good for. It only shows.
class SceneStatus : public ReviewScreen {
public:
    SceneStatus(Game& theGame, Handle<Group> theView);

private:
    void onShow() override;
    bool buildsFromSessionAlone() const override { return true; }
    void showSkillDetail(const SkillText& text);
};

} // namespace duskhold
