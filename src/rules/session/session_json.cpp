/*
 * Converts a session to JSON and back, using the shared field visitors so that both directions
 * agree on the names. Decoding works on a copy, removes each field it recognises and keeps the
 * remainder as text in unknownFields; encoding starts from that text and writes the known fields
 * over it. Overloads of toJson and fromJson choose the stored form by type. An absent field keeps
 * its default, but one known field of the wrong type makes decodeSession refuse the whole save.
 */
#include "rules/session/session_json.h"

#include "base/number.h"
#include "base/path.h"
#include "rules/session/session_fields.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace duskhold {

namespace {

using Json = nlohmann::json;

/// A whole number is saved without a decimal point. One that has overflowed is saved as the nearest that JSON can
/// spell, since the null that would stand for it makes the file unreadable.
Json toJson(double number) {
    constexpr double largest = std::numeric_limits<double>::max();
    // NaN is handled first because clamp would let it through. Infinity becomes the largest
    // double.
    number = std::isnan(number) ? 0 : std::clamp(number, -largest, largest);

    // Just under 2^53, up to which a double holds every whole number exactly, so the cast loses
    // nothing. 25.0 is saved as 25, and 2.5 stays 2.5.
    constexpr double largestExact = 9e15;
    const bool whole = std::abs(number) < largestExact && number == std::floor(number);
    return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

// Enums are stored by name, so reordering the enumerators does not change what a save means.
// Doubles take the overload above, since a non-template wins an equal match.
template <class Field>
Json toJson(const Field& field) {
    if constexpr (std::is_enum_v<Field>)
        return nameOf(field);
    else
        return field;
}

/// Puts the fields it visits into one object.
auto writerInto(Json& object) {
    // An empty optional writes no key at all, so it is read back as empty. The writer keeps a
    // reference, so the object must outlive it.
    return [&object]<class Field>(const std::string& name, const Field& field) {
        if constexpr (!std::is_same_v<Field, std::optional<bool>>)
            object[name] = toJson(field);
        else if (field)
            object[name] = *field;
    };
}

/// Each `fromJson` is false when the stored value is of the wrong type.
bool fromJson(const Json& stored, double& field) {
    // A number stored as text is accepted too: "12" reads as 12.
    const auto number = stored.is_number()   ? stored.get<double>()
                        : stored.is_string() ? parseNumber(stored.get<std::string>())
                                             : std::nullopt;
    // An unreadable value leaves the field as it was. A number that is not finite is assigned, but
    // the result is false.
    field = number.value_or(field);
    return number && std::isfinite(*number);
}

bool fromJson(const Json& stored, int& field) {
    double number = 0;
    // Goes through the double reader, so 3 and "3" are read alike, and then has to parse as a
    // whole number.
    const auto whole = fromJson(stored, number) ? parseWholeNumber(numberText(number)) : std::nullopt;
    field = whole.value_or(field);
    return whole.has_value();
}

bool fromJson(const Json& stored, std::string& field) {
    if (stored.is_string())
        field = stored.get<std::string>();
    return stored.is_string();
}

// Keeps the stored form, so a flag saved as the text "true" stays a text. Null, arrays and objects
// are refused.
bool fromJson(const Json& stored, Value& field) {
    if (stored.is_boolean())
        field = stored.get<bool>();
    else if (stored.is_string())
        field = stored.get<std::string>();
    else if (stored.is_number())
        field = stored.get<double>();
    else
        return false;
    return true;
}

bool fromJson(const Json& stored, bool& field) {
    Value value;
    const bool readable = fromJson(stored, value);
    // Uses the same test as the flags, so the text "true" also counts as true.
    field = value.isSet();
    return readable;
}

bool fromJson(const Json& stored, std::optional<bool>& field) {
    // emplace makes the optional hold a value before the bool overload fills it. Reader calls this
    // only for a key that exists, so an absent key leaves the optional empty.
    return fromJson(stored, field.emplace());
}

/// A weapon we do not know is no reason to give up a survivor: they hold the first of its kind instead.
template <class Weapon, std::size_t Count>
bool weaponFromJson(const Json& stored, Weapon& field, const std::array<std::string_view, Count>& names) {
    std::string name;
    const bool readable = fromJson(stored, name);
    // The position in names is cast to the enum, so both must list the weapons in the same order,
    // from 0. A text without a match leaves the field alone and still counts as readable.
    if (const auto found = std::ranges::find(names, name); found != names.end())
        field = static_cast<Weapon>(found - names.begin());
    return readable;
}

bool fromJson(const Json& stored, MeleeWeapon& field) {
    return weaponFromJson(stored, field, meleeWeaponNames);
}

bool fromJson(const Json& stored, Gun& field) {
    return weaponFromJson(stored, field, gunNames);
}

bool fromJson(const Json& stored, Explosive& field) {
    return weaponFromJson(stored, field, explosiveNames);
}

/// Takes the fields it visits out of one object, which is left holding only those we do not know.
class Reader {
public:
    // Null is accepted because inside() creates it for a sub-record the save lacks. Any other
    // non-object marks the save as malformed, yet is still replaced by an empty object so that the
    // later lookups work.
    Reader(Json& object, bool& wellFormed) : object_(object), wellFormed_(wellFormed) {
        if (!object_.is_object()) {
            wellFormed_ &= object_.is_null();
            object_ = Json::object();
        }
    }

    void operator()(const std::string& name, auto& field) const {
        if (const auto found = object_.find(name); found != object_.end()) {
            wellFormed_ &= fromJson(*found, field);
            object_.erase(found);
        }
    }

    // operator[] adds a missing key, so after reading, each sub-record exists in the parent
    // object. Both readers share one wellFormed flag.
    Reader inside(const char* name) const { return {object_[name], wellFormed_}; }

    // Copies the keys first, because reading an entry erases it and would disturb a loop over the
    // object itself.
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& entry : object_.items())
            result.push_back(entry.key());
        return result;
    }

private:
    Json& object_;
    bool& wellFormed_;
};

} // namespace

