#pragma once

#include "base/color.h"
#include "engine/display/handle.h"
#include "engine/display/transform.h"
#include "engine/input/touch.h"
#include "engine/time/scope.h"

#include <string>

namespace duskhold {

class Canvas;
class Engine;
class Group;

/// The point of an object that stands at its x and y, as shares of its width and height.
namespace anchor {
inline constexpr Point topLeft{0, 0}, top{0.5, 0}, topRight{1, 0};
inline constexpr Point left{0, 0.5}, center{0.5, 0.5}, right{1, 0.5};
inline constexpr Point bottomLeft{0, 1}, bottom{0.5, 1}, bottomRight{1, 1};
} // namespace anchor

/// Where a tween takes an object; what is left out stays as it is. The way starts from wherever the object is when
/// the delay is over.
struct Tween {
    std::optional<double> x, y, xScale, yScale, rotation, alpha;
    Millis time = 500ms;
    Millis delay = 0ms;
    easing::Curve easing = easing::linear;
    std::function<void()> onComplete;
};

/// Anything in the display tree. It is made by Group::add, owned by its group and reached through a Handle. Its
/// fields can simply be written: the engine notices by itself when the picture has changed.
///
/// As a Scope it owns timers and tweens, which end when it is removed.
class DisplayObject : public Scope, public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(Engine& engine);
    virtual ~DisplayObject() = default;

    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0; ///< Degrees, clockwise.
    double alpha = 1;
    bool isVisible = true;

    /// Makes it a widget that Group::find, and a script, can ask for.
    std::string name;

    // An event goes to the objects under the finger from front to back, each group after what it holds, until a
    // handler answers true. What is invisible or fully transparent is passed over. A handler may replace itself or
    // remove its object.
    std::function<bool(const Touch&)> onTouch;

    /// A touch that ended without having moved. It goes no further back than the object that took the touch's start.
    std::function<bool(Point position)> onTap;

    /// The wheel, as the offset that a drag would have made. Only the frontmost touchable object and its groups
    /// are asked.
    std::function<bool(Point drag)> onWheel;

    /// The physical keyboard. Visible objects are asked front to back, wherever they are on the screen.
    std::function<bool(const KeyEvent&)> onKey;

    /// Lets no touch, tap or wheel through to what lies behind.
    void swallowTouches();

    /// The rest of the current touch comes to this object alone, wherever the finger goes.
    void takeFocus();
    bool hasFocus() const;

    Point position() const { return {x, y}; }
    void moveTo(Point position);
    void setScale(double scale) { xScale = yScale = scale; }

    /// Moves the object, a group too, so that the point `anchor` of its bounds lies at `point` of its group.
    void align(Point anchor, Point point);

    Task tween(Tween to);
    Task fadeTo(double targetAlpha, Millis time, std::function<void()> onComplete = {});
    void cancelTweens();

    /// What it covers in its own units; nothing for a group with nothing visible in it.
    virtual std::optional<Box> localBounds() const = 0;

    /// What it covers in its group's units, scale and rotation applied.
    Box bounds() const;

    /// What it covers in content units.
    Box contentBounds() const;

    Transform toParent() const { return Transform::placing({x, y}, rotation, xScale, yScale); }
    Transform toContent() const;

    Group* parent() const { return parent_; }

    /// In front of the others of its layer, or behind them.
    void toFront();
    void toBack();

    /// A group holds its children by layer, and in each layer in the order they came to the front: whatever is added
    /// or brought forward later, an object of a higher layer stays in front of those of lower ones. A new layer brings
    /// the object to the front of it.
    void setLayer(int layer);
    int layer() const { return layer_; }

    /// Takes it, and all it holds, off the screen and ends its timers. Its memory goes after the current event.
    void remove();
    bool removed() const { return ended(); }

    Engine& engine() const { return engine_; }

    /// `toPixels` and `opacity` already include this object's own placement and alpha.
    virtual void draw(Canvas& canvas, const Transform& toPixels, double opacity) const = 0;

    /// Whether a touch at this point of its own units lands on it.
    virtual bool hits(Point local) const;

protected:
    virtual void retire() { end(); }

private:
    friend class Group;

    Engine& engine_;
    Group* parent_ = nullptr;
    int layer_ = 0;
    std::vector<Task> tweens_;
};

/// A handle to an object that is at hand. Not for use in its own constructor.
template <std::derived_from<DisplayObject> T>
Handle<T> handleOf(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

} // namespace duskhold
