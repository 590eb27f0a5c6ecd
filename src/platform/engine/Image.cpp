#include "platform/engine/Image.h"

#include <algorithm>

namespace plat {

Image::Image(int w, int h, Color c) : width(std::max(0, w)), height(std::max(0, h)) {
    // Zeros are transparent already: most images are made so, to be drawn
    // or decoded into.
    rgba.resize(size_t(width) * size_t(height) * 4);
    if (c != colors::Transparent) fill(c);
}

void Image::fill(Color c) {
    uint8_t* p = rgba.data();
    for (size_t i = 0, n = rgba.size(); i + 3 < n; i += 4) p[i] = c.r, p[i + 1] = c.g, p[i + 2] = c.b, p[i + 3] = c.a;
}

void Image::flipRows() {
    const size_t pitch = size_t(width) * 4;
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(rgba.begin() + long(y * pitch), rgba.begin() + long((y + 1) * pitch),
                         rgba.begin() + long((height - 1 - y) * pitch));
}

}  // namespace plat
