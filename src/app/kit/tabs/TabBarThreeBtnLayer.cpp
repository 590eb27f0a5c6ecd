/*
 * Runs a bar of three tabs. A tap and a switchTab call both end in tabButtonCallBack, which
 * recolours the three buttons together through updateBtnView and then tells the common listener.
 * Creation goes to updateBtnView directly, so the first tab looks chosen without a listener being
 * called. Badges and the blinking overlay hang on a tab by its index and do not depend on which
 * one is chosen.
 */
#include "app/kit/tabs/TabBarThreeBtnLayer.h"

#include "app/constant/macros.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"

namespace varo {

namespace {
const char* const kButtons[3] = {"btn_1", "btn_2", "btn_3"};
}

std::shared_ptr<TabBarThreeBtnLayer> TabBarThreeBtnLayer::create() { return plat::makeNode<TabBarThreeBtnLayer>(); }

void TabBarThreeBtnLayer::init() {
    loadBar(kLayout);
    addSwallowLayer();
    setTouchEnabled(true);
    setSwallowTouches(true);
    // Read before a title is set: setTitle hands these sizes to fitTitle each time, so a short
    // title that follows a long one is fitted from the layout's size again.
    for (int i = 0; i < 3; ++i)
        if (auto* b = tab(i)) titleSizes_[size_t(i)] = b->getTitleFontSize();
    if (auto* first = tab(0)) updateBtnView(*first);
    if (auto* third = tab(2); third && third->getTitleLabel()) third->getTitleLabel()->setRotation(180);
    for (auto* b : buttons()) {
        functionCommon::registerWidgetTouchEventListener(
            b, plat::weakly(this, [](TabBarThreeBtnLayer& self, plat::ui::Widget& w) { self.tabButtonCallBack(w); }));
    }
}

plat::ui::Button* TabBarThreeBtnLayer::tab(int index) const {
    return index >= 0 && index < 3 ? button(kButtons[index]) : nullptr;
}

std::vector<plat::ui::Button*> TabBarThreeBtnLayer::buttons() const { return {tab(0), tab(1), tab(2)}; }

void TabBarThreeBtnLayer::setTitle(const Titles& titles) {
    for (int i = 0; i < 3; ++i)
        if (auto* b = tab(i)) {
            b->setTitleText(titleOf(titles.title[size_t(i)]));
            fitTitle(*b, titleSizes_[size_t(i)]);
        }
    listener_ = titles.listener;
}

void TabBarThreeBtnLayer::tabButtonCallBack(plat::ui::Widget& button, bool noListener) {
    updateBtnView(button);
    if (!noListener) notifyListener(button);
}

void TabBarThreeBtnLayer::updateBtnView(plat::ui::Widget& button, bool notChange) {
    if (notChange) return;
    markSelected(buttons(), dynamic_cast<plat::ui::Button*>(&button), macros::COLOR_SHALLOW_KHAKI,
                 macros::COLOR_LEMON_YELLOW);
}

void TabBarThreeBtnLayer::switchTab(int n) {
    // Other numbers fall back to the first tab and still reach the listener: 2 gives btn_3, while
    // 3 or -1 gives btn_1.
    auto* b = tab(n == 1 || n == 2 ? n : 0);
    if (b) tabButtonCallBack(*b);
}

void TabBarThreeBtnLayer::setNotice(int index, long long count) {
    auto* b = tab(index);
    if (!b) return;
    const bool turned = index == 2;
    badges_[size_t(index)].setCount(*b, count, [turned](BadgeLayer& badge, plat::Node& holder) {
        const plat::Size s = holder.getContentSize();
        badge.setAnchorPoint({1, 1});
        if (turned) {
            // Turned with its tab, the badge stands at the tab's visual top
            // right as on the other two: 5 in from the turned tab's left.
            badge.setRotation(180);
            badge.setPosition(5, s.height - 88);
        } else {
            badge.setPosition(s.width - 5, s.height + 20);
        }
    });
}

void TabBarThreeBtnLayer::addObjLayer(int n, const plat::Node::Ptr& layer) {
    auto* b = tab(n);
    // Unlike switchTab there is no fallback here, and the checks come before the removal, so a bad
    // index or an empty layer leaves the present overlay standing.
    if (!b || !layer || !b->getParent()) return;
    removeObjLayer();
    // With both anchored at their centres, the layer's left edge lands 4 left of the tab's. A tab
    // at x 300, 200 wide, and a layer 100 wide at scale 0.5 give 300 - 100 + 25 - 4 = 221, so the
    // layer starts at 196 and the tab at 200.
    const float x =
        b->getPositionX() - b->getContentSize().width / 2 + layer->getContentSize().width / 2 * layer->getScaleX() - 4;
    layer->setPosition(x, 51);
    b->getParent()->addChild(layer, kOverlayZ);
    layer->runAction(plat::RepeatForever::create(
        plat::Sequence::create({plat::FadeTo::create(kBlinkHalf, 100), plat::FadeTo::create(kBlinkHalf, 255)})));
    overlay_ = layer;
}

void TabBarThreeBtnLayer::removeObjLayer() {
    // The slot is weak and the tab's parent owns the overlay, so one that is already destroyed is
    // simply passed over.
    if (auto held = overlay_.lock()) held->removeFromParent();
    overlay_.reset();
}

}  // namespace varo
