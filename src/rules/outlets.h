#pragma once

// The ways out of the rules, which know no window, clock or file. Each says one kind of thing, and each class of the
// rules takes only those it uses; the shell carries them out.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace duskhold {

/// What the rules say of their own working: for whoever develops or tests the game, and, for a fault, the player.
class Diagnostics {
public:
    virtual ~Diagnostics() = default;

    /// A line of the debug log.
    virtual void print(std::string_view line) = 0;

    /// A list in the debug log, an entry to a line.
    virtual void printTable(const std::vector<std::string>& list) = 0;

    /// A fault, which the player is shown as well as the log.
    virtual void printAndPop(std::string_view message) = 0;

    /// Whether the player is a tester, who is told of a few more faults. It can change while the game runs.
    virtual bool isTesting() const = 0;
};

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

/// What the player is told or asked while the rules work.
class PlayerMessages {
public:
    virtual ~PlayerMessages() = default;

    /// A short notice that passes by itself, such as the outcome of a check.
    virtual void printMessage(std::string_view text, NoticeColor color) = 0;

    /// The radio's words, which stay in front of whatever the screens show next until the player closes them.
    virtual void showBroadcast(const Broadcast& broadcast) = 0;

    /// Asks the question; `onAccept` runs only if the player gives the second answer.
    virtual void confirm(const Confirmation& question, std::function<void()> onAccept) = 0;
};

/// The sounds that the data files name.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    /// The file of a sound's name, "sounds/" included; nothing when no sound has that name.
    virtual std::optional<std::string> soundPath(std::string_view name) const = 0;

    /// Plays the file once. False when it cannot be loaded.
    virtual bool playSound(const std::string& path) = 0;
};

/// The screens that the rules ask for. The screen changes after the current event, not during the call.
class SceneRequests {
public:
    virtual ~SceneRequests() = default;

    /// The fight that the hand-off describes.
    virtual void goToCombat() = 0;

    /// The ending that the session names.
    virtual void goToEnding() = 0;
};

/// What the publisher is told of a survivor's progress.
class Milestones {
public:
    virtual ~Milestones() = default;

    /// A radio day reached, if calling home is switched on.
    virtual void reportMilestone(std::string_view day) = 0;
};

/// All of them, for the one record that makes every class of the rules.
struct RulesOutlets {
    Diagnostics& diagnostics;
    PlayerMessages& messages;
    SoundPlayer& sounds;
    SceneRequests& scenes;
    Milestones& milestones;
};

} // namespace duskhold
