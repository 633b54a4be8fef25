#pragma once

#include "engine/display/group.h"

namespace duskhold {

class Image;
class Text;

/// The log of the developer console, in the top left corner until it is dragged elsewhere.
class ConsolePanel : public Group {
public:
    explicit ConsolePanel(Engine& engine);

    /// Moves the panel up if the newest line would be below the screen.
    void showLog(const std::string& log);

private:
    void reactToConsoleTextTouch(const Touch& touch);

    Handle<Image> modal_;
    Handle<Text> specialText_;
    Point mark_; ///< Where the panel was when the drag began.
};

} // namespace duskhold
