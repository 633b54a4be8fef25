#include "consent/panel.h"

#include "engine/display/image.h"
#include "engine/engine.h"

namespace duskhold::panel {

void addDimLayer(Group& group) {
    const auto dim = group.add<Image>(dimPicture, group.engine().metrics.actualArea().size());
    dim->alpha = 0.7;
    dim->swallowTouches();
}

void addFrame(Group& group, Box box) {
    constexpr Box wholePicture{0, 0, 743, 688};
    constexpr Size corner{32, 32};
    group.add<NineSlice>(picture, wholePicture, corner, box);
}

} // namespace duskhold::panel
