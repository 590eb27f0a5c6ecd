/*
 * Builds the bar from its layout and ties three named buttons to three callback slots by one
 * shared index. A tap on button i ends in call(i), the path the public click methods take too, and
 * a slot without a callback ignores it.
 */
#include "app/kit/buttons/BottomButtonThree.h"

#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetLookup.h"
#include "app/widgets/uiloader.h"
#include "platform/core/WeakCallback.h"

namespace varo {

namespace {
const char* const kButtons[3] = {"btn_one", "btn_two", "btn_three"};
}

std::shared_ptr<BottomButtonThree> BottomButtonThree::create() { return plat::makeNode<BottomButtonThree>(); }

void BottomButtonThree::init() {
    auto root = functionCommon::createNodeUseCSB(kLayout);
    if (!root) return;
    functionCommon::getAllChildFromWidget(root.get(), widgets_);
    setContentSize(root->getContentSize());
    root->setTouchEnabled(true);
    root->setSwallowTouches(true);
    addChild(root);
    for (int i = 0; i < 3; ++i) {
        // The index is held by value, since the loop variable is gone when a tap comes: for i = 2,
        // btn_three runs callBacks_[2].
        functionCommon::registerWidgetTouchEventListener(
            button(i), plat::weakly(this, [i](BottomButtonThree& self, plat::ui::Widget&) { self.call(size_t(i)); }));
    }
}

plat::ui::Button* BottomButtonThree::button(int index) const {
    return index >= 0 && index < 3 ? widgets_.get<plat::ui::Button>(kButtons[index]) : nullptr;
}

void BottomButtonThree::setBtnCallBack(Callback first, Callback second, Callback third) {
    Callback given[3] = {std::move(first), std::move(second), std::move(third)};
    // Slots change one by one: given (f, {}, g), slots 0 and 2 are replaced and slot 1 keeps its
    // callback.
    for (size_t i = 0; i < 3; ++i)
        if (given[i]) callBacks_[i] = std::move(given[i]);
}

void BottomButtonThree::setBtnLabelString(const std::optional<std::string>& first,
                                          const std::optional<std::string>& second,
                                          const std::optional<std::string>& third) {
    const std::optional<std::string>* given[3] = {&first, &second, &third};
    for (int i = 0; i < 3; ++i)
        if (auto* b = button(i); b && *given[i]) b->setTitleText(**given[i]);
}

void BottomButtonThree::call(size_t index) {
    if (index >= callBacks_.size() || !callBacks_[index]) return;
    // Run from a copy, because the callback may refill its own slot while it runs.
    auto callback = callBacks_[index];
    callback();
}

}  // namespace varo
