/*
 * Shows the troops other players have stationed in the city and lets the owner look at them or
 * send them home. The controller fixes its city when it opens, subscribes, and only then asks for
 * the list. Each matching change, and the first load, runs its initData(), which throws the rows
 * away and builds them anew from the manager's record. A row keeps a copy of its entry and fills
 * its name, rank and number once the player's record is known. Sending troops away changes nothing
 * here: the request goes out, and the rows follow with the next change.
 */
#include "app/views/alliance/EmbassyScreens.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Modules.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/window/InfoSection.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/alliance/embassy/EmbassyMgr.h"
#include "app/models/city/BuildingItem.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/alliance/AllianceWidgets.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
// The least height of the banner; a label taller than 46 makes it grow, since init() adds 24
// around the text.
constexpr float kEmbassyBannerMin = 70;
// The line width below is worked out from this: 390 - 70 - 60 - 10 = 250. The 390 and the 60
// repeat the places of the look button and the troop line in EmbassyCellLayer::init(), so a move
// there has to be made here too.
constexpr float kEmbassyButtonWidth = 140;
// From the line's start to the look button, less a gap.
constexpr float kEmbassyTroopLineWidth = 390 - kEmbassyButtonWidth / 2 - 60 - 10;

// Only the horizontal anchor is a choice; the label is centred on its height. The name matters,
// since initData() finds the label in the store by it.
plat::Label* embassyLabel(plat::Node& parent, WidgetStore& widgets, const char* name, float size, plat::Color color,
                          plat::Vec2 at, float anchorX) {
    return alliancewidgets::label(parent, widgets, name, size, color, at, {anchorX, 0.5f});
}
}  // namespace

// ---- one reinforcing player ----

std::shared_ptr<EmbassyCellLayer> EmbassyCellLayer::create(int index, const EmbassyCmd::EmbassyDetail& data) {
    return plat::makeNode<EmbassyCellLayer>(index, data);
}

// Builds the widgets once, with those that depend on data left empty or hidden. resetData() has to
// come last, because it ends in initData(), which requires them from the store by name.
void EmbassyCellLayer::init(int index, const EmbassyCmd::EmbassyDetail& data) {
    setName("EmbassyCellLayer");
    setContentSize({kWidth, kHeight});
    const bool arab = functionCommon::isArabLanguageVersion();
    // Mirrors a place for Arabic: 20 becomes 600 in the 620 wide row. The anchor turns from 0 to 1
    // with it, so that text still runs inward from the edge.
    auto x = [arab](float v) { return arab ? kWidth - v : v; };
    const float anchor = arab ? 1.f : 0.f;
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth, kHeight - 5});
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, -1);
    embassyLabel(*this, widgets_, "lab_index", 24, {255, 214, 102}, {x(20), kHeight / 2}, anchor);
    auto rank = plat::ui::ImageView::create();
    rank->setName("img_rank");
    rank->setContentSize({40, 40});
    rank->setScale(0.8f);
    // Hidden until initData() finds an icon for the player's rank.
    rank->setVisible(false);
    rank->setPosition(x(75), kHeight - 32);
    addChild(rank, 2);
    widgets_.put("img_rank", *rank);
    embassyLabel(*this, widgets_, "lab_name", 22, {255, 255, 255}, {x(100), kHeight - 32}, anchor);
    embassyLabel(*this, widgets_, "lab_armyCount", 22, {255, 255, 255}, {x(60), 30}, anchor);
    auto button = [&](const char* name, const char* title, float at) {
        auto b =
            WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, i18nText(title));
        b->setName(name);
        // The touch is not kept for the button alone, so a drag that starts on it can still move
        // the list around the row.
        b->setSwallowTouches(false);
        b->setPosition(x(at), kHeight / 2);
        b->setButtonSize(kEmbassyButtonWidth, 52);
        b->fitButtonLabels(kEmbassyButtonWidth - 10);
        addChild(b, 3);
        widgets_.put(name, *b);
        return b.get();
    };
    // At 390 and 540 the two buttons, each 140 wide, cover 320 to 460 and 470 to 610. The waiting
    // text at 465 is centred on the gap between them.
    auto* look = button("btn_look", "btn_tittle_look", 390);
    if (functionCommon::isRussiaLanguageVersion()) look->setTitleFontSize(20);
    functionCommon::bindButton(look, this, &EmbassyCellLayer::btnLookCheck);
    functionCommon::bindButton(button("btn_dismiss", "dismiss_army", 540), this, &EmbassyCellLayer::disBandArmy);
    auto* waiting = embassyLabel(*this, widgets_, "lab_not_arrived", 20, {160, 160, 160}, {x(465), kHeight / 2}, 0.5f);
    waiting->setString(i18nText("title_troop_not_arrived"));
    // In the buttons' place, as wide as both.
    const float wide = waiting->getContentSize().width;
    // A text of 350 is scaled by 280 / 350 = 0.8; a shorter one keeps its size.
    if (wide > 2 * kEmbassyButtonWidth) waiting->setScale(2 * kEmbassyButtonWidth / wide);
    resetData(index, data);
}

