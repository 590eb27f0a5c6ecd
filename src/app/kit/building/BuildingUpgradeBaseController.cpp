/*
 * Builds a one-level-up screen for three modes and keeps its buttons in step with the rules and
 * the player's gold. initWidget lays out the head and the conditions panel and wires the taps; it
 * has to run before setBuildingID, which writes to both. setBuildingID stores the ids and calls
 * refreshUpgradeBtn, which asks the rules for the mode, keeps the answer in check_ and writes
 * times and price. applyStates then turns check_ and the held gold into button states. The cost
 * listeners repeat the whole refresh, while the gold guard's callback repeats just applyStates on
 * the stored answer.
 */
#include "app/kit/building/BuildingUpgradeBaseController.h"

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/whole/Equipment.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/building/ResourceRewardLayer.h"
#include "app/models/city/CityItem.h"
#include "app/models/general/BagMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

using Mode = BuildingUpgradeBaseEnum;

// Text keys for btn_upgrade, btn_instant_build and btn_upgrade_now, in that order.
struct Captions {
    const char* normal;
    const char* instant;
    const char* now;
};
// Upgrade leaves the switch by its break, so its captions are also the fallback for a mode value
// without a case.
Captions captionsOf(Mode mode) {
    switch (mode) {
        case Mode::Building:
            return {"btn_title_build", "instant_build", "build_now"};
        case Mode::Technology:
            return {"btn_title_research", "instant_research", "research_now"};
        case Mode::Upgrade:
            break;
    }
    return {"building_btn_upgrade", "instant_upgrade", "upgrade_now"};
}

// With original set the key is for the time before bonuses: Technology gives
// research_original_time, and research_real_time without it.
const char* timeKey(Mode mode, bool original) {
    switch (mode) {
        case Mode::Building:
            return original ? "build_original_time" : "build_real_time";
        case Mode::Technology:
            return original ? "research_original_time" : "research_real_time";
        case Mode::Upgrade:
            break;
    }
    return original ? "upgrade_original_time" : "upgrade_real_time";
}

// The caption sits in the upper half of a gold button, over its price.
constexpr float kGoldCaptionLift = 12;

}  // namespace

BuildingUpgradeBaseController::BuildingUpgradeBaseController(BuildingUpgradeBaseEnum mode)
    : SimpleControllerBase("BuildingUpgradeBaseController"), base_type_(mode) {}

UIButton* BuildingUpgradeBaseController::button(const char* name) const { return widgets_.get<UIButton>(name); }
plat::ui::Text* BuildingUpgradeBaseController::label(const char* name) const {
    return widgets_.get<plat::ui::Text>(name);
}

void BuildingUpgradeBaseController::initWidget() {
    // A second run would put another head and panel over the first and mirror the head again.
    if (initialised_) return;
    initialised_ = true;
    const plat::Size screen = plat::Director::shared().getWinSize();
    setContentSize(screen);
    float headHeight = 0;
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        loaded->root->setTouchEnabled(false);
        headHeight = loaded->root->getContentSize().height;
        // The head stands under the title bar.
        loaded->root->setPosition(0, screen.height - kTopHeight - headHeight);
        addChild(loaded->root, 1);
        layOutHeadForReading();
    }
    // The panel fills what the title bar and head leave. On a screen 1136 high with a head of 300
    // it gets 1136 - 105 - 300 = 731, the same y at which the head was placed, so the two meet. If
    // the layout did not load, headHeight stays 0 and the panel reaches up to the title bar.
    resourceRewardLayer_ = ResourceRewardLayer::create();
    resourceRewardLayer_->setPanelHeight(screen.height - kTopHeight - headHeight);
    resourceRewardLayer_->setPosition(0, 0);
    addChild(resourceRewardLayer_, 1);

    auto connect = [&](const char* name, void (BuildingUpgradeBaseController::*action)()) {
        if (auto* b = button(name))
            b->onButtonClicked(
                plat::weakly(this, [action](BuildingUpgradeBaseController& self, ButtonEvent&) { (self.*action)(); }));
    };
    // These handlers are virtual, and a call through a member pointer still dispatches virtually,
    // so a tap reaches the override of the mode's screen although the base is named here.
    connect("btn_instant_build", &BuildingUpgradeBaseController::btnInstantCallback);
    connect("btn_upgrade", &BuildingUpgradeBaseController::btnNormalCallback);
    connect("btn_upgrade_now", &BuildingUpgradeBaseController::btnNowCallback);
    connect("btn_info", &BuildingUpgradeBaseController::btnMoreInfoCallBack);
    // Both gold buttons carry their price as child nodes. rfind(prefix, 0) == 0 tests how a name
    // begins, so lab_gold and lab_gold_now both match.
    for (const char* gold : {"btn_instant_build", "btn_upgrade_now"})
        if (auto* b = button(gold)) {
            b->setButtonLabelOffset(0, kGoldCaptionLift);
            // The price reads from its gold icon: at its right in Arabic.
            for (const auto& part : b->getChildren())
                if (part->getName().rfind("img_gold", 0) == 0 || part->getName().rfind("lab_gold", 0) == 0)
                    functionCommon::mirrorAcrossMiddleForArabic(*part);
        }
    widgets_.require("btn_info").setVisible(false);
    widgets_.require("panel_upgrade").setVisible(true);
    widgets_.require("panel_upgrade_now").setVisible(false);
    // Made last because its callback runs applyStates, which needs the widgets loaded above.
    guard_ = std::make_unique<upgrade::GoldSpendGuard>([this] { applyStates(); });
}

