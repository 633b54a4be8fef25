#include "fight_screen_fixture.h"

#include "engine/engine.h"
#include "rules/rules.h"
#include "support/tones.h"

#include <fmt/core.h>

#include <fstream>

namespace duskhold {
namespace {

namespace fs = std::filesystem;

constexpr auto monsterPicture = "image_monster_simple.png";

std::string monsterRow(int id, int health, int speed) {
    return fmt::format("<Monster><MonsterID>{0}</MonsterID><MonsterName>Walker</MonsterName><Brain>Zombie</Brain>"
                       "<HealthLow>{1}</HealthLow><HealthHigh>{1}</HealthHigh>"
                       "<SpeedLow>{2}</SpeedLow><SpeedHigh>{2}</SpeedHigh>"
                       "<DamageLow>10</DamageLow><DamageHigh>10</DamageHigh><Skill>10</Skill>"
                       "<ImagePath>{3}</ImagePath><DifficultyLevel>{0}</DifficultyLevel>"
                       "<DifficultyRating>10</DifficultyRating></Monster>",
                       id, health, speed, monsterPicture);
}

std::string placed(int monster, int distance, int x = 50) {
    return fmt::format("<CombatTemplateHasMonster><MonsterID>{}</MonsterID><StartDistance>{}</StartDistance>"
                       "<StartX>{}</StartX></CombatTemplateHasMonster>",
                       monster, distance, x);
}

std::string templateRow(int id, const std::string& content) {
    return fmt::format("<CombatTemplate><TrackingID>{}</TrackingID><CombatTitle>Ambush</CombatTitle>"
                       "<CombatMessage>They are here.</CombatMessage>{}</CombatTemplate>",
                       id, content);
}

void writeData(const fs::path& file, const std::string& rows) {
    std::ofstream(file) << "<dataroot>" << rows << "</dataroot>";
}

} // namespace

FightScreenTest::FightScreenTest() {
    options.assets = assets_.path();
    for (const auto& folder : fs::directory_iterator(shippedAssets()))
        if (const fs::path name = folder.path().filename(); name != "data" && name != "sounds")
            fs::create_directory_symlink(folder, assets_ / name);

    fs::copy(shippedAssets() / "data", assets_ / "data");
    writeData(assets_ / "data/Monster.xml", monsterRow(1, 1000, 0) + monsterRow(2, 10, 0) + monsterRow(3, 1000, 10));
    writeData(assets_ / "data/CombatTemplate.xml",
              templateRow(Dummy, placed(1, 10)) + templateRow(FarDummy, placed(1, 40)) +
                  templateRow(Weakling, placed(2, 10)) + templateRow(Biter, placed(3, 0)) +
                  templateRow(Boss, "<CombatBackground>image_darkroom.jpg</CombatBackground>"
                                    "<CombatMusic>Boss</CombatMusic>" +
                                        placed(1, 10)) +
                  templateRow(Crowd, placed(2, 40, 45) + placed(2, 41, 50) + placed(2, 42, 55)));

    for (const char* sound : {"pistol_shoot1", "pistol_shoot2", "pistol_shootreload", "shoot_empty", "hammer_miss1",
                              "hammer_miss2", "explosion1", "explosion2", "monster_roar2"})
        writeTones(assets_ / fmt::format("sounds/sound_{}.mp3", sound), {{440, 10ms}});
    for (int take = 1; take <= 6; ++take)
        for (const char* sound : {"bite", "zombie_attack"})
            writeTones(assets_ / fmt::format("sounds/sound_{}_{}.mp3", sound, take), {{440, 10ms}});
}

void FightScreenTest::launchArmed() {
    SessionRecord& survivor = newSurvivor();
    survivor.survivor.skills = PerSkill::all(100);
    survivor.supplies = 100;
    survivor.explosivesMinor = survivor.explosivesMajor = 5;
    for (const char* weapon : {"Hammer", "BaseballBat", "Katana", "Pistol", "Shotgun", "AssaultRifle", "C4", "TNT"})
        survivor.events.set(fmt::format("found{}", weapon), true);
    game().engine.scenes().add("scene_explore", [](Handle<Group>) { return std::make_unique<Scene>(); });
}

void FightScreenTest::start(CombatStartType type, double value, double budget) {
    game().engine.scenes().removeHidden();
    game().rules.handOff = {true, type, value, budget};
    enter("scene_combat");
}

void FightScreenTest::fight(Template id) {
    start(CombatStartType::Template, id);
    driver->press("Survive");
}

Point FightScreenTest::monster() const {
    const Sight sight = driver->look();
    const Sighting* picture = sight.find(monsterPicture);
    return picture ? picture->box.center() : throw std::runtime_error("no monster in sight");
}

void FightScreenTest::throwAt(Point aim) {
    driver->drag({1205, 645}, aim);
}

bool FightScreenTest::heard(std::string_view partOfName) {
    return std::ranges::any_of(driver->heard(), [&](const auto& file) { return file.find(partOfName) != file.npos; });
}

std::optional<CombatEndType> FightScreenTest::waitForEnd() {
    driver->waitForScene("scene_explore");
    return game().rules.handOff.combatEndType;
}

} // namespace duskhold
