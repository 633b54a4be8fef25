#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace duskhold {

enum class Skill { Melee, Firearms, Grappling, Lockpicking, Explosives, Engineering, Perception, Computers, Stealth };

/// How one skill is spelled, and the gear that helps it.
struct SkillInfo {
    Skill skill;
    std::string_view word;  ///< In saves, changes, conditions and picture names.
    std::string_view label; ///< On screen. "max" + label changes its cap, which a save holds as "maxSkill" + label.
    std::array<std::string_view, 3> gear; ///< Flags of the gear that adds to it; empty for the fighting skills.
};

inline constexpr std::array skillTable{
    SkillInfo{Skill::Melee, "melee", "Melee"},
    SkillInfo{Skill::Firearms, "firearms", "Firearms"},
    SkillInfo{Skill::Grappling, "grappling", "Grappling"},
    SkillInfo{Skill::Lockpicking,
              "lockpicking",
              "Lockpicking",
              {"foundLockpicks", "foundHairPins", "foundElectronicLockpick"}},
    SkillInfo{Skill::Explosives,
              "explosives",
              "Explosives",
              {"foundWireSnips", "foundWaterBlade", "foundTransmissionScrambler"}},
    SkillInfo{
        Skill::Engineering, "engineering", "Engineering", {"foundRepairKit", "foundWeldingKit", "foundElectronicsKit"}},
    SkillInfo{Skill::Perception, "perception", "Perception", {"foundBinoculars", "foundIRGoggles", "foundExtendedEar"}},
    SkillInfo{Skill::Computers, "computers", "Computers", {"foundUSBFlashDrive", "foundTablet", "foundRemoteUplink"}},
    SkillInfo{
        Skill::Stealth, "stealth", "Stealth", {"foundCamouflage", "foundStealthBoots", "foundThermalSuppressant"}},
};

constexpr const SkillInfo& infoOf(Skill skill) {
    return skillTable[static_cast<std::size_t>(skill)];
}

constexpr std::optional<Skill> skillNamed(std::string_view word) {
    for (const SkillInfo& info : skillTable)
        if (info.word == word)
            return info.skill;
    return std::nullopt;
}

/// For writing all nine out: `PerSkill::of({.melee = 15, ...})`.
struct NamedSkills {
    double melee, firearms, grappling, lockpicking, explosives, engineering, perception, computers, stealth;
};

/// One number for each skill: `survivor.skills[Skill::Melee]`.
struct PerSkill {
    std::array<double, skillTable.size()> values{};

    static constexpr PerSkill of(const NamedSkills& named) {
        return {{named.melee, named.firearms, named.grappling, named.lockpicking, named.explosives, named.engineering,
                 named.perception, named.computers, named.stealth}};
    }

    static constexpr PerSkill all(double value) {
        PerSkill result;
        result.values.fill(value);
        return result;
    }

    constexpr double& operator[](Skill skill) { return values[static_cast<std::size_t>(skill)]; }
    constexpr const double& operator[](Skill skill) const { return values[static_cast<std::size_t>(skill)]; }

    friend constexpr bool operator==(const PerSkill&, const PerSkill&) = default;
};

} // namespace duskhold
