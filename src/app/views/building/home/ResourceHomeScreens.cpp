/*
 * Builds the body of these building screens from a layout file or a ready-made panel, sets it in a
 * scroll or list view below the head or title bar, and fills it with figures read from the city's
 * data. loadView makes the widgets and, where a layout is used, collects them by name in content_;
 * the later steps look them up there, so loading has to come first. The resource screens and the
 * storehouse redraw from their own CityMgr listeners, cancelled in onCleanup, while the gold mine
 * redraws through the refreshView it overrides. The registrations at the end tie the screens to
 * their names.
 */
#include "app/views/building/home/ResourceHomeScreens.h"

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Modules.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// Child order of the body within its parent; the scroll and list views made here are all added
// with it.
constexpr int kResourceHomeContentZ = 100;
// The free strip below a scroll view. It is both the view's y and a part taken off its height, so
// changing only one of the two uses would move the view's top edge.
constexpr float kBottom = 10;
// The scroll view reaches this far up under the head.
constexpr float kUnderHead = 13;
// The storehouse has its own overlap, as its scroll view hangs in a panel of the head and leaves
// no strip at the bottom.
constexpr float kStoreUnderHead = 8;

float winHeight() { return plat::Director::shared().getWinSize().height; }

// A tap of the button runs the screen's action while the screen lives; a
// drag starting on it still scrolls the content.
template <class S>
void wireButton(UIPushButton* button, S& screen, void (S::*action)()) {
    // A null button, from a name the store does not hold, is simply left unwired.
    if (!button) return;
    button->setSwallowTouches(false);
    functionCommon::registerButtonEvent(button, plat::weakly(&screen, [action](S& s, UIButton&) { (s.*action)(); }));
}

// require hands back a reference, so there is no null case as in wireButton: the named button has
// to be in the loaded layout.
void setButtonText(const WidgetStore& store, const std::string& name, const std::string& text) {
    store.require<UIPushButton>(name).setButtonLabelString(text);
}

}  // namespace

namespace homes {

// The size is read once, here, and becomes the scrolled area, so the content needs its final size
// before this call. In a view 800 high, a content 600 high gets y = max(0, 800 - 600) = 200 and
// touches the view's top; one 1000 high gets max(0, -200) = 0 and scrolls. The content keeps its
// own x. The caller may drop the returned pointer, since the scroll view is already a child of the
// screen.
std::shared_ptr<plat::ui::ScrollView> contentScroll(plat::Node& screen, const std::shared_ptr<plat::Node>& content,
                                                    float height, float bottom) {
    const plat::Size size = content->getContentSize();
    auto scroll = factory::newScrollView({std::nullopt, plat::Size{640, height}, size});
    scroll->setPosition(0, bottom);
    // A content shorter than the view stands at its top, under the head.
    content->setPosition(content->getPositionX(), std::max(0.f, height - size.height));
    scroll->getInnerContainer().addChild(content);
    screen.addChild(scroll, kResourceHomeContentZ);
    return scroll;
}

}  // namespace homes

// ---- the farm ----

std::shared_ptr<FarmViewController> FarmViewController::create() {
    return plat::makeNode<FarmViewController>("FarmViewController");
}

void FarmViewController::loadView() {
    BuildingBaseController::loadView();
    panel_ = FarmLayer::create();
    // Starting at y = kBottom, a view of this height ends at the window height less the top bar
    // and the head, plus kUnderHead: 13 above the head's lower edge. The kBottom taken off here is
    // the one contentScroll adds back as the position.
    const float height = winHeight() - kBottom - kTopHeight - kHeadHeight + kUnderHead;
    homes::contentScroll(*this, panel_, height, kBottom);
    // The building is named last, when the panel already stands in the scroll view; the scrolled
    // area was measured before this call.
    panel_->setBuildingID(oid(), pid());
}

void FarmViewController::translateWidget() {
    BuildingBaseController::translateWidget();
    setTitle(DescriptionLT::GetName(oid()));
}

// ---- wood, stone, ore ----

void ResourceHomeViewController::loadView() {
    BuildingBaseController::loadView();
    auto loaded = factory::loadLayer(kind_.layout, &content_);
    // Without its layout the screen has no body to scroll and keeps only what the base class made.
    if (!loaded) return;
    const float height = winHeight() - kBottom - kTopHeight - kHeadHeight + kUnderHead;
    homes::contentScroll(*this, loaded->root, height, kBottom);
}

