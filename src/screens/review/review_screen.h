#pragma once

#include "engine/display/image.h"
#include "gui/widgets/list.h"
#include "screens/screen.h"

namespace duskhold {

class TextScroller;

/// In characters.
inline constexpr double wrapWidth = 42;

/// The caption of an entry that the survivor has not found yet.
inline constexpr const char* txtUnfound = "???";
inline constexpr std::string_view txtDescription = "Description";

/// The frame that the rest, training, supplies and status screens share: a list on the left, and on the right a pane
/// that the chosen entry fills. A screen adds its rows and then calls `build`.
class ReviewScreen : public Screen {
protected:
    struct Frame {
        std::string backgroundPath;
        std::string_view openingText; ///< Fills the pane until an entry is chosen.
        double wrapLimit = wrapWidth;
        double listMargin = StatusBar::height / 6; ///< Over the list; twice as much is left under it.
    };

    struct Section {
        std::string_view header;
        std::string_view text;
    };

    using Screen::Screen;

    void addHeader(std::string caption);
    void addEntry(std::string caption, std::function<void()> onChosen);
    void build(const Frame& frame);

    /// Adds "ButtonAction" beside the pane. The pictures are in the image folder.
    Handle<ImageWidget> addActionButton(std::string_view picture, std::string_view pressedPicture,
                                        std::function<void()> onRelease);

    /// The square beside the pane, for the action button or a picture, whose middle is at that height.
    Box actionBox(double middle) const;

    void showTitle(const std::string& title);
    void showSections(std::initializer_list<Section> sections);

    /// Shows a picture of the image folder beside the pane. False, after the error dialog, when it cannot be loaded.
    bool showPicture(std::string_view file, Box box);
    void clearPicture() { picture_.remove(); }

    /// Over the background, and under everything else.
    Handle<Group> pictures;

private:
    Box addList(double margin);
    void addPane(Box list, std::string_view openingText);

    std::vector<ListRow> rows_;
    std::vector<std::function<void()>> onChosen_; ///< One for each row.
    double wrapLimit_ = wrapWidth;
    Box textColumn_; ///< In the pane's units.
    Handle<TextScroller> pane_;
    Owned<Text> title_;
    Owned<Group> detail_;
    Owned<Image> picture_;
};

} // namespace duskhold
