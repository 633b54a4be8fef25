/*
 * Lays a text out in lines and draws each from a raster made for its size on the display. size()
 * and draw() both go through lines(), which wraps and measures on first use and caches the result
 * in lines_; an empty lines_ means that the layout has to be made anew. Whatever changes the text
 * or its font size therefore clears it, and the rasters go with it. drawLine() makes a line's
 * raster when it is missing or of the wrong size, then paints shadow, outline and letters from
 * that one raster.
 */
#include "engine/display/text.h"

#include "base/text.h"
#include "engine/display/canvas.h"
#include "engine/display/fonts.h"
#include "engine/engine.h"

namespace duskhold {
namespace {

/// Beyond this a raster is stretched: no card takes a much wider texture.
constexpr double widestRaster = 8000;

constexpr Point compass[]{{1, 0}, {0.7, 0.7}, {0, 1}, {-0.7, 0.7}, {-1, 0}, {-0.7, -0.7}, {0, -1}, {0.7, -0.7}};

using Measure = std::function<double(const std::string&)>;

/// Takes as much off the front of a word as fits on a line, and at least one character.
std::string takeWhatFits(std::string& word, double width, const Measure& measure) {
    std::string head;
    for (const std::string_view character : characters(word)) {
        // The first character is taken unmeasured, so the loop in wrapParagraph() ends even when
        // no character fits.
        if (!head.empty() && measure(head + std::string(character)) > width)
            break;
        head += character;
    }
    word.erase(0, head.size());
    return head;
}

/// Breaks at blanks, and inside a word only when it is wider than a whole line.
std::vector<std::string> wrapParagraph(const std::string& paragraph, double width, const Measure& measure) {
    std::vector<std::string> lines;
    double used = 0;
    for (std::string& word : split(paragraph, " ")) {
        const double needed = used + measure(" ") + measure(word);
        // The first word goes on to the loop below, as there is no line yet. An empty word comes
        // from doubled blanks and stays on the line even past its width, since blanks at the end
        // are cut off later.
        if (!lines.empty() && (needed <= width || word.empty())) {
            lines.back() += ' ' + word;
            used = needed;
            continue;
        }
        // At a width of 10, a word of 25 characters, each 1 wide, becomes lines of 10, 10 and 5,
        // and the next word may join the last.
        do
            lines.push_back(measure(word) <= width ? std::exchange(word, {}) : takeWhatFits(word, width, measure));
        while (!word.empty());
        used = measure(lines.back());
    }
    // On a line of blanks alone the search gives npos, and npos + 1 is 0, so the whole line is
    // emptied.
    for (std::string& line : lines)
        line.erase(line.find_last_not_of(' ') + 1);
    return lines;
}

/// Three steps to a doubling: shrinking by at most a fifth does not show.
double nextSizeStep(double pixelSize) {
    // For example, 24 lies between the steps 20.2 and 25.4, and becomes 25.4.
    return std::exp2(std::ceil(3 * std::log2(pixelSize)) / 3);
}

double shareBefore(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

} // namespace

Text::Text(Engine& engine, std::string text, TextStyle style) : Figure(engine), text_(std::move(text)), style_(style) {
    fill = style.color;
}

void Text::setText(std::string text) {
    // The same text again keeps its layout and rasters, so setting it every frame costs little.
    if (text != text_)
        lines_.clear();
    text_ = std::move(text);
}

void Text::setFontSize(double size) {
    style_.size = size;
    lines_.clear();
}

void Text::squeezeTo(double maxWidth) {
    if (const double width = size().width; width * xScale > maxWidth)
        xScale = maxWidth / width;
}

Size Text::size() const {
    const double height =
        engine().fonts().lineHeight(style_.font) * style_.size + linePitch() * static_cast<double>(lines().size() - 1);
    return {style_.width ? *style_.width : std::ranges::max_element(lines(), {}, &TextLine::width)->width, height};
}

std::vector<Text::TextLine>& Text::lines() const {
    if (!lines_.empty())
        return lines_;
    const Measure measure = [this](const std::string& text) {
        return engine().fonts().width(style_.font, text) * style_.size;
    };
    for (const std::string& paragraph : split(text_, "\n"))
        for (const std::string& line :
             style_.width ? wrapParagraph(paragraph, *style_.width, measure) : std::vector{paragraph})
            lines_.push_back({line, measure(line), nullptr});
    return lines_;
}

double Text::linePitch() const {
    return engine().fonts().lineHeight(style_.font) * style_.size * style_.lineSpacing;
}

void Text::draw(Canvas& canvas, const Transform& toPixels, double opacity) const {
    const Box box = *localBounds();
    double top = box.y;
    for (TextLine& line : lines()) {
        const Box place{box.x + (box.width - line.width) * shareBefore(style_.align), top, line.width, 2 * style_.size};
        if (line.width > 0 && toPixels.around(place).overlaps(canvas.clip()))
            drawLine(canvas, toPixels, line, place.topLeft(), opacity);
        top += linePitch();
    }
}

void Text::drawLine(Canvas& canvas, const Transform& toPixels, TextLine& line, Point topLeft, double opacity) const {
    Fonts& fonts = engine().fonts();
    const double zoom = std::min(toPixels.yAxis.length(), widestRaster / line.width);
    const double wanted = std::max(1.0, style_.size * zoom);
    // Rounded to quarters of a pixel, so that a tiny change of scale can reuse the raster.
    const double pixelSize = std::round(4 * (style_.zooms ? nextSizeStep(wanted) : wanted)) / 4;
    if (!line.raster || line.raster->pixelSize != pixelSize)
        line.raster = fonts.rasterise(style_.font, line.text, pixelSize);

    // One texel to a pixel, unless the raster is of another size than the text.
    const double unit = style_.zooms || zoom < toPixels.yAxis.length() ? style_.size / pixelSize : 1 / zoom;
    const LineRaster& raster = *line.raster;
    const Size size{raster.size.width * unit, raster.size.height * unit};
    const Box box{topLeft.x + (line.width - size.width) * shareBefore(style_.align),
                  topLeft.y + fonts.ascent(style_.font) * style_.size - raster.baseline * unit, size.width,
                  size.height};

    const auto paint = [&](Point offset, Color color) {
        std::array<Point, 4> corners = toPixels.corners(box.moved(offset));
        // The first corner goes to a whole pixel and the others move by the same amount, which
        // keeps the shape.
        const Point ontoPixelGrid = Point{std::round(corners[0].x), std::round(corners[0].y)} - corners[0];
        if (!style_.zooms)
            for (Point& corner : corners)
                corner = corner + ontoPixelGrid;
        canvas.quad(line.raster, {0, 0, 1, 1}, corners, faded(color, opacity), blend);
    };
    if (style_.shadow != 0)
        paint({style_.shadow, style_.shadow}, faded(black, fill.a));
    // The copies overlap, and would stay black long after the text has faded if they did not thin out faster.
    if (style_.outline != 0)
        for (const Point direction : compass)
            paint(direction * style_.outline, faded(black, fill.a * opacity * opacity));
    paint({}, fill);
}

} // namespace duskhold
