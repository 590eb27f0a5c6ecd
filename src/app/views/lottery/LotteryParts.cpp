/*
 * Makes the wrapped, centred labels the lottery screens share, and picks a font size by measuring
 * a real label built the same way, so that the measured wrapping matches the drawn one.
 */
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

float fittingFontSize(const std::string& text, float width, float height) {
    auto measure = WindowParts::label(text, 24, plat::colors::White, plat::TextHAlignment::Center, {width, 0});
    // The sizes run downward, so the first that fits is the largest of the five that does.
    for (float size : {24.f, 22.f, 20.f, 18.f, 16.f}) {
        measure->setSystemFontSize(size);
        if (measure->getContentSize().height <= height) return size;
    }
    return 24;
}

}  // namespace varo::lottery
