#pragma once

#include "gui/widgets/widget.h"

namespace duskhold {

struct ListRow {
    std::string caption;
    std::optional<Color> textColor;
    std::optional<Color> bgColor;
    bool selectable = true;
};

struct ListOptions {
    std::string name;
    Box box; ///< As drawn, the scale included.
    double scale = GUIScale;
    std::vector<ListRow> rows;
    int iconR = 0; ///< The theme's icon that marks the chosen row.
    std::function<void(std::size_t row)> onSelect;
};

/// A scrolling sheet of rows, of which a tap chooses one.
class List : public Widget {
public:
    List(Engine& engine, Gui& gui, ListOptions options);

private:
    void drawRow(std::size_t row);
    void select(std::size_t row);

    ListOptions options_;
    double rowWidth_;
    std::vector<Handle<Group>> rows_;
    std::optional<std::size_t> selected_;
};

} // namespace duskhold
