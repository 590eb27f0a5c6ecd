/*
 * Builds the castle screen from a tab bar and one content layer, which is replaced at each tab
 * switch and found again by its child tag. The details and overview layers do not fill at once: a
 * timer adds cells or rows in small portions and is cancelled when nothing is left or the layer is
 * cleaned up. Detail cells write their lines from the managers' current figures and rewrite some
 * of them when a manager announces a change. Callbacks of cells and timers use raw pointers, so
 * subscriptions and timers must end with the node that owns them. The castle's ids have to be set
 * before the details tab is built, as its march figures depend on them.
 */
#include "app/views/building/home/MainBuildViewController.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/NamedItems.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Heroes.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/building/ProductionPanels.h"
#include "app/kit/moreinfo/BuildingMoreInfo.h"
#include "app/kit/screen/ViewParts.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/logic/BattleLogic.h"
#include "app/models/alliance/embassy/EmbassyMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/BuildingLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/BagMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/hero/HeroLogic.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// The distance between neighbouring lines of a details cell, counted down from the title.
constexpr float kLineGap = 28;
// Applied only to icons that are given a scale; the others keep the layout's position.
constexpr float kIconShiftX = 6, kIconShiftY = 5;
constexpr plat::Color kRed{255, 60, 60};
constexpr float kUpkeepFont = 23;

// Drops the fraction before formatting, so 1234.9 is shown as 1234. A figure that must round up
// has to be rounded before it comes here.
std::string grouped(double n) { return functionCommon::convertkDecimalStyle(std::floor(n)); }

}  // namespace

// ---- the details cells ----

void MainDetailCellLayer::initCell(const std::string& icon, std::optional<double> iconScale) {
    // Fills widgets_ as well as returning the root, so the title, icon and line code must run
    // after this. Without a layout the cell gets no size and no children.
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    if (!loaded) return;
    // The extra height goes under the layout: the root is raised by the same 100, so the cell's
    // origin lies 100 below the layout's lower edge. Both numbers must change together.
    setContentSize({loaded->root->getContentSize().width, loaded->root->getContentSize().height + kExtraHeight});
    loaded->root->setPosition(0, kExtraHeight);
    addChild(loaded->root);
    if (auto* i = widgets_.get<plat::ui::ImageView>("img_icon")) {
        // Accepts names with or without the leading mark: "icon_home.png" becomes
        // "#icon_home.png", while "#food_hd.png" is passed on as it is.
        i->loadTexture(icon.rfind('#', 0) == 0 ? icon : "#" + icon);
        if (iconScale) {
            i->setScale(float(*iconScale));
            i->setPosition(i->getPositionX() - kIconShiftX, i->getPositionY() - kIconShiftY);
        }
    }
    if (auto* b = widgets_.get<UIPushButton>("btn_changename")) {
        functionCommon::bindButton(b, this, &MainDetailCellLayer::btnChangeNameCallBack);
    }
}

std::string MainDetailCellLayer::title() const { return homes::textOf(widgets_, "lab_title"); }

void MainDetailCellLayer::setTitleText(const std::string& text) { homes::setLabel(widgets_, "lab_title", text); }

// Counts from 0 and gives an empty text past the end, whereas the label names count from 1.
std::string MainDetailCellLayer::lineText(size_t i) const { return i < lines_.size() ? lines_[i]->getString() : ""; }

// Puts a label under the title and the lines already there: the first is 28 below the title, the
// second 56. Returns null and records nothing when the layout has no title, so lines_ never holds
// a null, but callers must check the result.
plat::Label* MainDetailCellLayer::addLine(const std::string& text) {
    auto* title = widgets_.get("lab_title");
    if (!title || !title->getParent()) return nullptr;
    auto label = factory::newLabel(text, kLineFont, plat::Color{255, 255, 255}, "Arial");
    // Each line starts where the title does: at its left, at its right in
    // the Arabic layout, which turns the cell over.
    label->setAnchorPoint({functionCommon::isArabLanguageVersion() ? 1.f : 0.f, 0.5f});
    // Title coordinates can be used unchanged because the label gets the same parent as the title.
    label->setPosition(title->getPositionX(), title->getPositionY() - kLineGap * float(lines_.size() + 1));
    label->setName("lab_line_" + std::to_string(lines_.size() + 1));
    // The parent keeps the label alive from here on; lines_ and the returned pointer do not own
    // it.
    title->getParent()->addChild(label);
    lines_.push_back(label.get());
    return label.get();
}