void ResourceHomeViewController::bindWidget() {
    BuildingBaseController::bindWidget();
    // wireButton deduces one type S from both the screen and the method pointer. The
    // more-information callback belongs to the base class, so the screen is cast to the base too;
    // with a plain *this the two deductions would differ and the call would not compile.
    wireButton(content_.get<UIPushButton>("btn_moreinfo"), static_cast<BuildingBaseController&>(*this),
               &BuildingBaseController::btnMoreInfoCallBack);
    wireButton(content_.get<UIPushButton>("btn_getresources"), *this,
               &ResourceHomeViewController::btnGetResourcesCheck);
}

void ResourceHomeViewController::translateWidget() {
    BuildingBaseController::translateWidget();
    setTitle(DescriptionLT::GetName(oid()));
    homes::setLabel(content_, "lab_hourlyincome_title", i18nText("res_home_lab_hourlyincome_title"));
    homes::setLabel(content_, "lab_capacity_title", i18nText(kind_.capacityTitle));
    homes::setLabel(content_, "lab_overallhourlyincome_title", i18nText(kind_.overallTitle));
    setButtonText(content_, "btn_moreinfo", i18nText("res_home_btn_moreinfo"));
    setButtonText(content_, "btn_getresources", i18nText(kind_.getResourcesTitle));
    setResBuildIcon({content_.get("lab_hourlyincome_title"), content_.get("lab_capacity_title"),
                     content_.get("lab_overallhourlyincome_title")});
}

// Draws once before listening, so the figures are there without waiting for a change. Both
// listeners capture a bare this, which is why onCleanup has to cancel them. The bonus listener
// passes no event, as its news is not about one building.
void ResourceHomeViewController::viewDidLoad() {
    BuildingBaseController::viewDidLoad();
    refreshResource();
    listener_ =
        mgr<CityMgr>().addModuleEventListener([this](const CityMgr::BuildingChanged& e) { refreshResource(&e); });
    // The output counts the bonus totals, whose sources' data may come in
    // after the opening.
    bonus_ = mgr<BuffMgr>().addModuleEventListener<BuffMgr::SourceDataIn>([this] { refreshResource(); });
}

// An event about another building ends here, before draws_ is raised, so the counter tells real
// redraws from events passed over. The first draw and the bonus redraw come with a null event and
// go through the same check. All three figures come from one GetFarmInfo result, so they belong to
// the same moment; wood, stone and ore share that query and differ by the building's ids.
void ResourceHomeViewController::refreshResource(const CityMgr::BuildingChanged* event) {
    if (!homes::namesBuilding(event, oid(), pid())) return;
    ++draws_;
    const auto info = BuildingLogic::GetFarmInfo(oid(), pid());
    homes::setLabel(content_, "lab_hourlyincome", homes::plainNumber(info.OutPut));
    homes::setLabel(content_, "lab_capacity", homes::plainNumber(info.Capacity));
    homes::setLabel(content_, "lab_overallhourlyincome", homes::plainNumber(info.TotalOutPut));
}

// The resource id from kind_ is what tells the shared target screen which resource to serve; this
// one handler therefore does for wood, stone and ore.
void ResourceHomeViewController::btnGetResourcesCheck() {
    navigator().pushViewController(VARO_SCREEN("ResourceGetController"), {{"resource", kind_.resource}}, false);
}

// Both subscriptions end before the base class cleans up, so no event can start a redraw on a
// screen being taken down.
void ResourceHomeViewController::onCleanup() {
    listener_.cancel();
    bonus_.cancel();
    BuildingBaseController::onCleanup();
}

// The braces fill Kind by position: resource, layout, capacity title, overall title, button title.
// The last four are all strings, so two of them swapped would still compile and only show up as a
// wrong caption or a layout that does not load.
WoodHomeViewController::WoodHomeViewController()
    : ResourceHomeViewController({objectCateID::WOOD, "famuchang.json", "res_lab_city_wood_capacity_title",
                                  "res_wood_lab_overallhourlyincome_title", "wood_home_btn_getresources"}) {}
std::shared_ptr<WoodHomeViewController> WoodHomeViewController::create() {
    return plat::makeNode<WoodHomeViewController>("WoodHomeViewController");
}

StoneHomeViewController::StoneHomeViewController()
    : ResourceHomeViewController({objectCateID::STONE, "caishichang.json", "res_lab_city_stone_capacity_title",
                                  "res_stone_lab_overallhourlyincome_title", "stone_home_btn_getresources"}) {}
std::shared_ptr<StoneHomeViewController> StoneHomeViewController::create() {
    return plat::makeNode<StoneHomeViewController>("StoneHomeViewController");
}

