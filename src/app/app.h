#pragma once

#include "app/options.h"
#include "platform/folder_lock.h"
#include "screens/game.h"

#include <memory>

namespace duskhold {

/// One whole game, without a window: making it is the start-up, after which the title screen is on its way. Whoever
/// made it then runs `game().engine`. While it lives no other game can have its documents folder.
class App {
public:
    /// Claims the documents folder first: throws `DocumentsInUse` (app/documents_claim.h) before anything is read or
    /// written when another game has it.
    explicit App(AppOptions options);

    /// With the claim that its caller made, before it opened a window.
    App(platform::FolderLock documents, AppOptions options);
    ~App();

    Game& game();

    /// The settings as the console changes them; the screens only read them.
    Settings& settings();

private:
    void start(AppOptions options);

    struct Modules;
    platform::FolderLock documents_; // Held until every module is gone.
    std::unique_ptr<Modules> modules_;
};

} // namespace duskhold
