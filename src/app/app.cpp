/*
 * Builds one whole game, sets it going and takes it down. An App holds the claim on the documents
 * folder and a heap-allocated Modules, whose members are the game's parts; C++ initialises members
 * in declaration order, so that list is itself the start-up sequence. The constructor body then
 * ties the links that point backwards, and Modules::start registers the scenes, heads for the
 * splash scene and hooks up the engine's events. Members refer to their neighbours, so the order
 * of declarations matters both in building and, reversed, in destruction.
 */
#include "app/app.h"

#include "app/documents_claim.h"
#include "app/scene_table.h"
#include "app/start_up.h"
#include "consent/achievements/local_game_service.h"
#include "consent/backend.h"
#include "consent/forget_me.h"
#include "consent/game_ads.h"
#include "consent/game_memory.h"
#include "consent/house_ads.h"
#include "consent/publisher_services.h"
#include "consent/reporting.h"
#include "consent/walls/consent_walls.h"
#include "consent/walls/privacy_viewer.h"
#include "engine/engine.h"
#include "gui/gui.h"
#include "platform/http.h"
#include "platform/window.h"
#include "rules/rules.h"
#include "screens/rules_outlets.h"
#include "screens/testers/console.h"
#include "shell/audio/music_manager.h"
#include "shell/audio/sounds.h"
#include "shell/debugger.h"
#include "shell/effects/screen_shaker.h"
#include "shell/furniture/common.h"
#include "shell/furniture/error_dialog.h"
#include "shell/furniture/loading_wall.h"
#include "shell/scene_name.h"
#include "shell/storage/loadsave.h"
#include "shell/storage/save_slots.h"
#include "shell/transitions.h"

#include <fmt/core.h>

namespace duskhold {
namespace {

using Step = StartUpLog::Step;
constexpr auto logOnly = StartUpLog::To::Log;

// The event's value is the index, so the names must stay in the order of the enumerators; at()
// throws for a value beyond the last name.
std::string_view nameOf(SystemEvent event) {
    constexpr std::array names{"applicationStart", "applicationSuspend", "applicationResume", "applicationExit"};
    return names.at(static_cast<std::size_t>(event));
}

} // namespace

/// The modules, in the order in which start-up makes them: each is made from those above it alone. A few are used
/// by modules made before them, and only once start-up has made everything; the constructor connects those last.
struct App::Modules {
    explicit Modules(AppOptions appOptions);

    /// What remains of start-up once every module stands.
    void start();
    void showError(std::string_view message);
    void onSystemEvent(SystemEvent event);

    // Comes first and so is destroyed last: settings is a reference into it. Such references, and
    // the lambdas below, tie a Modules to one address, which the unique_ptr in App gives it.
    AppOptions options;
    Settings& settings = options.settings;
    Debugger debugger{settings, options.log};
    Log debugPrint = [&debugger = debugger](std::string_view line) { debugger.print(line); };
    Log printAndPop = [&debugger = debugger](std::string_view message) { debugger.printAndPop(message); };
    Log printToConsole = [&debugger = debugger](std::string_view line) { debugger.printToConsole(line); };
    StepTimer stepTimer{options.log};
    StartUpLog boot{debugger, stepTimer};

    // No later code reads the Step members; they exist so that begin runs at this point among the
    // initialisers. Each begin after the first also prints the time since the last poll, so moving
    // a member across a Step charges its cost to another step.
    Step initial = boot.begin("\nBOOTUP: Initial startup, includes, and config!", logOnly);
    Random random = seededRandom(options.seed);
    Engine engine{{options.assets, options.size, options.audio, options.openAddress}};
    // Has to follow engine, whose metrics it logs; unlike begin it leaves the timer alone.
    Step metrics = boot.describe(engine.metrics);
    Transitions transitions;

    Step fonts = boot.begin("BOOTUP: Setting up Fonts...", logOnly);

