#pragma once

#include <optional>
#include <string>
#include <variant>

namespace duskhold {

/// The amount of a change, or the value of a flag. The data files give texts and the code gives numbers and booleans;
/// a value remembers which it was, because saves and a few readers tell `true` from "true".
class Value {
public:
    using Stored = std::variant<std::string, bool, double>;

    /// The empty text, which stands for a value that is missing.
    Value() = default;
    Value(bool value) : stored_(value) {}
    Value(double value) : stored_(value) {}
    Value(int value) : stored_(static_cast<double>(value)) {}
    Value(std::string value) : stored_(std::move(value)) {}
    Value(const char* value) : stored_(std::string(value)) {}

    std::string text() const;

    /// The number, also of a text that spells one.
    std::optional<double> number() const;

    /// Whether the text form is "true".
    bool isSet() const;

    bool isMissing() const { return *this == Value(); }
    const Stored& stored() const { return stored_; }

    friend bool operator==(const Value&, const Value&) = default;

private:
    Stored stored_;
};

} // namespace duskhold
