#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace duskhold {

enum class NoticeColor { Red, Green };

/// What comes over the radio on one of the nine radio days.
struct Broadcast {
    std::string title;
    std::string text;
};

/// A question with two answers, of which only the second does anything.
struct Confirmation {
    std::string title;
    std::string caption;
    std::string decline;
    std::string accept;
};

/// The one way out of the rules, which know no window, clock or file. The shell implements it.
class Presenter {
public:
    virtual ~Presenter() = default;

    /// A line of the debug log.
    virtual void print(std::string_view line) = 0;

    /// A list in the debug log, an entry to a line.
    virtual void printTable(const std::vector<std::string>& list) = 0;

    /// The error dialog.
    virtual void printAndPop(std::string_view message) = 0;

    /// The floating notice.
    virtual void printMessage(std::string_view text, NoticeColor color) = 0;

    /// Whether the player is a tester, who sees a few more errors.
    virtual bool isTesting() const = 0;

    /// The file of a sound's name, "sounds/" included; nothing when no sound has that name.
    virtual std::optional<std::string> soundPath(std::string_view name) const = 0;

    /// Plays the file on a free channel. False when it cannot be loaded.
    virtual bool playSound(const std::string& path) = 0;

    /// Asks for scene_combat, with the long transition's effect over the short transition's time.
    virtual void goToCombat() = 0;

    /// Asks for scene_ending, with the long transition over twice its time.
    virtual void goToEnding() = 0;

    /// Calls home with a "milestone" event, if calling home is switched on.
    virtual void reportMilestone(std::string_view day) = 0;

    /// Opens the radio panel in 50 ms, and keeps it above whatever the screen builds in the next two seconds.
    virtual void showBroadcast(const Broadcast& broadcast) = 0;

    /// Opens a modal dialog, 70% wide, with the two answers as its buttons.
    virtual void confirm(const Confirmation& question, std::function<void()> onAccept) = 0;
};

} // namespace duskhold
