#pragma once

#include "rules/data/records.h"

#include <fmt/core.h>
#include <pugixml.hpp>

namespace duskhold {

/// Reads the elements of one row of a data file. It notes each element that is missing or is not what it should be
/// among the row's faults, which leave the row out, and what it reads past among its notes, which keep it.
class Row {
public:
    Row(pugi::xml_node node, std::vector<std::string>& faults, std::vector<std::string>& notes)
        : node_(node), faults_(faults), notes_(notes) {}

    bool has(const char* name) const { return !node_.child(name).empty(); }

    std::string text(const char* name) const;
    double number(const char* name) const;
    int wholeNumber(const char* name) const;

    /// One of the words of `table`; any other is a fault.
    template <class Word, std::size_t n>
    Word word(const char* name, const Spelling<Word> (&table)[n]) const {
        const std::string value = text(name);
        if (const auto known = wordSpelt(table, value))
            return *known;
        if (!value.empty())
            faults_.push_back(fmt::format("{} is not {}: {}", name, spellingsOf(table), value));
        return table[0].word;
    }

    std::string optionalText(const char* name) const { return node_.child_value(name); }
    std::optional<double> optionalNumber(const char* name) const;

    /// The children of that name, in order, whose faults and notes count as this row's.
    std::vector<Row> children(const char* name) const;

    /// A part left out of a condition or a change stays empty: the checker and the changer report it when they meet it.
    /// A condition's kind or item that the game does not know is a fault of the row, or only a note where the
    /// conditions are never tested.
    enum class Tested { Yes, Never };
    ConditionList conditions(const char* name, Tested tested = Tested::Yes) const;
    ChangeList changes(const char* name, const char* itemName, const char* modifierName) const;

    void note(std::string text) const { notes_.push_back(std::move(text)); }

private:
    pugi::xml_node node_;
    std::vector<std::string>& faults_;
    std::vector<std::string>& notes_;
};

} // namespace duskhold
