#include "platform/heap.h"

#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <string_view>
#include <unistd.h>

namespace duskhold::platform {
namespace {

/// Should the restart fail, the program goes on with the cache and only takes more memory.
void restartWithoutThreadCache(char** argv) {
    constexpr auto variable = "GLIBC_TUNABLES";
    constexpr std::string_view noCache = "glibc.malloc.tcache_count=0";
    if (!std::getenv(variable)) {
        std::error_code error;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
        if (!error && setenv(variable, noCache.data(), 1) == 0)
            execv(program.c_str(), argv);
    }
    // It has been read by now, and a browser that the game opens should not inherit it.
    if (const char* value = std::getenv(variable); value && value == noCache)
        unsetenv(variable);
}

} // namespace

void tuneHeap(char** argv) {
    // Aligning a texture leaves a few bytes over at each end. In the library's two caches of small blocks these never
    // join the hole that the texture leaves, which is then too small for the next of its size, and the heap creeps up.
    restartWithoutThreadCache(argv);
    mallopt(M_MXFAST, 0);

    // One heap for all threads, or the megabytes freed by one that decoded a picture are of no use to the next.
    mallopt(M_ARENA_MAX, 1);

    // Even the city map comes out of it, and its room is kept: fresh pages cost more to touch than a picture to decode.
    constexpr int largestPicture = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, largestPicture);
    mallopt(M_TRIM_THRESHOLD, 2 * largestPicture);
}

} // namespace duskhold::platform
