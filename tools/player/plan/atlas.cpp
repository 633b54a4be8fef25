/*
 * Sorts the data's events once, in the constructor, into lookups by place, by event and by the
 * flag that a success sets. The lookups hold pointers to the events and hand out spans over their
 * own rows, so the data must outlive the atlas and its events must stay where they are.
 */
#include "player/plan/atlas.h"

#include "base/number.h"
#include "rules/data/game_data.h"

namespace duskhold::player {
namespace {

template <class Key, class Row>
std::span<const Row> rowsUnder(const std::map<Key, std::vector<Row>>& index, const Key& key) {
    // A key without rows yields an empty span, and the index does not grow.
    const auto found = index.find(key);
    return found == index.end() ? std::span<const Row>() : found->second;
}

} // namespace

Atlas::Atlas(const GameData& content) : data(content) {
    for (const Event& event : data.events) {
        events_[event.LID].push_back(&event);
        std::vector<Choice>& choices = choices_[&event];
        if (!event.hasOptions)
            choices.push_back({&event});
        for (const EventOption* option : data.optionsOf(event))
            choices.push_back({&event, option});

        // Events without IsU, the ones that wandering draws from, are left out, so sourcesOf never
        // names them.
        for (const Choice& choice : event.IsU ? choices : std::span<const Choice>()) {
            for (const auto& [item, change, word] : choice.record().ChangeOnSuccess) {
                if (item == "EndGame")
                    sources_[endingFlag(parseWholeNumber(change.text()).value())].push_back(choice);
                else if (change.isSet())
                    sources_[item].push_back(choice);
            }
        }
    }
}

std::span<const Event* const> Atlas::eventsAt(const Location& location) const {
    return rowsUnder(events_, location.LocationID);
}

std::span<const Choice> Atlas::sourcesOf(const std::string& flag) const {
    return rowsUnder(sources_, flag);
}

std::string endingFlag(int ending) {
    // Ending 3 becomes "ending 3", the key that the route's flags are searched for as well.
    return "ending " + std::to_string(ending);
}

} // namespace duskhold::player
