/*
 * Lists the items under three headings and shows the picture and description of the one picked.
 * The constructor sorts the item data into shelves, then turns each shelf into a header and its
 * entries before calling build(). Whether an item is found is read from the session's events at
 * that point and kept in the entry's callback.
 */
#include "screens/scene_supplies.h"

#include "rules/rules.h"

namespace duskhold {
namespace {

constexpr auto txtBackgroundPath = "images/image_background_supplies.jpg";
constexpr auto txtChooseContent =
    "\"It takes a lot of other people's things to keep one person alive, and I never seem to have enough.\"\n\n"
    "Choose a piece of equipment on the left to look it over.";
constexpr auto txtNotFound = "You have not found this item yet.\n\nFind more items through exploration.";

constexpr double pictureSize = 255;

struct Shelf {
    ItemType type;
    const char* header;
    // Keyed by ItemOrder, so walking the map gives the display order whatever order the data is
    // in.
    std::map<int, const Item*> byOrder;
};

// The shelves point into the given vector, which must stay in place as long as the pointers are
// used. An item's type has to be one of the three listed, since the result of the search is used
// directly.
std::array<Shelf, 3> buildContentArray(const std::vector<Item>& items) {
    std::array<Shelf, 3> shelves{
        {{ItemType::Weapon, "Weapons"}, {ItemType::Gear, "Gear"}, {ItemType::Vehicle, "Vehicles"}}};
    for (const Item& item : items)
        std::ranges::find(shelves, item.Type, &Shelf::type)->byOrder[item.ItemOrder] = &item;
    return shelves;
}

} // namespace

SceneSupplies::SceneSupplies(Game& theGame, Handle<Group> theView)
    : ReviewScreen(theGame, std::move(theView), "Supplies") {
    for (const Shelf& shelf : buildContentArray(game.rules.data.items)) {
        addHeader(shelf.header);
        for (const auto& [order, item] : shelf.byOrder) {
            // Captures the item pointer by value, because the shelves last only as long as the
            // loop.
            const bool found = game.session().events.isSet(item->Found);
            addEntry(found ? item->ItemName : txtUnfound, [this, item = item, found] { showItemDetail(*item, found); });
        }
    }
    build({txtBackgroundPath, txtChooseContent});
}

void SceneSupplies::showItemDetail(const Item& item, bool found) {
    // The right edge is 20 inside the safe area: with that at 1000, the picture starts at 1000 -
    // 20 - 255 = 725. It is centred vertically on yCoord50.
    const Box box{game.engine.metrics.safeArea().right() - 20 - pictureSize, yCoord50 - pictureSize / 2, pictureSize,
                  pictureSize};
    showTitle(found ? item.ItemName : txtUnfound);
    // Otherwise the picture of the item chosen before would stay up beside one not yet found.
    clearPicture();
    if (!found)
        showSections({{txtDescription, txtNotFound}});
    else if (showPicture(item.ItemPicturePath, box))
        showSections({{txtDescription, item.ItemDescription}});
}

} // namespace duskhold
