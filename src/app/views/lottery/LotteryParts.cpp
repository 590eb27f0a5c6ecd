#include "app/views/lottery/LotteryParts.h"

#include "app/kit/window/WindowParts.h"
#include "app/widgets/WidgetStore.h"

namespace varo::lottery {

plat::Label* putLabel(plat::Node& parent, WidgetStore* store, const std::string& name, const std::string& text,
                      float size, plat::Color color, plat::Vec2 at, float width) {
    auto label = WindowParts::label(text, size, color, plat::TextHAlignment::Center, {width, 0});
    label->setName(name);
    label->setPosition(at);
    parent.addChild(label, 3);
    if (store) store->put(name, *label);
    return label.get();
}

}  // namespace varo::lottery
