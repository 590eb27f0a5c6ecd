/*
 * Shows the alliance's rallies in two tabs, attacks and defences, and the detail of one own rally
 * with its armies and slots. PalaceOfWarController asks for the data and builds a PalaceOfWarCell
 * per rally; a cell's button leads to AllianceBattleInfoController for an attack and to the
 * support screen for a defence. Cells and screens keep a rally's id and look the rally up again
 * when they draw or handle a tap, doing without it if it has gone. Player, city and map data may
 * come later, so listeners redraw the texts; their handlers hold a plain `this`, which is why
 * onCleanup cancels them. The helpers at the top lay out the lines for cells and header alike and
 * mirror them for Arabic.
 */
#include "app/views/alliance/PalaceOfWarScreens.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/bars/TimeLoadingBarBase.h"
#include "app/kit/march/MarchOpener.h"
#include "app/kit/moreinfo/BuildingMoreInfo.h"
#include "app/kit/tabs/TabBarTwoBtnLayer.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/kit/window/WindowParts.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/ErrHandle.h"
#include "app/models/alliance/AllianceExtLogic.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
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

namespace bq = WholeDefine::BattleQueue_Cate;
namespace mbc = WholeDefine::MapBlockCate;

namespace {
constexpr float kWarTabHeight = 70;
// The item that opens a rally slot.
constexpr int64_t kWarSlotItem = 102020;
constexpr float kWarLineGap = 6;
constexpr plat::Color kWarGold{255, 214, 102}, kWarWhite{255, 255, 255}, kWarGreen{120, 230, 120};

// The anchor is the middle of the left edge, or of the right edge in Arabic, so the x given is
// where reading begins in both editions. warFlow and the button placing in PalaceOfWarCell::redraw
// rely on this.
plat::Label* warLabel(plat::Node& parent, WidgetStore& widgets, const std::string& name, float size, plat::Color color,
                      plat::Vec2 at) {
    return alliancewidgets::label(parent, widgets, name, size, color, at,
                                  {functionCommon::isArabLanguageVersion() ? 1.f : 0.f, 0.5f});
}

// The labels of a line one behind the other from `start` (right to left in
// the Arabic edition); an empty label takes no room.
void warFlow(float start, std::initializer_list<plat::Label*> labels) {
    // From 20, a label 80 wide moves the next one to 20 + 80 + 6 = 106; an empty label there
    // leaves x at 106 for the one after. In Arabic a start of 600 gives 514 instead. The widths
    // are read here, so the strings have to be set before the call.
    const bool arab = functionCommon::isArabLanguageVersion();
    float x = start;
    for (auto* l : labels) {
        // warSides passes null for the point label when the view shows no points.
        if (!l) continue;
        l->setPosition(x, l->getPositionY());
        const float w = l->getString().empty() ? 0 : l->getContentSize().width + kWarLineGap;
        x += arab ? -w : w;
    }
}

// Mirrors a position across the view: 20 in a width of 620 becomes 600 in Arabic. It suits a
// centre or a reading start; a box placed by its left edge must have its own width taken off too.
float warX(float x, float width) { return functionCommon::isArabLanguageVersion() ? width - x : x; }

// The action button of a rally's row or header: beside the waiting bar, at
// the row's end (its start in Arabic) inside `right`, the background's end.
// The confirm picture's own 280 points would lie over the bar and past the
// row.
const plat::Size kWarButtonSize{150, 60};
// For a row 620 wide with `right` at 605, the button's centre is at 605 - 75 = 530, or at 90 in
// Arabic. Its height is fixed at 50 above the bottom of the row.
std::shared_ptr<UIPushButton> warButton(const std::string& title, float right, float width) {
    auto button = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled, title);
    alliancewidgets::fitRowButton(*button, kWarButtonSize);
    button->setPosition(warX(right - kWarButtonSize.width / 2, width), 50);
    return button;
}

std::string warPoint(const MapPoint& p) {
    return i18nText("position_point", {{"x", std::to_string(p.x)}, {"y", std::to_string(p.y)}});
}

// The waiting bar of a rally or an army: the countdown while time is left,
// else the state text. `done` is told when a shown bar runs out.
void showWarBar(plat::Node& parent, RallyBar& bar, const std::shared_ptr<TimeInfo>& record, bool over, plat::Size size,
                plat::Vec2 at, const std::string& doneText, std::function<void()> done) {
    // The header calls this again on each change of its rally, so the former bar goes first;
    // otherwise two countdowns would lie on top of each other.
    if (bar.bar) {
        bar.bar->removeFromParent();
        bar.bar.reset();
    }
    // A battle under way or an army that has arrived counts as over even if its record still has
    // time left. In this branch no bar is made and `done` isn't called.
    if (over || !record || record->remaining <= 0) {
        bar.state->setString(doneText);
        return;
    }
    // The state text has its place where the bar runs, so it stays empty until the countdown ends.
    bar.state->setString("");
    TimeBarParam param;
    param.timeInfo = record;
    param.size = size;
    bar.bar = TimeLoadingBarBase::create(param);
    bar.bar->setName("time_bar");
    bar.bar->setPosition(at.x, at.y);
    plat::Label* state = bar.state;
    std::weak_ptr<TimeLoadingBarBase> self = bar.bar;
    bar.bar->addLBFinishEventListener([state, doneText, done, self](TimeLoadingBarBase& b) {
        // This takes the bar off the view, but RallyBar still holds the object. That is why the
        // bar() methods ask for a parent as well as a pointer.
        b.removeFromParent();
        state->setString(doneText);
        if (done) done();
    });
    parent.addChild(bar.bar, 2);
}