// Owning at least one rename item leads straight to the rename window for the city; otherwise the
// item's own window is opened instead.
void MainDetailCellLayer::btnChangeNameCallBack() {
    if (mgr<BagMgr>().GetCountByOID(SpecialItem::CITY_CHANGE_NAME) >= 1) {
        ScreenRegistry::global().open(VARO_SCREEN("ChangeNameWindow"),
                                      {{"title", i18nText("title_change_name")}, {"changeobj", "city"}});
    } else {
        ScreenRegistry::global().open(VARO_SCREEN("PropWindow"), {{"objID", SpecialItem::CITY_CHANGE_NAME}});
    }
}

// The listeners hold this cell and its labels as raw pointers, so they are dropped before the node
// is taken apart.
void MainDetailCellLayer::onCleanup() {
    listeners_.clear();
    plat::Node::onCleanup();
}

// The cut is measured at the line font size, 20, against a width of 200, so it depends on the
// width of the letters and not on their number.
std::string MainDetailCellCityLayer::shortName(const std::string& name) {
    return functionCommon::convertOmissionText(kNameWidth, name, kLineFont).text;
}

std::shared_ptr<MainDetailCellCityLayer> MainDetailCellCityLayer::create(const std::string& icon) {
    return plat::makeNode<MainDetailCellCityLayer>(icon);
}

// The order matters: fill looks up widgets that exist only after initCell has loaded the layout.
void MainDetailCellCityLayer::init(const std::string& icon) {
    initCell(icon, std::nullopt);
    fill();
}

void MainDetailCellCityLayer::fill() {
    auto& player = mgr<PlayerMgr>();
    // Without a current city the lookup is made with a zero id pair. If no data comes back, the
    // name is left empty and the position takes its default values.
    const auto cityID = mgr<CityMgr>().GetCurrentCityID().value_or(ObjectIdPair{});
    const auto data = mgr<OtherMgr>().GetCityData(player.GetPlayerid(), cityID);
    if (auto* b = widgets_.get<UIPushButton>("btn_changename")) {
        b->setVisible(true);
        b->setButtonLabelString(i18nText("change_city_name"));
        b->setTitleFontSize(20);
        // "Переименовать базу" is wider than the layout's button.
        b->fitButtonLabelsToButton();
    }
    setTitleText(i18nText("city_name", {{"name", shortName(data ? data->cityName : std::string())}}));
    addLine(i18nText("player_name", {{"name", player.GetName()}}));
    const MapPoint point = data ? data->point : MapPoint{};
    addLine(i18nText("main_position", {{"K", point.kingdom}, {"X", point.x}, {"Y", point.y}}));
    widgets_.require<plat::ui::ImageView>("img_bk").loadTexture("#cell_l_bk_3.png");
    // The new name is taken from the event itself, so the title does not depend on the city data
    // having been updated first. The other lines are not touched.
    listeners_ += mgr<CityMgr>().addModuleEventListener([this](const CityMgr::CityRenamed& e) {
        setTitleText(i18nText("city_name", {{"name", shortName(e.newName)}}));
    });
}

std::shared_ptr<MainDetailCellBattleLayer> MainDetailCellBattleLayer::create(const std::string& icon, int64_t oid,
                                                                             int64_t pid) {
    return plat::makeNode<MainDetailCellBattleLayer>(icon, oid, pid);
}

// The ids are stored first because lineTexts uses them to find the castle and its march size.
void MainDetailCellBattleLayer::init(const std::string& icon, int64_t oid, int64_t pid) {
    oid_ = oid;
    pid_ = pid;
    initCell(icon, std::nullopt);
    widgets_.require<plat::ui::ImageView>("img_bk").loadTexture("#cell_l_bk_3.png");
    setTitleText(i18nText("main_battle"));
    for (const std::string& text : lineTexts()) addLine(text);
    listeners_ += mgr<BarracksMgr>().addModuleEventListener<BarracksMgr::TroopsChanged>([this] {
        // Lines are matched by index, which works because lineTexts gives the same four figures in
        // the same order each time. The check against lines_ covers a cell whose layout gave no
        // place for lines.
        const auto texts = lineTexts();
        for (size_t i = 0; i < texts.size() && i < lines_.size(); ++i) lines_[i]->setString(texts[i]);
    });
}

