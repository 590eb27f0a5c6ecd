/*
 * Lets a player send troops to another alliance member, in two screens. The list screen asks for
 * the members' cities, waits for the refresh event, groups the cities by their owner's post and
 * gives each a cell whose button opens the march screen with that city's ids and point. The march
 * screen turns those arguments into a Param, shows one slider row for each idle troop, and keeps
 * the chosen counts in selection_. Every change of choice runs through updateTotals(), which
 * compares the population chosen with limit() and switches the march button. The march itself goes
 * out through ArmyMgr once per screen.
 */
#include "app/views/alliance/SupportScreens.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/whole/Sound.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/troops/MarchTroopCell.h"
#include "app/kit/troops/TroopRowParts.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/WindowParts.h"
#include "app/kit/window/WindowWithALabel.h"
#include "app/logic/BattleLogic.h"
#include "app/logic/MarchRules.h"
#include "app/models/ErrHandle.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/alliance/AllianceMemberCells.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/store/Settings.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace bq = WholeDefine::BattleQueue_Cate;

namespace {
constexpr float kSupportCaptionGap = 8;
constexpr float kSupportButtonWidth = 150;

void supportText(const WidgetStore& w, const char* name, const std::string& s) {
    // Uses require(), not get(): the widget is dereferenced at once, so the name must be one the
    // layout has.
    w.require<plat::ui::Text>(name).setString(s);
}
void supportShown(const WidgetStore& w, const char* name, bool shown) { w.require(name).setVisible(shown); }

// Gives no point unless the arguments hold an object under "point". Inside that object a missing
// coordinate counts as 0, so an empty object still gives the point 0, 0, 0.
std::optional<MapPoint> supportPointOf(const plat::Record& args) {
    if (!args.is_object() || !args.contains("point") || !args["point"].is_object()) return std::nullopt;
    const auto& pt = args["point"];
    return MapPoint{plat::field<int64_t>(pt, "kingdom", 0), plat::field<int64_t>(pt, "x", 0),
                    plat::field<int64_t>(pt, "y", 0)};
}
}  // namespace

// ---- the march screen ----

SupportController::Param SupportController::paramOf(const plat::Record& args) {
    // Reads the arguments with a default for each, the kind of march being BattleQueue_Help when
    // none is named. What follows depends on that kind.
    Param p;
    p.mType = plat::field<int64_t>(args, "mType", bq::BattleQueue_Help);
    p.point = supportPointOf(args);
    p.playerID = plat::field<int64_t>(args, "playerID", 0);
    if (args.is_object() && args.contains("cityID") && args["cityID"].is_object())
        p.cityID = {plat::field<int64_t>(args["cityID"], "ObjectID", 0),
                    plat::field<int64_t>(args["cityID"], "PrivateID", 0)};
    p.declareID = plat::field<int64_t>(args, "declareID", 0);
    // A rally's room comes from the caller, and stays unset if the caller names none. For other
    // kinds the city record, when there is one, replaces the point of the arguments; without a
    // record that point stands and maxCount is unset, which leaves the player's own march limit as
    // the sole ceiling.
    if (p.mType == bq::BattleQueue_AllianceHelp) {
        if (args.is_object() && args.contains("maxCount")) p.maxCount = plat::field<int64_t>(args, "maxCount", 0);
    } else if (auto city = mgr<OtherMgr>().GetCityData(p.playerID, p.cityID)) {
        // The room left in the member's embassy, and its place.
        p.maxCount = city->embassyCapacity;
        p.point = city->point;
    }
    return p;
}

// Takes the list by value, so the caller's order is untouched, and sorts it by each id's place in
// the table's sort list.
CityCmd::AmountList SupportController::displayOrder(CityCmd::AmountList troops) {
    const auto& order = TroopLT::GetArmsSortIdList();
    auto place = [&order](int64_t id) {
        auto it = std::find(order.begin(), order.end(), id);
        // Places count from 1, so that 0 is free for ids the sort list lacks, and those come
        // first. With the order 30, 10, 20, the troops 20, 99, 30 get places 3, 0, 1 and come out
        // as 99, 30, 20.
        return it == order.end() ? size_t(0) : size_t(it - order.begin()) + 1;
    };
    // A stable sort, because unlisted ids all share place 0 and should keep the order they came
    // in.
    std::stable_sort(troops.begin(), troops.end(),
                     [&](const CityCmd::Amount& a, const CityCmd::Amount& b) { return place(a.key) < place(b.key); });
    return troops;
}

