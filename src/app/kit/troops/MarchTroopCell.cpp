/*
 * Funnels every change of a row's count through apply, which limits the wanted number, records it
 * and writes it back to the slider and the entry. The slider, the entry and the maximum button
 * each work out a wanted number, call apply and then report the count that came out, which may be
 * smaller than the one asked for. Two limits hold: the units at hand and, while the march ledger
 * in BarracksMgr is open, the room left there. With the ledger closed, the units at hand are the
 * one limit and nothing is recorded.
 */
#include "app/kit/troops/MarchTroopCell.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/troops/TroopRowParts.h"
#include "app/logic/MarchRules.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<MarchTroopCell> MarchTroopCell::create(Param param) {
    return plat::makeNode<MarchTroopCell>(std::move(param));
}

// Loads the layout into a throwaway store just to measure it, so each call costs a load; the
// height is 0 when the layout cannot be read.
float MarchTroopCell::layoutHeight() {
    WidgetStore scratch{"MarchTroopCell"};
    auto loaded = factory::loadLayer(kLayout, &scratch);
    return loaded ? loaded->root->getContentSize().height : 0;
}

void MarchTroopCell::init(Param param) {
    param_ = std::move(param);
    // A negative total would give std::clamp in apply an upper bound below its lower one, which is
    // undefined behaviour.
    param_.totalCount = std::max<int64_t>(0, param_.totalCount);
    population_ = TroopLT::GetPopulation(param_.troopID);
    // Without the layout the row stays empty: slider_ and entry_ remain null, count_ stays 0 and
    // the ledger is not touched.
    if (!troopRow::loadRow(*this, "MarchTroopCell", kLayout, widgets_)) return;
    widgets_.require<plat::ui::ImageView>("img_troop").loadTexture(troopRow::iconOf(param_.troopID));
    slider_ = widgets_.get<plat::ui::Slider>("slider_count");
    if (slider_) troopRow::showSliderStandIns(*slider_);
    // At the full count the ball stood half under the count's box.
    if (auto* box = widgets_.get("edit_count"); slider_ && box) troopRow::keepSliderBallBefore(*slider_, *box, 6);
    // Read from the right in Arabic, as every slider: the picture at the
    // right, the count growing from it; the level then goes before the name.
    functionCommon::setAraVersionbPosition(widgets_, {"img_troop", "slider_count", "edit_count", "btn_max"},
                                           {"lab_name", "lab_population"});
    if (slider_) look::fillInReadingDirection(*slider_);
    // The text is set before the level label is added, because the label is placed from the name's
    // measured width.
    if (auto* name = widgets_.get<plat::ui::Text>("lab_name")) {
        name->setString(DescriptionLT::GetName(param_.troopID));
        troopRow::addLevelLabel(*name, param_.troopID, name->getFontSize());
    }
    widgets_.require<plat::ui::Text>("lab_population")
        .setString(i18nText("str_occupy_population", {{"value", functionCommon::convertkDecimalStyle(population_)}}));
    if (slider_)
        slider_->addEventListener(
            plat::weakly(this, [](MarchTroopCell& cell, plat::ui::Slider& s, plat::ui::Slider::EventType) {
                cell.sliderMoved(s.getPercent());
            }));
    entry_ = widgets_.get<plat::ui::EditBox>("edit_count");
    if (entry_) {
        entry_->setInputMode(plat::ui::EditBox::InputMode::Numeric);
        entry_->registerEditHandler(
            plat::weakly(this, [](MarchTroopCell& cell, plat::ui::EditBox::EditEvent event, plat::ui::EditBox& box) {
                if (event == plat::ui::EditBox::EditEvent::Changed) {
                    // During typing the text is just filtered; the count waits for the end of the
                    // edit, so a half-typed number is not limited and rewritten.
                    cell.stripNonDigits(box);
                    return;
                }
                if (event != plat::ui::EditBox::EditEvent::Ended && event != plat::ui::EditBox::EditEvent::Return)
                    return;
                cell.entryChanged(box.getText());
            }));
    }
    if (auto* max = maxButton()) {
        max->setButtonLabelString(i18nText("btn_max_title"));
        functionCommon::bindButton(max, this, &MarchTroopCell::maxPressed);
    }
    // Open with what the ledger already holds for the kind.
    apply(mgr<BarracksMgr>().marchLedgerOpen() ? mgr<BarracksMgr>().getMarchTroopNumByTroopID(param_.troopID) : 0);
}