// Unlike wood and stone, the overall title's key here does not name the resource, so a change of
// that text may reach beyond the ore screen.
MineHomeViewController::MineHomeViewController()
    : ResourceHomeViewController({objectCateID::ORE, "tiekuangchang.json", "res_lab_city_ore_capacity_title",
                                  "res_home_lab_overallhourlyincome_title", "mine_home_btn_getresources"}) {}
std::shared_ptr<MineHomeViewController> MineHomeViewController::create() {
    return plat::makeNode<MineHomeViewController>("MineHomeViewController");
}

// ---- the gold mine ----

std::shared_ptr<GoldOreViewController> GoldOreViewController::create() {
    return plat::makeNode<GoldOreViewController>("GoldOreViewController");
}

void GoldOreViewController::loadView() {
    BuildingBaseController::loadView();
    auto loaded = factory::loadLayer(kLayout, &content_);
    if (!loaded) return;
    const float height = winHeight() - kBottom - kTopHeight - kHeadHeight + kUnderHead;
    homes::contentScroll(*this, loaded->root, height, kBottom);
    // Arabic is read from right to left, so the note's lines are set against the right edge; other
    // languages keep the alignment of the layout.
    if (auto* note = content_.get<plat::ui::Text>("lab_limit"); note && functionCommon::isArabLanguageVersion())
        note->setTextHorizontalAlignment(plat::TextHAlignment::Right);
}

void GoldOreViewController::bindWidget() {
    BuildingBaseController::bindWidget();
    wireButton(content_.get<UIPushButton>("btn_getgold"), *this, &GoldOreViewController::btnGetGoldCallBack);
}

// Ends with refreshView, which gives the gold labels their first values; this class has no
// viewDidLoad of its own to do so. Running the translation again therefore redraws the figures as
// well.
void GoldOreViewController::translateWidget() {
    BuildingBaseController::translateWidget();
    setTitle(DescriptionLT::GetName(oid()));
    homes::setLabel(content_, "lab_hourlyincome_title", i18nText("res_home_lab_hourlyincome_title"));
    homes::setLabel(content_, "lab_gold_upkeep_title", i18nText("lab_gold_upkeep"));
    homes::setLabel(content_, "lab_limit", i18nText("lab_gold_limit", {{"goldCount", homes::kGoldCollectCount}}));
    setButtonText(content_, "btn_getgold", i18nText("btn_getgold_title"));
    refreshView();
}

// closed_ is a one-way latch: once the removal of this very building is reported, this event draws
// no gold and every later call returns at the first line. The event is tested for null before its
// op is read, since translateWidget calls without one.
void GoldOreViewController::refreshView(const CityMgr::BuildingChanged* event) {
    if (closed_) return;
    if (event && event->op == WholeDefine::OperateType::REMOVE && homes::namesBuilding(event, oid(), pid()))
        closed_ = true;
    // Comes after the latch is set, so a refreshView reached again from within the base call
    // returns at once.
    BuildingBaseController::refreshView(event);
    if (!closed_) drawGold();
}

// With no level to be had for the building the labels keep their last text. The query takes only
// the private id, as the type is implied by the query itself.
void GoldOreViewController::drawGold() {
    if (!buildingLevel()) return;
    const auto gold = BuildingLogic::GetGoldOreData(pid());
    homes::setLabel(content_, "lab_hourlyincome", homes::plainNumber(gold.goldhour));
    // Gold held and the most the mine can hold share one label, joined by a slash.
    homes::setLabel(content_, "lab_gold_upkeep",
                    homes::plainNumber(gold.curGold) + "/" + homes::plainNumber(gold.limit));
}

void GoldOreViewController::btnGetGoldCallBack() {
    // A second tap while the layer under this key is open does nothing, so the same layer is not
    // pushed twice.
    if (functionCommon::getLayerIsOpend(kRechargeKey)) return;
    navigator().pushViewController(VARO_SCREEN("FirstPayLayer"), {{"keys", kRechargeKey}}, false);
}

// ---- the storehouse ----

std::shared_ptr<StoreHouseViewController> StoreHouseViewController::create() {
    return plat::makeNode<StoreHouseViewController>();
}

// This init takes no name and hands the base its own, which is why create() passes makeNode no
// argument, unlike the farm and gold mine.
void StoreHouseViewController::init() {
    BuildingBaseController::init("StoreHouseViewController");
    setbtnDeconstructBright();
}

void StoreHouseViewController::loadView() {
    BuildingBaseController::loadView();
    auto loaded = factory::loadLayer(kLayout, &content_);
    // The body goes into this panel of the head instead of the screen itself, so it moves with the
    // head; without the panel it is not shown.
    auto* host = head().get("panel_content");
    if (!loaded || !host) return;
    const float height = winHeight() - kTopHeight - kHeadHeight + kStoreUnderHead;
    // Positions count from the panel's origin, so a bottom of -height puts the view's top edge
    // exactly at the panel's y 0 and lets the body hang below it. The same variable has to serve
    // as height and as offset.
    homes::contentScroll(*host, loaded->root, height, -height);
}