// Stores the name and parameters and builds no widgets; those are made in loadView(), and list_
// stays null until then.
std::shared_ptr<SupportController> SupportController::create(const Param& param) {
    std::shared_ptr<SupportController> screen(new SupportController());
    screen->setName(kName);
    screen->param_ = param;
    return screen;
}

void SupportController::translateWidget() { setTitle(i18nText("march")); }

// The smaller of the player's own march limit and the room at the target, never below 0. With an
// own limit of 5000, a room of 3000 gives 3000, a room of 8000 gives 5000 and a room of -20 gives
// 0.
double SupportController::limit() const {
    double l = std::max(0.0, BattleLogic::GetCurCityBattlePeopleLimit());
    if (param_.maxCount && double(*param_.maxCount) < l) l = double(std::max<int64_t>(*param_.maxCount, 0));
    return l;
}

// Adds up population, not heads, since limit() is measured in population: 100 troops of population
// 2 and 50 of population 1 make 250.
double SupportController::chosen() const {
    double sum = 0;
    for (const auto& [id, count] : selection_) sum += TroopLT::GetPopulation(id) * double(count);
    return sum;
}

void SupportController::loadView() {
    // list_ is set further down and marks the view as built, so a second call does not add the
    // layout and the listener twice.
    if (list_) return;
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // These bounds hold when the layout or one of its panels is absent: the list then reaches from
    // the title bar down to the bottom edge.
    float listTop = win.height - kTitleBarHeight, listBottom = 0;
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) {
        loaded->root->setContentSize(win);
        addChild(loaded->root, 1);
        if (auto* top = widgets_.get("panel_top")) {
            // Hangs the panel right under the title bar, and its lower edge becomes the top of the
            // list. In a window 1000 high with a bar of 80 and a panel of 120, that edge lies at
            // 800.
            top->setPosition(top->getPositionX(), win.height - kTitleBarHeight - top->getContentSize().height);
            listTop = top->getPositionY();
        }
        if (auto* buttons = widgets_.get("panel_btn"))
            listBottom = buttons->getPositionY() + buttons->getContentSize().height;
    }
    troopRow::setUpChoiceButtons(widgets_, i18nText("march"));
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_march"), this, &SupportController::btnMarch);
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_all_queue"), this, &SupportController::btnAllQueue);
    functionCommon::bindButton(widgets_.get<UIPushButton>("btn_tip"), this, &SupportController::btnTip);
    troopRow::setUpEmptyTips(widgets_);
    supportText(widgets_, "lab_pop", i18nText("str_march_pop"));
    if (functionCommon::isArabLanguageVersion())
        for (const char* name : {"lab_pop", "img_population", "lab_troop_count", "lab_troop_limit_count"})
            if (auto* n = widgets_.get(name)) {
                // Mirrors the position and the anchor together: a label at 30 with anchor 0 in a
                // width of 640 moves to 610 with anchor 1, so it keeps its distance from the other
                // edge.
                n->setPosition(win.width - n->getPositionX(), n->getPositionY());
                n->setAnchorPoint({1.0f - n->getAnchorPoint().x, n->getAnchorPoint().y});
            }
    supportShown(widgets_, "lab_not_hero_tip", false);
    supportShown(widgets_, "panel_food", false);
    supportShown(widgets_, "panel_support_tip", true);
    factory::ListParams p;
    // A column 640 wide, centred in the window. The height is held at 0 or more in case the two
    // panels meet or overlap in a low window.
    p.viewRect = plat::Rect((win.width - 640) / 2, listBottom, 640, std::max(0.0f, listTop - listBottom));
    list_ = factory::newListView(p);
    list_->setName("list_march");
    addChild(list_, 2);
    // Has to come after list_ is set, as rebuild() returns at once without it, and after the
    // buttons and texts are prepared, as it ends in updateTotals().
    rebuild();
    // A change of troops makes the rows anew, which also drops the choice made so far. The screen
    // is held weakly by the listener.
    events_ += mgr<BarracksMgr>().addModuleEventListener<BarracksMgr::TroopsChanged>(
        plat::weakly(this, [](SupportController& s, const BarracksMgr::TroopsChanged&) { s.rebuild(); }));
}

