#include "app/views/hospital/TreatCells.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/troops/ArmyCells.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "app/widgets/WidgetText.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// Icon and name of the kind.
void showKind(const WidgetStore& widgets, int64_t troopID) {
    if (auto* img = widgets.get<plat::ui::ImageView>("img_army"))
        if (auto icon = DescriptionLT::GetIcon(troopID)) img->loadTexture("#" + *icon);
    setText(widgets, "lab_name", DescriptionLT::GetName(troopID));
    addTroopStars(widgets.get("panel_star"), TroopLT::GetLevel(troopID));
}

// The stars stand beside the level, centred on their panel: a longer level
// (the Arabic one) or more stars would run them into it, so they move away
// from it, to the row's edge side, by what they overlap.
void keepStarsClearOf(const WidgetStore& widgets, const char* text) {
    auto* stars = widgets.get("panel_star");
    auto* label = widgets.get(text);
    if (!stars || !label || stars->getParent() != label->getParent() || stars->getChildren().empty()) return;
    constexpr float kGap = 6;
    // Both in world space; a row is not scaled.
    const plat::Rect starsBox = stars->getCascadeBoundingBox(), labelBox = label->getCascadeBoundingBox();
    if (starsBox.minX() >= labelBox.maxX() + kGap || starsBox.maxX() + kGap <= labelBox.minX()) return;
    const bool starsLeft = starsBox.minX() + starsBox.maxX() < labelBox.minX() + labelBox.maxX();
    const float shift = starsLeft ? labelBox.minX() - kGap - starsBox.maxX() : labelBox.maxX() + kGap - starsBox.minX();
    stars->setPosition(stars->getPosition().x + shift, stars->getPosition().y);
}

// The row's layout as its only child, the row as large as the layout.
bool loadRow(plat::ui::Layout& row, const char* file, WidgetStore& widgets) {
    auto layout = factory::loadLayer(file);
    if (!layout) return false;
    auto root = layout->root;
    functionCommon::getAllChildFromWidget(root.get(), widgets);
    row.setContentSize(root->getContentSize());
    row.addChild(root);
    return true;
}

}  // namespace

std::shared_ptr<TreatSlider> TreatSlider::create(plat::Size size) {
    auto slider = std::make_shared<TreatSlider>();
    slider->loadProgressBarTexture(treat::kSliderFill);
    slider->loadSlidBallTextures(treat::kSliderThumb, treat::kSliderThumb, treat::kSliderThumb);
    slider->setContentSize(size);
    look::fillInReadingDirection(*slider);
    // The bar and the fill stretch over the slider's length.
    auto track = plat::ui::ImageView::create(treat::kSliderBar);
    track->setName("img_slider_track");
    track->setScale9Enabled(true);
    track->setContentSize(size);
    track->setAnchorPoint({0, 0});
    slider->addChild(track, -2);
    auto fill = plat::ui::ImageView::create(treat::kSliderFill);
    fill->setName("img_slider_fill");
    fill->setScale9Enabled(true);
    fill->setAnchorPoint({0, 0});
    slider->fill_ = fill.get();
    slider->addChild(fill, -1);
    if (auto* ball = slider->ball()) ball->setContentSize({size.height + 8, size.height + 8});
    slider->placeFill();
    return slider;
}

void TreatSlider::showPercent(int percent) {
    setPercent(percent);
    placeFill();
}

void TreatSlider::placeFill() {
    if (!fill_) return;
    const plat::Size size = getContentSize();
    // The fill runs from the end the slider grows from to the ball.
    const bool fromRight = getDirection() == Direction::Right;
    fill_->setAnchorPoint({fromRight ? 1.f : 0.f, 0});
    fill_->setPosition(fromRight ? size.width : 0, 0);
    fill_->setContentSize({size.width * static_cast<float>(getPercent()) / 100.0f, size.height});
    fill_->setVisible(getPercent() > 0);
}

bool TreatSlider::onTouch(const plat::Touch& t, plat::TouchPhase phase) {
    const bool taken = Slider::onTouch(t, phase);
    placeFill();
    if ((phase == plat::TouchPhase::Ended || phase == plat::TouchPhase::Cancelled) && release_) release_();
    return taken;
}

namespace treat {

int64_t countAt(int percent, int64_t total) {
    if (total <= 0) return 0;
    const double exact = static_cast<double>(total) * std::clamp(percent, 0, 100) / 100.0;
    return std::clamp<int64_t>(static_cast<int64_t>(std::floor(exact + 1e-9)), 0, total);
}

int percentOf(int64_t count, int64_t total) {
    if (total <= 0) return 0;
    return static_cast<int>(std::clamp<int64_t>(count, 0, total) * 100 / total);
}

}  // namespace treat

// ---- a wounded kind ----

std::shared_ptr<ArmyTreatCell> ArmyTreatCell::create(Param param) {
    return plat::makeNode<ArmyTreatCell>(std::move(param));
}

