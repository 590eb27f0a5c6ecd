#pragma once
// How the 640 by 960 design fits the device's frame. The launcher fixes the
// width: the design is 640 wide and as high as the frame's aspect gives
// (1080 by 1920 pixels give 640 by about 1137.8). The tablet rule gives the
// frames of exactly 768 by 1024 and 1536 by 2048 pixels a 768 by 1024
// design. The game keeps that for frames at least 1.5 times as high as
// wide; squatter frames, tablets among them, show the whole 640 by 960
// design letterboxed.
namespace varo {

struct ScreenScaling {
    float designWidth = 640, designHeight = 960;
    float scale = 1;         // frame pixels per design point
    bool letterbox = false;  // the design is shown whole; spare frame stays empty
};

// The tablet rule: the design size and the two factors for the two tablet
// frames; false (and nothing changed) for every other frame.
bool tabletRule(float frameWidth, float frameHeight, float& designWidth, float& designHeight, float& scaleX,
                float& scaleY);

ScreenScaling launcherScaling(float frameWidth, float frameHeight);
ScreenScaling gameScaling(float frameWidth, float frameHeight);

// Sets the director's design resolution for the frame it has.
void applyScaling(const ScreenScaling& scaling);
ScreenScaling applyLauncherScaling();
ScreenScaling applyGameScaling();

}  // namespace varo