void SupportController::rebuild() {
    if (!list_) return;
    // The old choice may exceed the troops now idle, so it is dropped together with the rows it
    // belonged to.
    selection_.clear();
    // The ceiling is handed to BarracksMgr before any row is made; onCleanup() clears the march
    // data there again.
    mgr<BarracksMgr>().setMaxMarchPopNum(limit());
    list_->removeAllItems();
    troopRows_.clear();
    const CityCmd::AmountList troops = displayOrder(BattleLogic::GetCutCityIdleTroop(true));
    for (const auto& troop : troops) {
        MarchTroopCell::Param p;
        p.troopID = troop.key;
        p.totalCount = troop.value;
        p.callback =
            plat::weakly(this, [](SupportController& s, int64_t id, int64_t count) { s.troopReported(id, count); });
        auto row = MarchTroopCell::create(std::move(p));
        // The rows are kept here as well as in the list, so that btnAllQueue() can move their
        // sliders.
        troopRows_.push_back(row);
        list_->insertCustomItem(row);
    }
    list_->putBlankLayer(40);
    list_->reload();
    updateTotals();
}

// Brings the panels, totals and buttons into line with selection_ and the rows. It is the last
// step of rebuild(), troopReported() and btnAllQueue(), so a new path that changes the choice must
// call it too.
void SupportController::updateTotals() {
    const bool withTroops = !troopRows_.empty();
    supportShown(widgets_, "panel_not_troop_tip", !withTroops);
    supportShown(widgets_, "panel_top", withTroops);
    widgets_.require<UIPushButton>("btn_all_queue").setButtonEnabled(withTroops);
    const double l = limit(), c = chosen();
    supportText(widgets_, "lab_troop_limit_count", "/" + functionCommon::convertNumberWithUnitKeepTwo(l));
    auto& count = widgets_.require<plat::ui::Text>("lab_troop_count");
    count.setString(functionCommon::convertkDecimalStyle(c));
    // A march needs at least some population and may fill the limit exactly: with a limit of 3000,
    // 3000 passes while 0 and 3001 are marked as a shortfall and turn the march button off.
    const bool ok = c > 0 && c <= l;
    look::showShortfall(count, !ok);
    // Once the march is sent the button stays off, whatever later updates say.
    widgets_.require<UIPushButton>("btn_march").setButtonEnabled(ok && !sent_);
    supportText(widgets_, "lab_max_resource", i18nText("troop_lab_load", {{"value", "0"}}));
    // Without a target point there is no way to measure, and the time shows as 0.
    const double time = param_.point ? BattleLogic::GetMoveTime(std::nullopt, *param_.point, param_.mType) : 0;
    supportText(widgets_, "lab_march_time", functionCommon::getTimeStringBySeconds(time));
    // Runs after the two count texts are set, so that the placing works with their final contents.
    troopRow::placeCounts(widgets_, kSupportCaptionGap);
}

// Called by a row when its slider moves. A count of 0 removes the entry, so selection_ holds
// positive counts only.
void SupportController::troopReported(int64_t troopID, int64_t count) {
    if (count > 0)
        selection_[troopID] = count;
    else
        selection_.erase(troopID);
    updateTotals();
}

// Fills the march up to the limit in the order the rows are shown, replacing any choice made by
// hand.
void SupportController::btnAllQueue() {
    auto& barracks = mgr<BarracksMgr>();
    const double l = limit();
    barracks.setMaxMarchPopNum(l);
    selection_.clear();
    const auto taken = marchrules::fillByPopulation(displayOrder(BattleLogic::GetCutCityIdleTroop(true)), l,
                                                    [](int64_t id) { return TroopLT::GetPopulation(id); });
    for (const auto& entry : taken) {
        const int64_t take = std::max<int64_t>(0, entry.value);
        // Troops that got no share are left out, in keeping with troopReported(), which stores no
        // zeros either.
        if (take > 0) selection_[entry.key] = take;
    }
    for (auto& row : troopRows_) {
        auto it = selection_.find(row->troopID());
        // Rows the fill passed over are set back to 0; otherwise a slider moved earlier would
        // still show a count that selection_ no longer has.
        row->setSliderCount(it == selection_.end() ? 0 : it->second);
    }
    updateTotals();
}

