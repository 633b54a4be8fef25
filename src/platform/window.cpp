#include "platform/window.h"

#include "platform/c_handle.h"

#include <SDL.h>

#include <map>
#include <stdexcept>

namespace duskhold::platform {
namespace {

using Key = KeyEvent::Key;

constexpr int minimumWidth = 480;
constexpr int minimumHeight = 270;

const std::map<SDL_Keycode, Key> namedKeys{
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},  {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_VOLUMEUP, Key::VolumeUp},   {SDLK_PAGEUP, Key::VolumeUp}, {SDLK_VOLUMEDOWN, Key::VolumeDown},
    {SDLK_PAGEDOWN, Key::VolumeDown},
};

SDL_Window* createWindow(const std::string& title, Size size) {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height),
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window, minimumWidth, minimumHeight);
    return window;
}

} // namespace

void Window::setIcon(const Bitmap& picture) {
    const CHandle<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        return; // The desktop then shows its own.
    // The surface takes colours as they are, not multiplied by their opacity as the bitmap holds them.
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        const Pixel* from = picture.row(y);
        for (int x = 0; x < picture.width(); ++x)
            row[x] = from[x].straight();
    }
    SDL_SetWindowIcon(window_.get(), surface.get());
}

Window::Video::Video(Kind kind) {
    if (kind == Kind::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Nobody would read the quit event.
    } else {
        // Left to itself SDL falls back to a driver that shows nothing, and the game would seem to hang. The
        // environment's SDL_VIDEODRIVER still holds over this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("there is no display to open a window on: ") + SDL_GetError());
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::destroy(SDL_Window* window) {
    SDL_DestroyWindow(window);
}

Window::Window(const std::string& title, Size size, Kind kind)
    : video_(kind), window_(createWindow(title, size)), renderer_(window_.get()) {
    // Only now: making the renderer makes the window anew, which would flicker.
    SDL_ShowWindow(window_.get());
}

Size Window::pixelSize() const {
    return renderer_.outputSize();
}

std::vector<InputEvent> Window::waitForEvents(std::optional<Millis> timeout) {
    std::vector<InputEvent> events;
    SDL_Event event;
    int pending = SDL_WaitEventTimeout(&event, timeout ? static_cast<int>(std::ceil(timeout->count())) : -1);
    for (; pending; pending = SDL_PollEvent(&event))
        if (auto translated = translate(event))
            events.push_back(std::move(*translated));
    return events;
}

// SDL reports the first finger on a touch screen as the mouse, so both take the same road from here.
std::optional<InputEvent> Window::translate(const SDL_Event& event) {
    using Pointer = PointerEvent::Type;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            break;
        return PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? Pointer::Down : Pointer::Up,
                            toPixels(event.button.x, event.button.y), event.button.clicks > 1};
    case SDL_MOUSEMOTION:
        if (!(event.motion.state & SDL_BUTTON_LMASK))
            break;
        return PointerEvent{Pointer::Move, toPixels(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
        return WheelEvent{toPixels(event.wheel.mouseX, event.wheel.mouseY),
                          {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_TEXTINPUT: return KeyEvent{.key = Key::Text, .text = event.text.text};
    case SDL_KEYDOWN:
    case SDL_KEYUP: return translateKey(event);
    case SDL_QUIT: return SystemEvent::ApplicationExit;
    case SDL_WINDOWEVENT:
        // A player who turns to another window comes back to the fight as they left it, as from a minimised one.
        // The engine suspends and resumes only once however many of these arrive.
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST: return SystemEvent::ApplicationSuspend;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return SystemEvent::ApplicationResume;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED: return ResizeEvent{pixelSize()};
        }
    }
    return std::nullopt;
}

std::optional<InputEvent> Window::translateKey(const SDL_Event& event) {
    const SDL_KeyboardEvent& key = event.key;
    const bool down = key.state == SDL_PRESSED;
    if (key.keysym.sym == SDLK_F11 && down && !key.repeat) {
        const bool filling = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(window_.get(), filling ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    const auto named = namedKeys.find(key.keysym.sym);
    if (named == namedKeys.end() || (key.repeat && named->second != Key::Backspace))
        return std::nullopt;
    return KeyEvent{.key = named->second, .down = down};
}

Point Window::toPixels(int x, int y) const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    return Point{static_cast<double>(x), static_cast<double>(y)} * (pixelSize().width / std::max(width, 1));
}

void wakeEventLoop() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

void openOnDesktop(const std::string& address) {
    SDL_OpenURL(address.c_str());
}

bool showMessageBox(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) == 0;
}

} // namespace duskhold::platform

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers keep some memory for the life of the process. Once they are unloaded nothing points to it, and it
// is reported as a leak that no suppression can name; so under the sanitizer, nothing is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
