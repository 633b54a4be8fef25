#pragma once

#include "engine/display/group.h"

namespace duskhold {

class NineSlice;
class Text;

/// A well that fills from the left, with a text over it. It only shows, so touches pass to the group that holds it.
/// Its position is its top left corner.
class ProgressBar : public Group {
public:
    static constexpr double height = 40;

    ProgressBar(Engine& engine, std::string widgetName, double width);

    /// `value` runs from 0 to 1.
    void show(double value, std::string text);

private:
    double width_;
    Handle<NineSlice> bar_;
    Handle<Text> text_;
};

} // namespace duskhold
