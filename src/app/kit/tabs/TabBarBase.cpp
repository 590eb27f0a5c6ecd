#include "app/kit/tabs/TabBarBase.h"

#include "app/controllers/WidgetPlacing.h"
#include "app/widgets/WidgetLookup.h"
#include "app/widgets/uiloader.h"

namespace varo {

void TabBarBase::loadBar(const std::string& file) {
    auto root = functionCommon::createNodeUseCSB(file);
    if (!root) return;
    setContentSize(root->getContentSize());
    addChild(root);
    functionCommon::getAllChildFromWidget(root.get(), widgets_);
    // Arabic reads from the right, so the first tab stands rightmost: the
    // strip's buttons are turned over once here, for every bar. Only places
    // move; each tab keeps its tag, listener and selection.
    if (auto* strip = widget("panel_tab")) functionCommon::mirrorRowForArabic(*strip);
}

void TabBarBase::addSwallowLayer() {
    auto layer = plat::ui::Layout::create();
    layer->setContentSize(getContentSize());
    layer->setTouchEnabled(true);
    layer->setSwallowTouches(true);
    addChild(layer, -1);
}

std::string TabBarBase::titleOf(const std::optional<std::string>& title) { return title ? *title : NOT_SET_TITLE; }

void TabBarBase::fitTitle(plat::ui::Button& button, float fullSize) {
    if (fullSize <= 0 || !button.getTitleLabel()) return;
    button.setTitleFontSize(fullSize);
    const float room = button.getContentSize().width - 16;
    for (float size = fullSize; size > kLeastTitleSize && button.getTitleLabel()->getContentSize().width > room;)
        button.setTitleFontSize(--size);
}

void TabBarBase::notifyListener(plat::ui::Widget& button) const {
    if (!listener_) return;
    auto listener = listener_;  // the listener may replace itself
    listener(button);
}

void TabBarBase::markSelected(const std::vector<plat::ui::Button*>& buttons, plat::ui::Button* chosen,
                              plat::Color unselected, plat::Color selected) {
    for (auto* b : buttons) {
        if (!b) continue;
        b->setEnabled(true);
        b->setTitleColor(unselected);
    }
    if (!chosen) return;
    chosen->setEnabled(false);
    chosen->setTitleColor(selected);
}

}  // namespace varo