// These targets are named by what stands on the map block instead of by a player. warSides
// therefore leaves out the alliance tag for them, and targetName has a case for each.
bool warNamedBlock(int64_t cate) {
    return cate == mbc::Block_Monster || cate == mbc::Block_Throne || cate == mbc::Block_ThroneBarracks ||
           cate == mbc::Block_Throne_NPC || cate == mbc::Block_Fortress;
}

// The leader's and the target's lines, the troop line and the waiting line
// of a rally's row or header, from `left` across a view `width` wide; the
// points stand behind the names when `points`.
RallyBar warLines(plat::Node& parent, WidgetStore& widgets, float left, float width, float height, bool points) {
    const float x = warX(left, width);
    warLabel(parent, widgets, "lab_sponsor", 22, kWarGold, {x, height - 30})->setString(i18nText("sponsor"));
    warLabel(parent, widgets, "lab_atk_alliance", 22, kWarWhite, {x, height - 30});
    warLabel(parent, widgets, "lab_atk_name", 22, kWarWhite, {x, height - 30});
    if (points) warLabel(parent, widgets, "lab_atk_pos", 22, kWarGreen, {x, height - 30});
    warLabel(parent, widgets, "lab_target", 22, kWarGold, {x, height - 70})->setString(i18nText("atk_target"));
    warLabel(parent, widgets, "lab_def_alliance", 22, kWarWhite, {x, height - 70});
    warLabel(parent, widgets, "lab_def_name", 22, kWarWhite, {x, height - 70});
    if (points) warLabel(parent, widgets, "lab_def_pos", 22, kWarGreen, {x, height - 70});
    warLabel(parent, widgets, "lab_troop", 22, kWarWhite, {x, height - 110});
    warLabel(parent, widgets, "lab_march_time", 20, kWarGold, {x, 35})->setString(i18nText("march_time"));
    // The result holds the state label but no bar yet; showWarBar makes one when there is time
    // left.
    RallyBar bar;
    bar.state = warLabel(parent, widgets, "lab_state", 22, kWarGreen, {x, 35});
    return bar;
}

// The names (and points) of both sides, one behind the other.
void warSides(WidgetStore& widgets, const AllianceLogicCmd::Rally& d, float left, float width, bool points) {
    // Sets a text and hands back its label, so that the lists below can fill and order the labels
    // in one go. The lists are complete before warFlow starts measuring, so it sees the new
    // widths.
    auto text = [&widgets](const char* name, const std::string& s) {
        auto* l = widgets.get<plat::Label>(name);
        if (l) l->setString(s);
        return l;
    };
    const float start = warX(left, width);
    warFlow(start,
            {widgets.get<plat::Label>("lab_sponsor"), text("lab_atk_alliance", palaceofwar::tagOf(d.atkData.playerID)),
             text("lab_atk_name", palaceofwar::nameOf(d.atkData.playerID)),
             points ? text("lab_atk_pos", warPoint(d.atkData.point)) : nullptr});
    // The target's line follows the leader's pattern, except that targetName chooses between a
    // player's name and the name of a map block.
    warFlow(start,
            {widgets.get<plat::Label>("lab_target"),
             text("lab_def_alliance", warNamedBlock(d.defData.blockCate) ? "" : palaceofwar::tagOf(d.defData.playerID)),
             text("lab_def_name", palaceofwar::targetName(d.defData)),
             points ? text("lab_def_pos", warPoint(d.defData.point)) : nullptr});
}

// The waiting bar of a rally behind its caption, the caption shown with it.
void warWaitingBar(plat::Node& parent, WidgetStore& widgets, RallyBar& bar, const AllianceExtMgr::Rally& rally,
                   float left, float width, float barWidth) {
    // The caption's width depends on the language, so the bar's place is worked out from it. With
    // `left` 20 and a caption 100 wide the bar begins at 126; mirrored in a view 620 wide, a bar
    // of 273 has its left edge at 620 - 126 - 273 = 221.
    auto* caption = widgets.get<plat::Label>("lab_march_time");
    const float barX = left + caption->getContentSize().width + kWarLineGap;
    showWarBar(parent, bar, rally.timeInfo, rally.inBattle, {barWidth, 25},
               {functionCommon::isArabLanguageVersion() ? width - barX - barWidth : barX, 23}, i18nText("marching"),
               nullptr);
    // With no bar made, the state text stands at the caption's own place, so the caption has to be
    // hidden.
    caption->setVisible(bar.bar != nullptr);
}
}  // namespace

// ---- lookups ----

