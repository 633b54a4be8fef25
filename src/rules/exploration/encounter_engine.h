#pragma once

#include "rules/changes/change_icon.h"
#include "rules/data/records.h"

#include <functional>

namespace duskhold {

struct Rules;

/// An event, or the option that the player took in it.
struct Choice {
    const Event* event = nullptr;
    const EventOption* option = nullptr;

    /// The row whose conditions and changes count.
    const Encounter& record() const { return option ? static_cast<const Encounter&>(*option) : *event; }
    const std::string& title() const { return option ? option->EONam : event->ENam; }
};

/// How a choice came out.
struct Outcome {
    Choice choice;
    bool succeeded = false;
    ChangeIcons icons;
    bool madeQuestStep = false; ///< Then it is written on the special page.

    const std::string& text() const { return succeeded ? choice.record().WDesc : choice.record().FDesc; }
};

/// Resolves events and options: tests their conditions, then applies the changes of success or of failure. Any of
/// those steps may start a fight; the engine then remembers its place, and goes on from there when the fight is over.
class EncounterEngine {
public:
    /// `playFailSound` is called before the changes of a failure, and again when they are resumed.
    EncounterEngine(Rules& rules, std::function<void()> playFailSound);

    /// The options that the survivor can see, in file order. From now on the event counts as seen.
    std::vector<const EventOption*> offerOptions(const Event& event);

    /// Nothing when a fight has started.
    std::optional<Outcome> runAutoEvent(Choice choice);

    /// Goes on after the step that started the fight. Nothing when another fight has started, or when the fight
    /// belonged to no event, as those of the testers do.
    std::optional<Outcome> resume();

private:
    enum class Stage { Conditions, SuccessChanges, FailureChanges };

    /// A step of a resolution.
    struct Place {
        Choice choice;
        Stage stage = Stage::Conditions;
        std::size_t index = 0;
    };

    std::optional<Outcome> checkConditionsToSucceed(Place from);
    std::optional<Outcome> applyChanges(Place from);

    Rules& rules_;
    std::function<void()> playFailSound_;
    std::optional<Place> combatSavedTrigger_;
};

} // namespace duskhold
