/*
 * Builds the details screen of a building: its name and level, an information and a demolish
 * button, and a middle area with a description, a production panel or the storehouse's table.
 * BuildingInfoFactory picks the screen by building type, and the base's init then moves the
 * camera, loads the layout, fills it and sets the texts. The middle area comes from the virtual
 * initDetail, called inside init, so a subclass must have its kind set before init starts. The
 * level is read once for display and again when demolishing is tapped. Cleaning up the screen
 * moves the camera back.
 */
#include "app/kit/building/BuildingInfoController.h"

#include <algorithm>
#include <map>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/macros.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/building/ProductionPanels.h"
#include "app/kit/city/CityCamera.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

namespace BC = Build_Cate;

constexpr float kDescriptionWidth = 550;
constexpr float kDescriptionSize = 24;
// The upper limit of a row's height. A list 600 high keeps rows of 100, while a list 400 high gets
// 400 / 5 = 80.
constexpr float kStoreRowHeight = 100;
constexpr size_t kStoreRows = 5;  // the heads and four resources
// The storehouse's rows: stone, wood, ore, food.
constexpr int64_t kStoredResources[] = {359, 358, 360, 357};

// One row of the type table. BuildingInfoController serves all these class names, so className
// becomes the node's name and does not choose a C++ class. demolish ends up as the enabled state
// of the demolish button, and panel matters for the Panel kind alone.
struct DetailScreen {
    const char* className;
    DetailKind kind;
    bool demolish;
    const char* panel = "";
};

// The details screen of every building type; any other type gets the base.
const std::map<int64_t, DetailScreen>& kinds() {
    using DK = DetailKind;
    // Built on the first lookup and then kept, so the references and iterators that createInfo
    // takes into it stay valid.
    static const std::map<int64_t, DetailScreen> table{
        {BC::Build_Castle, {"CastleInfoController", DK::Description, false}},
        {BC::Build_Wall, {"WallInfoController", DK::Description, false}},
        {BC::Build_Barrack, {"BarrackInfoController", DK::Description, true}},
        {BC::Build_Embassy, {"EmbassyInfoController", DK::Description, false}},
        {BC::Build_Prison, {"PrisonInfoController", DK::Description, false}},
        {BC::Build_Villa, {"VillaInfoController", DK::Panel, true, "ResourceInfoLayer"}},
        {BC::Build_Smithy, {"SmithyInfoController", DK::Description, false}},
        {BC::Build_Storehouse, {"StorehouseInfoController", DK::Storehouse, true}},
        {BC::Build_Institute, {"InstituteInfoController", DK::Description, false}},
        {BC::Build_Watchtower, {"WatchtowerInfoController", DK::Description, false}},
        {BC::Build_HeroCemetery, {"HeroCemeteryInfoController", DK::Description, false}},
        {BC::Build_HeroExpAltar, {"HeroExpAltarInfoController", DK::Panel, false, "HeroAltarInfoLayer"}},
        {BC::Build_Altar, {"AltarInfoController", DK::Description, true}},
        {BC::Build_WarHalls, {"WarHallsInfoController", DK::Description, false}},
        {BC::Build_Market, {"MarketInfoController", DK::Description, false}},
        {BC::Build_ArmouredBase, {"ArmouredBaseInfoController", DK::Description, true}},
        {BC::Build_Airport, {"AirportInfoController", DK::Description, true}},
        {BC::Build_Titan, {"TitanInfoController", DK::Description, false}},
        {BC::Build_Battery_1, {"BatteryInfoController", DK::Turret, false}},
        {BC::Build_Battery_2, {"BatteryInfoController", DK::Turret, false}},
        {BC::Build_Farm, {"FarmInfoController", DK::Panel, true, "FarmLayer"}},
        {BC::Build_Loggingfield, {"LoggingfieldInfoController", DK::Panel, true, "ResourceInfoLayer"}},
        {BC::Build_Quarry, {"QuarryInfoController", DK::Panel, true, "ResourceInfoLayer"}},
        {BC::Build_Ore, {"OreInfoController", DK::Panel, true, "ResourceInfoLayer"}},
        {BC::Build_Gold, {"GoldInfoController", DK::Panel, true, "GoldInfoLayer"}},
        {BC::Build_GoblinShop, {"GoblinShopInfoController", DK::Description, true}},
        {BC::Build_Bunker, {"BunkerInfoController", DK::Description, false}},
    };
    return table;
}

// The pointer belongs to the city, so it should not be kept across city changes; initView tests it
// for null and drops it.
const BuildingItem* buildingOf(int64_t oid, int64_t pid) {
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    return city ? city->GetBuilding({oid, pid}) : nullptr;
}

