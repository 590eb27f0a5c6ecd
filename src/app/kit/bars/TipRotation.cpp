/*
 * Runs a tip line with two independent loops: the fades live on the label and its children, the
 * change of text on the owner node. show sets the look and the first text, run starts both loops
 * and stop ends them. The two static helpers only place labels and touch no rotation state.
 */
#include "app/kit/bars/TipRotation.h"

#include "app/controllers/NodeActions.h"
#include "app/controllers/WidgetPlacing.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
// Marks the turn action, so run and stop can remove it without ending the owner's other actions.
constexpr int kTipActionTag = 0x7469;
}

// The first text is set whole here; the cut to kTipWidth comes with next.
void TipRotation::show(plat::ui::Text& label) const {
    label.enableOutline({0, 0, 0, 255}, 2);
    label.enableShadow();
    if (tips_)
        label.setString(tips_->empty() ? std::string() : tips_->front());
    else
        label.setString(tip_);
}

void TipRotation::run(plat::Node& owner, plat::ui::Text& label) {
    // The old loops go first, so a second run does not stack fades or turn the texts twice as
    // fast.
    functionCommon::stopObjActions(label);
    owner.stopActionByTag(kTipActionTag);
    index_ = 1;
    // One round lasts 2 + 2 = 4 s, the same as kTipPeriod, so the text changes while the line is
    // faded out. Each node gets an action of its own.
    auto fades = [] {
        return plat::RepeatForever::create(
            plat::Sequence::create({plat::FadeIn::create(kFade), plat::FadeOut::create(kFade)}));
    };
    label.runAction(fades());
    for (const auto& child : label.getChildren()) child->runAction(fades());
    // The turns are the owner's: they end with it, and so never outlive this.
    auto turn = plat::RepeatForever::create(
        plat::Sequence::create({plat::CallFunc::create(plat::weakly(&label, [this](plat::ui::Text& l) { next(l); })),
                                plat::DelayTime::create(kTipPeriod)}));
    turn->setTag(kTipActionTag);
    owner.runAction(turn);
}

void TipRotation::next(plat::ui::Text& label) {
    if (!tips_ || tips_->empty()) return;
    // With three texts the index goes 1, 2, 3 and then rests at 4 until this line brings it back
    // to 1. It also covers a list that became shorter through set.
    if (index_ < 1 || size_t(index_) > tips_->size()) index_ = 1;
    const std::string& text = (*tips_)[size_t(index_ - 1)];
    label.setString(functionCommon::convertOmissionText(kTipWidth, text, kTipFontSize).text);
    ++index_;
}

void TipRotation::stop(plat::Node& owner, plat::ui::Text* label) {
    if (label) functionCommon::stopObjActions(*label);
    owner.stopActionByTag(kTipActionTag);
}

void TipRotation::turnForReading(const plat::Size& size, plat::ui::Text* tip, plat::ui::Text* value) {
    if (tip) {
        tip->setAnchorPoint({1, 0.5f});
        tip->setPosition(size.width - kTipInset, tip->getPositionY());
    }
    if (value) {
        value->setAnchorPoint({0, 0.5f});
        value->setPosition(kValueInset, size.height / 2);
    }
}

void TipRotation::fitBar(const plat::Size& size, const plat::Node* panel, plat::ui::Text* tip, plat::ui::Text* value) {
    // A bar 30 high on a panel 40 high scales the line to 0.75. The height check keeps a panel
    // without a size from dividing by zero.
    if (tip && panel && panel->getContentSize().height > 0) tip->setScale(size.height / panel->getContentSize().height);
    if (value) {
        value->setAnchorPoint({1, 0.5f});
        value->setPosition(size.width - kValueInset, size.height / 2);
    }
}

}  // namespace varo
