/*
 * Shows what the next level of a building costs and needs, over the city zoomed to that building,
 * and sends the upgrade. check_ holds the latest answer of IsCanUpgradeBuilding and drives the
 * price and both buttons; it is read again when the food stock changes or the gold guard calls
 * back. A tap that passes its checks locks the buttons through sending_, moves the camera back and
 * only then sends the request. movedBack_ records that move so that onCleanup does not repeat it.
 */
#include "app/views/building/upgrade/BuildingUpgradeController.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/building/ResourceCellLayer.h"
#include "app/kit/city/CityCamera.h"
#include "app/kit/main/MainScreen.h"
#include "app/logic/TableChecks.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// The list is this much shorter than its panel and starts this high in it, so its top edge stays
// level with the panel's.
constexpr float kListShorter = 60;
// Height kept free for the city; the info panel may grow into what is left of the screen.
constexpr float kCityShownHeight = 700;
// The panel is resized only if the space left is greater than this; otherwise it keeps the
// layout's size.
constexpr float kTallerPanel = 300;
constexpr float kTitleGap = 8;

}  // namespace

std::shared_ptr<BuildingUpgradeController> BuildingUpgradeController::create(int64_t objectID, int64_t privateID) {
    return plat::makeNode<BuildingUpgradeController>(plat::constructWith(objectID, privateID));
}

// The order matters: initWidget fills widgets_ and makes guard_, initView reads the widgets and
// sets check_, and only then does addEvent let food changes redraw the buttons.
void BuildingUpgradeController::init() {
    setName(kScreenName);
    // The city shows behind the screen.
    if (auto* background = img_bk()) background->setVisible(false);
    scaleMap();
    initWidget();
    initView();
    addEvent();
}

BuildingUpgradeController::BuildingUpgradeController(int64_t objectID, int64_t privateID)
    : SimpleControllerBase("BuildingUpgradeController"), objectID_(objectID), privateID_(privateID) {
    SimpleControllerBase::setBuildingID(objectID, privateID);
}

plat::ui::Text* BuildingUpgradeController::label(const char* name) const { return widgets_.get<plat::ui::Text>(name); }

// Both steps have their opposite in onCleanup: showSideButtons passes true for the false given
// here, and moveBack undoes the camera move.
void BuildingUpgradeController::scaleMap() {
    if (auto* main = mainScreen()) main->hideMainLayerBtn(false);
    cityCamera().moveToUpgradePos(objectID_, privateID_);
}

void BuildingUpgradeController::initWidget() {
    const plat::Size screen = plat::Director::shared().getWinSize();
    setContentSize(screen);
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    // Leaving here skips registerWidget, so guard_ stays null; that is one reason why later code
    // tests it.
    if (!loaded) return;
    loaded->root->setContentSize(screen);
    // Only the buttons and the list take touches: the rest of the screen is
    // the city's.
    loaded->root->setTouchEnabled(false);
    addChild(loaded->root, 1);
    if (auto* top = widgets_.get("panel_top")) {
        // At the top edge of what the title bar leaves visible.
        top->setPosition(0, screen.height - look::kTitleBarHeight - top->getContentSize().height);
        top->setTouchEnabled(false);
    }
    auto* info = widgets_.get("panel_building_info");
    // On a screen 1136 high, 1136 - 700 = 436 is more than 300 and the panel becomes 436 high. On
    // one 960 high only 260 are left and the panel is not touched.
    if (info && screen.height - kCityShownHeight > kTallerPanel)
        info->setContentSize({640, screen.height - kCityShownHeight});
    // Comes after the resize because it builds on the panel's new height: with a panel of 436 and
    // a title 40 high, y is 436 + 8 + 20 = 464, the title's middle.
    if (auto* title = widgets_.get("img_title"); title && info)
        title->setPosition(title->getPosition().x,
                           info->getContentSize().height + kTitleGap + title->getContentSize().height / 2);
    registerWidget();
}