// Computes the four texts anew from the managers without touching the labels, so the first fill
// and later updates share one calculation. Changing the order or number of texts changes which
// label each figure lands in.
std::vector<std::string> MainDetailCellBattleLayer::lineTexts() const {
    std::vector<std::string> texts;
    auto& barracks = mgr<BarracksMgr>();
    // Adds the idle troops and the idle traps into one figure.
    const double troops = double(barracks.GetIdleTroopTotalCount(objectCateID::ARMY) +
                                 barracks.GetIdleTroopTotalCount(objectCateID::TRAP_ARMY));
    texts.push_back(i18nText("main_army_total_count", {{"count", grouped(troops)}}));
    // A march goes out under each commander.
    const double commanders = double(HeroLogic::GetHeroListByCate(WholeDefine::City_Position::Commander).size());
    texts.push_back(i18nText("main_troops_count", {{"count", grouped(commanders)}}));
    const CityItem* city = BuildingLogic::city::current();
    // Without a city or a castle, level 1 is used for the lookup; without a table row for the id
    // and level, the march size is 0.
    const BuildingItem* castle = city ? city->GetBuilding({oid_, pid_}) : nullptr;
    const double march = BuildLT::GetMarchSize(oid_, castle ? castle->level() : 1).value_or(0);
    double perTroop = march;
    // Only the first property of the buff counts, as a fraction on top of the base: a march of
    // 1000 with a value of 0.2 shows 1200. With no buff or an empty property list the base stays.
    if (const auto* buff = mgr<BuffMgr>().GetBuff(PropertyAdditionID::MarchAmountAdd);
        buff && !buff->addProperty.empty())
        perTroop = march * (1 + buff->addProperty.front().value);
    texts.push_back(i18nText("main_per_troops_max", {{"count", grouped(perTroop)}}));
    // The load of the largest army that the plain march size allows, formed
    // as a march forms it (the highest troop ids first).
    const double load = BattleLogic::GetTroopLoad(static_cast<int64_t>(march));
    // Rounded up here, so the rounding down in grouped changes nothing more: a load of 5005 with a
    // bonus of 0.1 is 5505.5 and shows as 5506.
    const double carry = std::ceil((1 + mgr<BuffMgr>().GetAdditionPercentage(PropertyAdditionID::TroopLoad)) * load);
    texts.push_back(i18nText("main_max_res_carry", {{"count", grouped(carry)}}));
    return texts;
}

std::shared_ptr<MainDetailCellResourceLayer> MainDetailCellResourceLayer::create(int64_t resource,
                                                                                 const std::string& icon,
                                                                                 std::optional<double> iconScale) {
    return plat::makeNode<MainDetailCellResourceLayer>(resource, icon, iconScale);
}

// The resource id must be set before fill, which reads it for the title, the figures and the
// choice of the upkeep line.
void MainDetailCellResourceLayer::init(int64_t resource, const std::string& icon, std::optional<double> iconScale) {
    resource_ = resource;
    initCell(icon, iconScale);
    fill();
}