namespace palaceofwar {

// Type 2 searches the rallies against the alliance, any other type the alliance's own. The pointer
// leads into the list itself, so use it at once and keep the id, not the pointer; null means that
// the rally is no longer listed.
const AllianceExtMgr::Rally* rallyOf(int type, int64_t declareID) {
    const auto& list = type == 2 ? AllianceExtLogic::GetBeDeclareList() : AllianceExtLogic::GetDeclareList();
    for (const auto& r : list)
        if (r.data.declareID == declareID) return &r;
    return nullptr;
}

// The tag text is filled with an empty name, which leaves the tag to stand in a label of its own.
// An unknown player or one without an alliance gives an empty string, and warFlow then closes the
// gap.
std::string tagOf(int64_t playerID) {
    auto p = mgr<OtherMgr>().GetPlayerData(playerID);
    if (!p || p->allianceTay.empty()) return "";
    return i18nText("alliance_player_tag", {{"tag", p->allianceTay}, {"name", ""}});
}

// Until the player's data are there the id stands in for the name; the listeners for PlayerChanged
// redraw the line afterwards.
std::string nameOf(int64_t playerID) {
    auto p = mgr<OtherMgr>().GetPlayerData(playerID);
    return p ? p->playerName : std::to_string(playerID);
}

std::string targetName(const AllianceLogicCmd::DeclareSide& def) {
    switch (def.blockCate) {
        case mbc::Block_Monster:
            return DescriptionLT::GetName(def.blockID);
        case mbc::Block_Throne:
        case mbc::Block_ThroneBarracks: {
            // A throne or barracks is found by its position, as the table of throne points is
            // keyed by it.
            auto& map = mgr<WorldMapMgr>();
            const auto points = map.getAllThornePoint();
            auto found = points.find(WorldMapMgr::GetPosKey(def.point));
            if (found != points.end()) return DescriptionLT::GetName(found->second);
            // Named once the map block comes.
            map.ReqMapData(def.point);
            // The name for id 0 fills the line for now. Cells and header listen for WorldmapData
            // and redraw, which runs this lookup again.
            return DescriptionLT::GetName(0);
        }
        case mbc::Block_Throne_NPC:
            return i18nText("str_NpcTitle");
        case mbc::Block_Fortress:
            return i18nText("fortress");
        default:
            return nameOf(def.playerID);
    }
}

}  // namespace palaceofwar

// ---- one rally in the War Halls ----

std::shared_ptr<PalaceOfWarCell> PalaceOfWarCell::create(int type, int64_t declareID) {
    return plat::makeNode<PalaceOfWarCell>(type, declareID);
}

// A bar that has run out has removed itself from the row but is still held, so it counts as none
// here.
TimeLoadingBarBase* PalaceOfWarCell::bar() const {
    return bar_.bar && bar_.bar->getParent() ? bar_.bar.get() : nullptr;
}

void PalaceOfWarCell::init(int type, int64_t declareID) {
    type_ = type;
    declareID_ = declareID;
    setName("PalaceOfWarCell");
    setContentSize({kWidth, kHeight});
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth, kHeight - 6});
    bg->setName("img_bg");
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, -1);
    bar_ = warLines(*this, widgets_, 20, kWidth, kHeight, true);
    // A tap on a point goes to it on the map.
    for (const bool leader : {true, false}) {
        // The button lies over the point's label. Its size here is provisional, since redraw fits
        // it to the text.
        auto tap = UIPushButton::create("");
        tap->setName(leader ? "btn_atk_pos" : "btn_def_pos");
        tap->setContentSize({120, 36});
        // Touches pass on to the list, so a drag that begins on the button can still scroll the
        // rows.
        tap->setSwallowTouches(false);
        tap->onButtonClicked(
            plat::weakly(this, [leader](PalaceOfWarCell& self, ButtonEvent&) { self.gotoPoint(leader); }));
        widgets_.put(tap->getName(), *tap);
        addChild(tap, 3);
    }
    auto action = warButton(i18nText(type_ == 1 ? "btn_tittle_look" : "alliance_reinfoce"), kWidth - 15, kWidth);
    action->setName("btn_action");
    action->setSwallowTouches(false);
    // The Russian title gets a smaller font, and the button is fitted again because the change
    // comes after warButton has already fitted it.
    if (type_ == 1 && functionCommon::isRussiaLanguageVersion()) {
        action->setTitleFontSize(20);
        alliancewidgets::fitRowButton(*action, kWarButtonSize);
    }
    functionCommon::bindButton(action.get(), this, &PalaceOfWarCell::btnActionCheck);
    action_ = action.get();
    addChild(action, 3);
    widgets_.put("btn_action", *action_);
    // redraw needs the labels and the two point buttons in widgets_, and for a defence it also
    // uses action_, so it can't run any earlier.
    redraw();
    startBar();
    const auto* rally = palaceofwar::rallyOf(type_, declareID_);
    // Without the rally there are no players or city to listen for, and redraw would have nothing
    // to show.
    if (!rally) return;
    const int64_t leader = rally->data.atkData.playerID, defender = rally->data.defData.playerID;
    // The two ids are copied because the rally pointer must not outlive this call. Changes of
    // other players are ignored.
    listening_ += mgr<OtherMgr>().addModuleEventListener([this, leader, defender](const OtherMgr::PlayerChanged& e) {
        if (e.PlayerID == leader || e.PlayerID == defender) redraw();
    });
    // This listens to every map answer, as the name of a throne target may be waiting for its
    // block.
    listening_ += mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::WorldmapData&) { redraw(); });
    const ObjectIdPair city = rally->data.defData.city;
    // A target without a city object has nothing to wait for here. For a defence the city's data
    // feed the troop line, so their arrival redraws it.
    if (city.ObjectID > 0)
        listening_ += mgr<OtherMgr>().addObjectIDEventListener(defender, city.PrivateID,
                                                               [this](const OtherMgr::CityChanged&) { redraw(); });
}