// The level of the building's map block now; 0 when the city lacks it.
int64_t levelNow(int64_t oid, int64_t pid) {
    // The current city is tested before it is dereferenced. A missing city and a missing building
    // both end as an empty optional, and so as level 0.
    auto b = BuildingLogic::city::current() ? BuildingLogic::city::building(*BuildingLogic::city::current(), oid, pid)
                                            : std::nullopt;
    return b ? b->level : 0;
}

// Keeps numbers as numbers and text as text. std::get throws for an alternative other than these
// two, so a new kind of value in MoreInfoValue needs its own branch here.
TableCell cellOf(const MoreInfoValue& c) {
    if (const double* n = std::get_if<double>(&c)) return TableCell(*n);
    return TableCell(std::get<std::string>(c));
}

}  // namespace

// Turns the page that MoreInfoLogic computes into the sections NewStyleForm shows, keeping the
// order of sections, heads, rows and cells. The result holds its own copies, so the page may go
// away afterwards.
InfoSections infoSectionsOf(const MoreInfoPage& page) {
    InfoSections out;
    for (const auto& s : page) {
        InfoSection section;
        section.desc = s.desc;
        section.subTitle = s.subTitle;
        for (const auto& head : s.tbHead) {
            InfoCell cell;
            // An empty head text leaves the cell's text unset instead of set to an empty string,
            // so a head with just an image stays distinguishable.
            if (!head.text.empty()) cell.text = head.text;
            cell.img = head.img;
            if (head.scale) cell.scale = float(*head.scale);
            section.tbHead.push_back(std::move(cell));
        }
        for (const auto& row : s.tbData) {
            TableRow r;
            for (const auto& c : row) r.push_back(cellOf(c));
            section.tbData.push_back(std::move(r));
        }
        // The current level and the table height are optional in the page; when absent, the
        // section keeps its own defaults.
        if (s.currLv) section.currLv = TableCell(*s.currLv);
        if (s.tbHeight) section.tbHeight = float(*s.tbHeight);
        section.numAlign = s.numAlign;
        out.push_back(std::move(section));
    }
    return out;
}

// ---- the base ----

std::shared_ptr<BuildingInfoBaseController> BuildingInfoBaseController::create(Record record) {
    return plat::makeNode<BuildingInfoBaseController>(record, "BuildingInfoBaseController");
}

// Runs the whole setup in a fixed order. The record must be stored first, because the camera, the
// view and the texts all look the building up by it.
void BuildingInfoBaseController::init(Record record, std::string className) {
    className_ = std::move(className);
    setName(className_);
    // The city zoomed onto the building shows through.
    if (auto* bk = img_bk()) bk->setVisible(false);
    record_ = record;
    setBuildingID(record.ObjectID, record.PrivateID);
    scaleMap();
    // Loading comes before initView, which writes the name into the loaded widgets and adds the
    // details to the panel, whose final height is settled here too.
    initWidget();
    initView();
    translateWidget();
    // A type without level tables (the titan) has no page for the button.
    if (auto* b = infoButton(); b && MoreInfoLogic::GetMoreInfo(record_.ObjectID, record_.PrivateID).empty())
        b->setButtonEnabled(false);
}

// Paired with moveBack in onCleanup, which gives the city its earlier view back.
void BuildingInfoBaseController::scaleMap() { cityCamera().moveToUpgradePos(record_.ObjectID, record_.PrivateID); }

UIPushButton* BuildingInfoBaseController::infoButton() const { return widgets_.get<UIPushButton>("btn_info"); }
UIPushButton* BuildingInfoBaseController::demolishButton() const { return widgets_.get<UIPushButton>("btn_demolish"); }

void BuildingInfoBaseController::initWidget() {
    // Without the layout there is nothing to resize or bind, so registerWidget is skipped as well.
    if (!loadFullWindowLayout(kLayout, widgets_)) return;
    const plat::Size win = plat::Director::shared().getWinSize();
    // The height left for the panel once the fixed parts are taken off. It is applied when it
    // exceeds kGrowFrom; otherwise the panel and its labels stay as the layout has them. If 500 is
    // left and passes that limit, the panel becomes 640 by 500, the title and the details label
    // move to y 508, and the name to the panel's own y plus 560.
    const float extra = win.height - kFixedHeight;
    if (auto* panel = detailPanel(); panel && extra > kGrowFrom) {
        panel->setContentSize({640, extra});
        if (auto* title = widgets_.get("img_title")) title->setPosition(title->getPositionX(), extra + 8);
        if (auto* info = widgets_.get("lab_info")) info->setPosition(info->getPositionX(), extra + 8);
        // The name sits above the grown panel.
        if (auto* name = widgets_.get("lab_name"))
            name->setPosition(name->getPositionX(), panel->getPositionY() + extra + 60);
    }
    registerWidget();
}

