#pragma once

#include "platform/bitmap.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct _TTF_Font;

namespace duskhold::platform {

/// One font file. Measures are fractions of the font size and unhinted, so a layout is the same on every display.
class Typeface {
public:
    /// Throws std::runtime_error when the file is no font.
    explicit Typeface(const std::filesystem::path& file);

    bool has(char32_t character) const;
    double width(const std::string& text) const;
    double ascent() const;
    double lineHeight() const;

    struct Rendering {
        Bitmap bitmap; ///< White on transparent.
        int baseline;  ///< In pixels from the top.
    };
    Rendering render(const std::string& text, double pixelSize);

private:
    using Handle = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;
    static Handle open(const std::filesystem::path& file);

    _TTF_Font* atSize(int points);

    // Changing a font's size drops its glyph cache, so measuring and each size in recent use have a copy of their own.
    std::filesystem::path file_;
    Handle measuring_;
    std::vector<std::pair<int, Handle>> rendering_; ///< By points, the least recently used first.
};

} // namespace duskhold::platform
