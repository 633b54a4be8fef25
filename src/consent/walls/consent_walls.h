#pragma once

#include "base/log.h"
#include "engine/display/group.h"
#include "vorlane/maturity_level.h"

namespace duskhold {

class GameAds;
class GameMemory;
class PrivacyViewer;
class PublisherServices;
class TextField;
struct Settings;
struct Transitions;

/// Nothing for what is not an age from 1 to 150. Fractions count as typed.
std::optional<vorlane::MaturityLevel> maturityLevelForAge(std::optional<double> age);

/// The two questions before the first play: consent to the privacy notice, then the player's age. A wall leads on by
/// itself, and the last one starts the services and opens the slot screen.
class ConsentWalls {
public:
    ConsentWalls(Engine& engine, const Settings& settings, GameMemory& gameMemory, GameAds& ads,
                 PublisherServices& services, PrivacyViewer& privacy, const Transitions& transitions,
                 Log printToConsole);

    bool isOptInRequired() const;
    void displayOptInPrivacyWall();
    void killOptInPrivacyWall() { optinwall_.remove(); }

    /// Never on the Apple store.
    bool isAgeCheckRequired() const;
    void displayAgeCheckWall();
    void killAgeCheckWall() { ageCheckWall_.remove(); }

private:
    void handleReadPrivacyOnly();
    void handleAcceptAndOptIn();
    void handleAgeCheckWhy();
    void handleConfirmAndSaveAge();
    void askUserForPermissionForExternalStorage();
    void letThePlayerIn();

    Engine& engine_;
    const Settings& settings_;
    GameMemory& gameMemory_;
    GameAds& ads_;
    PublisherServices& services_;
    PrivacyViewer& privacy_;
    const Transitions& transitions_;
    Log log_;
    Owned<Group> optinwall_;
    Owned<Group> ageCheckWall_;
    Handle<TextField> ageInput_;
};

} // namespace duskhold
