#include "platform/font_files.h"

#include "platform/c_handle.h"

#include <fontconfig/fontconfig.h>

namespace duskhold::platform {

std::optional<std::filesystem::path> installedFontFile(const std::string& postScriptName) {
    const CHandle<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_POSTSCRIPT_NAME, reinterpret_cast<const FcChar8*>(postScriptName.c_str()));
    const CHandle<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, nullptr));
    // Without a configuration of its own, fontconfig reads the system's, as every program of the desktop does.
    const CHandle<FcFontSet, FcFontSetDestroy> found(FcFontList(nullptr, pattern.get(), wanted.get()));
    if (!found)
        return std::nullopt;
    for (int n = 0; n < found->nfont; ++n) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(found->fonts[n], FC_FILE, 0, &file) == FcResultMatch)
            return std::filesystem::path(reinterpret_cast<const char*>(file));
    }
    return std::nullopt;
}

} // namespace duskhold::platform
