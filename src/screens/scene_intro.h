#pragma once

#include "screens/screen.h"

namespace duskhold {

/// The back story: a title card, then three pages that appear paragraph by paragraph and turn at a tap.
class SceneIntro : public Screen {
public:
    SceneIntro(Game& theGame, Handle<Group> theView);

private:
    void onShow() override;

    void showTitleCard();
    void showPage(std::size_t number);
    void leavePage(const Handle<Group>& page, std::size_t number);
    void fadeIn(DisplayObject& object, int atBeat) const;

    const Millis beat_;
};

} // namespace duskhold