void BuildingInfoBaseController::registerWidget() {
    functionCommon::bindButton(infoButton(), this, &BuildingInfoBaseController::btnInfoClick);
    functionCommon::bindButton(demolishButton(), this, &BuildingInfoBaseController::btnDemolishClick);
}

void BuildingInfoBaseController::initView() {
    // A missing building is logged and the screen is still built, with level 0 in its name line.
    if (!buildingOf(record_.ObjectID, record_.PrivateID))
        plat::logWarn("BuildingInfo: the city holds no building " + std::to_string(record_.ObjectID) + "-" +
                      std::to_string(record_.PrivateID));
    // Stored for the whole life of the screen: the name line and the storehouse's amounts both use
    // it, so they agree with each other even if an upgrade finishes while the screen is open.
    level_ = levelNow(record_.ObjectID, record_.PrivateID);
    if (auto* name = widgets_.get<plat::ui::Text>("lab_name"))
        name->setString(i18nText(
            "name_level", {{"name", DescriptionLT::GetName(record_.ObjectID)}, {"level", std::to_string(level_)}}));
    // Comes last because the storehouse's table reads level_, set just above.
    initDetail();
}

void BuildingInfoBaseController::translateWidget() {
    setTitle(DescriptionLT::GetName(record_.ObjectID));
    if (auto* b = infoButton()) b->setButtonLabelString(i18nText("btn_title_moreinfo"));
    if (auto* b = demolishButton()) b->setButtonLabelString(i18nText("building_btn_deconstruct"));
    widgets_.require<plat::ui::Text>("lab_info").setString(i18nText("details"));
}

// Asks for the page again at the tap instead of keeping the one init looked at, then hands the
// converted sections to a form placed on the current window.
void BuildingInfoBaseController::btnInfoClick() {
    const auto page = MoreInfoLogic::GetMoreInfo(record_.ObjectID, record_.PrivateID);
    if (page.empty()) return;  // a type without level tables (the titan)
    NewStyleFormParam p;
    p.title = DescriptionLT::GetName(record_.ObjectID);
    p.info = infoSectionsOf(page);
    functionCommon::addWidgetToCurWindow(NewStyleForm::create(std::move(p)), 99);
}

void BuildingInfoBaseController::btnDemolishClick() {
    auto* b = demolishButton();
    // Ignores a call while the button is hidden, as on turrets, or disabled, as for types whose
    // table row forbids demolishing.
    if (!b || !b->isVisible() || !b->isButtonEnabled()) return;
    // The level at the tap: an upgrade may have finished meanwhile.
    ScreenRegistry::global().open(
        VARO_SCREEN("DestroyOrDeconstructWindow"),
        {{"oid", record_.ObjectID}, {"pid", record_.PrivateID}, {"lv", levelNow(record_.ObjectID, record_.PrivateID)}});
}

// Adds an empty list to the details panel and returns it, or null when the layout has no panel;
// callers stop on null. The panel's size is read here once, so the panel must already have its
// final height. A panel 400 high gets a list 340 high at y 10, which leaves room for the labels
// along its upper edge.
std::shared_ptr<plat::ui::ListView> BuildingInfoBaseController::addDetailList() {
    auto* panel = detailPanel();
    if (!panel) return nullptr;
    const plat::Size size = panel->getContentSize();
    auto list = plat::ui::ListView::create({plat::Director::shared().getWinSize().width, size.height - 60});
    list->setName("list_detail");
    list->setPosition(0, 10);
    panel->addChild(list);
    return list;
}

void BuildingInfoBaseController::onCleanup() {
    cityCamera().moveBack();
    SimpleControllerBase::onCleanup();
}

// ---- the family ----