void PalaceOfWarCell::redraw() {
    const auto* rally = palaceofwar::rallyOf(type_, declareID_);
    if (!rally) return;
    const auto& d = rally->data;
    auto text = [this](const char* name, const std::string& s) {
        auto* l = widgets_.get<plat::Label>(name);
        if (l) l->setString(s);
        return l;
    };
    // This has to come before the loop, which takes the place and size of each point button from
    // the label that warSides has just moved.
    warSides(widgets_, d, 20, kWidth, true);
    for (const char* name : {"atk_pos", "def_pos"}) {
        auto* label = widgets_.get(std::string("lab_") + name);
        auto* tap = widgets_.get(std::string("btn_") + name);
        if (!label || !tap) continue;
        const plat::Size s = label->getContentSize();
        tap->setContentSize({s.width, 36});
        // The label's x is its left edge, or its right edge in Arabic. For a label 90 wide at x
        // 300 the button's centre comes to 345, or to 255 in Arabic.
        const float left =
            functionCommon::isArabLanguageVersion() ? label->getPositionX() - s.width : label->getPositionX();
        tap->setPosition(left + s.width / 2, label->getPositionY());
    }
    if (type_ == 1) {
        text("lab_troop", functionCommon::convertNumberWithUnit(double(rally->curTroopCount)) + "/" +
                              functionCommon::convertNumberWithUnit(double(d.maxCapacity)));
    } else {
        // The player can't reinforce their own city, so the button is hidden when they are the
        // target themselves.
        action_->setVisible(d.defData.playerID != mgr<PlayerMgr>().GetPlayerid());
        auto city = mgr<OtherMgr>().GetCityData(d.defData.playerID, d.defData.city);
        // The first number is what the capacity leaves of the march size: a size of 100,000 and a
        // capacity of 30,000 give 70,000 of 100,000. The line stays empty until the city's data
        // are there.
        text("lab_troop",
             city ? functionCommon::convertNumberWithUnit(double(city->embassyMarchSize - city->embassyCapacity)) +
                        "/" + functionCommon::convertNumberWithUnit(double(city->embassyMarchSize))
                  : "");
    }
}

// Kept apart from redraw and called once from init, so a name or a map block coming in doesn't
// build the countdown anew.
void PalaceOfWarCell::startBar() {
    if (const auto* rally = palaceofwar::rallyOf(type_, declareID_))
        warWaitingBar(*this, widgets_, bar_, *rally, 20, kWidth, 273);
}

void PalaceOfWarCell::btnActionCheck() {
    const auto* rally = palaceofwar::rallyOf(type_, declareID_);
    if (!rally) return;
    if (type_ == 1) {
        auto stack = gNavigationController();
        auto* top = stack ? stack->topViewController() : nullptr;
        // The detail screen is already on top, so another tap must not push a second one over it.
        if (top && top->getName() == AllianceBattleInfoController::kName) return;
        navigator().pushViewController(VARO_SCREEN("AllianceBattleInfoController"), {{"declareID", declareID_}}, false);
        return;
    }
    const auto& def = rally->data.defData;
    auto city = mgr<OtherMgr>().GetCityData(def.playerID, def.city);
    // The support screen needs the city's id and position, so the tap has no effect until the
    // city's data have come.
    if (!city) return;
    ScreenRegistry::global().open(
        VARO_SCREEN("SupportController"),
        {{"mType", bq::BattleQueue_Help},
         {"playerID", def.playerID},
         {"cityID", {{"ObjectID", city->cityID.ObjectID}, {"PrivateID", city->cityID.PrivateID}}},
         {"point", {{"kingdom", city->point.kingdom}, {"x", city->point.x}, {"y", city->point.y}}}});
}

void PalaceOfWarCell::gotoPoint(bool leader) {
    const auto* rally = palaceofwar::rallyOf(type_, declareID_);
    if (!rally) return;
    // The point is copied before the stack is popped to its root, because the rally and this row
    // shouldn't be relied on after that.
    const MapPoint p = leader ? rally->data.atkData.point : rally->data.defData.point;
    navigator().popToRootViewController();
    navigator().gotoWorldMapPos(p);
}

void PalaceOfWarCell::onCleanup() {
    // The handlers hold a plain `this`, so they have to be gone before the row is.
    listening_.clear();
    plat::Node::onCleanup();
}

