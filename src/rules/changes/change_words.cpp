#include "rules/changes/change_words.h"

#include <algorithm>
#include <array>

namespace duskhold {

namespace {

struct Spelling {
    std::string_view text;
    ChangeWord word;
};

constexpr std::array changeWords{
    Spelling{"daysLeft", ChangeWord::DaysLeft},
    Spelling{"days", ChangeWord::Days},
    Spelling{"daysFake", ChangeWord::DaysFake},
    Spelling{"supplies", ChangeWord::Supplies},
    Spelling{"mentalHealth", ChangeWord::MentalHealth},
    Spelling{"physicalHealth", ChangeWord::PhysicalHealth},
    Spelling{"explosivesMinor", ChangeWord::ExplosivesMinor},
    Spelling{"explosivesMajor", ChangeWord::ExplosivesMajor},
    Spelling{"bomb", ChangeWord::Bombs},
    Spelling{"bombs", ChangeWord::Bombs},
    Spelling{"maxSupplies", ChangeWord::MaxSupplies},
    Spelling{"maxPhysical", ChangeWord::MaxPhysical},
    Spelling{"maxMental", ChangeWord::MaxMental},
    Spelling{"ByTemplate", ChangeWord::ByTemplate},
    Spelling{"ByDifficulty", ChangeWord::ByDifficulty},
    Spelling{"PlaySound", ChangeWord::PlaySound},
    Spelling{"EndGame", ChangeWord::EndGame},
    Spelling{"sharpshooter", ChangeWord::Sharpshooter},
    Spelling{"enlightened", ChangeWord::Enlightened},
    Spelling{"brawler", ChangeWord::Brawler},
};

} // namespace

std::optional<ChangeWord> changeWordNamed(std::string_view word) {
    const auto found = std::ranges::find(changeWords, word, &Spelling::text);
    return found == changeWords.end() ? std::nullopt : std::optional(found->word);
}

std::optional<Skill> skillCappedBy(std::string_view word) {
    constexpr std::string_view prefix = "max";
    if (word.starts_with(prefix))
        for (const SkillInfo& info : skillTable)
            if (word.substr(prefix.size()) == info.label)
                return info.skill;
    return std::nullopt;
}

bool isQuantityWord(std::string_view item) {
    const auto word = changeWordNamed(item);
    return (word && *word <= ChangeWord::MaxMental) || skillNamed(item) || skillCappedBy(item);
}

bool isChangeWord(std::string_view item) {
    return changeWordNamed(item) || skillNamed(item) || skillCappedBy(item);
}

} // namespace duskhold
