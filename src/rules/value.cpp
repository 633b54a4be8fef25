/*
 * Reads one stored value as text, as a number or as a yes or no, whichever of the three forms it
 * holds.
 */
#include "rules/value.h"

#include "base/number.h"

namespace duskhold {

std::string Value::text() const {
    if (const auto* truth = std::get_if<bool>(&stored_))
        return *truth ? "true" : "false";
    if (const auto* amount = std::get_if<double>(&stored_))
        return numberText(*amount);
    return std::get<std::string>(stored_);
}

std::optional<double> Value::number() const {
    if (const auto* amount = std::get_if<double>(&stored_))
        return *amount;
    if (const auto* spelled = std::get_if<std::string>(&stored_))
        return parseNumber(*spelled);
    // A boolean is left, which counts as no number, not even 0 or 1.
    return std::nullopt;
}

bool Value::isSet() const {
    return text() == "true";
}

} // namespace duskhold
