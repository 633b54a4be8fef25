/*
 * Builds the shared dim layer, frame and icons as children of the caller's group.
 */
#include "consent/panel.h"

#include "engine/engine.h"

namespace duskhold::panel {

void addDimLayer(Group& group) {
    const auto dim = group.add<Image>(dimPicture, group.engine().metrics.actualArea().size());
    dim->alpha = 0.7;
    dim->swallowTouches();
}

void addFrame(Group& group, Box box) {
    constexpr Box wholePicture{0, 0, 1114, 1032};
    constexpr Size corner{48, 48};
    group.add<NineSlice>(picture, wholePicture, corner, box)->borderScale = 2.0 / 3;
}

Handle<Image> addIcon(Group& group, const std::string& file, double side, Point center) {
    const auto icon = group.add<Image>(file);
    // The longer side decides: 200 by 100 into 50 gives scale 0.25, so 50 by 25. The 1.0 prevents
    // division by zero.
    icon->setScale(side / std::max({icon->width, icon->height, 1.0}));
    icon->moveTo(center);
    return icon;
}

} // namespace duskhold::panel
