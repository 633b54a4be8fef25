// Preloaded into a program under measurement, so that the game itself holds nothing for the benchmarks' sake. It writes
// one byte to standard output for every frame presented.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    if (write(STDOUT_FILENO, "#", 1) != 1)
        _exit(EXIT_FAILURE); // The benchmark has gone.
}
