#pragma once

#include "drive/sight.h"

#include <algorithm>

namespace duskhold {

/// The boxes of the texts in sight that contain the words.
inline std::vector<Box> boxesOfTexts(const Sight& sight, std::string_view words) {
    std::vector<Box> boxes;
    for (const Sighting& thing : sight.things)
        if (thing.kind == Sighting::Kind::Text && thing.label.find(words) != std::string::npos)
            boxes.push_back(thing.box);
    return boxes;
}

/// Whether two of the boxes run into each other by more than the blank that each has round its letters.
inline bool anyOverlap(const std::vector<Box>& boxes, double blank) {
    for (auto box = boxes.begin(); box != boxes.end(); ++box)
        if (std::any_of(boxes.begin(), box, [&](const Box& other) { return box->grown(-2 * blank).overlaps(other); }))
            return true;
    return false;
}

} // namespace duskhold
