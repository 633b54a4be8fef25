/*
 * Shows a home-made ad card over the game and reports its life to the listener given in init().
 * show() builds the card and raises Displayed, the close button removes it and raises Closed, and
 * a rewarded card also fills a bar that ends in PlaybackEnded. Each report passes through raise(),
 * so init() must have stored the listener before anything else is called.
 */
#include "consent/house_ads.h"

#include "consent/panel.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "shell/furniture/placement.h"

namespace duskhold {

using vorlane::AdFormat;
using Phase = vorlane::AdEvent::Phase;

namespace {

constexpr const char* pluginVersion = "House ads 1.0";

constexpr const char* txtLabel = "ADVERTISEMENT";
constexpr const char* txtHeadline = "VISIT PORT MERROW";
constexpr const char* txtSlogan = "Come for the sea air. Stay because the harbor is mined.";
constexpr const char* txtClose = "Close";
constexpr const char* posterFile = "images/image_background_darkcity.jpg";

constexpr Box frame{-440, -340, 880, 680};
// Leaves 32 units to the frame on both sides: -440 + 32 = -408, and 880 - 64 = 816. It ends at y =
// 229, above the headline at 260.
constexpr Box poster{-408, -230, 816, 459};
constexpr double headerY = -277;
constexpr Millis videoTime = 5s;

} // namespace

HouseAds::HouseAds(Engine& engine, std::string realTimeScene)
    : engine_(engine), realTimeScene_(std::move(realTimeScene)), events_(engine.clock) {}

void HouseAds::init(vorlane::AdPluginSettings settings) {
    settings_ = std::move(settings);
    raise(Phase::Init);
}

std::string HouseAds::getVersion() {
    raise(Phase::DataReceived, {}, pluginVersion);
    return pluginVersion;
}

bool HouseAds::isLoaded(AdFormat format) const {
    // One card at a time: while it is up, no format counts as loaded.
    return !card_ && engine_.scenes().currentName() != realTimeScene_ &&
           std::ranges::count(settings_.supportedFormats, format) > 0;
}

void HouseAds::show(AdFormat format) {
    card_ = engine_.overlay()->add<Group>();
    // addDimLayer() takes the group's origin for the screen centre, so the group has to be moved
    // there.
    card_->moveTo(screenCenter);
    panel::addDimLayer(*card_);
    panel::addFrame(*card_, frame);
    card_->add<Text>(txtLabel, TextStyle{fontAlt1, 22, panel::mist})->place(anchor::left, {poster.x + 8, headerY});
    card_->add<Text>(txtHeadline, TextStyle{.font = fontScary, .size = 46, .color = panel::gold, .shadow = 2})->y = 260;
    card_->add<Text>(txtSlogan, TextStyle{.font = font, .size = 24, .color = panel::paper, .shadow = 1})->y = 299;
    // A tap only reports the click. The card stays up.
    card_->add<Image>(posterFile, poster)->onTap = [=, this](Point) {
        raise(Phase::Clicked, format);
        return true;
    };

    const auto close = [=, this] {
        card_.remove();
        raise(Phase::Closed, format);
    };
    createStockButton(*card_, txtClose, {180, 70}, close, 26)->align(anchor::right, {poster.right(), headerY});

    raise(Phase::Displayed, format);
    if (format == AdFormat::RewardedVideo)
        playForReward();
}

void HouseAds::playForReward() {
    // Lies on the poster's bottom 8 units and starts with no width. Progress 0.5 makes it 408 of
    // 816 wide.
    const auto bar = card_->add<Rect>(Box{poster.x, poster.bottom() - 8, 0, 8}, panel::gold);
    bar->animate(
        {.time = videoTime, .onComplete = [this] { raise(Phase::PlaybackEnded, AdFormat::RewardedVideo, "reward"); }},
        [bar](double progress) { bar->width = poster.width * progress; });
}

void HouseAds::raise(Phase phase, std::optional<AdFormat> format, std::string data) {
    // Goes through the clock with no delay instead of calling the listener directly. The captures
    // are copies, because the arguments are gone by the time it runs.
    events_.after(
        0ms, [=, this] { settings_.listener({.phase = phase, .type = format, .provider = "house", .data = data}); });
}

} // namespace duskhold
