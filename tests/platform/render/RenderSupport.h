#pragma once
// Helpers of the renderer tests: real image files in a temporary folder on
// the search path, and pixel reading from an offscreen target.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include "TreePaths.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/Geometry.h"
#include "platform/render/Offscreen.h"

namespace plat {
// How a failed pixel check prints a colour.
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace plat

namespace plat::render::testing {

inline std::string str(Color c) {
    std::ostringstream os;
    PrintTo(c, &os);
    return os.str();
}

// Equal within a little, for edges that blending softens.
inline bool near(Color a, Color b) {
    constexpr int tolerance = 8;
    auto d = [](uint8_t x, uint8_t y) { return std::abs(int(x) - int(y)); };
    return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

inline Color rgb(Color c) { return {c.r, c.g, c.b, 255}; }

// A folder of test files, first on the search path while it lives.
class AssetFolder {
public:
    AssetFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "varo-render-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
        FileUtils::shared().addSearchPath(folder_, true);
    }
    ~AssetFolder() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    std::string path(const std::string& name) const { return folder_ + "/" + name; }

    // A PNG whose pixels come from `colour(x, y)`.
    void writePng(const std::string& name, int w, int h, const std::function<Color(int, int)>& colour) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const Color c = colour(x, y);
                auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        }
        IMG_SavePNG(s, path(name).c_str());
        SDL_FreeSurface(s);
    }
    void writeText(const std::string& name, const std::string& text) const {
        FILE* f = std::fopen(path(name).c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }

private:
    std::string folder_;
};

// Columns (x) of the target, within [x0, x1) and rows [y0, y1) in PNG
// coordinates, that hold a pixel brighter than the background.
inline std::vector<bool> inkColumns(const OffscreenTarget& t, int x0, int x1, int y0, int y1) {
    std::vector<bool> ink(size_t(x1 - x0), false);
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1 && !ink[size_t(x - x0)]; ++y) {
            const Color c = t.pixel(x, y);
            ink[size_t(x - x0)] = c.r + c.g + c.b > 200;
        }
    return ink;
}

// The ink of a region of the target: the bounding box, in PNG pixels, of
// the pixels brighter than the black background. Empty (w 0) when none is.
struct InkBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 one past the last inked pixel
    int width() const { return x1 - x0; }
};
inline InkBox inkBox(const OffscreenTarget& t, int x0, int y0, int x1, int y1, int threshold = 120) {
    InkBox box{x1, y1, x0, y0};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Color c = t.pixel(x, y);
            if (c.r + c.g + c.b <= threshold) continue;
            box.x0 = std::min(box.x0, x), box.y0 = std::min(box.y0, y);
            box.x1 = std::max(box.x1, x + 1), box.y1 = std::max(box.y1, y + 1);
        }
    if (box.x1 <= box.x0) return {};
    return box;
}

// Writes the frame where a person can look at it: <build>/test-screens/NAME.
inline void saveForReview(const OffscreenTarget& t, const std::string& name) {
    const std::string folder = std::string(VARO_BINARY_DIR) + "/test-screens";
    std::filesystem::create_directories(folder);
    t.savePng(folder + "/" + name);
}

}  // namespace plat::render::testing
