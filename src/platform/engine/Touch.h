#pragma once
// One finger on the screen, in design coordinates.
#include "platform/engine/Geometry.h"

namespace plat {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    int id = 0;
    Vec2 location;  // now
    Vec2 previous;  // at the previous event of this touch
    Vec2 start;     // where the touch began
};

// Key codes as the device reports them; the back key is 6 and the menu key 16.
namespace KeyCode {
inline constexpr int Back = 6;
inline constexpr int Menu = 16;
}  // namespace KeyCode

}  // namespace plat