void MainDetailCellResourceLayer::fill() {
    widgets_.require("img_icon_bk").setVisible(true);
    const bool arabic = functionCommon::isArabLanguageVersion();
    // One reading serves the first income text and the capacity line; the income listener below
    // asks for a fresh one.
    const auto info = BuildingLogic::GetResourceInfo(resource_);
    setTitleText(
        i18nText(arabic ? "main_production_ar" : "main_production", {{"mtype", DescriptionLT::GetName(resource_)}}));
    plat::Label* income = addLine(i18nText("main_total_income", {{"count", grouped(info.TotalOutPut)}}));
    // The income counts the bonus totals, whose sources' data may come in
    // after the tab opened.
    if (income) {
        // The captured label belongs to this cell's tree, and the subscription is cleared in the
        // cell's cleanup, so the pointer is not used after the label is gone.
        listeners_ += mgr<BuffMgr>().addModuleEventListener<BuffMgr::SourceDataIn>([this, income] {
            income->setString(i18nText("main_total_income",
                                       {{"count", grouped(BuildingLogic::GetResourceInfo(resource_).TotalOutPut)}}));
        });
    }
    if (resource_ == objectCateID::FOOD) {
        // The upkeep is a second label beside the caption, which lets it have its own colour and
        // size. It is not recorded in lines_, so lineText returns the caption alone.
        if (auto* line = addLine(i18nText("main_army_cost"))) {
            auto upkeep = factory::newLabel(grouped(double(mgr<BarracksMgr>().GetTroopUpKeep())), kUpkeepFont,
                                            look::onSlate(kRed), "Arial");
            upkeep->setName("lab_upkeep");
            const float w = line->getContentSize().width;
            upkeep->setAnchorPoint({arabic ? 1.f : 0.f, 0.5f});
            // Set 6 past the caption's end. With a caption 120 wide, one starting at x 100 puts
            // the number at 226; in the Arabic layout, one anchored by its right edge at 400 puts
            // it at 274.
            upkeep->setPosition(line->getPositionX() + (arabic ? -w - 6 : w + 6), line->getPositionY());
            line->getParent()->addChild(upkeep);
            // The troops may come in after the tab opened: the upkeep follows
            // them, as the army overview's does, rather than staying at 0.
            // The allies fed in the embassy eat too.
            const auto redraw = [label = upkeep.get()] {
                label->setString(grouped(double(mgr<BarracksMgr>().GetTroopUpKeep())));
            };
            // Both listeners run the same redraw, which reads the total again, so it does not
            // matter which of the two changes comes first.
            listeners_ += mgr<BarracksMgr>().addModuleEventListener<BarracksMgr::TroopsChanged>(redraw);
            listeners_ += mgr<EmbassyMgr>().addModuleEventListener<EmbassyMgr::EmbassyChanged>(redraw);
        }
    }
    // Added empty to take its place between the income or upkeep line and the capacity line;
    // refreshOwn then writes the text, here and after each change of the stock.
    own_ = addLine("");
    refreshOwn();
    addLine(i18nText("main_capacity", {{"count", grouped(info.TotalCapacity)}}));
    listeners_ +=
        mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(resource_, 0, [this] { refreshOwn(); });
}

// own_ is null when the layout had no title to hang the line on; there is nothing to write then.
void MainDetailCellResourceLayer::refreshOwn() {
    if (own_)
        own_->setString(i18nText("main_own", {{"count", grouped(double(mgr<PlayerMgr>().GetGoodsCount(resource_)))}}));
}

// ---- the details tab ----

std::shared_ptr<MainDetailLayer> MainDetailLayer::create(int64_t oid, int64_t pid, plat::Size view) {
    auto layer = std::make_shared<MainDetailLayer>();
    layer->setName("MainDetailLayer");
    layer->setContentSize(view);
    layer->setInnerContainerSize({view.width, kInnerHeight});
    layer->jumpToTop();
    layer->oid_ = oid;
    layer->pid_ = pid;
    // One cell is added per tick of 0.03 s. The layer holds the timer, so the callback takes a raw
    // pointer: a shared one would make the layer keep itself alive.
    layer->timer_ = layer->schedule([raw = layer.get()](double) { raw->addNext(); }, castle::kCellInterval);
    return layer;
}

