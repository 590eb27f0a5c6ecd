/*
 * Collects parts in order and places them only at the end, since the y of each part depends on a
 * total height that is known once everything is added. Call finish() once, after the last add.
 */
#include "app/views/activity/ActivityLayers/LayerColumn.h"

#include "app/kit/window/WindowParts.h"

namespace varo::activity {

void LayerColumn::add(std::shared_ptr<plat::Node> node, float height, const std::string& name) {
    auto band = plat::ui::Layout::create();
    band->setContentSize({width_, height});
    if (!name.empty()) band->setName(name);
    // A null node is allowed: addBlank relies on it to reserve an empty band.
    if (node) {
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(width_ / 2, height / 2);
        band->addChild(node);
    }
    parts_.push_back({band, height});
    total_ += height;
}

plat::Label* LayerColumn::addText(const std::string& text, float size, plat::TextHAlignment align) {
    auto label = WindowParts::label(text, size, plat::Color{255, 255, 255}, align, {580, 0});
    auto* raw = label.get();
    add(label, label->getContentSize().height + 20);
    return raw;
}

void LayerColumn::addBlank(float height) { add(nullptr, height); }

void LayerColumn::finish(plat::Node& layer) {
    layer.setContentSize({width_, total_});
    // Heights of 50 and 74 give a total of 124, so the first band sits at y 74 and the second at
    // 0.
    float top = total_;
    for (auto& part : parts_) {
        top -= part.height;
        part.node->setPosition(0, top);
        layer.addChild(part.node);
    }
}

}  // namespace varo::activity
