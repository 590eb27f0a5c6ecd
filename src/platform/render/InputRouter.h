#pragma once
// Window events to the engine: mouse and touch become the director's
// touches (in design coordinates), Escape and the Android back button the
// back key, focus changes and the phone's background notices the
// application's background and foreground events, size changes the frame size,
// typing the text of the edit box being edited.
#include <map>
#include <memory>

#include "platform/engine/Geometry.h"

union SDL_Event;

namespace plat::render {

class SdlKeyboard;

class InputRouter {
public:
    // The window in points (events) and in pixels (drawing); they differ on
    // high-density screens.
    void setWindowSize(Size points, Size pixels);
    // While one of its boxes is edited, keys go to the keyboard first.
    void setKeyboard(std::shared_ptr<SdlKeyboard> keyboard) { keyboard_ = std::move(keyboard); }
    // False for a request to quit.
    bool handle(const SDL_Event& e);
    bool inBackground() const { return background_; }

    // The mouse's touch id; fingers get 1 and up.
    static constexpr int kMouseTouch = 0;

private:
    Vec2 designFromPoints(float x, float y) const;
    Vec2 designFromNormalized(float x, float y) const;
    void enterBackground();
    void enterForeground();
    int touchIdFor(long long finger, bool create);
    bool keyToKeyboard(const SDL_Event& e);

    Size points_{640, 960}, pixels_{640, 960};
    bool mouseDown_ = false;
    bool background_ = false;
    std::map<long long, int> fingers_;
    std::shared_ptr<SdlKeyboard> keyboard_;
    bool swallowBackRelease_ = false;  // the keyboard took the press
};

}  // namespace plat::render
