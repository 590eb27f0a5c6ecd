#pragma once
// Where the marquee strip stands over every screen: 500 by 40, centred
// across, its middle 210 below the screen's top. Pop-ups that show a title
// near the top read it here, so the strip never runs over their title.
namespace varo::marqueeband {

inline constexpr float kWidth = 500, kHeight = 40, kBelowTop = 210;

// The strip's middle and its lower edge for a screen `winHeight` high.
constexpr float middleY(float winHeight) { return winHeight - kBelowTop; }
constexpr float bottomY(float winHeight) { return middleY(winHeight) - kHeight / 2; }

}  // namespace varo::marqueeband