// A button the layout lacks is skipped. The guard gets refreshUpgradeBtn as its callback, so that
// the gold button can follow the guard's pending state.
void BuildingUpgradeController::registerWidget() {
    auto connect = [&](const char* name, void (BuildingUpgradeController::*action)()) {
        if (auto* b = button(name))
            b->onButtonClicked(
                plat::weakly(this, [action](BuildingUpgradeController& self, ButtonEvent&) { (self.*action)(); }));
    };
    connect("btn_immediately", &BuildingUpgradeController::btnImmediatelyClick);
    connect("btn_upgrade", &BuildingUpgradeController::btnUpgradeClick);
    guard_ =
        std::make_unique<upgrade::GoldSpendGuard>(plat::weakly(this, &BuildingUpgradeController::refreshUpgradeBtn));
}

// The level shown is 0 if there is no current city or the building is not found in it. The
// condition rows and the time are set here once; refreshUpgradeBtn renews the price and the
// buttons but leaves those alone.
void BuildingUpgradeController::initView() {
    const CityItem* city = BuildingLogic::city::current();
    auto building = city ? BuildingLogic::city::building(*city, objectID_, privateID_) : std::nullopt;
    if (auto* name = label("lab_name"))
        name->setString(i18nText("name_level", {{"name", DescriptionLT::GetName(objectID_)},
                                                {"level", std::to_string(building ? building->level : 0)}}));
    check_ = BuildingLogic::IsCanUpgradeBuilding(objectID_, privateID_);
    if (auto* price = label("lab_dm_count")) price->setString(upgrade::priceText(upgrade::goldPrice(check_.record)));
    if (auto* time = label("lab_time"))
        time->setString(functionCommon::getTimeStringBySeconds(static_cast<double>(check_.record.RealTime)));
    if (auto* info = widgets_.get("panel_building_info")) {
        const plat::Size size = info->getContentSize();
        // A panel 436 high gives a list of 376; one lower than 60 would give a negative height,
        // which the max turns into 0.
        list_ = plat::ui::ListView::create({size.width, std::max(0.0f, size.height - kListShorter)});
        list_->setGravity(plat::ui::ListView::Gravity::Center);
        list_->setPosition(0, kListShorter);
        info->addChild(list_);
        // Required buildings come first, the resources below them. Each row is also kept in rows_.
        for (const auto& [id, pair] : check_.record.Preposition) {
            auto row = ResourceCellLayer::create();
            row->setBuildCondition(id, pair.stock, pair.needed);
            list_->pushBackCustomItem(row);
            rows_.push_back(row);
        }
        for (const auto& [id, pair] : check_.record.ResourceCond) {
            auto row = ResourceCellLayer::create();
            row->setCondition(id, pair.stock, pair.needed);
            list_->pushBackCustomItem(row);
            rows_.push_back(row);
        }
    }
    refreshUpgradeBtn();
}

// The listener captures a bare this, so removeEvent has to run before the screen goes.
void BuildingUpgradeController::addEvent() {
    foodListener_ = mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(upgrade::kFood, 0,
                                                                                       [this] { refreshUpgradeBtn(); });
}

void BuildingUpgradeController::removeEvent() { foodListener_.cancel(); }

void BuildingUpgradeController::translateWidget() {
    SimpleControllerBase::translateWidget();
    setTitle(i18nText("upgrade"));
    // The gold button sends the now route (gold covering what is missing):
    // its caption says so.
    if (auto* l = label("lab_immediately")) l->setString(i18nText("upgrade_now"));
    if (auto* l = label("lab_upgrade")) l->setString(i18nText("upgrade"));
    if (auto* l = label("lab_info")) l->setString(i18nText("build_condition"));
}