// Sends the chosen troops, then leaves the screen.
void SupportController::btnMarch() {
    if (sent_) return;
    KeyValueList troops;
    for (const auto& [id, count] : selection_)
        if (count > 0) troops.emplace_back(id, count);
    // Checks again what the button's state already says, because limit() is worked out afresh and
    // may have changed since the last update.
    if (troops.empty() || chosen() > limit()) return;
    functionCommon::playSoundDeffect(WholeDefine::Sound::EXPEDITION);
    ArmyCmd::March march;
    march.troop = troops;
    march.targetPos = param_.point;
    march.cate = param_.mType;
    // A march to a rally is addressed by its declaration, any other by the member and the city.
    if (param_.mType == bq::BattleQueue_AllianceHelp) {
        march.declareID = param_.declareID;
    } else {
        march.playerID = param_.playerID;
        march.cityID = param_.cityID;
    }
    mgr<ArmyMgr>().ReqToBattle(march);
    // Set before the animated pop, during which the screen can still be touched, so a second tap
    // does not send a second march.
    sent_ = true;
    // The screen may stand outside a navigation stack; then there is nothing to pop.
    if (auto* stack = navigationController()) stack->popViewControllerAnimated(true);
}

void SupportController::btnTip() {
    WindowWithALabel::LabelParam p;
    p.title = i18nText("tip_default_title");
    p.content = i18nText("str_send_army_prize");
    functionCommon::addWidgetToCurWindow(WindowWithALabel::create(p), functionCommon::PopupZ::kWindow);
}

void SupportController::onCleanup() {
    // The listeners go first, so that no change of troops rebuilds rows while the screen is being
    // taken down.
    events_.clear();
    troopRows_.clear();
    mgr<BarracksMgr>().setMarchDataNil();
    SimpleControllerBase::onCleanup();
}

// ---- one member's city ----

std::shared_ptr<AllianceSupportCell> AllianceSupportCell::create(const Row& row) {
    return plat::makeNode<AllianceSupportCell>(row);
}

// Builds the empty labels and the button, then fills them through resetData(), which must come
// last because redraw() requires all of them by name.
void AllianceSupportCell::init(const Row& row) {
    setName("AllianceSupportCell");
    setContentSize({kWidth, kHeight});
    const bool arab = functionCommon::isArabLanguageVersion();
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth, kHeight - 5});
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, -1);
    auto label = [&](const char* name, float y, float size, plat::Color color) {
        auto l = factory::newLabel("", size, color);
        l->setName(name);
        // In Arabic the label hangs from the right edge by its right end, in other languages from
        // the left edge by its left end, each 30 inside.
        l->setAnchorPoint({arab ? 1.f : 0.f, 0.5f});
        l->setPosition(arab ? kWidth - 30 : 30, y);
        addChild(l, 2);
        widgets_.put(name, *l);
    };
    label("lab_name", kHeight - 26, 22, {255, 214, 102});
    label("lab_power", kHeight / 2 - 2, 20, {255, 255, 255});
    label("lab_position", 22, 20, {120, 230, 120});
    auto b = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                 i18nText("alliance_reinfoce"));
    b->setName("btn_reinfoce");
    // Touches pass on to the list beneath, so a drag that begins on the button can still scroll
    // it.
    b->setSwallowTouches(false);
    b->setButtonSize(kSupportButtonWidth, 52);
    b->fitButtonLabels(kSupportButtonWidth - 10);
    // The button takes the side opposite the labels, 15 from the edge: in Arabic its centre lies
    // at 15 + 75 = 90.
    b->setPosition(arab ? 15 + kSupportButtonWidth / 2 : kWidth - 15 - kSupportButtonWidth / 2, kHeight / 2);
    functionCommon::bindButton(b.get(), this, &AllianceSupportCell::btnReinforce);
    button_ = b.get();
    addChild(b, 3);
    widgets_.put("btn_reinfoce", *button_);
    resetData(row);
}