// ---- the War Halls ----

std::shared_ptr<PalaceOfWarController> PalaceOfWarController::create() {
    return plat::makeNode<PalaceOfWarController>();
}

void PalaceOfWarController::translateWidget() { setTitle(DescriptionLT::GetName(Build_Cate::Build_WarHalls)); }

void PalaceOfWarController::init() {
    setName("PalaceOfWarController");
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // The listener is set before the request goes out, so the answer can't be missed. InitData
    // uses tabs_ and list_, which are created further down.
    declareListener_ = mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::DeclareDataBack>([this] {
        answered_ = true;
        InitData();
    });
    mgr<AllianceExtMgr>().AllianceDeclareBattleData();
    mgr<GuideMgr>().StartTriggerGuide(WholeDefine::guideID::op_WarHalls);
    auto tabs = TabBarTwoBtnLayer::create();
    tabs->setName("tab_war");
    tabs->setAnchorPoint({0.5f, 1});
    tabs->setPosition(win.width / 2, win.height - look::kTitleBarHeight);
    TabBarBase::Titles titles;
    titles.title[0] = i18nText("war_atk");
    titles.title[1] = i18nText("war_def");
    // The tag of the tapped tab is what twoBtnCheck receives. The callback is bound weakly, so the
    // tab bar doesn't keep the screen alive.
    titles.listener =
        plat::weakly(this, [](PalaceOfWarController& self, plat::ui::Widget& b) { self.twoBtnCheck(b.getTag()); });
    tabs->setTitle(titles);
    tabs_ = tabs.get();
    addChild(tabs, 2);
    factory::ListParams params;
    // The list starts 10 above the bottom and ends 10 below the tabs; those two gaps are the 20
    // taken off its height.
    params.viewRect = plat::Rect(0, 10, win.width, win.height - look::kTitleBarHeight - kWarTabHeight - 20);
    list_ = factory::newListView(params);
    list_->setName("list_war");
    addChild(list_, 1);
    translateWidget();
}

void PalaceOfWarController::twoBtnCheck(int tag) {
    // Other tags are ignored because type_ also goes to the cells, which use it to choose the list
    // they find their rally in.
    if (tag != kAttack && tag != kDefence) return;
    type_ = tag;
    InitData();
}

void PalaceOfWarController::InitData() {
    // Both counts are set whichever tab is shown, since an answer can change either list.
    tabs_->setNoticeLeft((long long)AllianceExtLogic::GetDeclareSize());
    tabs_->setNoticeRight((long long)AllianceExtLogic::GetBeDeclareSize());
    const auto& rallies = type_ == kAttack ? AllianceExtLogic::GetDeclareList() : AllianceExtLogic::GetBeDeclareList();
    list_->removeAllItems();
    // cells_ holds plain pointers to the rows just removed, so it must be emptied along with the
    // list.
    cells_.clear();
    for (const auto& r : rallies) {
        auto cell = PalaceOfWarCell::create(type_, r.data.declareID);
        cells_.push_back(cell.get());
        list_->insertCustomItem(cell);
    }
    // The button is the list's last row and went with removeAllItems, so it is made again each
    // time. With no rallies it is the only row.
    auto more = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                    i18nText("btn_title_moreinfo"));
    more->setName("btn_moreinfo");
    more->setSwallowTouches(false);
    functionCommon::bindButton(more.get(), this, &PalaceOfWarController::btnMoreInfoCallback);
    // The holder gives the button a row as wide as the list and 100 high, in which it can be
    // centred.
    auto holder = plat::Node::create();
    holder->setContentSize({list_->getContentSize().width, 100});
    more->setPosition(holder->getContentSize().width / 2, 50);
    holder->addChild(more);
    list_->insertCustomItem(holder);
    list_->reload();
}

void PalaceOfWarController::btnMoreInfoCallback() {
    // The screen can be open without a building's id; the texts are then those of the War Halls.
    const int64_t type = oid() != 0 ? oid() : Build_Cate::Build_WarHalls;
    NewStyleFormParam param;
    param.title = DescriptionLT::GetName(type);
    param.info = BuildingMoreInfo::sectionsOf(MoreInfoLogic::GetMoreInfo(type));
    functionCommon::addWidgetToCurWindow(NewStyleForm::create(std::move(param)), functionCommon::PopupZ::kWindow);
}

void PalaceOfWarController::onCleanup() {
    declareListener_.cancel();
    SimpleControllerBase::onCleanup();
}

// ---- the header of an own rally ----

std::shared_ptr<AllianceBattleTopLayer> AllianceBattleTopLayer::create(int64_t declareID) {
    return plat::makeNode<AllianceBattleTopLayer>(declareID);
}

TimeLoadingBarBase* AllianceBattleTopLayer::bar() const {
    return bar_.bar && bar_.bar->getParent() ? bar_.bar.get() : nullptr;
}

