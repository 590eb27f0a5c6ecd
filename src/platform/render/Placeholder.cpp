#include "platform/render/Placeholder.h"

#include <cmath>
#include <cstdint>

namespace plat::render {

namespace {
uint32_t fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// HSV with full-range hue. The box is dark and its frame and name light: the
// game's texts are light, made for dark art, and a box stands where the art
// would be under them.
Color fromHsv(float hue, float sat, float val) {
    const float c = val * sat;
    const float hp = hue / 60.0f;
    const float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
    // The hue's sixth of the colour wheel decides which channel gets c and x.
    const float sectors[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    const float* rgb = sectors[int(hp) % 6];
    const float m = val - c;
    auto byte = [m](float v) { return uint8_t(std::lround((v + m) * 255)); };
    return {byte(rgb[0]), byte(rgb[1]), byte(rgb[2])};
}

float hueOf(std::string_view name) { return float(fnv1a(placeholderTitle(name)) % 360); }

// The neutral stand-in: a dark slate panel and a lighter frame, of no hue
// that could be read as a state (no red, green or gold).
constexpr Color kNeutralFill{38, 42, 50};
constexpr Color kNeutralFrame{104, 112, 126};

bool& namesShown() {
    static bool shown = placeholderNamesShownByDefault();
    return shown;
}
}  // namespace

bool placeholderNamesShownByDefault() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

bool placeholderNamesShown() { return namesShown(); }

void setPlaceholderNamesShown(bool shown) { namesShown() = shown; }

std::string placeholderTitle(std::string_view imageName) {
    if (!imageName.empty() && imageName.front() == '#') imageName.remove_prefix(1);
    return std::string(imageName);
}

Color placeholderColor(std::string_view imageName) {
    return namesShown() ? fromHsv(hueOf(imageName), 0.50f, 0.28f) : kNeutralFill;
}

Color placeholderFrameColor(std::string_view imageName) {
    return namesShown() ? fromHsv(hueOf(imageName), 0.35f, 0.75f) : kNeutralFrame;
}

}  // namespace plat::render
