#pragma once

#include "gui/widgets/widget.h"
#include "rules/changes/change_icon.h"

namespace duskhold {

inline constexpr std::string_view iconGridName = "IconChangeImage";

/// The change icons of a dialog, in balanced, centred rows. Touching a picture shows what it stands for.
class IconGrid : public Widget {
public:
    IconGrid(Engine& engine, Gui& gui, const ChangeIcons& changes, double maxWidth);

    /// The labels that appear on a touch do not count.
    std::optional<Box> localBounds() const override { return area_; }

private:
    void addIcon(const ChangeIcon& change, Point topLeft);
    void showLabel(const std::string& label, Point middle);

    Box area_;
    Owned<Group> label_;
};

} // namespace duskhold
