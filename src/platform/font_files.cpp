/*
 * Looks a face up through Fontconfig: a pattern holding nothing but the PostScript name is listed
 * against the finder's own configuration, and the first match that has a path wins.
 */
#include "platform/font_files.h"

#include <fontconfig/fontconfig.h>

namespace duskhold::platform {

// A configuration of our own, rather than the library's shared one, is freed when it is done with.
FontFinder::FontFinder() : config_(FcInitLoadConfigAndFonts()) {}

void FontFinder::release(_FcConfig* config) {
    FcConfigDestroy(config);
}

std::optional<std::filesystem::path> FontFinder::find(const std::string& postScriptName) const {
    if (!config_)
        return std::nullopt;
    const CHandle<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_POSTSCRIPT_NAME, reinterpret_cast<const FcChar8*>(postScriptName.c_str()));
    const CHandle<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, nullptr));
    // Listing returns only fonts that match, where FcFontMatch would offer the nearest substitute,
    // so an unknown name gives an empty set.
    const CHandle<FcFontSet, FcFontSetDestroy> found(FcFontList(config_.get(), pattern.get(), wanted.get()));
    if (!found)
        return std::nullopt;
    for (int n = 0; n < found->nfont; ++n) {
        // The string belongs to `found`; the returned path copies it before the handle frees the
        // set.
        FcChar8* file = nullptr;
        if (FcPatternGetString(found->fonts[n], FC_FILE, 0, &file) == FcResultMatch)
            return std::filesystem::path(reinterpret_cast<const char*>(file));
    }
    return std::nullopt;
}

} // namespace duskhold::platform
