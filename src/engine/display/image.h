#pragma once

#include "engine/display/figure.h"

namespace duskhold {

class Picture;

/// A picture, or one frame of a sheet. A file that does not load leaves it blank; loaded() tells.
class Image : public Figure {
public:
    /// `file` is relative to the assets. Anchored at its centre; without a size, as large as its pixels.
    Image(Engine& engine, std::string file, std::optional<Size> drawnSize = {});

    /// Stretched over the box, and anchored at its top left corner.
    Image(Engine& engine, std::string file, Box box);

    double width = 0;
    double height = 0;

    /// The part of a sheet to show, in pixels.
    std::optional<Box> frame;

    /// Shows another file at the same size.
    void setFile(std::string file);
    const std::string& file() const { return file_; }
    bool loaded() const;

    Size size() const override { return {width, height}; }
    void draw(Canvas& canvas, const Transform& toPixels, double opacity) const override;

protected:
    const std::shared_ptr<Picture>& picture() const { return picture_; }

private:
    std::string file_;
    std::shared_ptr<Picture> picture_;
};

/// A frame of a sheet stretched to any size: its corners keep theirs, its edges stretch along their length. With a
/// border of no height it is a three-piece bar.
class NineSlice : public Image {
public:
    /// `border` is the size of a corner in the sheet's pixels.
    NineSlice(Engine& engine, std::string file, Box sheetFrame, Size border, Box box);

    /// Units drawn for each pixel of a corner.
    double borderScale = 1;

    void draw(Canvas& canvas, const Transform& toPixels, double opacity) const override;

private:
    Size border_;
};

} // namespace duskhold