// Gives the row another entry. The listener has to be renewed along with the data, because it
// holds the player's number by value and would otherwise go on answering to the former player.
void EmbassyCellLayer::resetData(int index, const EmbassyCmd::EmbassyDetail& data) {
    index_ = index;
    data_ = data;
    const int64_t player = data_.playerID;
    playerListener_ = mgr<OtherMgr>().addModuleEventListener([this, player](const OtherMgr::PlayerChanged& e) {
        if (e.PlayerID == player) initData();
    });
    initData();
}

// Can run any number of times for the same entry: from resetData() and again on each change of the
// player's record. It therefore sets both states of what it touches, such as the buttons against
// the waiting text, which are never shown together.
void EmbassyCellLayer::initData() {
    widgets_.require("btn_look").setVisible(data_.isArrived);
    widgets_.require("btn_dismiss").setVisible(data_.isArrived);
    widgets_.require("lab_not_arrived").setVisible(!data_.isArrived);
    auto& troops = widgets_.require<plat::Label>("lab_armyCount");
    troops.setString(i18nText("embassy_armycount", {{"count", std::to_string(embassyPopulation(data_))}}));
    // A long count stops short of the look button.
    const float wide = troops.getContentSize().width;
    // A width of 500 gives 250 / 500 = 0.5. The scale goes back to 1 when the count fits, as an
    // earlier, longer one may have shrunk the label.
    troops.setScale(wide > kEmbassyTroopLineWidth ? kEmbassyTroopLineWidth / wide : 1);
    // The name, rank and number wait for the player's record.
    auto player = mgr<OtherMgr>().GetPlayerData(data_.playerID);
    // Nothing is lost by leaving early: the listener from resetData() calls again when this
    // player's record changes.
    if (!player) return;
    widgets_.require<plat::Label>("lab_name").setString(player->playerName);
    auto& rank = widgets_.require<plat::ui::ImageView>("img_rank");
    // A player without a post above zero, or with one that has no icon, shows no rank picture.
    const auto icon = player->alliancePost > 0 ? DescriptionLT::GetIcon(player->alliancePost) : std::nullopt;
    rank.setVisible(bool(icon));
    if (icon) rank.loadTexture(*icon);
    widgets_.require<plat::Label>("lab_index").setString(std::to_string(index_));
}

// The table comes from the row's own copy of the entry, so it needs no request. An entry without
// troops gives a table with its head alone.
void EmbassyCellLayer::btnLookCheck() {
    InfoSection section;
    section.tbHead = {InfoCell::ofText(i18nText("title_tropp_name")), InfoCell::ofText(i18nText("title_troop_count")),
                      InfoCell::ofText(i18nText("level"))};
    // One line per troop, its cells in the order of the head above: name, count, level.
    for (const auto& t : data_.troopDataList)
        section.tbData.push_back({DescriptionLT::GetName(t.troopID), t.count, t.lv});
    NewStyleFormParam param;
    param.title = i18nText("title_troop_detail");
    param.info = {section};
    functionCommon::addWidgetToCurWindow(NewStyleForm::create(std::move(param)), functionCommon::PopupZ::kWindow);
}

void EmbassyCellLayer::disBandArmy() {
    SimpleWindow::Param p;
    p.title = i18nText("tip_default_title");
    p.content = i18nText("check_dismiss_army");
    // The callback takes the number and not the row. While the question is open a change of the
    // record may rebuild the list and destroy this row.
    const int64_t player = data_.playerID;
    p.lBtnCallback = [player] { mgr<EmbassyMgr>().DisbandEmbassyArmy(player); };
    functionCommon::addWidgetToCurWindow(SimpleWindow::create(std::move(p)), functionCommon::PopupZ::kWindow);
}

// The listener holds a bare this, so it has to end before the node goes.
void EmbassyCellLayer::onCleanup() {
    playerListener_.cancel();
    plat::Node::onCleanup();
}

// ---- the Embassy ----

std::shared_ptr<EmbassyController> EmbassyController::create() { return plat::makeNode<EmbassyController>(); }

void EmbassyController::translateWidget() { setTitle(DescriptionLT::GetName(Build_Cate::Build_Embassy)); }

