/*
 * Adds a tip line to the countdown bar and leaves the texts, their turns and their fades to one
 * `TipRotation`, `tips_`. The label is looked up in the layout at each use rather than kept.
 * Binding the layout shows the first text, `runTipAction` starts the rotation, and `cleanupBar`
 * stops it.
 */
#include "app/views/queue/TimeLoadingBarWithTip.h"

#include "app/widgets/CommonLook.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<TimeLoadingBarWithTip> TimeLoadingBarWithTip::create(const TimeBarParam& param, std::string tip,
                                                                     std::optional<std::vector<std::string>> tips) {
    return plat::makeNode<TimeLoadingBarWithTip>(param, std::move(tip), std::move(tips));
}

void TimeLoadingBarWithTip::init(const TimeBarParam& param, std::string tip,
                                 std::optional<std::vector<std::string>> tips) {
    // The texts are stored before the base sets the bar up, so they are in place when `bindWidget`
    // shows the tip.
    tips_.set(std::move(tip), std::move(tips));
    TimeLoadingBarBase::init(param);
}

plat::ui::Text* TimeLoadingBarWithTip::tipLabel() const { return widgets_.get<plat::ui::Text>("lab_tip"); }

void TimeLoadingBarWithTip::bindWidget() {
    TimeLoadingBarBase::bindWidget();
    // The bar's time runs from the end its tip starts from: the right in
    // Arabic, where the row's layout is mirrored.
    if (progressbar_) look::fillInReadingDirection(*progressbar_);
    if (auto* tip = tipLabel()) tips_.show(*tip);
}

void TimeLoadingBarWithTip::setLBSize(const std::optional<plat::Size>& size) {
    TimeLoadingBarBase::setLBSize(size);
    // Without a size there is nothing to fit the labels to, so only the base's handling applies.
    if (!size) return;
    TipRotation::fitBar(*size, panel_, tipLabel(), label_);
    if (fillsFromRight()) TipRotation::turnForReading(*size, tipLabel(), label_);
}

void TimeLoadingBarWithTip::setTipText(const std::optional<std::string>& text) {
    if (auto* tip = tipLabel(); tip && text) tip->setString(*text);
}

void TimeLoadingBarWithTip::runTipAction() {
    if (auto* tip = tipLabel()) tips_.run(*this, *tip);
}

void TimeLoadingBarWithTip::changeTip() {
    if (auto* tip = tipLabel()) tips_.next(*tip);
}

void TimeLoadingBarWithTip::cleanupBar() { tips_.stop(*this, tipLabel()); }

}  // namespace varo
