#pragma once
// Pixels in memory: RGBA, 8 bits a channel, rows from the top. Render
// textures and the CPU filters work on these; textures made from them need
// no file.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Color.h"

namespace plat {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    Image() = default;
    Image(int w, int h, Color fill = colors::Transparent);
    bool empty() const { return width <= 0 || height <= 0; }
    Color at(int x, int y) const {
        const uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    void set(int x, int y, Color c) {
        uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
    void fill(Color c);
    // Upside down, in place.
    void flipRows();
};
using ImagePtr = std::shared_ptr<const Image>;

}  // namespace plat
