#pragma once

#include "engine/display/group.h"

namespace duskhold {

class Image;
class Text;
struct Game;

/// The state of the ad scheduler, live, down the right edge of the screen. It takes no touches.
class AdOverlay : public Group {
public:
    AdOverlay(Engine& engine, Game& game);

    void startDebugAdsText();
    void stopDebugAdsText();

    /// What it last showed.
    const std::string& text() const;

private:
    void updateDebugAdsText();

    Game& game_;
    Handle<Image> modalAds_;
    Handle<Text> debugAdsText_;
};

} // namespace duskhold