void AllianceBattleTopLayer::init(int64_t declareID) {
    declareID_ = declareID;
    setName("AllianceBattleTopLayer");
    setContentSize({kWidth, kHeight});
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth - 20, kHeight - 6});
    bg->setName("img_bg");
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, -1);
    // No points are asked for, so the header has no point labels and warSides must be called with
    // false as well.
    bar_ = warLines(*this, widgets_, 30, kWidth, kHeight, false);
    // The background runs 10 points in from each side.
    auto go = warButton(i18nText("btn_title_goto"), kWidth - 25, kWidth);
    go->setName("btn_goto");
    functionCommon::bindButton(go.get(), this, &AllianceBattleTopLayer::btnGotoCheck);
    addChild(go, 3);
    widgets_.put("btn_goto", *go);
    redraw();
    drawTotal();
    drawBar();
    // A change of this rally renews the total and the countdown. The names don't depend on it and
    // are left to the two listeners below.
    listening_ += mgr<AllianceExtMgr>().addEventListener([this](const AllianceExtMgr::DeclareDataChange& e) {
        if (e.declareID != declareID_) return;
        drawTotal();
        drawBar();
    });
    listening_ += mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::WorldmapData&) { redraw(); });
    listening_ += mgr<OtherMgr>().addModuleEventListener([this](const OtherMgr::PlayerChanged& e) {
        // The rally is looked up when the event comes, so the two player ids compared are the
        // current ones.
        const auto* rally = AllianceExtLogic::GetLegionWarByDeclareID(declareID_);
        if (rally && (e.PlayerID == rally->data.atkData.playerID || e.PlayerID == rally->data.defData.playerID))
            redraw();
    });
}

void AllianceBattleTopLayer::redraw() {
    const auto* rally = AllianceExtLogic::GetLegionWarByDeclareID(declareID_);
    if (rally) warSides(widgets_, rally->data, 30, kWidth, false);
}

void AllianceBattleTopLayer::drawTotal() {
    const auto* rally = AllianceExtLogic::GetLegionWarByDeclareID(declareID_);
    if (!rally) return;
    // The troops committed: every army sent, on its way or arrived.
    if (auto* l = widgets_.get<plat::Label>("lab_troop"))
        l->setString(functionCommon::convertNumberWithUnit(double(rally->curTroopCount)) + "/" +
                     functionCommon::convertNumberWithUnit(double(rally->data.maxCapacity)));
}

void AllianceBattleTopLayer::drawBar() {
    // It can be called repeatedly, as showWarBar takes the former bar away first. If the rally is
    // gone, the header keeps what it last showed.
    if (const auto* rally = AllianceExtLogic::GetLegionWarByDeclareID(declareID_))
        warWaitingBar(*this, widgets_, bar_, *rally, 30, kWidth, 280);
}

void AllianceBattleTopLayer::btnGotoCheck() {
    const auto* rally = AllianceExtLogic::GetLegionWarByDeclareID(declareID_);
    if (!rally) return;
    // The map goes to the target's position, not to the leader's.
    navigator().gotoWorldMapPos(rally->data.defData.point);
}

void AllianceBattleTopLayer::onCleanup() {
    listening_.clear();
    plat::Node::onCleanup();
}

// ---- one army of a rally ----

std::shared_ptr<SupportArmyCell> SupportArmyCell::create(int index, const AllianceExtMgr::RallyArmy& army,
                                                         Arrived arrived) {
    return plat::makeNode<SupportArmyCell>(index, army, std::move(arrived));
}

TimeLoadingBarBase* SupportArmyCell::bar() const {
    return bar_.bar && bar_.bar->getParent() ? bar_.bar.get() : nullptr;
}

void SupportArmyCell::init(int index, const AllianceExtMgr::RallyArmy& army, Arrived arrived) {
    // What the row needs later is copied out of `army`, as the entry belongs to the rally's list
    // and may change while the row is shown.
    index_ = index;
    playerID_ = army.data.playerID;
    troopCount_ = army.data.troopCount;
    arrived_ = std::move(arrived);
    setName("SupportArmyCell");
    setContentSize({kWidth, kHeight});
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth, kHeight - 4});
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, -1);
    auto x = [](float v) { return warX(v, kWidth); };
    warLabel(*this, widgets_, "lab_num", 24, kWarGold, {x(20), kHeight / 2})->setString(std::to_string(index_));
    auto rank = plat::ui::ImageView::create();
    rank->setName("img_rank");
    rank->setContentSize({36, 36});
    rank->setPosition(x(80), kHeight / 2);
    addChild(rank, 2);
    widgets_.put("img_rank", *rank);
    warLabel(*this, widgets_, "lab_alliance", 20, kWarWhite, {x(105), kHeight - 28});
    warLabel(*this, widgets_, "lab_name", 20, kWarWhite, {x(105), kHeight - 28});
    warLabel(*this, widgets_, "lab_count", 20, kWarWhite, {x(105), 28})
        ->setString(
            i18nText("alliance_armycount", {{"count", functionCommon::convertkDecimalStyle(double(troopCount_))}}));
    bar_.state = warLabel(*this, widgets_, "lab_arrive", 22, kWarGreen, {x(420), kHeight / 2});
    redraw();
    auto* self = this;
    // In a row 620 wide the bar runs from 420 to 580, or from 40 to 200 in Arabic. An army that
    // has arrived gets the text at once and no bar. buildRows passes no arrival callback, hence
    // the test before the call.
    showWarBar(*this, bar_, army.timeInfo, army.arrive, {160, 33},
               {functionCommon::isArabLanguageVersion() ? kWidth - 420 - 160 : 420, kHeight / 2 - 16},
               i18nText("alliance_arrive"), [self] {
                   if (self->arrived_) self->arrived_(self->troopCount_);
               });
    // There is a bar only while the army is on its way, so it may be missing here.
    if (bar_.bar) bar_.bar->setLBTexture(std::string("progress_blue.png"), std::nullopt);
    const int64_t sender = playerID_;
    playerListener_ = mgr<OtherMgr>().addModuleEventListener([this, sender](const OtherMgr::PlayerChanged& e) {
        if (e.PlayerID == sender) redraw();
    });
}

