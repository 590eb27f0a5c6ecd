#pragma once
// Parts stacked from the top of a layer as wide as the screen: each part is
// added with its height, and finish() sizes the layer to their sum and puts
// every part in place.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Label.h"
#include "platform/ui/Layout.h"

namespace varo::activity {

class LayerColumn {
public:
    explicit LayerColumn(float width) : width_(width) {}
    // A node centred horizontally in a band of the height.
    void add(std::shared_ptr<plat::Node> node, float height, const std::string& name = {});
    // A wrapped text, 580 wide, centred, with 20 of extra height.
    plat::Label* addText(const std::string& text, float size = 20,
                         plat::TextHAlignment align = plat::TextHAlignment::Center);
    void addBlank(float height);
    // Sizes the layer and places the parts.
    void finish(plat::Node& layer);
    float width() const { return width_; }
    float height() const { return total_; }

private:
    struct Part {
        std::shared_ptr<plat::Node> node;
        float height;
    };
    float width_;
    float total_ = 0;
    std::vector<Part> parts_;
};

}  // namespace varo::activity