void StoreHouseViewController::bindWidget() {
    BuildingBaseController::bindWidget();
    wireButton(content_.get<UIPushButton>("btn_moreinfo"), static_cast<BuildingBaseController&>(*this),
               &BuildingBaseController::btnMoreInfoCallBack);
}

namespace {
// The order here is the order of the rows on the screen: index 0, food, fills the widgets ending
// in _1 and index 3, ore, those ending in _4. translateWidget writes names and icons by it and
// refreshResource the amounts, so both must walk the same array. A fifth entry needs a fifth row
// in the layout.
constexpr int64_t kProtected[] = {objectCateID::FOOD, objectCateID::WOOD, objectCateID::STONE, objectCateID::ORE};
}

void StoreHouseViewController::translateWidget() {
    BuildingBaseController::translateWidget();
    setTitle(DescriptionLT::GetName(oid()));
    homes::setLabel(content_, "lab_heading", i18nText("store_house_lab_res_protected"));
    for (size_t i = 0; i < std::size(kProtected); ++i) {
        const std::string row = std::to_string(i + 1);
        homes::setLabel(content_, "lab_res_name_" + row, DescriptionLT::GetName(kProtected[i]));
        if (auto* icon = content_.get<plat::ui::ImageView>("img_res_" + row))
            icon->loadTexture("#" + DescriptionLT::GetIconOrUnknown(kProtected[i]));
    }
    setButtonText(content_, "btn_moreinfo", i18nText("res_home_btn_moreinfo"));
}

void StoreHouseViewController::viewDidLoad() {
    BuildingBaseController::viewDidLoad();
    refreshResource();
    listener_ =
        mgr<CityMgr>().addModuleEventListener([this](const CityMgr::BuildingChanged& e) { refreshResource(&e); });
}

// The amounts come from the config table by type and level, so they change when the building's
// level does. With no level the old texts stay. With no table entry the map is empty and all four
// rows show 0, as does a single resource the entry leaves out.
void StoreHouseViewController::refreshResource(const CityMgr::BuildingChanged* event) {
    if (!homes::namesBuilding(event, oid(), pid())) return;
    const auto level = buildingLevel();
    if (!level) return;
    const auto amounts = BuildLT::GetResourceAmount(oid(), *level).value_or(BuildLT::AmountMap{});
    for (size_t i = 0; i < std::size(kProtected); ++i) {
        auto it = amounts.find(kProtected[i]);
        homes::setLabel(content_, "lab_res_amount_" + std::to_string(i + 1),
                        functionCommon::convertNumberWithUnit(it == amounts.end() ? 0 : it->second));
    }
}

// The listener captured a bare this, so it goes before the base class cleans up.
void StoreHouseViewController::onCleanup() {
    listener_.cancel();
    BuildingBaseController::onCleanup();
}

// ---- the watchtower ----

std::shared_ptr<LookoutTowerController> LookoutTowerController::create() {
    return plat::makeNode<LookoutTowerController>();
}

void LookoutTowerController::init() {
    BuildingBaseController::init("LookoutTowerController");
    setbtnDeconstructBright();
}

// Makes only the empty list; its one row follows in viewDidLoad. No strip is left at the bottom
// and the list does not reach under the head.
void LookoutTowerController::loadView() {
    BuildingBaseController::loadView();
    factory::ListParams p;
    p.size = plat::Size{640, winHeight() - kTopHeight - kHeadHeight};
    list_ = factory::newListView(p);
    list_->setPosition(0, 0);
    addChild(list_, kResourceHomeContentZ);
}

void LookoutTowerController::viewDidLoad() {
    BuildingBaseController::viewDidLoad();
    // The row is added once: after the first run moreInfo_ is set, and a further call leaves the
    // list as it is.
    if (!list_ || moreInfo_) return;
    auto row = factory::newLayer();
    row->setContentSize({640, kRowHeight});
    factory::ButtonParams b;
    // All three states share one image, so the button does not change its picture when pressed or
    // disabled.
    b.normal = b.pressed = b.disabled = "#button_confirm_normal_mid_1.png";
    b.text = i18nText("btn_title_moreinfo");
    auto button = factory::newButton(b);
    button->setButtonSize(240, 68);
    // The middle of the row: 320 is half its width of 640, and kRowHeight / 2 is 50.
    button->setPosition(320, kRowHeight / 2);
    // A bare pointer without ownership: the row holds the button, so moreInfo_ is valid only as
    // long as the row stays in the list.
    moreInfo_ = button.get();
    row->addChild(button);
    wireButton(moreInfo_, static_cast<BuildingBaseController&>(*this), &BuildingBaseController::btnMoreInfoCallBack);
    list_->insertCustomItem(row);
    // Laid out, the row stands at the top of the body under the head.
    list_->reload();
}

