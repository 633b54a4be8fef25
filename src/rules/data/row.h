#pragma once

#include "rules/data/records.h"

#include <pugixml.hpp>

namespace duskhold {

/// Reads the elements of one row of a data file, and notes each that is missing or is not the number it should be.
class Row {
public:
    Row(pugi::xml_node node, std::vector<std::string>& faults) : node_(node), faults_(faults) {}

    bool has(const char* name) const { return !node_.child(name).empty(); }

    std::string text(const char* name) const;
    double number(const char* name) const;
    int wholeNumber(const char* name) const;

    std::string optionalText(const char* name) const { return node_.child_value(name); }
    std::optional<double> optionalNumber(const char* name) const;

    /// The children of that name, in order, whose faults count as this row's.
    std::vector<Row> children(const char* name) const;

    /// A part left out of a condition or a change stays empty: the checker and the changer report it when they meet it.
    /// A condition's kind or item that the game does not know is a fault of the row.
    ConditionList conditions(const char* name) const;
    ChangeList changes(const char* name, const char* itemName, const char* modifierName) const;

private:
    pugi::xml_node node_;
    std::vector<std::string>& faults_;
};

} // namespace duskhold