// Each call makes one step: 1 is the city, 2 the battle figures, 3 food, 4 to 7 the other
// resources. The eighth call finds no cell to make, stops the timer and adds the button.
void MainDetailLayer::addNext() {
    ++next_;
    // The order of this list is the order on screen from cell 4 on. Its length must match kCells:
    // three cells before it and four from it make seven.
    static constexpr int64_t kResources[] = {objectCateID::ORE, objectCateID::STONE, objectCateID::WOOD,
                                             objectCateID::SILVER};
    std::shared_ptr<MainDetailCellLayer> cell;
    if (next_ == 1) {
        cell = MainDetailCellCityLayer::create("icon_home.png");
    } else if (next_ == 2) {
        cell = MainDetailCellBattleLayer::create("#icon_large_power.png", oid_, pid_);
    } else if (next_ == 3) {
        // The farm cell is the resource cell under another name; the food id is what makes it show
        // the upkeep.
        cell = MainDetailCellFarmLayer::create(objectCateID::FOOD, "#food_hd.png", 0.7);
    } else if (next_ <= kCells) {
        // Step 4 takes entry 0, ore, and step 7 takes entry 3, silver.
        const int64_t res = kResources[next_ - 4];
        DescriptionLT::IconParams big;
        big.isBig = true;
        cell = MainDetailCellResourceLayer::create(res, DescriptionLT::GetIcon(res, big).value_or(""), 0.7);
    }
    if (cell) {
        // Later cells lie lower: cell 1 is at 173 * 6 + 126 = 1164 and cell 7 at 126, which leaves
        // the space below for the button at 50.
        cell->setPosition(0, cellY(next_));
        getInnerContainer().addChild(cell);
        cells_.push_back(cell.get());
        return;
    }
    timer_.cancel();
    factory::ButtonParams b;
    b.normal = b.pressed = b.disabled = "#button_l_confirm_normal_1.png";
    b.text = i18nText("btn_title_moreinfo");
    auto button = factory::newButton(b);
    button->setButtonSize(240, 68);
    button->setPosition(getContentSize().width / 2, 50);
    moreInfo_ = button.get();
    // Copied so that the button's callback needs nothing from the layer.
    const int64_t oid = oid_, pid = pid_;
    functionCommon::registerButtonEvent(moreInfo_, [oid, pid](UIButton&) { BuildingMoreInfo::open(oid, pid); });
    getInnerContainer().addChild(button);
}

// Leaving the tab before it is full must stop the timer, or addNext would go on adding cells to a
// layer being taken down.
void MainDetailLayer::onCleanup() {
    timer_.cancel();
    plat::ui::ScrollView::onCleanup();
}

// ---- the overview tab ----

std::shared_ptr<MainOverviewCellLayer> MainOverviewCellLayer::create(const OverviewRecord& record,
                                                                     const std::string& templ) {
    auto row = std::make_shared<MainOverviewCellLayer>();
    // When the template does not load, the row is returned empty and without a size, not as null,
    // so callers can place it without a check.
    auto copy = factory::loadLayer(templ, &row->widgets_);
    if (!copy) return row;
    row->setContentSize(copy->root->getContentSize());
    row->addChild(copy->root);
    const bool arabic = functionCommon::isArabLanguageVersion();
    if (auto* name = row->widgets_.get<plat::ui::Text>("lab_name")) {
        name->setString(DescriptionLT::GetName(record.ObjectID));
        // Arabic names hang by their right edge at the layout's position; others hang by the left
        // edge and are moved 35 to the left.
        name->setAnchorPoint({arabic ? 1.f : 0.f, 0.5f});
        if (!arabic) name->setPosition(name->getPositionX() - 35, name->getPositionY());
    }
    homes::setLabel(row->widgets_, "lab_level", std::to_string(record.lv));
    return row;
}

// Lit means that the row's own background is hidden, so a new row, which is not lit, shows it.
void MainOverviewCellLayer::setLight(bool lit) {
    lit_ = lit;
    widgets_.require("img_bk").setVisible(!lit);
}

std::string MainOverviewCellLayer::name() const { return homes::textOf(widgets_, "lab_name"); }
std::string MainOverviewCellLayer::level() const { return homes::textOf(widgets_, "lab_level"); }

bool MainOverviewLayer::isOuter(const BuildingItem& building) {
    // A building without an only-one class counts as 0 and so belongs to the inner city.
    return building.OnlyOne_.value_or(0) >= BuildingLogic::OnlyOne::ExterCityOne;
}