void AllianceSupportCell::resetData(const Row& row) {
    row_ = row;
    const int64_t player = row_.playerID;
    // The listener is made anew for each row, since it holds the player's id by value and would
    // otherwise go on watching the previous player.
    playerListener_ = mgr<OtherMgr>().addModuleEventListener([this, player](const OtherMgr::PlayerChanged& e) {
        if (e.PlayerID == player) redraw();
    });
    redraw();
}

// Draws whatever the manager has at the moment and leaves blanks for the rest; the listener calls
// it again when the player's data changes.
void AllianceSupportCell::redraw() {
    auto player = mgr<OtherMgr>().GetPlayerData(row_.playerID);
    widgets_.require<plat::Label>("lab_name").setString(player ? player->playerName : "");
    widgets_.require<plat::Label>("lab_power").setString(player ? std::to_string(player->power) : "");
    auto city = mgr<OtherMgr>().GetCityData(row_.playerID, row_.city);
    widgets_.require<plat::Label>("lab_position")
        .setString(city ? i18nText("captured_coordinate", {{"K", std::to_string(city->point.kingdom)},
                                                           {"X", std::to_string(city->point.x)},
                                                           {"Y", std::to_string(city->point.y)}})
                        : "");
    auto& players = mgr<PlayerMgr>();
    // Offered for another player's city that is known and lies in the own kingdom. The check for a
    // city comes before its point is read.
    button_->setVisible(row_.playerID != players.GetPlayerid() && city && city->point.kingdom == players.GetKingdom());
}

void AllianceSupportCell::btnReinforce() {
    // The city is looked up again at the tap, as it may have changed since the cell was drawn. An
    // unknown city and one without room for troops get the same notice.
    auto city = mgr<OtherMgr>().GetCityData(row_.playerID, row_.city);
    if (!city || city->embassyCapacity <= 0) {
        SimpleTipWindow::Param p;
        p.title = i18nText("notice");
        p.content = i18nText("tip_embassy_capacity_not_enough");
        functionCommon::addWidgetToCurWindow(SimpleTipWindow::create(std::move(p)), functionCommon::PopupZ::kWindow);
        return;
    }
    // The keys are those that SupportController::paramOf() reads, so the two must be changed
    // together.
    const plat::Record args = {
        {"mType", bq::BattleQueue_Help},
        {"playerID", row_.playerID},
        {"cityID", {{"ObjectID", row_.city.ObjectID}, {"PrivateID", row_.city.PrivateID}}},
        {"point", {{"kingdom", city->point.kingdom}, {"x", city->point.x}, {"y", city->point.y}}}};
    // The arguments are copied into the closure, which may run from the tip's callback after this
    // cell has been removed from the list.
    auto open = [args] { navigator().pushViewController(VARO_SCREEN("SupportController"), args, false); };
    auto& settings = plat::Settings::shared();
    // The key contains the player's id, so the tip comes once for each player on a device.
    const std::string key = "support_tip_" + std::to_string(mgr<PlayerMgr>().GetPlayerid());
    if (settings.getString(key, "no") == "no") {
        // Once a device: what a reinforcement earns, then the march screen.
        settings.setString(key, "yes");
        // The mark is written out before the tip appears, so it counts as seen even if the app
        // ends while the tip is open.
        settings.flush();
        SimpleTipWindow::Param p;
        p.title = i18nText("tip_default_title");
        p.content = i18nText("str_send_army_prize");
        p.callback = open;
        functionCommon::addWidgetToCurWindow(SimpleTipWindow::create(std::move(p)), functionCommon::PopupZ::kWindow);
        return;
    }
    open();
}

void AllianceSupportCell::onCleanup() {
    playerListener_.cancel();
    plat::Node::onCleanup();
}

// ---- the reinforcement list ----