// Runs before viewDidLoad(), which draws into the list and the label made here.
void EmbassyController::init() {
    setName("EmbassyController");
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // Kept for the life of the screen. Without a current city it stays an empty pair.
    city_ = mgr<CityMgr>().GetCurrentCityID().value_or(ObjectIdPair{});
    // Subscribed before the request below, so that its answer cannot come ahead of the listener.
    // Both halves of the city's id have to match, and events of a type other than CHANGE draw
    // nothing.
    embassyListener_ = mgr<EmbassyMgr>().addModuleEventListener([this](const EmbassyMgr::EmbassyChanged& e) {
        if (e.type == WholeDefine::OperateType::CHANGE && e.cityid.ObjectID == city_.ObjectID &&
            e.cityid.PrivateID == city_.PrivateID)
            initData();
    });
    mgr<EmbassyMgr>().RequestEmbassyList();
    mgr<GuideMgr>().StartTriggerGuide(WholeDefine::guideID::op_Embassy);
    const float top = win.height - look::kTitleBarHeight;
    auto label = factory::newLabel("", 26, plat::Color{255, 255, 255});
    label->setName("lab_capacity");
    capacity_ = label.get();
    // Measured while the label is still empty. A height of 30 gives 54 and so the minimum of 70, a
    // height of 50 gives 74. The list below takes what is left of the screen.
    const float banner = std::max(kEmbassyBannerMin, label->getContentSize().height + 24);
    auto bg = WindowParts::stretched("#common_bk_1.png", {640, banner});
    bg->setName("img_banner");
    bg->setPosition(win.width / 2, top - banner / 2);
    addChild(bg, 1);
    label->setPosition(win.width / 2, top - banner / 2);
    addChild(label, 2);
    factory::ListParams params;
    params.viewRect = plat::Rect(10, 0, 620, top - banner - 5);
    list_ = factory::newListView(params);
    list_->setName("list_embassy");
    addChild(list_, 1);
    translateWidget();
}

// Draws what the manager already holds, without waiting for the answer to the request sent in
// init().
void EmbassyController::viewDidLoad() {
    SimpleControllerBase::viewDidLoad();
    initData();
}

// Gives no value without a city, at a level of zero or less, or where the table has no size for
// the level. A building that was named but is not in the city falls back to the city's own Embassy
// level.
std::optional<int64_t> EmbassyController::capacity() const {
    auto* city = mgr<CityMgr>().GetCurrentCityItem();
    if (!city) return std::nullopt;
    // The building the opener named, else the city's Embassy.
    const BuildingItem* building = oid() ? city->GetBuilding({oid(), pid()}) : nullptr;
    int64_t level = building ? building->level() : city->GetBuildingLevel(Build_Cate::Build_Embassy).first;
    if (level <= 0) return std::nullopt;
    auto size = BuildLT::GetMarchSize(Build_Cate::Build_Embassy, level);
    return size ? std::optional<int64_t>(int64_t(*size)) : std::nullopt;
}

// Rebuilds all rows instead of matching old against new, so no row outlives the entry it was made
// from.
void EmbassyController::initData() {
    const auto* record = mgr<EmbassyMgr>().GetEmbassyData(city_);
    // rows_ holds bare pointers to rows the list owns, so both have to be emptied together.
    list_->removeAllItems();
    rows_.clear();
    if (!record) {
        list_->reload();
        return;
    }
    // Summed before the rows are made and with troops still on their way, which hold their room
    // already: 200 arrived and 150 marching count as 350.
    used_ = 0;
    for (const auto& entry : *record) used_ += embassyPopulation(entry);
    // Without the building there is no room to show against.
    if (auto room = capacity())
        capacity_->setString(
            i18nText("embassy_capacity", {{"count", std::to_string(used_)}, {"maxCount", std::to_string(*room)}}));
    // Rows are numbered from 1 in the order of the record.
    int index = 0;
    for (const auto& entry : *record) {
        auto row = EmbassyCellLayer::create(++index, entry);
        rows_.push_back(row.get());
        list_->insertCustomItem(row);
    }
    list_->reload();
}

void EmbassyController::onCleanup() {
    embassyListener_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
// The factory reads no arguments; capacity() learns of a named building through oid() and pid().
const ScreenRegistration VARO_UNIQUE_NAME(embassyRegistration){
    "EmbassyController", ScreenKind::Screen, [](const plat::Record&) { return EmbassyController::create(); },
    ScreenOptions().demo(R"({"ObjectID": 20004, "PrivateID": 1})").fills("list_embassy")};
}  // namespace

}  // namespace varo
