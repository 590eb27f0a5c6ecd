/*
 * Runs a bar of two tabs in which the chosen tab is the one whose button is disabled. Taps and the
 * click methods meet in choose, which first sets the look of both sides, then calls the chosen
 * side's own listener and last the common one. Clicks from code call the listeners even when that
 * tab is already chosen. Badges, visibility and scale leave the choice alone.
 */
#include "app/kit/tabs/TabBarTwoBtnLayer.h"

#include "app/constant/macros.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"

namespace varo {

std::shared_ptr<TabBarTwoBtnLayer> TabBarTwoBtnLayer::create() { return plat::makeNode<TabBarTwoBtnLayer>(); }

void TabBarTwoBtnLayer::init() {
    loadBar(kLayout);
    addSwallowLayer();
    // The left tab starts chosen; its label keeps the layout's colour.
    if (auto* left = leftButton()) left->setEnabled(false);
    // The starting state is set by hand rather than through choose, so no listener is involved.
    if (auto* right = rightButton()) right->setEnabled(true);
    if (auto* label = rightLabel()) label->setTextColor(macros::COLOR_WHITE);
    for (bool left : {true, false}) {
        functionCommon::registerWidgetTouchEventListener(
            left ? leftButton() : rightButton(),
            plat::weakly(this, [left](TabBarTwoBtnLayer& self, plat::ui::Widget&) { self.choose(left); }));
    }
}

void TabBarTwoBtnLayer::setTitle(const Titles& titles) {
    if (auto* l = leftLabel()) l->setString(titleOf(titles.title[0]));
    if (auto* r = rightLabel()) r->setString(titleOf(titles.title[1]));
    listener_ = titles.listener;
}

void TabBarTwoBtnLayer::setLeftBtnListener(Listener listener) {
    // A listener once set can therefore be replaced but not taken away by passing an empty one.
    if (listener) leftListener_ = std::move(listener);
}

void TabBarTwoBtnLayer::setRightBtnListener(Listener listener) {
    if (listener) rightListener_ = std::move(listener);
}

void TabBarTwoBtnLayer::choose(bool left) {
    auto* chosen = left ? leftButton() : rightButton();
    auto* other = left ? rightButton() : leftButton();
    auto* chosenLabel = left ? leftLabel() : rightLabel();
    auto* otherLabel = left ? rightLabel() : leftLabel();
    // Both sides are finished before a listener runs, so a listener that chooses the other tab
    // keeps the look it has set.
    if (other) other->setEnabled(true);
    if (otherLabel) otherLabel->setTextColor(macros::COLOR_WHITE);
    if (chosen) chosen->setEnabled(false);
    if (chosenLabel) chosenLabel->setTextColor(macros::COLOR_SKY_BLUE);
    // Listeners are given the button, so without one they are not called, though the labels have
    // changed colour.
    if (!chosen) return;
    auto keep = shared_from_this();  // a listener may remove the bar
    // Called through a copy, so a listener may set a new one for its own side while it runs.
    if (auto own = left ? leftListener_ : rightListener_) own(*chosen);
    notifyListener(*chosen);
}

void TabBarTwoBtnLayer::clickLeftBtn() { choose(true); }
void TabBarTwoBtnLayer::clickRightBtn() { choose(false); }

void TabBarTwoBtnLayer::clickBtnByIndex(std::optional<int> n) {
    // No value and 1 choose the left tab, 2 the right one; 0 or 3 ends in the warning below.
    const int index = n.value_or(1);
    if (index == 1 || index == 2) {
        choose(index == 1);
        return;
    }
    plat::logWarnf("TabBarTwoBtnLayer: invalid index {}", index);
}

void TabBarTwoBtnLayer::setNotice(bool left, long long count) {
    auto* b = left ? leftButton() : rightButton();
    if (!b) return;
    // The anchor makes this the place of the badge's top right corner: 80 from the tab's left at
    // half its height, so (80, 30) on a tab 60 high.
    badges_[left ? 0 : 1].setCount(*b, count, [](BadgeLayer& badge, plat::Node& holder) {
        badge.setAnchorPoint({1, 1});
        badge.setPosition(80, holder.getContentSize().height / 2);
    });
}

void TabBarTwoBtnLayer::setNoticeLeft(long long count) { setNotice(true, count); }
void TabBarTwoBtnLayer::setNoticeRight(long long count) { setNotice(false, count); }

void TabBarTwoBtnLayer::setRightBtnVisible(bool visible) {
    // Only the visibility changes; hiding the right tab while it is chosen does not choose the
    // left one.
    if (auto* b = rightButton()) b->setVisible(visible);
    if (auto* l = rightLabel()) l->setVisible(visible);
}

void TabBarTwoBtnLayer::hideTopLineImg() {
    if (auto* line = widget("img_top_line")) line->setVisible(false);
}

void TabBarTwoBtnLayer::hideBottomLineImg() {
    if (auto* line = widget("img_bottom_line")) line->setVisible(false);
}

void TabBarTwoBtnLayer::setBarrackViewSclae() {
    // The two factors cancel, 0.8 * 1.25 = 1, so a line lying inside panel_tab keeps its full size
    // while the rest of the panel shrinks.
    if (auto* panel = widget("panel_tab")) panel->setScale(0.8f);
    for (const char* name : {"img_top_line", "img_bottom_line"})
        if (auto* line = widget(name)) line->setScale(1.25f);
}

}  // namespace varo
