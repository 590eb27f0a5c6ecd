/*
 * Runs tab bars whose buttons are found by tab number, under the names "btn_" plus the number.
 * numbers_ decides which tabs a bar has, and every other method goes through it. A tap reaches
 * tabButtonCallBack, which restyles all the buttons and then tells the listener.
 */
#include "app/kit/tabs/TabBarFourBtnLayer.h"

#include <algorithm>
#include <string>

#include "app/constant/macros.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/WeakCallback.h"

namespace varo {

void TabBarShopLayer::init(const char* layout, std::vector<int> numbers) {
    numbers_ = std::move(numbers);
    // Has to precede buttons(), which looks the buttons up among the loaded nodes.
    loadBar(layout);
    for (auto* b : buttons()) {
        functionCommon::registerWidgetTouchEventListener(
            b, plat::weakly(this, [](TabBarShopLayer& self, plat::ui::Widget& w) { self.tabButtonCallBack(w); }));
    }
}

// A number the bar does not have has no tab, and is no miss of the layout.
plat::ui::Button* TabBarShopLayer::tab(int number) const {
    if (std::find(numbers_.begin(), numbers_.end(), number) == numbers_.end()) return nullptr;
    return button("btn_" + std::to_string(number));
}

// Keeps the order of numbers_, with a null entry for a button that is not found.
std::vector<plat::ui::Button*> TabBarShopLayer::buttons() const {
    std::vector<plat::ui::Button*> out;
    for (int n : numbers_) out.push_back(tab(n));
    return out;
}

// Titles go by tab number, not by position: a bar with tabs 1, 2, 3 and 5 skips the fourth title
// and gives the fifth to tab 5. The listener is replaced even by an empty one.
void TabBarShopLayer::setTitle(const Titles& titles) {
    for (int n : numbers_)
        if (auto* b = tab(n); b && n >= 1 && n <= 5) b->setTitleText(titleOf(titles.title[size_t(n - 1)]));
    listener_ = titles.listener;
}

// With init true the tab is only shown as chosen and the listener hears nothing. Otherwise it is
// told last, when the bar already shows the new choice.
void TabBarShopLayer::tabButtonCallBack(plat::ui::Widget& button, bool init) {
    const auto all = buttons();
    markSelected(all, dynamic_cast<plat::ui::Button*>(&button), macros::COLOR_DEEP_KHAKI, macros::COLOR_APTICOT);
    for (auto* b : all)
        if (b) b->setLocalZOrder(b == &button ? kChosenZ : 0);
    if (!init) notifyListener(button);
}

std::shared_ptr<TabBarFourBtnLayer> TabBarFourBtnLayer::create() {
    return plat::makeNode<TabBarFourBtnLayer>(kLayout, std::vector<int>{1, 2, 3, 5});
}

std::shared_ptr<TabBarFiveBtnLayer> TabBarFiveBtnLayer::create() {
    std::shared_ptr<TabBarFiveBtnLayer> bar =
        plat::makeNode<TabBarFiveBtnLayer>(kLayout, std::vector<int>{1, 2, 3, 4, 5});
    if (functionCommon::isRussiaLanguageVersion()) {
        const float sizes[5] = {20, 20, 18, 20, 18};
        for (int n = 1; n <= 5; ++n)
            if (auto* b = bar->tab(n)) b->setTitleFontSize(sizes[n - 1]);
    } else if (auto* third = bar->tab(3)) {
        third->setTitleFontSize(third->getTitleFontSize() - 2);
    }
    return bar;
}

// 1 to 4 choose tabs 2 to 5, and any other number chooses tab 1: 2 gives tab 3, while 0 and 5 both
// give tab 1.
void TabBarFiveBtnLayer::switchTab(int n) {
    auto* b = tab(n >= 1 && n <= 4 ? n + 1 : 1);
    if (b) tabButtonCallBack(*b);
}

}  // namespace varo
