#include "platform/engine/Image.h"

#include <algorithm>

namespace plat {

Image::Image(int w, int h, Color c) : width(std::max(0, w)), height(std::max(0, h)) {
    rgba.resize(size_t(width) * size_t(height) * 4);
    fill(c);
}

void Image::fill(Color c) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        rgba[i] = c.r, rgba[i + 1] = c.g, rgba[i + 2] = c.b, rgba[i + 3] = c.a;
}

void Image::flipRows() {
    const size_t pitch = size_t(width) * 4;
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(rgba.begin() + long(y * pitch), rgba.begin() + long((y + 1) * pitch),
                         rgba.begin() + long((height - 1 - y) * pitch));
}

}  // namespace plat
