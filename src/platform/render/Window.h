#pragma once
// The desktop (or phone) window: the 640 by 960 design scaled to fit the
// display, an accelerated renderer when there is one, and the event pump
// that feeds the input router.
#include <memory>
#include <string>

#include "platform/engine/Geometry.h"
#include "platform/render/InputRouter.h"

struct SDL_Window;
struct SDL_Renderer;

namespace plat::render {

class Window {
public:
    // Null (and a log line) when no window can be opened.
    static std::unique_ptr<Window> open(const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // Handles every pending event; false once the window is asked to close.
    bool pump();
    void present();
    Size pixelSize() const;
    InputRouter& input() { return input_; }

private:
    Window() = default;
    void updateSize();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    InputRouter input_;
};

// True when a window can be shown: a desktop session (X11 or Wayland), a
// phone, or an SDL video driver named in SDL_VIDEODRIVER that is not a
// headless one.
bool displayAvailable();

}  // namespace plat::render
