#pragma once

#include "gui/widgets/widget.h"

namespace duskhold {

class NineSlice;
class Outline;

struct ButtonOptions {
    std::string name;
    std::string caption;
    Point position;
    double width = 240; ///< As drawn, the scale included.
    double scale = GUIScale;
    Align align = Align::Center;
    std::function<void()> onRelease;
};

/// A strip of tape with a caption, which shrinks until all of it fits. It is 40 times its scale high.
class Button : public Widget {
public:
    Button(Engine& engine, Gui& gui, ButtonOptions options);

private:
    void showPressed(bool pressed) override;

    Handle<NineSlice> tape_;
    Handle<Outline> edge_;
    Handle<Text> caption_;
};

} // namespace duskhold
