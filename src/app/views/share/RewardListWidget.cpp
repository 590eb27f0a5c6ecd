/*
 * Builds a reward box from a layout and refits it whenever its content changes. The parameters are
 * kept in param_; each setter changes its part there and ends in resetWidget, which derives all
 * heights and positions anew. refreshRewardList also rebuilds the labels and sets the panel's
 * height, which resetWidget then reads. The heights the layout came with are stored once in init
 * and serve as the fixed base for every later fit.
 */
#include "app/views/share/RewardListWidget.h"

#include "app/constant/macros.h"
#include "app/util/I18n.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<RewardListWidget> RewardListWidget::create(Param param) {
    return plat::makeNode<RewardListWidget>(std::move(param));
}

void RewardListWidget::init(Param param) {
    param_ = std::move(param);
    setName("RewardListWidget");
    auto layout = factory::loadLayer(kLayout);
    // Without the layout there is no panel, and the later refreshes return early on that.
    if (!layout) {
        plat::logError("RewardListWidget: no layout " + std::string(kLayout));
        return;
    }
    functionCommon::getAllChildFromWidget(layout->root.get(), widgets_);
    layoutHeight_ = layout->root->getContentSize().height;
    setContentSize(layout->root->getContentSize());
    // Must be read before refreshRewardList resizes the panel; resetWidget subtracts it to find
    // the height of everything around the panel.
    if (auto* p = panel()) layoutPanelHeight_ = p->getContentSize().height;
    root_ = layout->root.get();
    addChild(layout->root);
    if (auto* b = claimButton()) {
        functionCommon::registerButtonEvent(b, plat::weakly(this, [](RewardListWidget& self, UIButton& button) {
                                                if (!self.param_.listener) return;
                                                // Runs a copy, because the listener may call
                                                // setGetRewardListener on this widget and so replace
                                                // the stored function while it is running.
                                                auto listener = self.param_.listener;
                                                listener(static_cast<UIPushButton&>(button), self);
                                            }));
    }
    if (param_.title) widgets_.require<plat::ui::Text>("lab_title").setString(*param_.title);
    refreshRewardList(param_.list);
}

plat::Node* RewardListWidget::textLabel(size_t index) const {
    return index < labels_.size() ? labels_[index] : nullptr;
}

void RewardListWidget::setTitle(const std::optional<std::string>& text) {
    // A missing text is refused and the old title stays, so a title cannot be taken away through
    // this method.
    if (!text) {
        plat::logError("Error RewardListWidget:setTitle: text is nil.");
        return;
    }
    param_.title = text;
    widgets_.require<plat::ui::Text>("lab_title").setString(*text);
    resetWidget();
}

void RewardListWidget::setGetRewardListener(Listener listener) {
    param_.listener = std::move(listener);
    // Refits because an empty listener hides the button and removes its strip, and a set one
    // brings both back.
    resetWidget();
}

void RewardListWidget::refreshRewardList(std::vector<std::string> list) {
    param_.list = std::move(list);
    auto* p = panel();
    if (!p) return;
    for (auto* l : labels_) l->removeFromParent(true);
    labels_.assign(param_.list.size(), nullptr);
    const float width = p->getContentSize().width;
    // Laid from the last text upwards, so the first ends at the top.
    float y = param_.list.empty() ? 0 : kGap;
    // The test runs before the decrement, so the body sees size - 1 down to 0 and an empty list is
    // skipped without wrapping the unsigned index.
    for (size_t i = param_.list.size(); i-- > 0;) {
        factory::LabelParams look;
        look.text = param_.list[i];
        look.size = 22;
        // When no index is set the comparison is false for every text, so all are white.
        look.color = param_.diamondPageIndex == i ? macros::COLOR_GREEN : macros::COLOR_WHITE;
        look.dimensions = {width - 20, 0};
        auto label = factory::newLabel(look);
        label->setName("lab_reward_" + std::to_string(i + 1));
        label->setAnchorPoint({0, 0});
        label->setPosition(10, y);
        // Two texts, the first 26 high and the second 52: the second sits at 10, the first at 72,
        // and the panel ends up 108 high. An empty list gives a panel of height 0.
        y += label->getContentSize().height + kGap;
        labels_[i] = label.get();
        p->addChild(label);
    }
    p->setContentSize({width, y});
    resetWidget();
}

void RewardListWidget::refreshButton() {
    auto* b = claimButton();
    if (!b) return;
    b->setVisible(bool(param_.listener));
    // Status 0 and 1 share one label; only 1 can be pressed.
    b->setButtonLabelString(i18nText(param_.status == 2 ? "tip_repeat_get" : "get_reward"));
    b->setButtonEnabled(param_.status == 1);
}

void RewardListWidget::resetWidget() {
    auto* p = panel();
    auto* title = widgets_.get("lab_title");
    auto* bk = widgets_.get("img_bk");
    if (!p) return;
    const bool hasTitle = param_.title.has_value();
    const bool hasButton = bool(param_.listener);
    if (title) title->setVisible(hasTitle);
    refreshButton();
    // What the layout gives to the parts shown; the panel sits above the
    // button's strip, the title above the panel.
    const float buttonStrip = hasButton ? height_btn_get_reward : 0;
    const float titleStrip = hasTitle ? height_title : 0;
    const float panelHeight = p->getContentSize().height;
    // Say the layout is 205 high with a panel of 100, and the texts now need 108. With title and
    // button the box is 205 - 100 + 108 = 213; with neither it is 213 - 30 - 75 = 108.
    const float height = layoutHeight_ - layoutPanelHeight_ + panelHeight - (hasTitle ? 0 : height_title) -
                         (hasButton ? 0 : height_btn_get_reward);
    p->setPosition(p->getPosition().x, buttonStrip);
    if (title) title->setPosition(title->getPosition().x, buttonStrip + panelHeight + titleStrip / 2);
    if (auto* b = claimButton()) b->setPosition(b->getPosition().x, height_btn_get_reward / 2);
    if (bk) bk->setContentSize({bk->getContentSize().width, height});
    if (root_) root_->setContentSize({root_->getContentSize().width, height});
    // The widget's own size must follow too, as a row that holds the widget is measured by it.
    setContentSize({getContentSize().width, height});
}

}  // namespace varo
