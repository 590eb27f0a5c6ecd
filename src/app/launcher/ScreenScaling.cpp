/*
 * Works out the design resolution and scale from the frame size and hands the design to the
 * director. The launcher and the game have separate rules: the launcher gives two tablet sizes a
 * wider design, while the game letterboxes wide frames. The calculations are kept apart from the
 * apply functions, which read the frame and set the result.
 */
#include "app/launcher/ScreenScaling.h"

#include "platform/engine/Director.h"

namespace varo {

namespace {
constexpr float kDesignWidth = 640, kDesignHeight = 960;
constexpr float kLetterboxRatio = 1.5f;

// The fixed-width mode: the width fills the frame, the height follows.
ScreenScaling fixedWidth(float frameWidth, float frameHeight, float designWidth, float scaleX) {
    ScreenScaling s;
    s.designWidth = designWidth;
    s.scale = scaleX;
    // A 1080 by 1920 frame with design width 640 has scale 1.6875 and so a design height of about
    // 1138.
    s.designHeight = frameHeight / scaleX;
    return s;
}
}  // namespace

// Matches just these two exact portrait sizes. On false the outputs are untouched, so the caller's
// defaults stand.
bool tabletRule(float w, float h, float& designWidth, float& designHeight, float& scaleX, float& scaleY) {
    float factor = 0;
    if (w == 768 && h == 1024) factor = 1;
    if (w == 1536 && h == 2048) factor = 2;
    if (factor == 0) return false;
    designWidth = 768;
    designHeight = 1024;
    scaleX = scaleY = factor;
    return true;
}

ScreenScaling launcherScaling(float w, float h) {
    float dw = kDesignWidth, dh = kDesignHeight, sx = 0, sy = 0;
    // A 1536 by 2048 frame gets width 768 and scale 2, and fixedWidth then arrives at height 1024
    // by itself.
    if (!tabletRule(w, h, dw, dh, sx, sy)) sx = w / dw;
    return fixedWidth(w, h, dw, sx);
}

ScreenScaling gameScaling(float w, float h) {
    float dw = kDesignWidth, dh = kDesignHeight, sx = 0, sy = 0;
    tabletRule(w, h, dw, dh, sx, sy);  // called, but its design is overridden below
    // The limit equals 960 / 640. A 768 by 1024 frame has ratio 1.33, so its height decides and
    // the scale is 1024 / 960, about 1.07.
    if (h / w < kLetterboxRatio) {
        ScreenScaling s;
        s.scale = h / kDesignHeight;
        s.letterbox = true;
        return s;
    }
    return fixedWidth(w, h, kDesignWidth, w / kDesignWidth);
}

// Only the design size and policy reach the director; the scale is information for the caller.
void applyScaling(const ScreenScaling& s) {
    plat::Director::shared().setDesignResolutionSize(
        s.designWidth, s.designHeight,
        s.letterbox ? plat::ResolutionPolicy::ShowAll : plat::ResolutionPolicy::FixedWidth);
}

ScreenScaling applyLauncherScaling() {
    const auto frame = plat::Director::shared().getFrameSize();
    ScreenScaling s = launcherScaling(frame.width, frame.height);
    applyScaling(s);
    return s;
}

ScreenScaling applyGameScaling() {
    const auto frame = plat::Director::shared().getFrameSize();
    ScreenScaling s = gameScaling(frame.width, frame.height);
    applyScaling(s);
    return s;
}

}  // namespace varo