std::shared_ptr<BuildingInfoController> BuildingInfoController::create(Record record, std::string className,
                                                                       DetailKind kind, bool demolish,
                                                                       std::string panel) {
    // The kind and the panel name are set before init runs, because init reaches initDetail
    // through initView and chooses the content by them. Set after makeNode returned, they would
    // come too late.
    std::shared_ptr<BuildingInfoController> screen =
        plat::makeNode<BuildingInfoController>(plat::beforeInit([&](BuildingInfoController& made) {
                                                   made.kind_ = kind;
                                                   made.panel_ = std::move(panel);
                                               }),
                                               record, std::move(className));
    // The buttons exist once init has loaded the layout, so their state is settled here, after the
    // node is made. A turret hides its demolish button and centres the information button in the
    // space this frees; other types keep both and enable demolishing by the table's flag.
    if (auto* b = screen->demolishButton()) {
        if (kind == DetailKind::Turret) {
            b->setVisible(false);
            if (auto* info = screen->infoButton())
                info->setPosition(plat::Director::shared().getWinSize().width / 2, info->getPositionY());
        }
        b->setButtonEnabled(demolish);
    }
    return screen;
}

// Called by the base's initView during init. A turret lands here when its own registered screen
// could not be made, and then shows the plain description.
void BuildingInfoController::initDetail() {
    switch (kind_) {
        case DetailKind::Description:
        case DetailKind::Turret:
            addDescription();
            break;
        case DetailKind::Panel:
            addPanel();
            break;
        case DetailKind::Storehouse:
            addStorehouse();
            break;
        case DetailKind::None:
            break;
    }
}

void BuildingInfoController::addDescription() {
    auto* panel = detailPanel();
    if (!panel) return;
    // A type without a description gives an empty label instead of stopping the screen.
    auto text = factory::newLabel(DescriptionLT::GetDes(record_.ObjectID).value_or(""), kDescriptionSize);
    // The width is fixed and a height of 0 sets no limit, so a long description can wrap over as
    // many lines as it needs.
    text->setDimensions(kDescriptionWidth, 0);
    text->setAlignment(plat::TextHAlignment::Center, plat::TextVAlignment::Center);
    text->setName("lab_des");
    const plat::Size size = panel->getContentSize();
    text->setPosition(size.width / 2, size.height / 2);
    panel->addChild(text);
}

void BuildingInfoController::addPanel() {
    auto list = addDetailList();
    if (!list) return;
    plat::Node::Ptr node;
    // Stays empty when panel_ matches none of the three names, which sends the code on to the
    // registry below. A new production panel therefore needs a branch here as well as its name in
    // the type table.
    std::shared_ptr<ProductionPanel> production;
    if (panel_ == "FarmLayer")
        production = FarmLayer::create();
    else if (panel_ == "GoldInfoLayer")
        production = GoldInfoLayer::create();
    else if (panel_ == "ResourceInfoLayer")
        production = ResourceInfoLayer::create();
    if (production) {
        // The panel learns its building before it goes into the list, so it has its content by the
        // time the list is laid out.
        production->setBuildingID(record_.ObjectID, record_.PrivateID);
        node = production;
    } else {
        // The hero altar's panel belongs to the hero screens; made by name.
        node = ScreenRegistry::global().make(VARO_SCREEN("HeroAltarInfoLayer"),
                                             {{"ObjectID", record_.ObjectID}, {"PrivateID", record_.PrivateID}});
    }
    // The registry can come back empty-handed; the screen then stays open with an empty list and a
    // warning in the log.
    if (!node) {
        plat::logWarn("BuildingInfo: no panel " + panel_ + " to show");
        return;
    }
    list->pushBackCustomItem(node);
    list->doLayout();
}

