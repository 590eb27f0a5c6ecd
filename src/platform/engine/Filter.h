#pragma once
// Image filters by name: "GRAY" (luminance), "GAUSSIAN_VBLUR" and
// "GAUSSIAN_HBLUR" (a nine-tap Gaussian along one axis; the two chained blur
// both ways). A filtered sprite draws its image through one filter or a
// chain of them; the renderer computes them on the CPU. setNodeGray draws a
// whole tree grey: every sprite in it except nine-slice images, whose slices
// keep their colour.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Image.h"
#include "platform/engine/Sprite.h"

namespace plat {

enum class FilterKind : uint8_t { Gray, GaussianVBlur, GaussianHBlur };
using FilterChain = std::vector<FilterKind>;

std::optional<FilterKind> filterByName(std::string_view name);
const char* filterName(FilterKind kind);

// Luminance of a colour, as the grey filter computes it.
uint8_t grayLevel(Color c);
// Runs the chain over the image, in order, in place.
void applyFilters(Image& image, const FilterChain& chain);

class FilteredSprite : public Sprite {
public:
    using Ptr = std::shared_ptr<FilteredSprite>;
    static Ptr create(const std::string& image = {});
    // The same texture and frame as `source`, unfiltered.
    static Ptr createWithImageOf(const Sprite& source);

    // One filter by name; an empty name clears the filter. An unknown name
    // is logged and clears it too; false then.
    bool setFilter(const std::string& name);
    // A chain, applied in order; false (and no filter) when a name is unknown.
    bool setFilters(const std::vector<std::string>& names);
    void clearFilter() { chain_.clear(); }
    const FilterChain& getFilters() const { return chain_; }
    void draw(NodeVisitor& visitor, const AffineTransform& toWorld, uint8_t opacity) const override;

private:
    FilterChain chain_;
};

// Every sprite of the subtree, the root included, draws grey from now on;
// nine-slice sprites stay in colour.
void setNodeGray(Node& root);

}  // namespace plat
