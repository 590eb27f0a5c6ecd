#pragma once
// The city camera's sums. The camera is the content offset p of the ground
// (its container's position in the view) and the zoom s; a ground point
// (x, y) stands at the centre of a view (vw, vh) when
// p = (vw/2 - x s, vh/2 - y s).
#include "platform/engine/Geometry.h"

namespace varo::citycamera {

// The glide onto a ground point at zoom s: centred, then kept inside the
// ground (W, H) so that the view never shows past its edge.
plat::Vec2 glideTarget(plat::Vec2 point, float s, plat::Size view, plat::Size ground);
// d / v: 1000 points a second, 1500 beyond 1000 points.
double glideSeconds(plat::Vec2 from, plat::Vec2 to);
// The wait after a glide before it counts as arrived.
inline constexpr double kGlideSettleSeconds = 0.1;

// The build focus on a slot button at (bx, by), zoom s: the slot stands
// above the picker that covers the lower part of the screen.
plat::Vec2 buildFocusTarget(plat::Vec2 slot, float s, plat::Size view);
// As far as the slot is from where the camera is, at zoom 1, over 2000
// points a second, and at least 0.4 s.
double buildFocusSeconds(plat::Vec2 from, plat::Vec2 slot, plat::Size view);
// The upgrade focus on a building view at (vx, vy): centred across, 270
// points below the top of the view.
plat::Vec2 upgradeFocusTarget(plat::Vec2 building, float s, plat::Size view);
inline constexpr double kFocusSeconds = 0.4;

}  // namespace varo::citycamera
