#include "vorlane/backend/server_config.h"

#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>

namespace duskhold::vorlane {

namespace {

using Fault = std::optional<std::string>;

bool consistsOf(std::string_view text, std::string_view characters) {
    return !text.empty() && text.find_first_not_of(characters) == text.npos;
}

bool isWholeNumber(std::string_view text) {
    return consistsOf(text.substr(text.starts_with('-') ? 1 : 0), "0123456789");
}

struct Rule;
using Test = Fault (*)(const Rule&, const ServerConfigRecord&);

/// Applies when the configuration has the entry, or its `partner`: such a pair comes whole or not at all.
struct Rule {
    std::string_view name;
    Test test;
    std::int64_t low = 0;
    std::int64_t high = 0;
    std::string_view partner;

    Fault require(bool holds, std::string_view otherwise) const {
        return holds ? Fault() : fmt::format("{}{}", name, otherwise);
    }
};

Fault package(const Rule& rule, const ServerConfigRecord& record) {
    if (Fault fault = rule.require(isPackageId(valueOf(record, rule.name)), " mustbe alphanumeric"))
        return fault;
    return rule.require(isValidKeySyntax(valueOf(record, fmt::format("{}_KEY", rule.name))),
                        "_KEY empty in invalid syntax/size.");
}

Fault number(const Rule& rule, const ServerConfigRecord& record) {
    return rule.require(isWholeNumber(valueOf(record, rule.name)), " is not a number.");
}

Fault numberBetween(const Rule& rule, const ServerConfigRecord& record) {
    if (Fault fault = number(rule, record))
        return fault;
    const auto value = wholeNumberOf(record, rule.name);
    return rule.require(value && *value >= rule.low && *value <= rule.high, " this number is out or range.");
}

Fault networkList(const Rule& rule, const ServerConfigRecord& record) {
    return rule.require(consistsOf(valueOf(record, rule.name), "abcdefghijklmnopqrstuvwxyz>"),
                        " is not a matching what we expect.");
}

Fault trueOrFalse(const Rule& rule, const ServerConfigRecord& record) {
    const std::string value = valueOf(record, rule.name);
    return rule.require(value == "TRUE" || value == "FALSE",
                        " is not a matching what we expect (TRUE or FALSE - case sensative).");
}

constexpr Rule rules[]{
    {"CAROUSEL_ID", package},
    {"NEWSLIST_ID", package},
    {"NEWSLIST_SEC_DELTA", numberBetween, 0, 3600},
    {.name = "AD_FREQUENCY_INITIAL", .test = number, .partner = "AD_FREQUENCY_ONGOING"},
    {.name = "AD_FREQUENCY_ONGOING", .test = number, .partner = "AD_FREQUENCY_INITIAL"},
    {"AD_FREQUENCY_INITIAL", numberBetween, 5000, 3'600'000},
    {"AD_FREQUENCY_ONGOING", numberBetween, 5000, 3'600'000},
    {"AD_FREQUENCY_NEWS", numberBetween, 0, 100},
    {"W2P_ADS_PER_WINDOW", numberBetween, 0, 100},
    {"W2P_MIN_PER_WINDOW", numberBetween, 0, 2880},
    {"AD_NETWORK_PRILIST", networkList},
    {"AD_INCENTIVENETWORK_PRILIST", networkList},
    {"AD_VUNGLE_AS_HINT_INCENTIVE", trueOrFalse},
    {"CRASH_SUPPRESSION", trueOrFalse},
    {"AD_WATCH_INCENTIVE_GET_X_OBJECTIVES", numberBetween, 0, 50},
    {"AD_REVMOB_ENABLE_NATIVEBUTTON", trueOrFalse},
};

/// Entries that state their own type. A "TYPESTRING" need only not be empty, which no entry is.
Fault findTypeFault(const ServerConfigRecord& record) {
    for (const auto& [name, value] : record) {
        if (name.starts_with("TYPEINT") && !isWholeNumber(value))
            return name + " is not a valid int.";
        if (name.starts_with("TYPEBOOL") && value != "0" && value != "1")
            return name + " is not a valid bool.";
    }
    return std::nullopt;
}

} // namespace

ServerConfigRecord splitServerString(std::string_view text) {
    ServerConfigRecord record;
    for (const std::string& entry : split(text, ":")) {
        auto pieces = split(entry, "=");
        std::erase(pieces, "");
        if (pieces.size() > 1)
            record[pieces.front()] = pieces.back();
    }
    return record;
}

std::string valueOf(const ServerConfigRecord& record, std::string_view name) {
    const auto entry = record.find(name);
    return entry == record.end() ? "" : entry->second;
}

std::optional<std::int64_t> wholeNumberOf(const ServerConfigRecord& record, std::string_view name) {
    const std::string text = valueOf(record, name);
    std::int64_t value = 0;
    if (!isWholeNumber(text) || std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        return std::nullopt;
    return value;
}

bool isPackageId(std::string_view text) {
    return consistsOf(toLower(text), "abcdefghijklmnopqrstuvwxyz0123456789");
}

std::optional<std::string> findFault(const ServerConfigRecord& record, const KeyRecipe& serverKey, bool skipKeyTest,
                                     const Log& log) {
    const std::string key = valueOf(record, "NEW_SERVER_CONFIG_KEY");
    if (!wholeNumberOf(record, "NEW_SERVER_CONFIG"))
        return "Server data not parse-able.";
    if (record.contains("ERROR"))
        return "Contains an error code.";
    if (key.empty())
        return "Server data has no key.";
    if (!skipKeyTest && !isValidServerKey(record, key, serverKey, log))
        return "Invalid server key.";

    for (const Rule& rule : rules)
        if (record.contains(rule.name) || record.contains(rule.partner))
            if (Fault fault = rule.test(rule, record))
                return fault;
    return findTypeFault(record);
}

} // namespace duskhold::vorlane
