#include "app/app.h"
#include "app/arguments.h"
#include "app/documents_claim.h"
#include "engine/main_loop.h"
#include "platform/heap.h"
#include "platform/picture_file.h"
#include "platform/window.h"

#include <cstdlib>

int main(int argc, char** argv) try {
    using namespace duskhold;

    platform::tuneHeap(argv);
    auto options = parseArguments(argc, argv);
    if (!options)
        return EXIT_SUCCESS;

    // Before the window, so that a second game opens none: it only says why it ends.
    std::optional<platform::FolderLock> documents;
    try {
        documents.emplace(claimDocuments(options->documents, options->log));
    } catch (const DocumentsInUse& inUse) {
        logToStandardError(std::string("duskhold: ") + inUse.what());
        platform::showMessageBox(DocumentsInUse::title, inUse.what());
        return EXIT_FAILURE;
    }

    platform::Window window("Duskhold", options->size);
    if (const auto icon = platform::decodePicture(options->assets / "core/icon.png"))
        window.setIcon(*icon);
    options->size = window.pixelSize();
    options->audio = AudioOutput::Speakers;
    options->openAddress = platform::openOnDesktop;

    App app(std::move(*documents), std::move(*options));
    runMainLoop(app.game().engine, window);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // Nothing is saved on the way out: after an error the files are more to be trusted than the memory.
    duskhold::logToStandardError(std::string("duskhold: ") + error.what());
    return EXIT_FAILURE;
}