UIPushButton* MarchTroopCell::maxButton() const { return widgets_.get<UIPushButton>("btn_max"); }

// With 30 left in the ledger, 10 units held here and a population of 2, the room is 50 and the
// answer 25.
int64_t MarchTroopCell::roomCount() const {
    const auto& barracks = mgr<BarracksMgr>();
    if (population_ <= 0) return param_.totalCount;
    // The room left plus what this row holds now.
    const double room = barracks.getMarchReaminPopulationNum() + static_cast<double>(count_) * population_;
    // The small addend keeps a quotient that falls just under a whole number from losing a unit:
    // 0.3 / 0.1 comes out below 3 in doubles. Negative room gives 0.
    return std::max<int64_t>(0, static_cast<int64_t>(std::floor(room / population_ + 1e-9)));
}

// roomCount reads the old count_, so it must run before count_ is overwritten. The ledger is
// handed the row's whole count, not the change.
void MarchTroopCell::apply(int64_t wanted) {
    int64_t count = std::clamp<int64_t>(wanted, 0, param_.totalCount);
    if (mgr<BarracksMgr>().marchLedgerOpen()) count = std::min(count, roomCount());
    count_ = count;
    if (mgr<BarracksMgr>().marchLedgerOpen()) mgr<BarracksMgr>().addTroopToMarch(param_.troopID, count_);
    // Rounding down keeps 100 percent for the full count: 199 of 200 shows as 99. A total of 0
    // skips the division.
    if (slider_)
        slider_->setPercent(param_.totalCount > 0 ? static_cast<int>(std::floor(100.0 * static_cast<double>(count_) /
                                                                                static_cast<double>(param_.totalCount)))
                                                  : 0);
    if (entry_) entry_->setText(std::to_string(count_));
}

// Unlike the three control handlers, this does not call the callback, so an owner setting the
// count gets no report back.
void MarchTroopCell::setSliderCount(int64_t count) { apply(count); }

// With 7 units, 50 percent is 3.5 and gives 3; apply then moves the slider to 42, the share that 3
// units make.
void MarchTroopCell::sliderMoved(int percent) {
    // The count is the slider's share of the units, rounded down.
    apply(static_cast<int64_t>(std::floor(static_cast<double>(param_.totalCount) * percent / 100.0 + 1e-9)));
    if (param_.callback) param_.callback(param_.troopID, count_);
}

void MarchTroopCell::maxPressed() {
    // Nothing when the ledger's room is not more than one unit; a kind that
    // takes no room goes whole.
    const auto& barracks = mgr<BarracksMgr>();
    std::optional<int64_t> target = param_.totalCount;
    if (barracks.marchLedgerOpen())
        target = marchrules::maxButtonTarget(mgr<BarracksMgr>().getMarchTroopNumByTroopID(param_.troopID),
                                             param_.totalCount, barracks.getMarchReaminPopulationNum(), population_);
    // No target leaves the count as it is and sends no report.
    if (!target) return;
    apply(*target);
    if (param_.callback) param_.callback(param_.troopID, count_);
}

void MarchTroopCell::stripNonDigits(plat::ui::EditBox& box) {
    std::string digits;
    for (char c : box.getText())
        if (c >= '0' && c <= '9') digits += c;
    if (digits != box.getText()) box.setText(digits);
}

void MarchTroopCell::entryChanged(const std::string& text) {
    // Digits only (the entry refuses others); an empty entry is 0, a number
    // too long for a count is the most.
    int64_t wanted = 0;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        // Stopping once the total is passed keeps long input from overflowing, and apply cuts the
        // result to the total: with 50 units, "1234" stops at 123 and becomes 50.
        if (wanted > param_.totalCount) break;
        wanted = wanted * 10 + (c - '0');
    }
    apply(wanted);
    if (param_.callback) param_.callback(param_.troopID, count_);
}

}  // namespace varo