void SupportArmyCell::redraw() {
    auto player = mgr<OtherMgr>().GetPlayerData(playerID_);
    auto* alliance = widgets_.get<plat::Label>("lab_alliance");
    auto* name = widgets_.get<plat::Label>("lab_name");
    alliance->setString(player ? palaceofwar::tagOf(playerID_) : "");
    name->setString(player ? player->playerName : std::to_string(playerID_));
    // The name moves up behind the tag, or to the start of the line when the tag is empty; both
    // texts must be set by now.
    warFlow(warX(105, kWidth), {alliance, name});
    // A player whose data or post isn't known is shown with the ordinary member's rank.
    const int64_t post =
        player && player->alliancePost > 0 ? player->alliancePost : AllianceLogic::PositionNum::AORG_APOS_MEMBER;
    if (auto* rank = widgets_.get<plat::ui::ImageView>("img_rank"))
        if (auto icon = DescriptionLT::GetIcon(post)) rank->loadTexture(*icon);
}

void SupportArmyCell::onCleanup() {
    playerListener_.cancel();
    plat::Node::onCleanup();
}

// ---- the detail of an own rally ----

std::vector<AllianceBattleInfoController::Slot> AllianceBattleInfoController::slotsOf(size_t armies, int64_t open,
                                                                                      bool leader, int64_t most) {
    // Armies take the first places, then come the open slots; locked ones are listed for the
    // leader alone. With 2 armies, 3 open and at most 5, the leader gets Army, Army, Free, Locked,
    // Locked and others just the first three. Armies beyond the open count are still shown, up to
    // `most`.
    std::vector<Slot> slots;
    for (int64_t i = 1; i <= most; ++i) {
        if (size_t(i) <= armies)
            slots.push_back(Slot::Army);
        else if (i <= open)
            slots.push_back(Slot::Free);
        else if (leader)
            slots.push_back(Slot::Locked);
    }
    return slots;
}

std::shared_ptr<AllianceBattleInfoController> AllianceBattleInfoController::create(int64_t declareID) {
    return plat::makeNode<AllianceBattleInfoController>(declareID);
}

void AllianceBattleInfoController::translateWidget() { setTitle(i18nText("alliance_battle")); }

void AllianceBattleInfoController::init(int64_t declareID) {
    declareID_ = declareID;
    setName(kName);
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    const float top = win.height - look::kTitleBarHeight;
    auto header = AllianceBattleTopLayer::create(declareID_);
    header->setPosition(0, top - AllianceBattleTopLayer::kHeight);
    header_ = header.get();
    addChild(header, 2);
    // The column heading.
    const float headY = top - 295 + 40;
    // The store is needed just to create the headings; no later code looks them up, so it ends
    // with init.
    WidgetStore heading{"AllianceBattleInfoController"};
    // Three columns of equal width, each heading shrunk to its column.
    auto col = [&](const char* name, const char* key, float x) {
        auto* l = warLabel(*this, heading, name, 20, kWarGold, {warX(x, win.width), headY});
        // warLabel anchors a label at its reading start, but a heading is centred on its column.
        l->setAnchorPoint({0.5f, 0.5f});
        l->setString(i18nText(key));
        const float width = l->getContentSize().width;
        // A heading 250 wide is scaled to 0.8 and so fills exactly 200; narrower ones keep their
        // size.
        if (width > 200) l->setScale(200 / width);
    };
    col("lab_rank", "support_queue", 110);
    col("lab_player", "support_member", 320);
    col("lab_state", "support_state", 530);
    factory::ListParams params;
    // The list reaches from 20 above the bottom to 20 below the line of headings.
    params.viewRect = plat::Rect(10, 20, 620, headY - 20 - 20);
    list_ = factory::newListView(params);
    list_->setName("list_slots");
    addChild(list_, 1);
    changeListener_ = mgr<AllianceExtMgr>().addEventListener([this](const AllianceExtMgr::DeclareDataChange& e) {
        if (e.declareID == declareID_) buildRows();
    });
    buildRows();
    translateWidget();
}