    Step libraries = boot.begin("BOOTUP: Including game libraries...", logOnly);
    // The rules need their outlets now, though common, gui and callHome are declared much further
    // down; the constructor body connects those.
    GameOutlets outlets{debugger, settings, engine, transitions};
    LoadSave loadsave{options.documents, printAndPop, debugPrint};
    Rules rules{loadGameData(assetReaderOf(options.assets)), random, outlets.forRules()};
    SaveSlots saveSlots{loadsave, rules.sessionManager.layout()};
    ScreenShaker shaker{engine.stage(), random};

    // The console needs every module, so it is made last, below; its step keeps its place in the log.
    Step consoleSetUp = boot.begin("BOOTUP: Secret console setup...", logOnly);

    Step memory = boot.begin("BOOTUP: Setting up game memory variables (backbone, privacy, etc)...");
    GameMemory gameMemory{loadsave, printToConsole};

    Step reportingSetUp = boot.begin("BOOTUP: Setting up Reporting/Analytics APIs...");
    Reporting reporting{settings, options.log};
    platform::Http http{platform::wakeEventLoop};

    Step advertising = boot.begin("BOOTUP: Setting up Ad APIs...");
    // House ads come from a function, so that none is made before it is called; by then the engine
    // it captures has long been built.
    GameAds ads{
        settings,
        gameMemory,
        reporting,
        engine,
        [&engine = engine] { return std::make_unique<HouseAds>(engine, std::string(nameOf(SceneName::Combat))); },
        printToConsole};

    Step zidudare = boot.begin("BOOTUP: Setting up Zidudare APIs...");
    Backend backend{settings, debugger, gameMemory, reporting,
                    ads,      engine,   http,       thisDevice(options.documents, options.assets)};
    CallHome callHome = [&backend = backend](auto primary, auto secondary) { backend.callHome(primary, secondary); };
    Links links{settings, engine.desktop, debugger, callHome};
    LocalGameService gameService{engine, loadsave};
    PublisherServices services{settings, debugger, gameMemory, backend, ads, gameService};

    Step forgetting = boot.begin("BOOTUP: Setting up FORGET ME APIs...");
    ForgetMe forgetMe{engine, settings, loadsave, gameMemory, backend, ads, services};

    Step vorlaneSetUp = boot.begin("BOOTUP: Setting up Vorlane general APIs...", logOnly);

    Step privacySetUp = boot.begin("BOOTUP: Setting up Privacy APIs...");
    PrivacyViewer privacy{engine, settings, printToConsole};
    ConsentWalls walls{engine, settings, gameMemory, ads, services, privacy, transitions, printToConsole};

    Step widgets = boot.begin("BOOTUP: Setting up particles and widgets...");
    Gui gui{engine, debugPrint};

    Step paths = boot.begin("BOOTUP: Setting up paths and globals...");
    Sounds sounds{engine.audio, random};
    LoadingWall loadingWall{engine, sounds, random, debugger, stepTimer};

    Step music = boot.begin("BOOTUP: Loading music...");
    // isProduction is read once, here: changing the setting later does not change this argument.
    MusicManager musicManager{engine.audio, engine.clock, random, debugger, /*muted=*/!settings.isProduction};
    Common common{engine, gui, musicManager, transitions};