// Fills the list with a row of heads and one row per stored resource. The rows share the x
// positions 80, 200 and 460 for icon, name and amount, so the columns line up without a table
// widget. The number of rows must match kStoreRows, which the row height is divided by.
void BuildingInfoController::addStorehouse() {
    auto list = addDetailList();
    if (!list) return;
    const float width = list->getContentSize().width;
    // All five rows in view: lower rows where the panel keeps its layout size.
    const float rowHeight = std::min(kStoreRowHeight, list->getContentSize().height / float(kStoreRows));
    const bool arabic = functionCommon::isArabLanguageVersion();
    // A part of a row at its place, mirrored in the Arabic layout.
    auto place = [&](plat::Node& row, const plat::Node::Ptr& part, float x) {
        // In a row 640 wide, the icon's x of 80 becomes 640 - 80 = 560 in the Arabic layout; the y
        // is the middle of the row either way.
        part->setPosition(arabic ? width - x : x, rowHeight / 2);
        row.addChild(part);
    };
    auto newRow = [&] {
        auto row = plat::ui::Layout::create();
        row->setContentSize({width, rowHeight});
        return row;
    };
    auto title = newRow();
    place(*title, factory::newLabel(i18nText("resource_name"), 22, macros::COLOR_YELLOW), 200);
    place(*title, factory::newLabel(i18nText("product_save_limit_num2"), 22, macros::COLOR_YELLOW), 460);
    list->pushBackCustomItem(title);
    // A level without an entry in the table, such as the 0 of a missing building, falls back to an
    // empty map, and each resource then shows the amount for 0.
    const auto amounts = BuildLT::GetResourceAmount(record_.ObjectID, level_).value_or(GeneralLogic::AmountMap{});
    for (int64_t resource : kStoredResources) {
        auto row = newRow();
        DescriptionLT::IconParams big;
        big.isBig = true;
        auto icon = factory::newObjectImage(DescriptionLT::GetIcon(resource, big).value_or(""), {64, 64});
        // The icon is made at 64 by 64 from the big picture and drawn at half scale, so it covers
        // 32 by 32 in the row.
        icon->setScale(0.5f);
        place(*row, icon, 80);
        place(*row, factory::newLabel(DescriptionLT::GetName(resource), 22), 200);
        // The map may lack a resource, so it is searched with find; a resource that is not there
        // counts as 0 and still gets its row.
        auto it = amounts.find(resource);
        const std::string amount = functionCommon::convertNumberWithUnit(it == amounts.end() ? 0 : it->second);
        place(*row, factory::newLabel(amount, 22), 460);
        // Keeps the formatted text as shown, in row order, next to the resource's ID.
        stored_.emplace_back(resource, amount);
        list->pushBackCustomItem(row);
    }
    list->doLayout();
}

// ---- the factory ----

std::shared_ptr<BuildingInfoBaseController> BuildingInfoFactory::createInfo(int64_t objectID, int64_t privateID) {
    // Chooses in three steps: a type outside the table gets the base screen, a turret gets its
    // registered screen if that can be made and derives from the base, and what remains gets the
    // family screen set up from its table row.
    const BuildingInfoBaseController::Record record{objectID, privateID};
    auto it = kinds().find(objectID);
    if (it == kinds().end()) return BuildingInfoBaseController::create(record);
    const DetailScreen& k = it->second;
    // The turrets' own details screen is made by its registered name.
    if (k.kind == DetailKind::Turret)
        if (auto own = std::dynamic_pointer_cast<BuildingInfoBaseController>(ScreenRegistry::global().make(
                VARO_SCREEN("BatteryInfoController"), {{"ObjectID", objectID}, {"PrivateID", privateID}})))
            return own;
    // Also the fallback for a turret whose registered screen is absent or of another class.
    return BuildingInfoController::create(record, k.className, k.kind, k.demolish, k.panel);
}

namespace {

// The type passed in is just the default for a missing ObjectID. An ObjectID in the arguments
// wins, so opening the storehouse's name with a farm's ID gives the farm's screen. A missing
// PrivateID counts as 1.
std::shared_ptr<plat::Node> makeInfo(const plat::Record& args, int64_t type) {
    return BuildingInfoFactory::createInfo(plat::field<int64_t>(args, "ObjectID", type),
                                           plat::field<int64_t>(args, "PrivateID", 1));
}

// args: {ObjectID, PrivateID} of a building of the current city; the
// factory picks the screen by type.
const ScreenRegistration VARO_UNIQUE_NAME(base){
    "BuildingInfoBaseController", ScreenKind::Screen,
    [](const plat::Record& args) { return makeInfo(args, BC::Build_Barrack); },
    ScreenOptions().demo(R"({"ObjectID": 20002, "PrivateID": 1})")};
// These registrations run while the program's static objects are set up. The type table they lead
// to is built when a screen is first made, so it does not depend on their order.
const ScreenRegistration VARO_UNIQUE_NAME(storehouse){
    "StorehouseInfoController", ScreenKind::Screen,
    [](const plat::Record& args) { return makeInfo(args, BC::Build_Storehouse); },
    ScreenOptions().demo(R"({"ObjectID": 20008, "PrivateID": 1})")};
const ScreenRegistration VARO_UNIQUE_NAME(castle){
    "CastleInfoController", ScreenKind::Screen,
    [](const plat::Record& args) { return makeInfo(args, BC::Build_Castle); },
    ScreenOptions().demo(R"({"ObjectID": 20000, "PrivateID": 1})")};
// The city opens it as the titan building's home screen.
const ScreenRegistration VARO_UNIQUE_NAME(titan){
    "TitanInfoController", ScreenKind::Screen, [](const plat::Record& args) { return makeInfo(args, BC::Build_Titan); },
    ScreenOptions().demo(R"({"ObjectID": 20019, "PrivateID": 1})")};

}  // namespace

}  // namespace varo