// Asks for the state anew instead of trusting the last check_. When neither gold state applies,
// the gold button is just switched off and the price keeps the look it had.
void BuildingUpgradeController::refreshUpgradeBtn() {
    check_ = BuildingLogic::IsCanUpgradeBuilding(objectID_, privateID_);
    if (auto* price = label("lab_dm_count")) price->setString(upgrade::priceText(upgrade::goldPrice(check_.record)));
    const auto states = upgrade::buttonStates(check_.state, upgrade::goldPrice(check_.record), upgrade::heldGold());
    if (auto* b = button("btn_upgrade")) b->setButtonEnabled(states.normal && !sending_);
    if (states.gold || states.goldRed)
        checkGoldCount(upgrade::heldGold());
    else if (auto* b = button("btn_immediately"))
        b->setButtonEnabled(false);
}

// Too little gold and a spend under way both disable the button, but only the first marks the
// price: with a price of 500 and 300 held it shows the shortfall, while a pending tap leaves the
// price as it is.
void BuildingUpgradeController::checkGoldCount(int64_t gold) {
    const bool canPay = upgrade::affordable(upgrade::goldPrice(check_.record), gold);
    const bool out = sending_ || (guard_ && guard_->pending());
    if (auto* b = button("btn_immediately")) b->setButtonEnabled(canPay && !out);
    if (auto* l = label("lab_dm_count")) look::showShortfall(*l, !canPay);
}

// sending_ is set before the refresh, since the refresh reads it to disable both buttons.
// movedBack_ is set before the camera starts, so that a cleanup during the move does not start a
// second one. It is not reset here: a screen sends at most once.
void BuildingUpgradeController::sendAfterMoveBack(int64_t mode) {
    sending_ = true;
    refreshUpgradeBtn();
    setVisible(false);
    movedBack_ = true;
    // Copies, because the camera's callback may run after this screen is gone.
    const int64_t type = objectID_, instance = privateID_;
    // The request goes out in any case; the screens close only while this one is there.
    auto pop = plat::weakly(this, [](BuildingUpgradeController&) { functionCommon::popToMain(); });
    cityCamera().moveBack([type, instance, mode, pop] {
        mgr<CityMgr>().UpgradeBuilding(type, instance, mode);
        pop();
    });
}

void BuildingUpgradeController::btnImmediatelyClick() {
    // The guard is asked last: a tap during a send must not take it.
    if (sending_ || !guard_ || !guard_->take()) return;
    sendAfterMoveBack(upgrade::ProductionMode::PM_Replace);
}

// Only Send leads to a request. Offer and Nothing leave sending_ false, so the button stays usable
// and a later tap asks the queue again.
void BuildingUpgradeController::btnUpgradeClick() {
    if (sending_) return;
    switch (upgrade::queueRule()) {
        case upgrade::QueueStep::Send:
            sendAfterMoveBack(upgrade::ProductionMode::PM_Resources);
            break;
        case upgrade::QueueStep::Offer:
            upgrade::offerExtraBuildQueue();
            break;
        case upgrade::QueueStep::Nothing:
            break;
    }
}

void BuildingUpgradeController::showSideButtons() {
    if (auto* main = mainScreen()) main->hideMainLayerBtn(true);
}

// Stops the listener and drops the guard first, so neither can redraw the buttons while the screen
// is taken down.
void BuildingUpgradeController::onCleanup() {
    removeEvent();
    guard_.reset();
    showSideButtons();
    // A request already zoomed the city back; any other way out does it now.
    if (!movedBack_) {
        movedBack_ = true;
        cityCamera().moveBack();
    }
    SimpleControllerBase::onCleanup();
}

namespace {
// The demo city's castle, as the ring menu opens it.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    BuildingUpgradeController::kScreenName, ScreenKind::Screen,
    [](const plat::Record& args) {
        // A record without ids opens building 20000 with private id 1, the same pair as the demo.
        return BuildingUpgradeController::create(plat::field<int64_t>(args, "ObjectID", 20000),
                                                 plat::field<int64_t>(args, "PrivateID", 1));
    },
    ScreenOptions().demo(R"({"ObjectID": 20000, "PrivateID": 1})").needs(std::string(TableChecks::kBuildings))};
}  // namespace

}  // namespace varo
