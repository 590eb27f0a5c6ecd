#pragma once
// The one colour type of the client: red, green, blue and alpha, 0..255.
// A node's tint ignores the alpha (its opacity is set apart); text, layer and
// drawing colours use it.
#include <cstdint>

namespace plat {

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color() = default;
    constexpr Color(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    constexpr Color opaque() const { return withAlpha(255); }
    // Each channel times the other's, as a tint or a fade applies.
    constexpr Color modulate(Color o) const { return {mul(r, o.r), mul(g, o.g), mul(b, o.b), mul(a, o.a)}; }
    constexpr Color faded(uint8_t opacity) const { return withAlpha(mul(a, opacity)); }
    constexpr bool operator==(const Color&) const = default;

    static constexpr uint8_t mul(uint8_t x, uint8_t y) { return uint8_t(unsigned(x) * unsigned(y) / 255u); }
};

namespace colors {
inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Transparent{0, 0, 0, 0};
}  // namespace colors

}  // namespace plat
