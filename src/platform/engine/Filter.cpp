/*
 * Maps filter names to kinds and runs chains of them over RGBA pixels on the CPU. FilteredSprite
 * only stores the chain it gets from its names, while applyFilters does the pixel work on an image
 * it is handed, each filter reading the previous one's result. Setting names is all or nothing:
 * one unknown name leaves the sprite with no filter.
 */
#include "platform/engine/Filter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Log.h"

namespace plat {

namespace {
struct NamedFilter {
    const char* name;
    FilterKind kind;
};
// Searched in both directions, by filterByName and filterName, so a new kind needs an entry here
// as well as a case in applyFilters.
constexpr NamedFilter kFilters[] = {{"GRAY", FilterKind::Gray},
                                    {"GAUSSIAN_VBLUR", FilterKind::GaussianVBlur},
                                    {"GAUSSIAN_HBLUR", FilterKind::GaussianHBlur}};

// Nine taps of a Gaussian, one pixel apart, summing to 1.
constexpr std::array<float, 9> kTaps = {0.05f / 0.98f, 0.09f / 0.98f, 0.12f / 0.98f, 0.15f / 0.98f, 0.16f / 0.98f,
                                        0.15f / 0.98f, 0.12f / 0.98f, 0.09f / 0.98f, 0.05f / 0.98f};

void grayInPlace(Image& img) {
    // Four bytes a pixel; the bound skips an incomplete pixel at the end. Alpha is left as it was.
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
        const uint8_t l = grayLevel({img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]});
        img.rgba[i] = img.rgba[i + 1] = img.rgba[i + 2] = l;
    }
}

// Along one axis, edges clamped. Colours are weighted by their alpha so that
// transparent pixels lend no colour to their neighbours.
void blurInPlace(Image& img, bool vertical) {
    // The pixel data must hold width * height * 4 bytes, as the indexing below relies on it.
    const int w = img.width, h = img.height;
    if (w <= 0 || h <= 0) return;
    const int n = vertical ? h : w, lines = vertical ? w : h;
    // A copy of the current row or column. The taps read from it, so pixels already written back
    // do not feed into their neighbours.
    std::vector<float> line(size_t(n) * 4);
    for (int l = 0; l < lines; ++l) {
        auto index = [&](int i) {
            return vertical ? (size_t(i) * size_t(w) + size_t(l)) * 4 : (size_t(l) * size_t(w) + size_t(i)) * 4;
        };
        for (int i = 0; i < n; ++i) {
            const uint8_t* p = &img.rgba[index(i)];
            const float a = p[3] / 255.0f;
            line[size_t(i) * 4 + 0] = p[0] * a, line[size_t(i) * 4 + 1] = p[1] * a;
            line[size_t(i) * 4 + 2] = p[2] * a, line[size_t(i) * 4 + 3] = p[3];
        }
        for (int i = 0; i < n; ++i) {
            float acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < 9; ++k) {
                // Taps past an end repeat the edge pixel: at i = 0 the first five taps all read
                // pixel 0, which then carries 0.57/0.98 of the weight.
                const size_t j = size_t(std::clamp(i + k - 4, 0, n - 1)) * 4;
                for (int c = 0; c < 4; ++c) acc[c] += line[j + size_t(c)] * kTaps[size_t(k)];
            }
            uint8_t* p = &img.rgba[index(i)];
            const float a = acc[3] / 255.0f;
            // Dividing by the blurred alpha undoes the weighting. An opaque red pixel beside
            // transparent ones thus spreads as full red with a lower alpha, not as dark red. Where
            // the alpha sums to zero the colour becomes 0, which avoids a division by zero.
            for (int c = 0; c < 3; ++c) p[c] = uint8_t(std::clamp(std::lround(a > 0 ? acc[c] / a : 0), 0L, 255L));
            p[3] = uint8_t(std::clamp(std::lround(acc[3]), 0L, 255L));
        }
    }
}

bool chainOf(const std::vector<std::string>& names, FilterChain& out) {
    out.clear();
    for (const std::string& name : names) {
        auto kind = filterByName(name);
        if (!kind) {
            logErrorf("FilteredSprite: no filter is named \"{}\"; the sprite is drawn unfiltered", name);
            // Drops the kinds already added, so a chain is never applied in part.
            out.clear();
            return false;
        }
        out.push_back(*kind);
    }
    return true;
}
}  // namespace

std::optional<FilterKind> filterByName(std::string_view name) {
    for (const auto& f : kFilters)
        if (name == f.name) return f.kind;
    return std::nullopt;
}

const char* filterName(FilterKind kind) {
    for (const auto& f : kFilters)
        if (f.kind == kind) return f.name;
    return "";
}

// The weights add up to 256, so the shift by 8 divides by their sum: white stays 255, and pure red
// gives 255 * 77 >> 8 = 76.
uint8_t grayLevel(Color c) { return uint8_t((c.r * 77 + c.g * 150 + c.b * 29) >> 8); }

void applyFilters(Image& image, const FilterChain& chain) {
    for (FilterKind k : chain) {
        switch (k) {
            case FilterKind::Gray:
                grayInPlace(image);
                break;
            case FilterKind::GaussianVBlur:
                blurInPlace(image, true);
                break;
            case FilterKind::GaussianHBlur:
                blurInPlace(image, false);
                break;
        }
    }
}

FilteredSprite::Ptr FilteredSprite::create(const std::string& image) {
    auto s = std::make_shared<FilteredSprite>();
    if (!image.empty()) s->setImage(image);
    return s;
}

FilteredSprite::Ptr FilteredSprite::createWithImageOf(const Sprite& source) {
    auto s = std::make_shared<FilteredSprite>();
    // A source without a texture gives a sprite without one.
    if (source.getTexture()) s->setTexture(source.getTexture(), source.getTextureRect());
    return s;
}

bool FilteredSprite::setFilter(const std::string& name) {
    // Handled before the look-up, where an empty name would count as unknown and be logged.
    if (name.empty()) {
        chain_.clear();
        return true;
    }
    return chainOf({name}, chain_);
}

bool FilteredSprite::setFilters(const std::vector<std::string>& names) { return chainOf(names, chain_); }

// Marks the sprites found at the time of the call; one added to the tree afterwards is not
// affected.
void setNodeGray(Node& root) {
    root.enumerate([](Node& n) {
        if (auto* s = dynamic_cast<Sprite*>(&n); s && !dynamic_cast<Scale9Sprite*>(s)) s->setGray(true);
        return true;
    });
}

}  // namespace plat
