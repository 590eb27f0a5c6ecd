#pragma once
// Blocks of wrapped text (in a list view or a layout of the visible width)
// and the label that follows another one in the reading direction.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Label.h"

namespace plat::ui {
class Layout;
class Text;
}  // namespace plat::ui

namespace varo::textblocks {

struct TextParams {
    std::string text;
    float width = 0, height = 0;
    std::optional<float> fontSize;
    std::optional<plat::Color> color;
    std::optional<plat::TextHAlignment> align;
    float heightSpace = 0, correctSpace = 0;
};
// A list view of width x height holding the wrapped text, added to parent.
void crateScrollText(const TextParams& params, plat::Node& parentLayer);
// A layout of the visible width holding the wrapped text.
std::shared_ptr<plat::ui::Layout> createTextLayer(const TextParams& params);
// A label after the given one (before it in the Arabic version), in its
// parent; the given label is anchored at its left (Arabic: right) edge.
plat::Label::Ptr addLabelToTail(plat::Label& label, const std::string& text,
                                std::optional<plat::Color> color = std::nullopt);
// The same beside a layout's text widget, whatever its anchor, in the
// widget's parent and at its font size.
plat::Label::Ptr addLabelToTail(plat::ui::Text& label, const std::string& text,
                                std::optional<plat::Color> color = std::nullopt);
// It has no effect.
void addBlankCircle(plat::Node* sprite, bool special = false);

}  // namespace varo::textblocks
