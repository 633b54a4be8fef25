#pragma once

#include "engine/controls/scroll_view.h"

namespace duskhold {

class Image;
class Random;
class Text;
struct Location;
struct SessionRecord;

/// The picture of the burning city, larger than the screen, with a marker on every place that the survivor has found.
/// A tap on a marker zooms in on it, and the next touch on the map zooms out again.
class CityMap : public ScrollView {
public:
    struct Options {
        double timeFactor; ///< On the time of every zoom and glide.
        Box panel;         ///< What will cover the map once it has zoomed in; the marker comes to rest on its left.
        std::function<void(const Location&)> onTap;
        std::function<void()> onZoomedIn;
        std::function<void()> onDeselect;
    };

    CityMap(Engine& engine, const std::vector<Location>& locations, const SessionRecord& session, Options options);

    /// The place whose panel is open, or opening.
    const Location* openPlace() const { return open_; }

    /// Zooms in on the place and opens its panel at once.
    void open(const Location& location);

    void startFires(Random& random);
    void stopFires() { fires_.remove(); }

private:
    enum class State { Browsing, ZoomingIn, Selected, ZoomingOut };

    struct Marker {
        const Location* location;
        Handle<Image> image;
        Handle<Text> label;
    };

    Point onPicture(Point atRest) const;
    void placeLocationMarkers(const std::vector<Location>& locations, const SessionRecord& session);
    void placeLabels();
    const Marker* markerAt(Point position) const;
    void selectLocation(const Marker& marker);
    void hideCoveredLabels();
    void deselectLocation();
    Point selectionTarget(const Marker& marker) const;
    void zoomTo(double scale, std::function<void()> onComplete = {});
    void glideTo(Point position, Millis time, std::function<void()> onComplete = {});
    void stayWithinPicture();

    Options options_;
    State state_ = State::Browsing;
    Size pictureSize_;
    double labelOffset_ = 0;
    Handle<Group> map_;
    Handle<Group> selectionLayer_;
    Handle<Group> fires_;
    std::vector<Marker> markers_;
    const Location* open_ = nullptr;
};

} // namespace duskhold
