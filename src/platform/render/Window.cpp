/*
 * Opens the SDL window with its renderer, feeds SDL events to the input router and shows finished
 * frames. A window comes from open(), which builds it step by step and returns null as soon as one
 * step fails; the destructor then undoes whatever was reached. The router depends on updateSize()
 * for the window and pixel sizes, so these are set once on opening and again on each size change
 * seen by pump().
 */
#include "platform/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/engine/Director.h"

namespace plat::render {

namespace {
bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// The design size, shrunk to fit the usable display area.
void initialSize(int& w, int& h) {
    // Starting at 1 means the window is shrunk but not enlarged. With 1920 by 1040 usable, height
    // gives 0.9 * 1040 / 960 = 0.975 and width 2.7, so the window is 624 by 936. If the bounds
    // cannot be read, the design size stands.
    float scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
        scale = std::min(
            {1.0f, 0.9f * float(usable.h) / Director::kDesignHeight, 0.9f * float(usable.w) / Director::kDesignWidth});
    w = int(std::lround(Director::kDesignWidth * scale));
    h = int(std::lround(Director::kDesignHeight * scale));
}
}  // namespace

bool displayAvailable() {
#if defined(__ANDROID__) || defined(__APPLE__) || defined(_WIN32)
    return true;
#else
    // A driver named here decides alone, before the session variables are looked at; an empty
    // value counts as unset.
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && *driver)
        return std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
    return envSet("DISPLAY") || envSet("WAYLAND_DISPLAY");
#endif
}

std::unique_ptr<Window> Window::open(const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logErrorf("render: no video ({})", SDL_GetError());
        return nullptr;
    }
    // From here on an early return destroys the Window, which balances the SDL_InitSubSystem call
    // above.
    std::unique_ptr<Window> w(new Window());
    int width = 0, height = 0;
    initialSize(width, height);
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        logErrorf("render: no window ({})", SDL_GetError());
        return nullptr;
    }
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        logErrorf("render: no renderer for the window ({})", SDL_GetError());
        return nullptr;
    }
    w->updateSize();
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0)
        logInfof("render: window {}x{} on the {} renderer", width, height, info.name);
    return w;
}

Window::~Window() {
    // The renderer belongs to the window, so it goes first, and the video subsystem last.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Size Window::pixelSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Size(float(w), float(h));
}

void Window::updateSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // On a high-density display the two sizes differ: a 624 by 936 window at double density has
    // 1248 by 1872 pixels.
    input_.setWindowSize(Size(float(w), float(h)), pixelSize());
}

bool Window::pump() {
    SDL_Event e;
    bool keepGoing = true;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateSize();
        // handle() stands left of the && so that events queued behind a close request still reach
        // the router.
        keepGoing = input_.handle(e) && keepGoing;
    }
    return keepGoing;
}

void Window::present() { SDL_RenderPresent(renderer_); }

}  // namespace plat::render
