/*
 * Adds a tip line to the base loading bar, showing either one fixed tip or a list it steps
 * through. bindWidget sets the first text; runTipAction then starts the blinking and a repeating
 * action that calls changeTip. cleanupBar stops what runs on the label and on the bar.
 */
#include "app/views/LoadingBar/LoadingBarWithTip.h"

#include "app/util/NodeActions.h"
#include "app/util/WidgetPlacing.h"
#include "platform/engine/Action.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
constexpr int kTipActionTag = 0x7469;
}

std::shared_ptr<LoadingBarWithTip> LoadingBarWithTip::create(const std::optional<LoadingBarTipParam>& param) {
    std::shared_ptr<LoadingBarWithTip> bar(new LoadingBarWithTip());
    // The tip data is stored before construct, since bindWidget reads it.
    bar->configureTip(param);
    std::optional<LoadingBarParam> base;
    if (param) base = LoadingBarParam{param->text, param->size};
    bar->construct(base);
    return bar;
}

void LoadingBarWithTip::configureTip(const std::optional<LoadingBarTipParam>& param) {
    if (!param) return;
    tip_ = param->tip;
    tips_ = param->tips;
}

plat::ui::Text* LoadingBarWithTip::tipLabel() const { return widgets_.get<plat::ui::Text>("lab_tip"); }

void LoadingBarWithTip::bindWidget() {
    LoadingBarBase::bindWidget();
    auto* tip = tipLabel();
    if (!tip) return;
    tip->enableOutline({0, 0, 0, 255}, 2);
    tip->enableShadow();
    // A list takes precedence over the single tip, even when it is empty, which leaves the line
    // blank.
    if (tips_)
        tip->setString(tips_->empty() ? std::string() : tips_->front());
    else
        tip->setString(tip_);
}

void LoadingBarWithTip::setLBSize(const std::optional<plat::Size>& size) {
    if (!size) {
        // Without a size the bar takes the panel's, and the tip and label stay as they are.
        if (panel_) setContentSize(panel_->getContentSize());
        return;
    }
    LoadingBarBase::setLBSize(size);
    // The tip scales with the height: 60 on a panel of 40 gives 1.5. The height check avoids
    // dividing by zero.
    if (auto* tip = tipLabel(); tip && panel_ && panel_->getContentSize().height > 0)
        tip->setScale(size->height / panel_->getContentSize().height);
    if (label_) {
        // Anchored at its right middle, the label ends 15 units before the bar's right edge.
        label_->setAnchorPoint({1, 0.5f});
        label_->setPosition(size->width - 15, size->height / 2);
    }
}

void LoadingBarWithTip::setTipText(const std::optional<std::string>& text) {
    if (auto* tip = tipLabel(); tip && text) tip->setString(*text);
}

void LoadingBarWithTip::runTipAction() {
    auto* tip = tipLabel();
    if (!tip) return;
    functionCommon::stopObjActions(*tip);
    // Stopping the tagged action first keeps a second call from running two tip changers at once.
    stopActionByTag(kTipActionTag);
    tipIndex_ = 1;
    auto fades = [] {
        return plat::RepeatForever::create(
            plat::Sequence::create({plat::FadeIn::create(kFade), plat::FadeOut::create(kFade),
                                    plat::FadeIn::create(kFade), plat::FadeOut::create(kFade)}));
    };
    tip->runAction(fades());
    for (const auto& child : tip->getChildren()) child->runAction(fades());
    // The callback holds the bar weakly, so the endless action does not keep it alive. The call
    // comes before the delay, so the first tip appears without waiting for kTipPeriod.
    std::weak_ptr<plat::Node> weak = weak_from_this();
    auto turn =
        plat::RepeatForever::create(plat::Sequence::create({plat::CallFunc::create([weak] {
                                                                if (auto self = weak.lock())
                                                                    static_cast<LoadingBarWithTip&>(*self).changeTip();
                                                            }),
                                                            plat::DelayTime::create(kTipPeriod)}));
    turn->setTag(kTipActionTag);
    runAction(turn);
}

void LoadingBarWithTip::changeTip() {
    auto* tip = tipLabel();
    if (!tip || !tips_ || tips_->empty()) return;
    // The index counts from 1 and wraps: with 3 tips, 4 goes back to 1.
    if (tipIndex_ < 1 || size_t(tipIndex_) > tips_->size()) tipIndex_ = 1;
    const std::string& text = (*tips_)[size_t(tipIndex_ - 1)];
    tip->setString(functionCommon::convertOmissionText(kTipWidth, text, kTipFontSize).text);
    ++tipIndex_;
}

void LoadingBarWithTip::cleanupBar() {
    if (auto* tip = tipLabel()) functionCommon::stopObjActions(*tip);
    stopAllActions();
}

}  // namespace varo
