#pragma once
// Looks that many screens share, defined once: file-local copies of them
// clash where CI merges source files into one translation unit. White is
// plat::colors::White.
#include "platform/engine/Color.h"

namespace varo::look {
inline constexpr plat::Color kGold{255, 216, 0};
inline constexpr plat::Color kPaleGold{255, 214, 102};
// The confirm button's art, enabled and greyed.
inline constexpr const char* kConfirmNormal = "button_confirm_normal_1.png";
inline constexpr const char* kConfirmDisabled = "button_confirm_disabled_1.png";
// The height of a full screen's title bar.
inline constexpr float kTitleBarHeight = 105;
}  // namespace varo::look
