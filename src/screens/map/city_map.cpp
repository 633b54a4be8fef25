#include "screens/map/city_map.h"

#include "engine/display/image.h"
#include "engine/engine.h"
#include "gui/style.h"
#include "rules/changes/icon_pictures.h"
#include "rules/data/records.h"
#include "rules/exploration/places.h"
#include "rules/session.h"
#include "shell/effects/particle_effects.h"
#include "shell/furniture/status_bar.h"

namespace duskhold {
namespace {

constexpr std::string_view mapBackgroundPath = "image_citymap.jpg";
constexpr std::string_view circlePath = "image_circle.png";

constexpr double markerSize = 40;
constexpr double mapScale = 1.25;
constexpr double zoomScale = 2.25;

/// From a location's coordinates to the picture's.
constexpr double coordXScale = 1.3;
constexpr double coordYScale = 1.11;

/// From a marker's centre to its label. The labels move out a little at the first selection.
constexpr double labelOffset = markerSize / 2 + 15;
constexpr double selectedLabelOffset = markerSize + 5;

struct Fire {
    Point position;
    double scale;
};

constexpr Fire fires[]{{{43, 499}, 0.26}, {{62, 242}, 0.26}, {{322, 160}, 0.2}, {{606, 195}, 0.24}};
constexpr double fireAlpha = 0.4;

} // namespace

CityMap::CityMap(Engine& engine, const std::vector<Location>& locations, const SessionRecord& session, Options options)
    : ScrollView(engine, {.box = engine.metrics.actualArea(), .friction = 0.3, .background = black}),
      options_(std::move(options)),
      pictureSize_(
          covering(engine.pictures.sizeOf(imagePath(mapBackgroundPath)).value_or(Size{screenWidth, screenHeight}),
                   engine.metrics.actualArea())
              .size()),
      map_(content()->add<Group>()) {
    auto picture = map_->add<Image>(imagePath(mapBackgroundPath), Box{0, 0, pictureSize_.width, pictureSize_.height});
    picture->onTouch = [this](const Touch&) {
        const bool closes = state_ == State::Selected;
        if (closes)
            deselectLocation();
        return closes;
    };
    selectionLayer_ = map_->add<Group>();
    placeLocationMarkers(locations, session);
    map_->onTap = [this](Point position) {
        if (const Marker* marker = markerAt(position); marker && state_ == State::Browsing)
            selectLocation(*marker);
        return true;
    };

    map_->setScale(mapScale);
    labelOffset_ = labelOffset;
    placeLabels();
    scrollSize = Size{pictureSize_.width * mapScale, pictureSize_.height * mapScale};
    scrollToPosition({farthestPosition().x, 0}, 100ms);
}

/// The picture covers the screen at its own shape, and what stands on it grows with it.
Point CityMap::onPicture(Point atRest) const {
    return {atRest.x * pictureSize_.width / screenWidth, atRest.y * pictureSize_.height / screenHeight};
}

void CityMap::placeLocationMarkers(const std::vector<Location>& locations, const SessionRecord& session) {
    const auto markerLayer = map_->add<Group>();
    const auto labelLayer = map_->add<Group>();
    for (const Location& location : locations) {
        if (!session.events.isSet(location.Found))
            continue;
        const Point center = onPicture({location.xCoord * coordXScale, location.yCoord * coordYScale});

        auto marker = markerLayer->add<Image>(imagePath(newLocationIconPath), Size{markerSize, markerSize});
        marker->name = location.ExploredName;
        marker->moveTo(center);

        auto label = labelLayer->add<Text>(knownName(session, location), shadowed(font, fontSizeBodyExtraSmall));
        markers_.push_back({&location, marker, label});
    }
}

/// The names keep the size that they have at rest while the map zooms, so that they neither grow into one another
/// nor spill out of the screen; each stays beside its marker.
void CityMap::placeLabels() {
    const double counterScale = mapScale / map_->xScale;
    for (const Marker& marker : markers_) {
        marker.label->place(anchor::left, marker.image->position() + Point{labelOffset_, 0});
        marker.label->setScale(counterScale);
    }
}

/// A name stands for its marker, except where it runs across another.
const CityMap::Marker* CityMap::markerAt(Point position) const {
    const Marker* named = nullptr;
    for (const Marker& marker : markers_) {
        if (marker.image->contentBounds().contains(position))
            return &marker;
        if (marker.label->contentBounds().contains(position))
            named = &marker;
    }
    return named;
}

void CityMap::startFires(Random& random) {
    fires_ = map_->add<Group>();
    for (const Fire& fire : fires) {
        auto emitter = fires_->add<Emitter>(particles_fire, random);
        emitter->moveTo(onPicture(fire.position));
        emitter->setScale(fire.scale);
        emitter->alpha = fireAlpha;
        emitter->start();
    }
}

void CityMap::open(const Location& location) {
    const auto marker = std::ranges::find(markers_, &location, &Marker::location);
    if (marker == markers_.end())
        return;
    const double timeFactor = std::exchange(options_.timeFactor, 0);
    selectLocation(*marker);
    options_.timeFactor = timeFactor;
}

void CityMap::selectLocation(const Marker& marker) {
    state_ = State::ZoomingIn;
    open_ = marker.location;
    scrollsHorizontally = scrollsVertically = false;
    selectionLayer_->add<Image>(imagePath(circlePath), Size{2 * markerSize, 2 * markerSize})
        ->moveTo(marker.image->position());
    labelOffset_ = selectedLabelOffset;

    zoomTo(zoomScale);
    glideTo(selectionTarget(marker) * -1, 2000ms, guard([this] {
                state_ = State::Selected;
                hideCoveredLabels();
                options_.onZoomedIn();
            }));
    options_.onTap(*marker.location);
}

/// Large white names would show through the panel and the status bar, and cross out their texts.
void CityMap::hideCoveredLabels() {
    const double statusBarBottom = engine().metrics.safeArea().y + StatusBar::height;
    for (const Marker& marker : markers_)
        if (const Box name = marker.label->contentBounds(); name.overlaps(options_.panel) || name.y < statusBarBottom)
            marker.label->alpha = 0;
}

void CityMap::deselectLocation() {
    state_ = State::ZoomingOut;
    open_ = nullptr;
    scrollsHorizontally = scrollsVertically = true;
    selectionLayer_->clear();
    for (const Marker& marker : markers_)
        marker.label->alpha = 1;

    zoomTo(mapScale, [this] { state_ = State::Browsing; });
    glideTo({0, 0}, 900ms);
    options_.onDeselect();
}

/// The point of the zoomed picture that comes to the top left corner of the screen.
Point CityMap::selectionTarget(const Marker& marker) const {
    const Location& location = *marker.location;
    const Box screen = engine().metrics.actualArea();
    const Point place = onPicture({location.xCoord, location.yCoord});
    Point target{place.x * zoomScale + screen.x - 60 - 2 * markerSize,
                 place.y * zoomScale + screen.y - StatusBar::height - 3 * markerSize};

    // The ring round a marker in the east would end up under the panel, the more so on a wide screen.
    const double atPanelEdge = marker.image->x * zoomScale - (options_.panel.x - screen.x);
    target.x = std::max(target.x, atPanelEdge + markerSize * zoomScale);

    return {std::clamp(target.x, 0.0, pictureSize_.width * zoomScale - screen.width),
            std::clamp(target.y, 0.0, pictureSize_.height * zoomScale - screen.height)};
}

void CityMap::zoomTo(double scale, std::function<void()> onComplete) {
    animate({.time = options_.timeFactor * 1000ms, .onComplete = std::move(onComplete)},
            [this, from = map_->xScale, scale](double progress) {
                map_->setScale(std::lerp(from, scale, progress));
                placeLabels();
                stayWithinPicture();
            });
}

void CityMap::glideTo(Point position, Millis time, std::function<void()> onComplete) {
    after(options_.timeFactor * 100ms,
          [this, position, time = options_.timeFactor * time, onComplete = std::move(onComplete)] {
              scrollToPosition(position, time, onComplete);
              animate({.time = time}, [this](double) { stayWithinPicture(); });
          });
}

/// The zoom and the glide keep different paces, and between them could pull an edge of the picture into view.
void CityMap::stayWithinPicture() {
    const Size screen = engine().metrics.actualArea().size();
    content()->x = std::max(content()->x, screen.width - pictureSize_.width * map_->xScale);
    content()->y = std::max(content()->y, screen.height - pictureSize_.height * map_->yScale);
}

} // namespace duskhold