void LookoutTowerController::translateWidget() {
    BuildingBaseController::translateWidget();
    setTitle(DescriptionLT::GetName(oid()));
}

// ---- the silver building ----

std::shared_ptr<SilverHomeViewController> SilverHomeViewController::create() {
    // The constructor is private and the class does not befriend plat::NodeMaker, so makeNode
    // cannot build it; name and size are set by hand instead.
    std::shared_ptr<SilverHomeViewController> screen(new SilverHomeViewController());
    screen->setName("SilverHomeViewController");
    screen->setContentSize(plat::Director::shared().getWinSize());
    return screen;
}

void SilverHomeViewController::loadView() {
    SimpleControllerBase::loadView();
    const auto win = plat::Director::shared().getWinSize();
    factory::ListParams p;
    // Only the top bar is taken off the window's height, there being no head on this screen.
    p.size = plat::Size{win.width, win.height - BuildingBaseController::kTopHeight};
    auto list = factory::newListView(p);
    addChild(list, kResourceHomeContentZ);
    panel_ = ResourceInfoLayer::create();
    list->insertCustomItem(panel_);
    // Laid out, the panel's rows stand at the top of the screen under the bar.
    list->reload();
    // The panel learns its building after it is laid out in the list, as on the farm.
    panel_->setBuildingID(oid(), pid());
}

void SilverHomeViewController::translateWidget() {
    SimpleControllerBase::translateWidget();
    setTitle(DescriptionLT::GetName(oid()));
}

namespace {

// args: {ObjectID, PrivateID}: the building of the current city.
const ScreenRegistration VARO_UNIQUE_NAME(farm){"FarmViewController", ScreenKind::Screen,
                                                [](const plat::Record&) { return FarmViewController::create(); },
                                                ScreenOptions().demo(R"({"ObjectID": 21000, "PrivateID": 2})")};
// The builder ignores its record, as do the others in this group, so create() returns a screen
// with no building named yet. The ids must be set before the screen loads, because titles and
// figures are read through oid() and pid(). The demo record shows the arguments expected.
const ScreenRegistration VARO_UNIQUE_NAME(wood){"WoodHomeViewController", ScreenKind::Screen,
                                                [](const plat::Record&) { return WoodHomeViewController::create(); },
                                                ScreenOptions().demo(R"({"ObjectID": 21001, "PrivateID": 1})")};
const ScreenRegistration VARO_UNIQUE_NAME(stone){"StoneHomeViewController", ScreenKind::Screen,
                                                 [](const plat::Record&) { return StoneHomeViewController::create(); },
                                                 ScreenOptions().demo(R"({"ObjectID": 21002, "PrivateID": 1})")};
const ScreenRegistration VARO_UNIQUE_NAME(mine){"MineHomeViewController", ScreenKind::Screen,
                                                [](const plat::Record&) { return MineHomeViewController::create(); },
                                                ScreenOptions().demo(R"({"ObjectID": 21003, "PrivateID": 1})")};
const ScreenRegistration VARO_UNIQUE_NAME(gold){"GoldOreViewController", ScreenKind::Screen,
                                                [](const plat::Record&) { return GoldOreViewController::create(); },
                                                ScreenOptions().demo(R"({"ObjectID": 21004, "PrivateID": 1})")};
const ScreenRegistration VARO_UNIQUE_NAME(store){"StoreHouseViewController", ScreenKind::Screen,
                                                 [](const plat::Record&) { return StoreHouseViewController::create(); },
                                                 ScreenOptions().demo(R"({"ObjectID": 20008, "PrivateID": 1})")};
const ScreenRegistration VARO_UNIQUE_NAME(tower){"LookoutTowerController", ScreenKind::Screen,
                                                 [](const plat::Record&) { return LookoutTowerController::create(); },
                                                 ScreenOptions().demo(R"({"ObjectID": 20010, "PrivateID": 1})")};
const ScreenRegistration VARO_UNIQUE_NAME(silver){
    "SilverHomeViewController", ScreenKind::Screen,
    [](const plat::Record&) { return SilverHomeViewController::create(); },
    ScreenOptions().demo(R"({"ObjectID": 20006, "PrivateID": 1})")};

}  // namespace

}  // namespace varo