std::shared_ptr<MainOverviewLayer> MainOverviewLayer::create(plat::Size view) {
    auto layer = std::make_shared<MainOverviewLayer>();
    layer->setName("MainOverviewLayer");
    layer->setContentSize(view);
    // Rows are made from the template's file; a missing template makes none.
    if (factory::loadLayer(kRowLayout)) layer->template_ = kRowLayout;
    // Levels are copied into records at this point, so rows added by later ticks show the state at
    // opening. Without a current city both lists stay empty and only the titles appear.
    if (const CityItem* city = BuildingLogic::city::current()) {
        for (const auto& [type, instances] : city->BuildingList())
            for (const auto& [instance, building] : instances) {
                if (!building) continue;
                OverviewRecord r{building->ObjectID(), building->level()};
                (isOuter(*building) ? layer->outer_ : layer->inner_).push_back(r);
            }
    }
    // Room for all rows plus 215 for the titles and gaps: 20 inner and 10 outer buildings make 30
    // * 30 + 215 = 1115. The size is final before the first row comes, so the scroll area does not
    // grow while filling.
    const float I = float(layer->inner_.size()), O = float(layer->outer_.size());
    layer->setInnerContainerSize({view.width, (I + O) * kRowHeight + 215});
    layer->jumpToTop();
    // The returned pointer stays valid because the container has taken the title as a child.
    const auto title = [&](const char* key, float y) {
        auto t = MainOverviewTitleLayer::create();
        t->setTitle(i18nText(key));
        t->setCellTitle(i18nText("main_buildings"), i18nText("level"));
        t->setPosition(0, y);
        layer->getInnerContainer().addChild(t);
        return t.get();
    };
    // The outer group stands on top. With 20 inner and 10 outer rows its title is at 1015 and its
    // last row at 715, 115 above the inner title at 600; the last inner row then ends at 0.
    layer->outerTitle_ = title("main_rurban_buildings", I * kRowHeight + 115 + O * kRowHeight);
    layer->innerTitle_ = title("main_city_buildings", I * kRowHeight);
    layer->timer_ = layer->schedule([raw = layer.get()](double) { raw->addRows(); }, castle::kCellInterval);
    return layer;
}

// Adds up to three rows per tick, the outer group first, each hung under the one before it.
void MainOverviewLayer::addRows() {
    for (int n = 0; n < kRowsPerTick; ++n) {
        // Checked before each row, so a tick may stop midway: 7 rows come as 3, 3 and 1, and the
        // third tick also cancels the timer. An empty template stops it on the first tick.
        if (next_ >= outer_.size() + inner_.size() || template_.empty()) {
            timer_.cancel();
            return;
        }
        const bool outer = next_ < outer_.size();
        // next_ runs through both lists as if they were one: with 10 outer records, 12 means inner
        // record 2.
        const auto& record = outer ? outer_[next_] : inner_[next_ - outer_.size()];
        // A reference, so that the assignment at the end of the step updates the chosen group's
        // own last row. Each group thus keeps its own position and its own alternation of
        // backgrounds.
        plat::Node*& last = outer ? lastOuter_ : lastInner_;
        // The first row of a group has no row above it and is placed under the group's title
        // instead.
        plat::Node* above = last ? last : (outer ? static_cast<plat::Node*>(outerTitle_) : innerTitle_);
        auto row = MainOverviewCellLayer::create(record, template_);
        row->setPosition(0, above->getPositionY() - kRowHeight);
        // The first row of a group shows its background, then they alternate.
        row->setLight(last ? !static_cast<MainOverviewCellLayer*>(last)->isLight() : false);
        getInnerContainer().addChild(row);
        rows_.push_back(row.get());
        last = row.get();
        ++next_;
    }
}

void MainOverviewLayer::onCleanup() {
    // With the timer cancelled and the template empty, even a further call of addRows would add
    // nothing.
    timer_.cancel();
    template_.clear();
    plat::ui::ScrollView::onCleanup();
}

// ---- the screen ----

plat::Size MainBuildViewController::contentSize() {
    const auto win = plat::Director::shared().getWinSize();
    using namespace castle;
    // The bottom margin cancels out, leaving the window height less 220: 916 for a height of 1136.
    // Placed at y 10, the content ends at 926, which is also the y that create gives the tab bar,
    // so the two meet without a gap.
    return {640, win.height - kBottomMargin - kTopHeight - kTabHeight + kBottomMargin};
}

std::shared_ptr<MainBuildViewController> MainBuildViewController::create(int tag) {
    std::shared_ptr<MainBuildViewController> screen(new MainBuildViewController());
    screen->setName("MainBuildViewController");
    screen->setContentSize(plat::Director::shared().getWinSize());
    // Only remembered here; viewDidLoad turns it into the opening tab, which leaves time to set
    // the building's ids in between.
    screen->tag_ = tag;
    screen->tabBar_ = TabBarThreeBtnLayer::create();
    using namespace castle;
    screen->tabBar_->setPosition(0, screen->getContentSize().height - kTabHeight - kTopHeight + kBottomMargin);
    // Drawn above the content, which showTab adds at order 1.
    screen->addChild(screen->tabBar_, 3);
    return screen;
}

