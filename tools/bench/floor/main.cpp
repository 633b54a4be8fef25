// The floor that the game is measured against: the least a program can do to show one backdrop in the game's window.

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0)
        return EXIT_FAILURE;
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    SDL_ShowWindow(window);
    SDL_Texture* backdrop = IMG_LoadTexture(renderer, argv[1]);
    if (!backdrop)
        return EXIT_FAILURE;

    SDL_SetTextureScaleMode(backdrop, SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
    SDL_RenderPresent(renderer);

    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    return EXIT_SUCCESS;
}
