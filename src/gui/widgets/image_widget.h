#pragma once

#include "gui/widgets/widget.h"

namespace duskhold {

class Image;

struct ImageWidgetOptions {
    std::string name;
    std::string file;        ///< Relative to the assets.
    std::string pressedFile; ///< Shown while it is held, if there is one.
    Box box;
    std::function<void()> onPress;
    std::function<void()> onRelease;
};

/// A picture that can be pressed.
class ImageWidget : public Widget {
public:
    ImageWidget(Engine& engine, Gui& gui, ImageWidgetOptions options);

    void setFile(std::string file);

private:
    void showPressed(bool pressed) override;

    std::string file_;
    std::string pressedFile_;
    Handle<Image> image_;
};

} // namespace duskhold
