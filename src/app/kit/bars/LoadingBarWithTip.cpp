/*
 * Adds a line of tips to the base bar. The texts live in tips_, which is handed the label whenever
 * a tip is to be shown, rotated or stopped. Text and size take the base's usual path.
 */
#include "app/kit/bars/LoadingBarWithTip.h"

#include "app/widgets/CommonLook.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<LoadingBarWithTip> LoadingBarWithTip::create(const std::optional<LoadingBarTipParam>& param) {
    std::optional<LoadingBarParam> base;
    if (param) base = LoadingBarParam{param->text, param->size};
    // The tips are stored before init runs, because bindWidget already shows one.
    return plat::makeNode<LoadingBarWithTip>(plat::beforeInit([&](LoadingBarWithTip& n) { n.configureTip(param); }),
                                             base);
}

void LoadingBarWithTip::configureTip(const std::optional<LoadingBarTipParam>& param) {
    if (param) tips_.set(param->tip, param->tips);
}

plat::ui::Text* LoadingBarWithTip::tipLabel() const { return widgets_.get<plat::ui::Text>("lab_tip"); }

void LoadingBarWithTip::bindWidget() {
    LoadingBarBase::bindWidget();
    if (progressbar_) look::fillInReadingDirection(*progressbar_);
    if (auto* tip = tipLabel()) tips_.show(*tip);
}

void LoadingBarWithTip::setLBSize(const std::optional<plat::Size>& size) {
    if (!size) {
        if (panel_) setContentSize(panel_->getContentSize());
        // Without a size the countdown label has not been moved, so only the tip is passed for
        // turning.
        if (fillsFromRight()) TipRotation::turnForReading(getContentSize(), tipLabel(), nullptr);
        return;
    }
    // The base must run first: it puts the countdown label onto the bar and centres it, and the
    // tip fitting then works on that label.
    LoadingBarBase::setLBSize(size);
    TipRotation::fitBar(*size, panel_, tipLabel(), label_);
    if (fillsFromRight()) TipRotation::turnForReading(*size, tipLabel(), label_);
}

void LoadingBarWithTip::setTipText(const std::optional<std::string>& text) {
    if (auto* tip = tipLabel(); tip && text) tip->setString(*text);
}

void LoadingBarWithTip::runTipAction() {
    if (auto* tip = tipLabel()) tips_.run(*this, *tip);
}

void LoadingBarWithTip::changeTip() {
    if (auto* tip = tipLabel()) tips_.next(*tip);
}

void LoadingBarWithTip::cleanupBar() {
    // tips_ is stopped before the bar's remaining actions are; the label passed may be null.
    tips_.stop(*this, tipLabel());
    stopAllActions();
}

}  // namespace varo