void BuildingUpgradeBaseController::layOutHeadForReading() {
    // As the requirement rows below it: the picture at the right, the level
    // and the times beside it, right-aligned.
    functionCommon::setAraVersionbPosition(widgets_, {"img_build_icon_bg", "img_building", "img_item_bg", "btn_info"},
                                           {"lab_cur_level", "lab_original_time", "lab_real_time", "lab_explanation"});
}

void BuildingUpgradeBaseController::translateWidget() {
    const Captions c = captionsOf(base_type_);
    const bool russian = functionCommon::isRussiaLanguageVersion();
    for (auto [name, key] : {std::pair{"btn_upgrade", c.normal}, std::pair{"btn_instant_build", c.instant},
                             std::pair{"btn_upgrade_now", c.now}})
        if (auto* b = button(name)) {
            b->setButtonLabelString(i18nText(key));
            if (russian) b->setTitleFontSize(kRussianCaptionSize);
        }
}

void BuildingUpgradeBaseController::viewDidLoad() {
    if (auto* l = label("lab_explanation")) l->setString("");
}

void BuildingUpgradeBaseController::setOriginalTime(const std::string& text) {
    if (auto* l = label("lab_original_time")) l->setString(i18nText(timeKey(base_type_, true), {{"time", text}}));
}

void BuildingUpgradeBaseController::setRealTime(const std::string& text) {
    if (auto* l = label("lab_real_time")) l->setString(i18nText(timeKey(base_type_, false), {{"time", text}}));
}

// The ids must be stored first, since the rules check, the level and the picture read oid_ and
// pid_ rather than parameters. The base class takes a plain number, so a missing private id
// becomes 0 there; pid_ stays empty and keeps telling a new building from an existing one.
void BuildingUpgradeBaseController::setBuildingID(int64_t oid, std::optional<int64_t> pid) {
    oid_ = oid;
    pid_ = pid;
    SimpleControllerBase::setBuildingID(oid, pid.value_or(0));
    refreshUpgradeBtn();
    // A technology has no building in the city to read, so the level label and the picture are
    // left alone in this mode.
    if (base_type_ == Mode::Technology) {
        resourceRewardLayer_->setTechnologyID(oid, pid);
        return;
    }
    writeLevel();
    fillPicture();
    resourceRewardLayer_->setBuildingID(oid, pid);
}

void BuildingUpgradeBaseController::writeLevel() {
    if (base_type_ == Mode::Technology) return;
    auto* l = label("lab_cur_level");
    if (!l) return;
    // A new building counts as level 0: with a maximum of 30 the label reads 0/30. If a private id
    // is given but its building is not found, the label keeps its earlier text instead of showing
    // a false 0.
    int64_t level = 0;
    if (pid_) {
        const CityItem* city = BuildingLogic::city::current();
        auto building = city ? BuildingLogic::city::building(*city, oid_, *pid_) : std::nullopt;
        if (!building) return;
        level = building->level;
    }
    l->setString(std::to_string(level) + "/" + std::to_string(BuildLT::GetBuildingMaxLevel(oid_)));
}

void BuildingUpgradeBaseController::fillPicture() {
    // Pictures start at level 1, so a new building, one still at level 0 and one that is not found
    // all use the level 1 model.
    int64_t level = 1;
    if (pid_) {
        const CityItem* city = BuildingLogic::city::current();
        auto building = city ? BuildingLogic::city::building(*city, oid_, *pid_) : std::nullopt;
        if (building && building->level > 0) level = building->level;
    }
    widgets_.require("img_item_bg").setVisible(false);
    auto* picture = widgets_.get<plat::ui::ImageView>("img_building");
    if (!picture) return;
    if (oid_ == Build_Cate::Build_Bunker) {
        // The bunker has no model of its own: a fixed picture above the frame.
        picture->setVisible(false);
        auto bunker = factory::newImageView(kBunkerPicture);
        bunker->setName("img_bunker");
        bunker->setPosition(picture->getPosition());
        if (auto* parent = picture->getParent()) parent->addChild(bunker, picture->getLocalZOrder() + 1);
        return;
    }
    const auto model = BuildLT::GetModelID(oid_, level);
    picture->setVisible(true);
    // Without a model id the image keeps the texture it had.
    if (model) picture->loadTexture(*model + ".png");
}

