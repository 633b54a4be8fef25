#pragma once

#include "screens/review/review_screen.h"

namespace duskhold {

struct Item;

/// The weapons, gear and vehicles, found and still to find. It only shows.
class SceneSupplies : public ReviewScreen {
public:
    SceneSupplies(Game& theGame, Handle<Group> theView);

private:
    bool buildsFromSessionAlone() const override { return true; }
    void showItemDetail(const Item& item, bool found);
};

} // namespace duskhold
