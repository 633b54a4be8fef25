/*
 * Carries out one line of text on a driver and answers with one line of JSON. The first word picks
 * a handler from a table, and the handler gets the rest of the line and adds its findings to an
 * answer that already says ok. Handlers report failure by throwing std::runtime_error, which
 * replaces the whole answer, so no partial findings get out. The game's state stays in the driver
 * from one line to the next.
 */
#include "drive/commands.h"

#include "base/number.h"
#include "base/text.h"
#include "drive/driver.h"
#include "rules/rules.h"
#include "rules/session/session_json.h"
#include "shell/audio/music_manager.h"

#include <nlohmann/json.hpp>

#include <map>

namespace duskhold {
namespace {

using nlohmann::json;
using platform::SystemEvent;
using Key = platform::KeyEvent::Key;

/// Fills in the answer. `rest` is the line after the command's name.
using Command = std::function<void(Driver&, const std::string& rest, json& answer)>;

// Expects exactly Count numbers, with any run of blanks between them: "10  20" gives 10 and 20.
// Too few, too many, unreadable or beyond 1e12 in size all end in the same message.
template <std::size_t Count>
std::array<double, Count> numbers(const std::string& rest) {
    std::vector<std::string> words = split(trim(rest), " ");
    std::erase(words, "");
    std::array<double, Count> result{};
    for (std::size_t n = 0; n < Count; ++n) {
        const auto number = words.size() == Count ? parseNumber(words[n]) : std::nullopt;
        if (!number || std::abs(*number) > 1e12)
            throw std::runtime_error("expected " + std::to_string(Count) + (Count == 1 ? " number" : " numbers"));
        result[n] = *number;
    }
    return result;
}

// The name is trimmed before the search, so blanks around an argument do no harm. The result
// refers into the table, which must outlive it.
template <class Value>
const Value& named(const std::map<std::string, Value, std::less<>>& table, std::string_view name, const char* kind) {
    const auto found = table.find(trim(name));
    if (found == table.end())
        throw std::runtime_error(std::string("unknown ") + kind + ": " + std::string(name));
    return found->second;
}

// Makes a handler for the touch actions, which differ only in the member function called with the
// point.
Command touching(void (Pilot::*action)(Point)) {
    return [action](Driver& driver, const std::string& rest, json&) {
        const auto [x, y] = numbers<2>(rest);
        (driver.*action)({x, y});
    };
}

void look(Driver& driver, const std::string&, json& answer) {
    constexpr std::pair<const char*, const char*> listAndField[] = {
        {"texts", "text"}, {"images", "file"}, {"widgets", "name"}};
    const Sight sight = driver.look();
    answer["scene"] = sight.scene;
    // Made beforehand, so that a list with nothing in it is an empty array and not absent.
    for (const auto& [list, field] : listAndField)
        answer[list] = json::array();
    for (const auto& [kind, label, box, alpha] : sight.things) {
        // The kind's value is the index, so the pairs above must stay in the order of
        // Sighting::Kind.
        const auto& [list, field] = listAndField[static_cast<std::size_t>(kind)];
        answer[list].push_back(
            {{field, label}, {"x", box.x}, {"y", box.y}, {"w", box.width}, {"h", box.height}, {"alpha", alpha}});
    }
}

const std::map<std::string, Key, std::less<>> keys{
    {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"volumeUp", Key::VolumeUp}, {"volumeDown", Key::VolumeDown}};

const std::map<std::string, SystemEvent, std::less<>> systemEvents{
    {"applicationSuspend", SystemEvent::ApplicationSuspend}, {"applicationResume", SystemEvent::ApplicationResume}};

const std::map<std::string, Command, std::less<>> commands{
    {"wait", [](Driver& driver, auto& rest, json&) { driver.wait(Millis{numbers<1>(rest)[0]}); }},
    {"down", touching(&Pilot::down)},
    {"move", touching(&Pilot::move)},
    {"up", touching(&Pilot::up)},
    {"tap", touching(&Pilot::tap)},
    {"wheel",
     [](Driver& driver, auto& rest, json&) {
         const auto [x, y, notches] = numbers<3>(rest);
         driver.wheel({x, y}, notches);
     }},
    {"press", [](Driver& driver, auto& rest, json&) { driver.press(rest); }},
    {"type", [](Driver& driver, auto& rest, json&) { driver.type(rest); }},
    {"key", [](Driver& driver, auto& rest, json&) { driver.key(named(keys, rest, "key")); }},
    {"system", [](Driver& driver, auto& rest, json&) { driver.system(named(systemEvents, rest, "system event")); }},
    {"settle", [](Driver& driver, auto&, json& answer) { answer["settled"] = driver.settle(); }},
    {"look", look},
    {"session",
     [](Driver& driver, auto&, json& answer) {
         const auto& session = driver.game().rules.sessionManager.session;
         // Null while there is no session, so that the field is there either way.
         answer["session"] = session ? encodeSession(*session) : json();
     }},
    {"heard",
     [](Driver& driver, auto&, json& answer) {
         answer["sounds"] = driver.heard();
         answer["channel"] = static_cast<int>(driver.game().musicManager.currentLiveChannel());
     }},
    {"opened", [](Driver& driver, auto&, json& answer) { answer["addresses"] = driver.opened(); }},
    {"shot", [](Driver& driver, auto& rest, json&) { driver.shot(rest); }},
};

} // namespace

std::string runCommand(Driver& driver, std::string_view line) {
    // In "tap 10 20" the blank is at 3 and the rest is "10 20". In "look" there is none, so the
    // name is the whole line and the rest is empty; cutting both positions to the line's length
    // keeps substr from throwing.
    const std::size_t blank = std::min(line.find(' '), line.size());
    json answer{{"ok", true}};
    try {
        const std::string rest(line.substr(std::min(blank + 1, line.size())));
        named(commands, line.substr(0, blank), "command")(driver, rest, answer);
    } catch (const std::runtime_error& error) {
        // Other kinds of exception, such as std::logic_error, go on to the caller.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Bytes that are not valid UTF-8, which an error may repeat from the line itself, are
    // replaced; by default dump() would throw on them, here outside the try.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace duskhold
