#pragma once

// The look that the walls, the achievements and the ad card share.

#include "engine/display/group.h"
#include "engine/display/image.h"

namespace duskhold::panel {

inline constexpr const char* picture = "vorlane/vorlane.optinwall.bg.jpg";
inline constexpr const char* dimPicture = "vorlane/vorlane.optinwall.modal.jpg";

inline constexpr Color gold{1, 0.78, 0.33};
inline constexpr Color paper{0.95, 0.92, 0.84};
inline constexpr Color mist{0.62, 0.72, 0.73};
inline constexpr Color well{0.03, 0.07, 0.09, 0.72};

/// Darkens the whole screen and keeps every touch from what lies behind. The group's origin is taken to be the
/// centre of the screen.
void addDimLayer(Group& group);

/// The panel at another size than its picture's, with its frame and rivets kept in shape.
void addFrame(Group& group, Box box);

/// A picture of any shape, fitted into a square.
Handle<Image> addIcon(Group& group, const std::string& file, double side, Point center);

} // namespace duskhold::panel
