#include "platform/heap.h"

#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace duskhold::platform {
namespace {

constexpr auto tunables = "GLIBC_TUNABLES";
constexpr auto restarted = "DUSKHOLD_HEAP_TUNED";
constexpr std::string_view noCache = "glibc.malloc.tcache_count=0";

/// The user's own tunables come first, so that ours is added to them; a later entry wins over an earlier one.
std::string withoutCache(const char* own) {
    std::string value = own && *own ? std::string(own) + ':' : std::string();
    return value.append(noCache);
}

/// Should the restart fail, the program goes on with the cache and only takes more memory.
void restartWithoutThreadCache(char** argv) {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || setenv(restarted, "1", 1) != 0 ||
        setenv(tunables, withoutCache(std::getenv(tunables)).c_str(), 1) != 0)
        return;
    execv(program.c_str(), argv);
}

/// The setting has been read by now, and a browser that the game opens should get the user's tunables, not ours.
void giveBackUsersTunables() {
    const char* value = std::getenv(tunables);
    if (!value)
        return;
    std::string_view current = value;
    if (current == noCache) {
        unsetenv(tunables);
    } else if (current.ends_with(noCache) && current.size() > noCache.size() &&
               current[current.size() - noCache.size() - 1] == ':') {
        const std::string own(current.substr(0, current.size() - noCache.size() - 1));
        setenv(tunables, own.c_str(), 1);
    }
}

} // namespace

void tuneHeap(char** argv) {
    // Aligning a texture leaves a few bytes over at each end. In the library's two caches of small blocks these never
    // join the hole that the texture leaves, which is then too small for the next of its size, and the heap creeps up.
    if (!std::getenv(restarted))
        restartWithoutThreadCache(argv);
    else
        giveBackUsersTunables();
    mallopt(M_MXFAST, 0);

    // One heap for all threads, or the megabytes freed by one that decoded a picture are of no use to the next.
    mallopt(M_ARENA_MAX, 1);

    // Even the city map comes out of it, and its room is kept: fresh pages cost more to touch than a picture to decode.
    constexpr int largestPicture = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, largestPicture);
    mallopt(M_TRIM_THRESHOLD, 2 * largestPicture);
}

} // namespace duskhold::platform