Json encodeSession(const SessionRecord& session) {
    // Unknown entries inside sub-records survive as well: an unknown key in "stats" stays beside
    // the known statistics written next.
    Json stored = session.unknownFields.empty() ? Json::object() : Json::parse(session.unknownFields);
    visitTopLevel(session, writerInto(stored));
    visitStats(session.stats, writerInto(stored["stats"]));
    visitHelpScreens(session.helpscreens, writerInto(stored["helpscreens"]));

    // Replaced rather than merged: the reader takes in every location whatever its name, so none
    // is left over to keep. The same goes for events.
    Json& locations = stored["locations"] = Json::object();
    for (const auto& [key, percent] : session.locations)
        locations[key] = toJson(percent);

    Json& events = stored["events"] = Json::object();
    // Numbers held by a flag also pass through the rule for whole numbers: 3.0 is saved as 3.
    for (const auto& [name, value] : session.events)
        events[name] = std::visit([](const auto& held) { return toJson(held); }, value.stored());

    Json& survivor = stored["survivor"];
    visitSurvivor(session.survivor, writerInto(survivor));
    visitMaxes(session.survivor.maxes, writerInto(survivor["maxes"]));
    visitSkills(session.survivor.skills, writerInto(survivor["skills"]));
    return stored;
}

std::optional<SessionRecord> decodeSession(const Json& stored) {
    // The survivor is the one sub-record a save must have. The object test comes first because
    // value() throws on any other type.
    if (!stored.is_object() || !stored.value("survivor", Json()).is_object())
        return std::nullopt;

    SessionRecord session;
    Json rest = stored;
    bool wellFormed = true;
    const Reader top(rest, wellFormed);
    visitTopLevel(session, top);
    visitStats(session.stats, top.inside("stats"));
    visitHelpScreens(session.helpscreens, top.inside("helpscreens"));

    const Reader locations = top.inside("locations");
    // The names come from the save, not from a layout, so locations[key] creates each entry here.
    for (const std::string& key : locations.names())
        locations(key, session.locations[key]);

    const Reader events = top.inside("events");
    for (const std::string& name : events.names()) {
        Value value;
        events(name, value);
        session.events.set(name, std::move(value));
    }

    const Reader survivor = top.inside("survivor");
    visitSurvivor(session.survivor, survivor);
    visitMaxes(session.survivor.maxes, survivor.inside("maxes"));
    visitSkills(session.survivor.skills, survivor.inside("skills"));

    // Checked once after all reading, since every reader reports into the same flag. A save
    // without a slot keeps the default 0 and is refused here.
    if (!wellFormed || session.slot < 1 || session.slot > slotCount)
        return std::nullopt;
    // The avatar is a path relative to the assets, so one that leads out of the folder is swapped
    // for the default picture and the survivor is kept.
    if (!staysInsideFolder(session.survivor.avatar))
        session.survivor.avatar = unknownAvatar;

    // Reading a session that holds only what we know leaves just its empty sub-records behind.
    static const Json husk = Json::parse(
        R"({"stats": {}, "helpscreens": {}, "locations": {}, "events": {}, "survivor": {"maxes": {}, "skills": {}}})");
    // One unknown key anywhere keeps the whole remainder, empty sub-records included;
    // encodeSession then fills those again.
    if (rest != husk)
        session.unknownFields = rest.dump();
    return session;
}

// Slot 2 gives "kelvo_game2.json". Existing saves are found only while this pattern stays the
// same.
std::string slotFileName(int slot) {
    return fmt::format("kelvo_game{}.json", slot);
}

} // namespace duskhold
