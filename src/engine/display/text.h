#pragma once

#include "engine/display/figure.h"
#include "engine/display/font.h"

namespace duskhold {

enum class Align { Left, Center, Right };

struct TextStyle {
    Font font = Font::Body;
    double size = 24;
    Color color = white;
    std::optional<double> width; ///< Wraps the text in a box this wide.
    Align align = Align::Left;   ///< Of the lines, within the box.
    double lineSpacing = 1;      ///< Times the font's own.
    double shadow = 0;           ///< Offset of a black copy drawn under it.
    double outline = 0;          ///< Width of a black edge all round the letters.
    bool zooms = false; ///< Its scale keeps changing: it is rasterised in a few sizes only, and shrunk from those.
};

/// A text of one or more lines, anchored at its centre. It is rasterised at the size it has on the display, so it
/// stays sharp under any scale.
class Text : public Figure {
public:
    Text(Engine& engine, std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    /// The colour is only the start value of `fill`.
    const TextStyle& style() const { return style_; }
    void setFontSize(double size);

    /// Narrows it, if need be, until it is at most this wide.
    void squeezeTo(double maxWidth);

    Size size() const override;
    void draw(Canvas& canvas, const Transform& toPixels, double opacity) const override;

private:
    struct TextLine {
        std::string text;
        double width;
        std::shared_ptr<class LineRaster> raster;
    };

    std::vector<TextLine>& lines() const;
    double linePitch() const;
    void drawLine(Canvas& canvas, const Transform& toPixels, TextLine& line, Point topLeft, double opacity) const;

    std::string text_;
    TextStyle style_;
    mutable std::vector<TextLine> lines_; ///< Laid out when first needed.
};

} // namespace duskhold