std::vector<AllianceSupportController::Entry> AllianceSupportController::entriesOf(
    const std::vector<AllianceSupportCell::Row>& rows) {
    namespace pos = AllianceLogic::PositionNum;
    // Walks the posts from president down to member and collects the rows of each, keeping their
    // order within a post. A row whose post is none of the four gets no entry.
    std::vector<Entry> out;
    for (const int64_t post :
         {pos::AORG_APOS_PRESIDENT, pos::AORG_APOS_VICEPRESIDENT, pos::AORG_APOS_ELITE, pos::AORG_APOS_MEMBER}) {
        bool titled = false;
        for (const auto& r : rows) {
            if (r.post != post) continue;
            // The title goes in with the first row found, so a post without cities has no heading.
            // Rows of a member A, the president B and a member C give: president title, B, member
            // title, A, C.
            if (!titled) out.push_back({1, post, {}});
            titled = true;
            out.push_back({2, post, r});
        }
    }
    return out;
}

std::shared_ptr<AllianceSupportController> AllianceSupportController::create() {
    return plat::makeNode<AllianceSupportController>();
}

void AllianceSupportController::translateWidget() { setTitle(i18nText("alliance_reinfoce")); }

// Sets up an empty list and asks for the cities; the cells come later, from buildEntries().
void AllianceSupportController::init() {
    setName("AllianceSupportController");
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    factory::ListParams params;
    params.viewRect = plat::Rect(10, 0, 620, win.height - look::kTitleBarHeight - 5);
    list_ = factory::newListView(params);
    list_->setName("list_support");
    addChild(list_, 1);
    // The list is made when the members' cities come.
    citiesListener_ = mgr<OtherMgr>().addEventListener<OtherMgr::MiniMapRefresh>([this] { buildEntries(); });
    mgr<AllianceExtMgr>().AllianceSupportList();
    translateWidget();
}

// Runs at each refresh of the cities and makes the whole list again from the managers' data, so
// nothing from an earlier run remains in it.
void AllianceSupportController::buildEntries() {
    built_ = true;
    std::vector<AllianceSupportCell::Row> rows;
    // City records carry no post, so it starts at 0 and is filled in from the member list below.
    for (const auto& c : mgr<AllianceExtMgr>().GetAllMemberCityList()) rows.push_back({c.playerID, c.city, 0});
    auto got = mgr<AllianceBaseMgr>().GetAllianceInfoByAID();
    // The alliance record and its member list may each be absent; the rows then keep post 0.
    if (got.value && got.value->memberlist)
        for (const auto& m : *got.value->memberlist)
            for (auto& r : rows)
                if (m && r.playerID == m->pid) {
                    r.post = m->post;
                    break;
                }
    entries_ = entriesOf(rows);
    list_->removeAllItems();
    for (const auto& e : entries_) {
        if (e.cellType == 1)
            list_->insertCustomItem(AlliacneMemberTitleCell::create(e.post));
        else
            list_->insertCustomItem(AllianceSupportCell::create(e.row));
    }
    list_->reload();
}

void AllianceSupportController::onCleanup() {
    // Ends the listener before the base class cleans up, so a late refresh does not build cells in
    // a closing screen.
    citiesListener_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
// args: {mType, point {kingdom, x, y}, playerID, cityID {ObjectID, PrivateID}}
// or {mType 5, point, maxCount, declareID}.
const ScreenRegistration VARO_UNIQUE_NAME(supportRegistration){
    SupportController::kName, ScreenKind::Screen,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        // The parameters are worked out before the distance is checked, because paramOf() may
        // replace the given point with the city's own.
        const auto param = SupportController::paramOf(args);
        if (param.point && !BattleLogic::CheckMoveTime(*param.point, param.mType)) {
            ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_over_limit_distance"));
            // A target too far away gives the tip and no screen. Without a point the check is
            // skipped and the screen is made.
            return nullptr;
        }
        return SupportController::create(param);
    },
    ScreenOptions().demo(R"({"mType": 2, "playerID": 5002, "cityID": {"ObjectID": 30001, "PrivateID": 1},
                             "point": {"kingdom": 2, "x": 104, "y": 97}})")};

const ScreenRegistration VARO_UNIQUE_NAME(supportListRegistration){
    "AllianceSupportController", ScreenKind::Screen,
    [](const plat::Record&) { return AllianceSupportController::create(); },
    ScreenOptions().demo("{}").fills("list_support")};
}  // namespace

}  // namespace varo