void AllianceBattleInfoController::buildRows() {
    list_->removeAllItems();
    // slots_ mirrors the rows of the list, so both are emptied before the early return too.
    slots_.clear();
    const auto* rally = AllianceExtLogic::GetLegionWarByDeclareID(declareID_);
    // The screen stays open with an empty list when the rally is no longer there.
    if (!rally) {
        list_->reload();
        return;
    }
    const bool leader = rally->data.atkData.playerID == mgr<PlayerMgr>().GetPlayerid();
    // maxArmyCount is the number of slots open now, MaxHelpSlot the most there can be.
    slots_ = slotsOf(rally->armyList.size(), rally->data.maxArmyCount, leader, WholeDefine::MaxHelpSlot);
    for (size_t i = 0; i < slots_.size(); ++i) {
        const int index = int(i) + 1;
        // slotsOf puts the armies first and never more than there are, so i is a valid index into
        // armyList in this branch.
        if (slots_[i] == Slot::Army) {
            // The header counts the committed troops already: an arrival
            // adds nothing to it.
            list_->insertCustomItem(SupportArmyCell::create(index, rally->armyList[i], nullptr));
            continue;
        }
        auto row = plat::Node::create();
        row->setName(slots_[i] == Slot::Free ? "row_free" : "row_locked");
        row->setContentSize({SupportArmyCell::kWidth, SupportArmyCell::kHeight});
        auto bg = WindowParts::stretched("#common_bk_1.png", {SupportArmyCell::kWidth, SupportArmyCell::kHeight - 4});
        bg->setPosition(SupportArmyCell::kWidth / 2, SupportArmyCell::kHeight / 2);
        row->addChild(bg, -1);
        auto num = factory::newLabel(std::to_string(index), 24, kWarGold);
        num->setName("lab_num");
        num->setPosition(warX(30, SupportArmyCell::kWidth), SupportArmyCell::kHeight / 2);
        row->addChild(num);
        const bool free = slots_[i] == Slot::Free;
        auto b = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                     i18nText(free ? "alliance_addarmy" : "alliance_open_help_slot"));
        b->setName(free ? "btn_check" : "btn_lock");
        // As in the other rows, a drag that starts on the button still moves the list.
        b->setSwallowTouches(false);
        b->setPosition(SupportArmyCell::kWidth / 2, SupportArmyCell::kHeight / 2);
        if (free)
            functionCommon::bindButton(b.get(), this, &AllianceBattleInfoController::btnAddArmy);
        else
            functionCommon::bindButton(b.get(), this, &AllianceBattleInfoController::btnOpenSlot);
        row->addChild(b);
        list_->insertCustomItem(row);
    }
    list_->reload();
}

void AllianceBattleInfoController::btnAddArmy() {
    const auto* rally = AllianceExtLogic::GetLegionWarByDeclareID(declareID_);
    if (!rally) return;
    // A rally without a time record counts as having no time left, so the player gets the tip and
    // no march is opened.
    const int64_t remaining = rally->timeInfo ? rally->timeInfo->remaining : 0;
    if (remaining <= 0) return ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_alliance_help_tip"));
    if (rally->data.atkData.playerID == mgr<PlayerMgr>().GetPlayerid())
        return ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_alliance_helpself_tip"));
    MarchParam p;
    p.mType = bq::BattleQueue_AllianceHelp;
    // The army goes to the rally's leader, where the rally gathers, and not to the target.
    p.point = rally->data.atkData.point;
    // A rally for 50,000 with 42,000 committed takes 8,000 more; if the count is above the
    // capacity, the limit is 0 and not negative.
    p.maxCount = std::max<int64_t>(rally->data.maxCapacity - rally->curTroopCount, 0);
    p.declareID = declareID_;
    // The rally's remaining time is handed on as the march's time.
    p.moveTime = remaining;
    marchopener::march(p);
}

void AllianceBattleInfoController::btnOpenSlot() {
    const auto* rally = AllianceExtLogic::GetLegionWarByDeclareID(declareID_);
    if (!rally) return;
    // The number of items asked for depends on how many slots are open already.
    ScreenRegistry::global().open(
        VARO_SCREEN("OpenHelpSlotWindow"),
        {{"oid", kWarSlotItem}, {"need", AllianceExtLogic::GetOpenHelpSlotItemCount(rally->data.maxArmyCount)}});
}

void AllianceBattleInfoController::onCleanup() {
    changeListener_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(warHallsRegistration){
    "PalaceOfWarController", ScreenKind::Screen, [](const plat::Record&) { return PalaceOfWarController::create(); },
    ScreenOptions().demo("{}").fills("list_war")};

// args: {declareID} an own rally.
const ScreenRegistration VARO_UNIQUE_NAME(battleInfoRegistration){
    AllianceBattleInfoController::kName, ScreenKind::Screen,
    [](const plat::Record& args) {
        // Without a declareID in the arguments the id is 0; if no rally has that id, the screen
        // opens with an empty list.
        return AllianceBattleInfoController::create(integerArg(args, "declareID").value_or(0));
    },
    ScreenOptions()
        .demo(R"({"declareID": 9501})")
        .before([](const plat::Record&) { mgr<AllianceExtMgr>().AllianceDeclareBattleData(); })
        .delay(1)};
}  // namespace

}  // namespace varo