void MainBuildViewController::translateWidget() {
    SimpleControllerBase::translateWidget();
    setTitle(DescriptionLT::GetName(Build_Cate::Build_Castle));
}

void MainBuildViewController::viewDidLoad() {
    SimpleControllerBase::viewDidLoad();
    TabBarBase::Titles titles;
    titles.title[0] = i18nText("details");
    titles.title[1] = i18nText("overview");
    titles.title[2] = i18nText("buff_shop_title");
    // The weak binding keeps the tab bar, which the screen owns, from owning the screen in return.
    titles.listener = plat::weakly(this, &MainBuildViewController::tabBarCallBack);
    tabBar_->setTitle(titles);
    // A tag other than 1 or 2 opens the details.
    tabBar_->switchTab(tag_ == 1 || tag_ == 2 ? tag_ : 0);
    // If switching the tab has already called the listener, shown_ is set and the content is not
    // built twice; otherwise it is built here.
    if (shown_ < 0) showTab(tag_ == 1 || tag_ == 2 ? tag_ : 0);
    addGuide();
}

// The tab is recognised by its address among the three of the bar; a widget that is none of them
// changes no content.
void MainBuildViewController::tabBarCallBack(plat::ui::Widget& tab) {
    for (int i = 0; i < 3; ++i)
        if (tabBar_->tab(i) == &tab) showTab(i);
    addGuide();
}

// Looked up by tag each time, so there is no stored pointer to go stale when a switch removes the
// layer; null while no content is shown.
plat::Node* MainBuildViewController::content() const { return getChildByTag(castle::kContentTag); }

void MainBuildViewController::showTab(int tag) {
    // The old layer goes before the new one is added, so at most one child carries the content tag
    // and content() cannot return the wrong one.
    if (auto* old = content()) old->removeFromParent();
    const auto size = contentSize();
    std::shared_ptr<plat::Node> layer;
    // The details get the ids as they are now; a later setBuildingID would not reach a layer
    // already built.
    if (tag == 0)
        layer = MainDetailLayer::create(oid(), pid(), size);
    else if (tag == 1)
        layer = MainOverviewLayer::create(size);
    else
        layer = makePart("BuffShopController", {size});
    if (!layer) return;
    layer->setTag(castle::kContentTag);
    layer->setPosition(0, castle::kBottomMargin);
    addChild(layer, 1);
    shown_ = tag;
}

void MainBuildViewController::addGuide() {
    auto* third = tabBar_->tab(2);
    if (!third) return;
    // The highlighted tab goes the way a tap goes: through the tab bar, so
    // a tab that would not switch on a tap does not switch here either.
    mgr<GuideMgr>().SetGuideWidget(WholeDefine::guideID::op_alliancePay_64013, castle::kGuideStep, third,
                                   plat::weakly(this, [](MainBuildViewController& s, plat::Node& node) {
                                       // The guide hands back a plain node, so it is checked to be
                                       // a widget, and a disabled tab is ignored as it would be
                                       // for a tap.
                                       auto* tab = dynamic_cast<plat::ui::Widget*>(&node);
                                       if (tab && tab->isEnabled()) s.tabBar()->tabButtonCallBack(*tab);
                                   }));
}

namespace {

// args: {tag: 0 details, 1 overview, 2 buff shop; ObjectID, PrivateID}. The
// ring's city buff names them tab, oid and pid: without the castle's id the
// details would show its march size as none.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "MainBuildViewController", ScreenKind::Screen,
    [](const plat::Record& args) {
        // "tag" wins over "tab" when both are given, and 0, the details, is used when neither is.
        const int64_t tag = plat::field<int64_t>(args, "tag", plat::field<int64_t>(args, "tab", 0));
        auto screen = MainBuildViewController::create(int(tag));
        const int64_t oid = plat::field<int64_t>(args, "ObjectID", plat::field<int64_t>(args, "oid", 0));
        const int64_t pid = plat::field<int64_t>(args, "PrivateID", plat::field<int64_t>(args, "pid", 0));
        // Done before the screen is handed out, so the ids are there when its first tab is built.
        // A zero id counts as not given and leaves the screen's own value.
        if (oid) screen->setBuildingID(oid, pid);
        return screen;
    },
    ScreenOptions().demo(R"({"ObjectID": 20000, "PrivateID": 1})")};

}  // namespace

}  // namespace varo
