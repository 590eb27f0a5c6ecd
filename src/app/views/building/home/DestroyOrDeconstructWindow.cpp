/*
 * Offers two ways to remove a building: at once with a demolition item, or over time by
 * deconstruction. init loads the layout, fills the labels and then listens to the bag and the
 * shop. If no item is owned, the destroy button buys one first, and buying_ blocks further
 * purchases until goods change or the shop answers. UpdateInfo brings the labels and buttons in
 * line with the bag, the building and that flag.
 */
#include "app/views/building/home/DestroyOrDeconstructWindow.h"

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/ShopLT.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/building/ProductionPanels.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"

namespace varo {

std::shared_ptr<DestroyOrDeconstructWindow> DestroyOrDeconstructWindow::create(const Param& param) {
    return plat::makeNode<DestroyOrDeconstructWindow>(param);
}

void DestroyOrDeconstructWindow::init(const Param& param) {
    param_ = param;
    setName("DestroyOrDeconstructWindow");
    initWindow({i18nText("de_title"), std::string("Medium"), std::nullopt, false});
    // The layout must be loaded first: setLayerData looks its widgets up in widgets_.
    bindWidget();
    setLayerData();
    listeners_ += mgr<BagMgr>().addModuleEventListener<BagMgr::GoodsChanged>([this] {
        // The flag is lowered before UpdateInfo, which would otherwise keep the destroy button
        // disabled.
        finishBuying();
        UpdateInfo();
    });
    // A refused purchase changes no goods: its answer alone frees the button.
    listeners_ += mgr<ShopMgr>().addModuleEventListener([this](const ShopMgr::PurchaseAnswered& e) {
        // Answers for other shops are skipped, as they say nothing about the purchase made here.
        if (e.managerID != objectCateID::SHOP_ITEM) return;
        finishBuying();
        UpdateInfo();
    });
}

void DestroyOrDeconstructWindow::bindWidget() {
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    const auto view = getViewSize();
    // Centred across the window: a layout 600 wide in a view of 640 starts at x = 20.
    loaded->root->setPosition((view.width - loaded->root->getContentSize().width) / 2, kBottomRaise);
    addToWindow(loaded->root);
    // Ties a button to a method without arguments; the inner lambda drops the button that the
    // event passes along.
    const auto wire = [this](const char* name, void (DestroyOrDeconstructWindow::*action)()) {
        functionCommon::registerButtonEvent(&widgets_.require<UIPushButton>(name),
                                            [fn = plat::weakly(this, action)](UIButton&) { fn(); });
    };
    wire("btn_destroy", &DestroyOrDeconstructWindow::btnDestroyCallBack);
    wire("btn_deconstruct", &DestroyOrDeconstructWindow::btnDeconstructCallBack);
}

void DestroyOrDeconstructWindow::setLayerData() {
    homes::setLabel(widgets_, "lab_title_1", i18nText("de_destroy"));
    homes::setLabel(widgets_, "lab_desc_1", i18nText("de_desc_destroy"));
    homes::setLabel(widgets_, "lab_title_2", i18nText("de_deconstruct"));
    homes::setLabel(widgets_, "lab_desc_2", i18nText("de_desc_deconstruct"));
    homes::setLabel(widgets_, "lab_free", i18nText("de_free"));
    homes::setLabel(widgets_, "lab_use", i18nText("de_deconstruct"));
    // The destroy button's own caption, until an owned item makes it "use".
    widgets_.require<UIPushButton>("btn_destroy").setButtonLabelString(i18nText("de_destroy"));
    widgets_.require<plat::ui::ImageView>("img_icon_1").loadTexture("#" + std::to_string(kDemolitionItem) + ".png");
    widgets_.require<plat::ui::ImageView>("img_icon_2").loadTexture("#img_pullDownBuild.png");
    // A building or level without an entry in the table counts as 0 seconds.
    const double seconds = BuildLT::GetDeconstructTime(param_.oid, param_.lv).value_or(0);
    deconstructSeconds_ = BuildingLogic::GetRealTime(seconds);
    homes::setLabel(widgets_, "lab_time", functionCommon::getTimeStringBySeconds(double(deconstructSeconds_)));
    // Must come after the captions above, since it replaces the destroy button's caption when an
    // item is owned.
    UpdateInfo();
}

// The gold price of the demolition item in the shop, or nothing if the goods have no condition or
// none in gold; UpdateInfo then leaves the price label empty.
std::optional<int64_t> DestroyOrDeconstructWindow::price() const {
    const auto cond = ShopLT::GetCond(objectCateID::SHOP_ITEM, kShopGoods);
    if (!cond) return std::nullopt;
    auto it = cond->find(objectCateID::GOLD);
    if (it == cond->end()) return std::nullopt;
    return static_cast<int64_t>(it->second);
}

// Asked again at each refresh and each tap and never stored, so a tap is judged by the state at
// that moment.
bool DestroyOrDeconstructWindow::mayDemolish() const {
    return BuildingLogic::IsCanDemolishBuilding(param_.oid, param_.pid);
}

void DestroyOrDeconstructWindow::UpdateInfo() {
    const auto owned = static_cast<int64_t>(mgr<BagMgr>().GetCountByOID(kDemolitionItem));
    homes::setLabel(widgets_, "lab_own", i18nText("troop_lab_own", {{"value", owned}}));
    // One owned item is enough: the four price widgets disappear and the button uses the item.
    // With none they are shown and the button buys.
    const bool use = owned > 0;
    for (const char* name : {"img_price", "lab_buy", "img_gold", "lab_price"}) widgets_.require(name).setVisible(!use);
    auto* destroy = widgets_.get<UIPushButton>("btn_destroy");
    if (use) {
        if (destroy) destroy->setButtonLabelString(i18nText("items_lab_use"));
    } else {
        homes::setLabel(widgets_, "lab_buy", i18nText("items_lab_buy"));
        homes::setLabel(widgets_, "lab_price", price() ? std::to_string(*price()) : std::string());
    }
    const bool may = mayDemolish();
    if (destroy) destroy->setButtonEnabled(may && !buying_);
    // A running purchase does not block deconstruction, which needs no item.
    widgets_.require<UIPushButton>("btn_deconstruct").setButtonEnabled(may);
}

void DestroyOrDeconstructWindow::finishBuying() { buying_ = false; }

void DestroyOrDeconstructWindow::btnDestroyCallBack() {
    if (buying_ || !mayDemolish()) return;
    // With an item in the bag the building is demolished and the window closes. Without one this
    // tap only buys: the goods event then refreshes the button, and a second tap uses the item.
    if (mgr<BagMgr>().GetCountByOID(kDemolitionItem) > 0) {
        mgr<CityMgr>().DemolishBuilding(param_.oid, param_.pid, WholeDefine::ProductionMode::PM_Instant);
        closeWindow();
        functionCommon::popToMain();
        return;
    }
    // Gold is spent: one purchase at a time, until its answer or the goods
    // it brings.
    auto& shops = mgr<ShopMgr>();
    // Taken before the purchase, to tell afterwards whether one is really under way. From 0 a sent
    // purchase gives 1 and the button stays locked; if it is still 0, nothing is pending and the
    // button is freed.
    const auto before = shops.purchasesOut();
    // Set before BuyInShop, so that an event raised during that call can clear it; set afterwards,
    // it would undo the clearing and leave the button locked.
    buying_ = true;
    widgets_.require<UIPushButton>("btn_destroy").setButtonEnabled(false);
    shops.BuyInShop(objectCateID::SHOP_ITEM, kShopGoods, 1);
    // A purchase refused before it was sent gets no answer to wait for.
    if (shops.purchasesOut() == before) {
        buying_ = false;
        UpdateInfo();
    }
}

void DestroyOrDeconstructWindow::btnDeconstructCallBack() {
    // Repeats the test behind the button's state, because the building may have changed since the
    // last UpdateInfo.
    if (!mayDemolish()) return;
    // Sent before the window closes, as the ids are read from this window's param_.
    mgr<CityMgr>().DemolishBuilding(param_.oid, param_.pid, WholeDefine::ProductionMode::PM_Resources);
    closeWindow();
    functionCommon::popToMain();
}

void DestroyOrDeconstructWindow::onCleanup() {
    // Ends the subscriptions first, since their lambdas use a plain this.
    listeners_.clear();
    WindowBase::onCleanup();
}

namespace {

// args: {oid, pid, lv}: the building of the current city and its level.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "DestroyOrDeconstructWindow", ScreenKind::Window,
    [](const plat::Record& args) {
        DestroyOrDeconstructWindow::Param p;
        // Missing arguments become 0.
        p.oid = plat::field<int64_t>(args, "oid", 0);
        p.pid = plat::field<int64_t>(args, "pid", 0);
        p.lv = plat::field<int64_t>(args, "lv", 0);
        return DestroyOrDeconstructWindow::create(p);
    },
    ScreenOptions().demo(R"({"oid": 21000, "pid": 3, "lv": 3})").z(99)};

}  // namespace

}  // namespace varo
