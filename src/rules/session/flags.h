#pragma once

#include "rules/value.h"

#include <map>
#include <string>
#include <string_view>

namespace duskhold {

/// A survivor's progress flags, by name: what was found, seen, completed and decided.
class Flags {
public:
    /// Whether the flag exists and holds true, as a boolean or as a text.
    bool isSet(std::string_view name) const {
        const Value* value = find(name);
        return value && value->isSet();
    }

    /// Whether the flag holds exactly this value, in this form: `holds("knowDaysLeft", true)` is false for "true".
    bool holds(std::string_view name, const Value& expected) const {
        const Value* value = find(name);
        return value && *value == expected;
    }

    /// Null for a name that is not a flag.
    const Value* find(std::string_view name) const {
        const auto found = values_.find(name);
        return found == values_.end() ? nullptr : &found->second;
    }

    bool contains(std::string_view name) const { return values_.contains(name); }

    /// A new name adds a flag.
    void set(std::string_view name, Value value) { values_[std::string(name)] = std::move(value); }

    std::size_t size() const { return values_.size(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

    friend bool operator==(const Flags&, const Flags&) = default;

private:
    std::map<std::string, Value, std::less<>> values_;
};

} // namespace duskhold
