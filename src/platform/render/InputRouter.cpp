/*
 * Translates SDL events into the Director's touches, back key and background changes, and passes
 * text and editing keys to the on-screen keyboard's active box. `handle` is the entry point and
 * returns false only for SDL_QUIT. Pointer positions are scaled to frame pixels, flipped
 * vertically and then mapped to design coordinates, so `setWindowSize` has to be called before the
 * first event and after each resize.
 */
#include "platform/render/InputRouter.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/engine/Director.h"
#include "platform/engine/Touch.h"
#include "platform/render/SdlKeyboard.h"

namespace plat::render {

void InputRouter::setWindowSize(Size points, Size pixels) {
    points_ = points;
    pixels_ = pixels;
    // An empty size is kept here but not passed on to the Director.
    if (!pixels.empty()) Director::shared().setFrameSize(pixels);
}

// Mouse positions come in window points, which differ from pixels on high-density screens. With
// 400x300 points and 800x600 pixels, (100, 50) becomes (200, 600 - 100) = (200, 500) in the frame.
Vec2 InputRouter::designFromPoints(float x, float y) const {
    const float sx = points_.width > 0 ? pixels_.width / points_.width : 1;
    const float sy = points_.height > 0 ? pixels_.height / points_.height : 1;
    // The frame's origin is its lower-left corner; the window's the upper left.
    return Director::shared().frameToDesign({x * sx, pixels_.height - y * sy});
}

// SDL gives finger positions as fractions of the window: (0.5, 0.25) on 800x600 pixels becomes
// (400, 450).
Vec2 InputRouter::designFromNormalized(float x, float y) const {
    return Director::shared().frameToDesign({x * pixels_.width, pixels_.height - y * pixels_.height});
}

// One switch away can raise several events, such as focus lost and then minimized; the flag lets
// the Director hear of it once.
void InputRouter::enterBackground() {
    if (background_) return;
    background_ = true;
    Director::shared().applicationDidEnterBackground();
}

void InputRouter::enterForeground() {
    if (!background_) return;
    background_ = false;
    Director::shared().applicationWillEnterForeground();
}

// Hands out the smallest free id from 1 up, as SDL's finger ids can be arbitrarily large. With
// fingers 1 and 2 down, lifting the first lets the next new finger take 1 again. Without `create`,
// an unknown finger gives -1, which `handle` ignores.
int InputRouter::touchIdFor(long long finger, bool create) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& kv) { return kv.second == id; })) ++id;
    fingers_[finger] = id;
    return id;
}

// True means the key was used up by the text box. Letters fall through here, since typed text
// arrives separately as SDL_TEXTINPUT.
bool InputRouter::keyToKeyboard(const SDL_Event& e) {
    if (!keyboard_ || !keyboard_->activeBox() || e.type != SDL_KEYDOWN) return false;
    switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE:
            keyboard_->backspace();
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            keyboard_->pressReturn();
            return true;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            if (!e.key.repeat) keyboard_->dismiss();
            // The release of this key comes later as its own event. Without the flag the Director
            // would get a Back release whose press it never saw.
            swallowBackRelease_ = true;
            return true;
        default:
            return false;
    }
}

bool InputRouter::handle(const SDL_Event& e) {
    Director& d = Director::shared();
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as finger events; their mouse echoes are dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // Remembered so that moves and releases count only after a left press seen here; plain
            // hovering sends nothing.
            mouseDown_ = true;
            d.touchBegan(kMouseTouch, designFromPoints(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            d.touchMoved(kMouseTouch, designFromPoints(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            d.touchEnded(kMouseTouch, designFromPoints(float(e.button.x), float(e.button.y)));
            break;
        case SDL_FINGERDOWN:
            d.touchBegan(touchIdFor(e.tfinger.fingerId, true), designFromNormalized(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (int id = touchIdFor(e.tfinger.fingerId, false); id > 0)
                d.touchMoved(id, designFromNormalized(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (int id = touchIdFor(e.tfinger.fingerId, false); id > 0) {
                d.touchEnded(id, designFromNormalized(e.tfinger.x, e.tfinger.y));
                // Erased only after the touch has ended, which frees its id for another finger.
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        case SDL_TEXTINPUT:
            if (keyboard_) keyboard_->type(e.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (keyToKeyboard(e)) break;
            const bool back = e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK;
            // Only the first press and the release of a back key go on; auto-repeats while it is
            // held are dropped.
            if (!back || e.key.repeat) break;
            if (e.type == SDL_KEYUP && swallowBackRelease_) {
                swallowBackRelease_ = false;
                break;
            }
            d.dispatchKey(KeyCode::Back, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                enterBackground();
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                enterForeground();
            break;
        case SDL_APP_DIDENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_WILLENTERFOREGROUND:
            enterForeground();
            break;
        default:
            break;
    }
    return true;
}

}  // namespace plat::render