void ArmyTreatCell::init(Param param) {
    param_ = std::move(param);
    setName("ArmyTreatCell_" + std::to_string(param_.troopID));
    if (!loadRow(*this, kLayout, widgets_)) return;
    // No right-to-left file ships: in Arabic the picture at the right, the
    // name and level from it leftwards, the max button at the left.
    functionCommon::setAraVersionbPosition(widgets_, {"img_army", "panel_star", "panel_pro", "lab_count", "btn_max"},
                                           {"lab_name", "lab_level"});
    showKind(widgets_, param_.troopID);
    if (auto* level = widgets_.get<plat::ui::Text>("lab_level"))
        level->setString(i18nText(
            "troopLevel", {{"level", std::to_string(mgr<BarracksMgr>().GetTroopLevel(param_.troopID).value_or(1))}}));
    keepStarsClearOf(widgets_, "lab_level");
    if (auto* panel = widgets_.get<plat::ui::Widget>("panel_pro")) {
        // The slider ends before the widest count the row shows ("120/120"),
        // which stands past its right end (its left in Arabic).
        const plat::Size room = panel->getContentSize();
        float left = room.width * (1 - kSliderScale) / 2;
        float right = room.width - left;
        if (auto* count = widgets_.get<plat::ui::Text>("lab_count");
            count && count->getParent() == panel->getParent()) {
            const std::string shown = count->getString();
            count->setString(std::to_string(param_.maxCount) + "/" + std::to_string(param_.maxCount));
            const plat::Rect box = count->getBoundingBox();
            const float panelLeft = panel->getBoundingBox().minX();
            count->setString(shown);
            if (functionCommon::isArabLanguageVersion())
                left = std::max(left, box.maxX() - panelLeft + kCountGap);
            else
                right = std::min(right, box.minX() - panelLeft - kCountGap);
        }
        auto slider = TreatSlider::create({std::max(right - left, room.width / 3), 24});
        slider->setName("slider_count");
        slider->setPosition(left + slider->getContentSize().width / 2, room.height / 2);
        slider_ = slider.get();
        panel->addChild(slider);
        // A drag on the slider stays there and does not scroll the list.
        panel->setTouchEnabled(true);
        panel->setSwallowTouches(true);
    }
    // The start count is set before the listeners: setting it sends nothing.
    setSliderCount(param_.cureNum);
    if (slider_) {
        slider_->setEnabled(param_.maxCount > 0);
        slider_->addEventListener(
            plat::weakly(this, [](ArmyTreatCell& cell, plat::ui::Slider& s, plat::ui::Slider::EventType) {
                cell.sliderStep(s.getPercent());
            }));
        slider_->addReleaseListener(plat::weakly(this, &ArmyTreatCell::sliderRelease));
    }
    if (auto* max = widgets_.get<UIPushButton>("btn_max")) {
        max->setButtonLabelString(i18nText("btn_max_title"));
        functionCommon::bindButton(max, this, &ArmyTreatCell::btnMaxCallback);
    }
}

void ArmyTreatCell::showCount() {
    setText(widgets_, "lab_count", std::to_string(count_) + "/" + std::to_string(param_.maxCount));
}

void ArmyTreatCell::setSliderCount(int64_t count) {
    count_ = std::clamp<int64_t>(count, 0, std::max<int64_t>(param_.maxCount, 0));
    if (slider_) slider_->showPercent(treat::percentOf(count_, param_.maxCount));
    showCount();
}

void ArmyTreatCell::sliderStep(int percent) {
    count_ = treat::countAt(percent, param_.maxCount);
    showCount();
    if (param_.callback) param_.callback(param_.troopID, count_);
}

void ArmyTreatCell::sliderRelease() {
    if (param_.releaseCallback) param_.releaseCallback();
}

void ArmyTreatCell::btnMaxCallback() {
    setSliderCount(param_.maxCount);
    if (param_.callback) param_.callback(param_.troopID, count_);
    sliderRelease();
}

// ---- a kind being healed ----

std::shared_ptr<ArmyTreatCell_ing> ArmyTreatCell_ing::create(int64_t troopID, int64_t count) {
    return plat::makeNode<ArmyTreatCell_ing>(troopID, count);
}

void ArmyTreatCell_ing::init(int64_t troopID, int64_t count) {
    troopID_ = troopID;
    count_ = count;
    setName("ArmyTreatCell_ing_" + std::to_string(troopID_));
    if (!loadRow(*this, kLayout, widgets_)) return;
    // Turned in Arabic as the rows it stands among.
    functionCommon::setAraVersionbPosition(widgets_, {"img_army", "panel_star", "lab_treating"},
                                           {"lab_name", "lab_count"});
    showKind(widgets_, troopID_);
    setText(widgets_, "lab_count", std::to_string(count_));
    setText(widgets_, "lab_treating", i18nText("troop_treating"));
}

}  // namespace varo