    // Designated initialisers must follow the order in which Game declares its fields, so a new
    // module needs its place in both lists.
    Game game{
        .settings = settings,
        .assets = options.assets,
        .transitions = transitions,
        .random = random,
        .debugger = debugger,
        .engine = engine,
        .loadsave = loadsave,
        .saveSlots = saveSlots,
        .rules = rules,
        .shaker = shaker,
        .gui = gui,
        .sounds = sounds,
        .musicManager = musicManager,
        .common = common,
        .links = links,
        .loadingWall = loadingWall,
        .gameMemory = gameMemory,
        .http = http,
        .backend = backend,
        .ads = ads,
        .services = services,
        .forgetMe = forgetMe,
        .privacy = privacy,
        .walls = walls,
    };
    Console console{game, settings};
};

// Every member stands by the time this body runs, so outlets and gui can be given things declared
// after them.
App::Modules::Modules(AppOptions appOptions) : options(std::move(appOptions)) {
    outlets.messages.connect(common, gui);
    outlets.milestones.connect(callHome);
    gui.clickSound = [&sounds = sounds] { sounds.play(sounds.clickSound1); };
}

void App::Modules::start() {
    engine.audio.onStart = options.onSoundStart;
    debugger.printToConsole(fmt::format("Total channels: {}, free channels that aren't reserved: {}",
                                        Audio::channelCount, Audio::channelCount - Audio::reservedChannels));
    musicManager.toggleMusicByChannel(MusicChannel::Menu);
    // begin reports a step's time only when the next one begins. The music step has no successor,
    // so its time, with everything made after it, is printed here.
    stepTimer.printTimeSinceLastPoll();

    // The scenes must be registered before one of them is asked for by name on the next line.
    addScenes(game, transitions);
    gotoScene(engine.scenes(), SceneName::Splash, {Transition::Effect::Fade, 1ms});
    // The handlers below capture this and are kept by an engine that is itself a member, so they
    // refer to the Modules that owns it.
    engine.onSystemEvent = [this](SystemEvent event) { onSystemEvent(event); };
    engine.onPoll = [this] { http.poll(); };
    // MARKET is looked at once, so changing it in the running game neither adds nor removes this
    // key handler. The handler returns false whatever the console makes of the key.
    if (settings.MARKET != vorlane::Market::Apple) {
        engine.overlay()->onKey = [this](const KeyEvent& event) {
            console.onVolumeKey(event);
            return false;
        };
    }
    if (settings.isDebug)
        console.adOverlay().startDebugAdsText();

    // Set before the data is checked, because printAndPop reports through this same debugger.
    debugger.setErrorDialog([this](std::string_view message) { showError(message); });
    reportDataProblems(rules.data, printAndPop);
}

void App::Modules::showError(std::string_view message) {
    // Errors can come up while no session exists; the dialog then gets "System" in place of the
    // survivor's name.
    const auto& session = rules.sessionManager.session;
    showErrorDialog(gui, links, settings, message, session ? session->survivor.name : "System");
}

// All events are logged, but only suspend and resume do anything more: they pause and continue the
// ads.
void App::Modules::onSystemEvent(SystemEvent event) {
    debugger.printToConsole(fmt::format("\nPHONE.EVENT -> {}", nameOf(event)));
    if (event == SystemEvent::ApplicationSuspend)
        ads.adsSuspend();
    else if (event == SystemEvent::ApplicationResume)
        ads.adsResume();
}

// The claim is made in the initialiser, while options is still whole; the body then moves it away.
// When the claim throws, no module has been made.
App::App(AppOptions options) : documents_(claimDocuments(options.documents, options.log)) {
    start(std::move(options));
}

App::App(platform::FolderLock documents, AppOptions options) : documents_(std::move(documents)) {
    start(std::move(options));
}

// Settings are reconciled before Modules takes them, since many members read them while being
// built. The second stage, start, runs only once modules_ is set.
void App::start(AppOptions options) {
    options.settings.reconcile();
    modules_ = std::make_unique<Modules>(std::move(options));
    modules_->start();
}

// The engine is declared near the top of Modules and would outlive most of the others. Clearing it
// first happens while everything its scenes refer to still stands; after that modules_ goes, and
// documents_ last.
App::~App() {
    modules_->engine.clear();
}

Game& App::game() {
    return modules_->game;
}

// The same object that Modules::settings refers to, so a change made through it is seen by modules
// that hold that reference.
Settings& App::settings() {
    return modules_->options.settings;
}

} // namespace duskhold
