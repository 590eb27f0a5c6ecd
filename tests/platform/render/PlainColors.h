#pragma once
// The plain colours the renderer's tests draw and read back.
#include "platform/engine/Color.h"

namespace rendertest {
inline constexpr plat::Color kBlack = plat::colors::Black;
inline constexpr plat::Color kRed{255, 0, 0, 255};
inline constexpr plat::Color kGreen{0, 255, 0, 255};
inline constexpr plat::Color kBlue{0, 0, 255, 255};
inline constexpr plat::Color kWhite = plat::colors::White;
}  // namespace rendertest
