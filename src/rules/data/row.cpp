/*
 * Turns the child elements of one XML row into texts, numbers, conditions and changes, and gathers
 * what is wrong with them instead of stopping. A read that fails still returns a value, so one
 * pass over a row can list several faults. Rows made for nested elements write to the same two
 * lists as their parent.
 */
#include "rules/data/row.h"

#include "base/number.h"

namespace duskhold {

std::string Row::text(const char* name) const {
    std::string value = optionalText(name);
    if (value.empty())
        faults_.push_back(fmt::format("{} is missing", name));
    return value;
}

// A missing element is reported by text() alone; the test for an empty value keeps it from getting
// a second fault here. "abc" gives one fault and 0.
double Row::number(const char* name) const {
    const std::string value = text(name);
    const auto parsed = parseNumber(value);
    if (!parsed && !value.empty())
        faults_.push_back(fmt::format("{} is not a number: {}", name, value));
    return parsed.value_or(0);
}

int Row::wholeNumber(const char* name) const {
    const std::string value = text(name);
    const auto parsed = parseWholeNumber(value);
    if (!parsed && !value.empty())
        faults_.push_back(fmt::format("{} is not a whole number: {}", name, value));
    return parsed.value_or(0);
}

// Text that is not a number still adds a fault and gives 0, not nothing.
std::optional<double> Row::optionalNumber(const char* name) const {
    return optionalText(name).empty() ? std::nullopt : std::optional(number(name));
}

std::vector<Row> Row::children(const char* name) const {
    std::vector<Row> rows;
    for (const pugi::xml_node child : node_.children(name))
        rows.emplace_back(child, faults_, notes_);
    return rows;
}

ConditionList Row::conditions(const char* name, Tested tested) const {
    ConditionList list;
    int number = 0;
    for (const Row& child : children(name)) {
        ConditionRecord& condition =
            list.emplace_back(child.optionalText("CTyp"), child.optionalText("CItm"), child.optionalText("CVal"));
        // Counts from 1 for the message: an unknown word in the second ConditionToView is reported
        // under "ConditionToView 2".
        ++number;
        if (const auto fault = conditionWordFault(condition.CTyp, condition.CItm))
            (tested == Tested::Yes ? faults_ : notes_).push_back(fmt::format("{} {}: {}", name, number, *fault));
    }
    return list;
}

ChangeList Row::changes(const char* name, const char* itemName, const char* modifierName) const {
    ChangeList list;
    for (const Row& child : children(name))
        list.push_back({child.optionalText(itemName), child.optionalText(modifierName)});
    return list;
}

} // namespace duskhold
