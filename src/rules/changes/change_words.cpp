#include "rules/changes/change_words.h"

#include <algorithm>

namespace duskhold {

namespace {

constexpr std::string_view quantityWords[]{
    "daysLeft",        "days", "daysFake", "supplies",    "mentalHealth", "physicalHealth", "explosivesMinor",
    "explosivesMajor", "bomb", "bombs",    "maxSupplies", "maxPhysical",  "maxMental"};
constexpr std::string_view actionWords[]{"ByTemplate", "ByDifficulty", "PlaySound", "EndGame"};

/// Reserved: a change stores them as flags, but a new session does not hold them.
constexpr std::string_view masteryWords[]{"sharpshooter", "enlightened", "brawler"};

} // namespace

std::optional<Skill> skillCappedBy(std::string_view word) {
    constexpr std::string_view prefix = "max";
    if (word.starts_with(prefix))
        for (const SkillInfo& info : skillTable)
            if (word.substr(prefix.size()) == info.label)
                return info.skill;
    return std::nullopt;
}

bool isQuantityWord(std::string_view item) {
    return std::ranges::count(quantityWords, item) > 0 || skillNamed(item) || skillCappedBy(item);
}

bool isChangeWord(std::string_view item) {
    return isQuantityWord(item) || std::ranges::count(actionWords, item) > 0 ||
           std::ranges::count(masteryWords, item) > 0;
}

} // namespace duskhold