void BuildingUpgradeBaseController::refreshUpgradeBtn() {
    // The answer is kept in check_ because applyStates and checkGoldCount run later without asking
    // the rules again. Anything that changes the verdict or the price must therefore come through
    // this method.
    if (base_type_ == Mode::Technology)
        check_ = upgrade::researchCheck(oid_, pid_);
    else
        check_ = BuildingLogic::IsCanUpgradeBuilding(oid_, pid_);
    const auto& record = check_.record;
    setOriginalTime(functionCommon::getTimeStringBySeconds(record.OriginalTime));
    setRealTime(functionCommon::getTimeStringBySeconds(static_cast<double>(record.RealTime)));
    const std::string price = upgrade::priceText(upgrade::goldPrice(record));
    // The two gold buttons stand in panels that replace each other, so both labels get the same
    // price and either panel can be shown at once.
    for (const char* name : {"lab_gold", "lab_gold_now"})
        if (auto* l = label(name)) l->setString(price);
    applyStates();
    if (pid_) writeLevel();
}

// Needs a current check_. Exactly one of the two panels is visible afterwards, chosen by nowPanel.
void BuildingUpgradeBaseController::applyStates() {
    const auto states = upgrade::buttonStates(check_.state, upgrade::goldPrice(check_.record), upgrade::heldGold());
    if (auto* b = button("btn_upgrade")) b->setButtonEnabled(states.normal);
    widgets_.require("panel_upgrade").setVisible(!states.nowPanel);
    widgets_.require("panel_upgrade_now").setVisible(states.nowPanel);
    // gold and goldRed both mean that the verdict leaves the choice to the player's gold, so
    // checkGoldCount decides. With neither set, the gold buttons go off however much gold is held.
    const bool goldChecked = states.gold || states.goldRed;
    if (goldChecked) {
        checkGoldCount(upgrade::heldGold());
    } else {
        for (const char* name : {"btn_instant_build", "btn_upgrade_now"})
            if (auto* b = button(name)) b->setButtonEnabled(false);
    }
}

// The button and the colour follow different rules. While a gold request is pending the buttons
// are off even if the price can be paid, but the labels show a shortfall just when it cannot. So a
// player who can pay sees disabled buttons with a normal price until the guard is released.
void BuildingUpgradeBaseController::checkGoldCount(int64_t gold) {
    const bool canPay = upgrade::affordable(upgrade::goldPrice(check_.record), gold);
    const bool out = guard_ && guard_->pending();
    for (const char* name : {"btn_instant_build", "btn_upgrade_now"})
        if (auto* b = button(name)) b->setButtonEnabled(canPay && !out);
    for (const char* name : {"lab_gold", "lab_gold_now"})
        if (auto* l = label(name)) look::showShortfall(*l, !canPay);
}

// Gives false when there is no guard, that is before initWidget and after the cleanup.
bool BuildingUpgradeBaseController::takeGoldTap() { return guard_ && guard_->take(); }

// Call it after initWidget, which hides btn_info and would undo the showing here. An empty
// callback hides the button and leaves the stored callback in place.
void BuildingUpgradeBaseController::setMoreInfoCallBack(MoreInfoCallback callback) {
    auto* info = widgets_.get("btn_info");
    if (callback) {
        moreInfo_ = std::move(callback);
        if (info) info->setVisible(true);
    } else if (info) {
        info->setVisible(false);
    }
}

void BuildingUpgradeBaseController::btnInstantCallback() { plat::logInfof("upgrade screen: instant button"); }
void BuildingUpgradeBaseController::btnNormalCallback() { plat::logInfof("upgrade screen: normal button"); }
void BuildingUpgradeBaseController::btnNowCallback() { plat::logInfof("upgrade screen: now button"); }

void BuildingUpgradeBaseController::btnMoreInfoCallBack() {
    if (moreInfo_) moreInfo_(*this);
}

// Call it once per screen: the subscriptions add up, and a second call would refresh twice for
// each event. Bag events for items other than the two named are ignored, which spares a rules
// check.
void BuildingUpgradeBaseController::listenForCosts() {
    costListeners_ += mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(
        upgrade::kFood, 0, [this] { refreshUpgradeBtn(); });
    costListeners_ += mgr<BagMgr>().addModuleEventListener([this](const BagMgr::GoodsChanged& e) {
        const int64_t item = e.id.ObjectID;
        if (item == WholeDefine::designDrawingID::GoldDesign || item == WholeDefine::designDrawingID::starMoonBox)
            refreshUpgradeBtn();
    });
}

// The listeners and the guard's callback hold a plain this, so they are dropped before the base
// cleans up.
void BuildingUpgradeBaseController::onCleanup() {
    costListeners_.clear();
    guard_.reset();
    SimpleControllerBase::onCleanup();
}

}  // namespace varo
