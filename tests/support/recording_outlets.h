/*
 * Takes the place of all five outlets the rules speak through, so that a test can read afterwards
 * what they said. Calls land in public vectors and counters, in order within each kind but with no
 * order kept between kinds. A few answers can be steered: the testing flag by setting it, the
 * sounds by their names.
 */
#pragma once

#include "rules/outlets.h"

#include <vector>

namespace duskhold {

/// Stands in for the shell, and keeps what the rules tell it through any of their outlets.
struct RecordingOutlets : Diagnostics, PlayerMessages, SoundPlayer, SceneRequests, Milestones {
    struct Notice {
        std::string text;
        NoticeColor color;

        friend bool operator==(const Notice&, const Notice&) = default;
    };

    operator RulesOutlets() { return {*this, *this, *this, *this, *this}; }

    void print(std::string_view line) override { log.emplace_back(line); }
    void printTable(const std::vector<std::string>& list) override { log.insert(log.end(), list.begin(), list.end()); }
    // Kept apart from the log, so a test can expect no errors without searching the lines.
    void printAndPop(std::string_view message) override { errors.emplace_back(message); }
    bool isTesting() const override { return testing; }

    void printMessage(std::string_view text, NoticeColor color) override {
        notices.push_back({std::string(text), color});
    }
    void showBroadcast(const Broadcast& broadcast) override { broadcasts.push_back(broadcast); }
    // The question itself is dropped and just the latest callback kept, so a second question
    // replaces the first. Nothing runs until the test calls accept, which throws
    // std::bad_function_call if nothing was asked.
    void confirm(const Confirmation&, std::function<void()> onAccept) override { accept = std::move(onAccept); }

    /// Every name is a sound, but "unknown".
    std::optional<std::string> soundPath(std::string_view name) const override {
        return name == "unknown" ? std::nullopt : std::optional("sounds/" + std::string(name));
    }

    /// Every sound loads, but "broken".
    bool playSound(const std::string& path) override {
        // This is the path soundPath gives for "broken", so the name resolves but the sound fails,
        // and the failed attempt is not recorded.
        if (path == "sounds/broken")
            return false;
        sounds.push_back(path);
        return true;
    }

    void goToCombat() override { ++fights; }
    void goToEnding() override { ++endings; }
    void reportMilestone(std::string_view day) override { milestones.emplace_back(day); }

    bool testing = false;
    std::vector<std::string> log;
    std::vector<std::string> errors;
    std::vector<Notice> notices;
    std::vector<std::string> sounds;
    std::vector<std::string> milestones;
    std::vector<Broadcast> broadcasts;
    std::function<void()> accept; ///< Answers the last question with yes.
    int fights = 0;
    int endings = 0;
};

} // namespace duskhold
