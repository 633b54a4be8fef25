/*
 * Plays many games at once, each in a forked child, and brings their figures back through memory
 * that parent and children share. playAll hands every child one slot of that memory; the child
 * plays its brief in a scratch folder, reduces the diary to a Result, writes it to the slot and
 * exits. The exit status alone tells the parent whether the game went well, and one bad status
 * makes the whole call throw after the other games have finished.
 */
#include "balance/trials.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace duskhold::player {
namespace {

namespace fs = std::filesystem;

/// The templates of the two fights at the Barricade's gate.
constexpr std::array lateBosses{48, 49};

// Reduces a diary to a Result of fixed size. The Result crosses from one process to another as it
// lies in memory, so it must not gain members that own heap memory, such as a string or a vector.
Result resultOf(const Diary& diary) {
    const Stats& stats = diary.last.stats;
    Result result{.ending = diary.ending(),
                  .days = diary.last.daysPlayed,
                  .daysTrained = stats.trained,
                  .daysRested = stats.rested,
                  .daysHurt = static_cast<double>(diary.daysHurt),
                  .daysShort = static_cast<double>(diary.daysShort),
                  .fights = static_cast<double>(diary.fights.size()),
                  .defeats = stats.defeated};
    result.openingFought = std::min(openingFights, diary.fights.size());
    std::copy_n(diary.fights.begin(), result.openingFought, result.opening.begin());
    for (const int boss : lateBosses) {
        // Finds the first meeting only: losing to 48, beating it later and beating 49 at once
        // gives two met and one beaten.
        if (const auto first = std::ranges::find(diary.fights, boss, &FightNote::templateID);
            first != diary.fights.end()) {
            ++result.lateBossesMet;
            result.lateBossesBeaten += first->won;
        }
    }
    return result;
}

// Runs in the child and must not return, or the child would go on with the parent's loop and fork
// games itself. _Exit also leaves out the destructors and exit handlers inherited from the parent.
[[noreturn]] void playAndExit(const Brief& brief, Result& result) {
    try {
        result = resultOf(playInScratchFolder(brief));
        std::_Exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        std::_Exit(EXIT_FAILURE);
    }
}

/// Results that child processes can write to.
auto sharedResults(std::size_t count) {
    const std::size_t bytes = count * sizeof(Result);
    // Mapped before the first fork, so the children inherit it. In ordinary memory each child
    // would write to a private copy and the parent would see nothing.
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::system_error(errno, std::generic_category(), "mmap");
    const auto unmap = [bytes](Result* results) { munmap(results, bytes); };
    return std::unique_ptr<Result[], decltype(unmap)>(static_cast<Result*>(memory), unmap);
}

} // namespace

Diary playInScratchFolder(Brief brief) {
    // The process id keeps the folders of games that run at the same time apart. Any documents
    // folder already set in the brief is replaced.
    brief.documents = fs::temp_directory_path() / fmt::format("duskhold-balance-{}", getpid());
    if (!fs::create_directory(brief.documents))
        throw std::runtime_error(brief.documents.string() + " is in the way");
    Diary diary = playThrough(brief); // After a fault the folder stays, to be looked into.
    fs::remove_all(brief.documents);
    return diary;
}

// Processes, not threads: the font library cannot be shared between threads, and a crash should name its game.
std::vector<Result> playAll(const std::vector<Brief>& briefs, int jobs) {
    const auto results = sharedResults(briefs.size());
    std::map<pid_t, const Brief*> running;
    int faults = 0;
    // Waits for whichever child ends first, so at least one must be running. The status is
    // non-zero both for a failing exit code and for death by a signal, and the line printed holds
    // the options that replay the game.
    const auto awaitOne = [&] {
        int status = 0;
        const Brief& brief = *running.extract(wait(&status)).mapped();
        if (status != 0) {
            ++faults;
            fmt::print(stderr, "failed: --ending {} --style {} --diary {}\n", brief.ending, nameOf(brief.style),
                       brief.seed);
        }
    };

    for (std::size_t game = 0; game < briefs.size(); ++game) {
        if (std::ssize(running) == jobs)
            awaitOne();
        const pid_t child = fork();
        if (child < 0)
            throw std::system_error(errno, std::generic_category(), "fork");
        if (child == 0)
            playAndExit(briefs[game], results[game]);
        running[child] = &briefs[game];
    }
    while (!running.empty())
        awaitOne();

    // Thrown only after the last child has ended, so every failed game has been named by then.
    if (faults > 0)
        throw std::runtime_error(fmt::format("{} of {} games met a fault", faults, briefs.size()));
    // Copies the results out before the shared memory is unmapped on return.
    return {results.get(), results.get() + briefs.size()};
}

} // namespace duskhold::player
