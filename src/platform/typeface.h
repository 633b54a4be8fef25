#pragma once

#include "platform/bitmap.h"
#include "platform/c_handle.h"

#include <filesystem>
#include <string>
#include <vector>

struct _TTF_Font;

namespace duskhold::platform {

/// One font file. Measures are fractions of the font size and unhinted, so a layout is the same on every display.
class Typeface {
public:
    /// Throws std::runtime_error when the file is no font.
    explicit Typeface(const std::filesystem::path& file);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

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
    static void close(_TTF_Font* font);
    using Handle = CHandle<_TTF_Font, close>;

    Handle open() const;
    _TTF_Font* atSize(int points);

    /// The whole file: read from disk, every glyph would cost several system calls.
    std::string bytes_;

    // Changing a font's size drops its glyph cache, so measuring and each size in recent use have a copy of their own.
    Handle measuring_;
    std::vector<std::pair<int, Handle>> rendering_; ///< By points, the least recently used first.
};

} // namespace duskhold::platform
