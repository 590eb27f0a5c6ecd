/*
 * Draws the Market's member list and the screen that sends resources to one member. The list
 * screen subscribes, asks for members and open requests, and rebuilds its rows on each answer once
 * it is ready. A member's help button packs ids and asked resources into a record; the factory at
 * the end unpacks it and checks city and distance before the send screen opens. There SendRule
 * alone owns the amounts: sliders change them through it, and labels and the trade request read
 * them from it. Subscriptions and timers end in onCleanup(), since several callbacks hold a bare
 * this.
 */
#include "app/views/alliance/MarketScreens.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/building/ResourceGetTab.h"
#include "app/kit/troops/TroopRowParts.h"
#include "app/kit/window/WindowParts.h"
#include "app/logic/BattleLogic.h"
#include "app/models/ErrHandle.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/battle/ArmyMgr.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/alliance/AllianceWidgets.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Slider.h"

namespace varo {

namespace bq = WholeDefine::BattleQueue_Cate;

namespace {
constexpr plat::Color kMarketGold{255, 214, 102}, kMarketWhite{255, 255, 255}, kMarketGrey{170, 170, 170};

plat::Label* marketLabel(plat::Node& parent, WidgetStore& widgets, const std::string& name, float size,
                         plat::Color color, plat::Vec2 at, float anchorX) {
    return alliancewidgets::label(parent, widgets, name, size, color, at, {anchorX, 0.5f});
}

UIPushButton* marketButton(plat::Node& parent, WidgetStore& widgets, const char* name, const std::string& title,
                           plat::Vec2 at) {
    return alliancewidgets::button(parent, widgets, name, title, at);
}

// Takes the large icon where the table has one, else a file named after the number, such as
// 357.png for 357, so the caller always has a name to load.
std::string marketIcon(int64_t resource) {
    DescriptionLT::IconParams big;
    big.isBig = true;
    return DescriptionLT::GetIcon(resource, big).value_or(std::to_string(resource) + ".png");
}

// Mirrors a place within the given width for Arabic: 60 in a width of 640 becomes 580. A label
// placed with it needs its anchor turned from 0 to 1 as well, or its text would run out over the
// edge.
float marketX(float x, float width) { return functionCommon::isArabLanguageVersion() ? width - x : x; }
}  // namespace

// ---- the rules ----

namespace market {

// Keeps at most two resources, the oldest first. A tap on a chosen one takes it out; a third
// pushes out the oldest and returns it. Taps on A, B and C return nothing, nothing and A, and
// leave B and C.
std::optional<int64_t> RequestChoice::tap(int64_t resource) {
    auto it = std::find(chosen.begin(), chosen.end(), resource);
    if (it != chosen.end()) {
        chosen.erase(it);
        return std::nullopt;
    }
    chosen.push_back(resource);
    if (chosen.size() <= 2) return std::nullopt;
    const int64_t dropped = chosen.front();
    chosen.erase(chosen.begin());
    return dropped;
}

// Works out the limits of one shipment. The tax comes off what is sent, so more than the capacity
// may be loaded until the capacity is what arrives. With a capacity of 1000 and a tax of 0.25,
// 1000 / 0.75 is 1333.33, the reserve rounds up to 334 and the limit is 1334.
SendRule SendRule::of(double capacity, double tax, const std::array<int64_t, 5>& stock) {
    SendRule r;
    r.capacity = capacity;
    r.tax = tax;
    // A tax of 1 or more would divide by zero or turn the sign, so it gets no reserve and the
    // limit stays at the capacity.
    r.reserve = tax < 1 ? int64_t(std::ceil(capacity / (1 - tax) - capacity)) : 0;
    r.limit = int64_t(capacity) + r.reserve;
    // A full slider stands for the most of this resource that could go, not for the whole stock:
    // 5000 in stock under a limit of 1334 counts as 1334. A stock below zero counts as none. The
    // clamp needs a limit of zero or more.
    for (size_t i = 0; i < stock.size(); ++i) r.stockLimit[i] = std::clamp<int64_t>(stock[i], 0, r.limit);
    return r;
}

int64_t SendRule::total() const {
    int64_t t = 0;
    for (int64_t a : amount) t += a;
    return t;
}

// Rounds up, as the reserve does, so the two agree: 1334 at 0.25 gives 333.5, hence 334, and 1000
// are left. Even a total of 1 pays 1.
int64_t SendRule::taxTaken() const { return int64_t(std::ceil(double(total()) * tax)); }

// Moves slider i to v percent as far as the shared limit allows and returns where it ends, which
// may be a fraction. With a limit of 1334 and two stocks of 1000, the first at 100 takes 1000. The
// second pulled to 50 finds room for 334, stops at 33.4 and makes the load full. An index out of
// range changes nothing and gives 0.
double SendRule::move(size_t i, double v) {
    if (i >= amount.size()) return 0;
    // At the limit every slider may shrink, none may grow.
    if (full && v > position[i]) return position[i];
    const int64_t l = stockLimit[i];
    // What the other sliders leave. This one's own amount is added back, since it is about to be
    // replaced.
    const int64_t room = limit - (total() - amount[i]);
    // The percentage at which this slider would use up that room. It may pass 100, and then the
    // stock is the tighter bound. Without stock there is nothing to divide by, and the slider may
    // travel its whole way.
    const double most = l > 0 ? double(room) / double(l) * 100 : 100;
    const bool capped = v > most;
    position[i] = capped ? most : v;
    // A slider without stock moves but sends nothing. A capped one takes the room itself, as going
    // back through the percentage could miss it by one. Otherwise the amount rounds up, so 1
    // percent of 50 sends 1. The small subtraction absorbs floating point noise: 7 percent of 100
    // comes out slightly above 7 and would round to 8.
    if (l <= 0)
        amount[i] = 0;
    else
        amount[i] = capped ? room : std::min<int64_t>(room, int64_t(std::ceil(position[i] / 100 * double(l) - 1e-9)));
    // Worked out anew after each move, so that shrinking one slider frees the others again.
    full = limit <= total();
    return position[i];
}

}  // namespace market

// ---- the own request ----

std::shared_ptr<MarketGetResHelpCellLayer> MarketGetResHelpCellLayer::create(int64_t playerID) {
    return plat::makeNode<MarketGetResHelpCellLayer>(playerID);
}

// Widget names count from 1 while the index counts from 0: index 0 is btn_check_box_1.
plat::ui::CheckBox* MarketGetResHelpCellLayer::box(size_t index) const {
    return widgets_.get<plat::ui::CheckBox>("btn_check_box_" + std::to_string(index + 1));
}

UIPushButton* MarketGetResHelpCellLayer::requestButton() const { return widgets_.get<UIPushButton>("btn_action"); }

// Builds the row with its button off and its slots empty; refreshView() at the end brings in the
// state of the player's request and so needs all widgets in the store.
void MarketGetResHelpCellLayer::init(int64_t playerID) {
    playerID_ = playerID;
    setName("MarketGetResHelpCellLayer");
    setContentSize({kWidth, kHeight});
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth, kHeight - 6});
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, -1);
    const bool arab = functionCommon::isArabLanguageVersion();
    // The description at the largest of four sizes that keeps it within 75.
    auto* desc = marketLabel(*this, widgets_, "lab_info", 22, kMarketWhite, {marketX(20, kWidth), kHeight - 50},
                             arab ? 1.f : 0.f);
    // The width is fixed and the height left free, so the text wraps and its height can be
    // measured below.
    desc->setDimensions(420, 0);
    desc->setAlignment(arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
    // The text is set again after each size and then measured. Heights of 90, 81 and 72 at 22, 20
    // and 18 would stop at 18. The last size stays even if the text is still too high.
    for (float size : {22.f, 20.f, 18.f, 16.f}) {
        desc->setSystemFontSize(size);
        desc->setString(i18nText("request_res_help_desc"));
        if (desc->getContentSize().height <= 75) break;
    }
    marketLabel(*this, widgets_, "lab_help_time", 22, {120, 230, 120}, {marketX(530, kWidth), kHeight - 40}, 0.5f)
        ->setString("00:00:00");
    // Between the countdown and the slots, whose tops stand at 100 (lower
    // it lay over the last slot), and inside the row's rim.
    auto* request =
        marketButton(*this, widgets_, "btn_action", i18nText("request_res_help"), {marketX(520, kWidth), kHeight - 87});
    request->setButtonSize(180, 48);
    request->fitButtonLabels(170);
    request->setButtonEnabled(false);
    functionCommon::bindButton(request, this, &MarketGetResHelpCellLayer::btnRequest);
    // Slots stand 110 apart with their centres at 70, 180, 290, 400 and 510, each built of a
    // frame, an icon, a tick and the box that takes the touch.
    for (size_t i = 0; i < market::kResources.size(); ++i) {
        const int64_t resource = market::kResources[i];
        const float x = marketX(70 + float(i) * 110, kWidth), y = 55;
        auto frame = plat::ui::ImageView::create("#check_box_bg.png");
        frame->setContentSize({90, 90});
        frame->setPosition(x, y);
        addChild(frame, 1);
        auto icon = plat::ui::ImageView::create(marketIcon(resource));
        icon->setContentSize({60, 60});
        icon->setPosition(x, y);
        addChild(icon, 2);
        // The tick is a picture of its own above the box. A choice is thus shown in two places,
        // and whoever sets a box has to set its tick too.
        auto tick = plat::ui::ImageView::create("#check_box_tick.png");
        tick->setName("img_tick_" + std::to_string(i + 1));
        tick->setContentSize({40, 40});
        tick->setPosition(x + 28, y - 28);
        tick->setVisible(false);
        addChild(tick, 4);
        widgets_.put(tick->getName(), *tick);
        auto box = plat::ui::CheckBox::create("#check_box_bg.png", "#check_box_tick.png");
        box->setName("btn_check_box_" + std::to_string(i + 1));
        box->setContentSize({90, 90});
        box->setTag(int(resource));
        box->setPosition(x, y);
        box->addEventListener(
            plat::weakly(this, [resource](MarketGetResHelpCellLayer& self, plat::ui::CheckBox&,
                                          plat::ui::CheckBox::EventType) { self.btnCheckClick(resource); }));
        addChild(box, 3);
        widgets_.put(box->getName(), *box);
    }
    answer_ = mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::PlayerResNeedReceive>(
        plat::weakly(this, [](MarketGetResHelpCellLayer& self) { self.refreshView(); }));
    refreshView();
}

// Coming back to the row reads the request again. Ticks that were set but not sent are dropped by
// this.
void MarketGetResHelpCellLayer::onEnter() {
    plat::Node::onEnter();
    refreshView();
}

// Opening the boxes also clears them. Closing them leaves the selection alone, and the ticks are
// brought in line with it either way.
void MarketGetResHelpCellLayer::setBoxes(bool enabled) {
    for (size_t i = 0; i < market::kResources.size(); ++i) {
        auto* b = box(i);
        b->setEnabled(enabled);
        if (enabled) b->setSelected(false);
        widgets_.require("img_tick_" + std::to_string(i + 1)).setVisible(b->isSelected());
    }
}

// Shows one of two states. With an open request the boxes are locked on what was asked and a
// countdown runs; without one they are empty and free to tap. The button is off in both, since
// only a tap in btnCheckClick() can turn it on.
void MarketGetResHelpCellLayer::refreshView() {
    choice_.chosen.clear();
    const auto* own = mgr<AllianceExtMgr>().getResourceHelpStateByPlayerID(playerID_);
    if (own) {
        setBoxes(false);
        // Each box is set, also the ones not asked for, because setBoxes(false) keeps whatever was
        // selected before.
        for (size_t i = 0; i < market::kResources.size(); ++i) {
            const int64_t r = market::kResources[i];
            const bool asked =
                std::find(own->resourceIDList.begin(), own->resourceIDList.end(), r) != own->resourceIDList.end();
            box(i)->setSelected(asked);
            widgets_.require("img_tick_" + std::to_string(i + 1)).setVisible(asked);
            if (asked) choice_.chosen.push_back(r);
        }
        timer_ = schedule([this](double) { tick(); }, 1.0);
    } else {
        timer_.cancel();
        setBoxes(true);
    }
    widgets_.require<plat::Label>("lab_help_time").setString("00:00:00");
    requestButton()->setButtonEnabled(false);
}

// Ends its own timer when the time is up, so the label stays at zero and no call follows.
void MarketGetResHelpCellLayer::tick() {
    const int64_t left = mgr<AllianceExtMgr>().getRequestResHelpRemainSeconds();
    auto& label = widgets_.require<plat::Label>("lab_help_time");
    if (left <= 0) {
        timer_.cancel();
        label.setString("00:00:00");
        return;
    }
    label.setString(functionCommon::getTimeStringBySeconds(double(left)));
}

void MarketGetResHelpCellLayer::btnCheckClick(int64_t resource) {
    const auto dropped = choice_.tap(resource);
    // All boxes are redrawn from choice_, not just the tapped one. A third tap also takes the tick
    // off the oldest choice, and what the touched box did to itself is overwritten.
    for (size_t i = 0; i < market::kResources.size(); ++i) {
        const bool on =
            std::find(choice_.chosen.begin(), choice_.chosen.end(), market::kResources[i]) != choice_.chosen.end();
        box(i)->setSelected(on);
        widgets_.require("img_tick_" + std::to_string(i + 1)).setVisible(on);
    }
    (void)dropped;
    requestButton()->setButtonEnabled(!choice_.chosen.empty());
}

void MarketGetResHelpCellLayer::btnRequest() {
    if (choice_.chosen.empty()) return;
    // The row changes with the answer; until then one request.
    requestButton()->setButtonEnabled(false);
    mgr<AllianceExtMgr>().AlliancePlayerRequestResList(playerID_, choice_.chosen);
}

void MarketGetResHelpCellLayer::onCleanup() {
    timer_.cancel();
    answer_.cancel();
    plat::Node::onCleanup();
}

// ---- a member ----

std::shared_ptr<MarketCellLayer> MarketCellLayer::create(const Row& row) {
    return plat::makeNode<MarketCellLayer>(row);
}

UIPushButton* MarketCellLayer::helpButton() const { return widgets_.get<UIPushButton>("btn_help"); }

// Places everything hidden or empty and leaves the filling to initData(), which the listener runs
// again when this player's record changes.
void MarketCellLayer::init(const Row& row) {
    row_ = row;
    setName("MarketCellLayer");
    setContentSize({kWidth, kHeight});
    const bool arab = functionCommon::isArabLanguageVersion();
    const float anchor = arab ? 1.f : 0.f;
    auto bg = WindowParts::stretched("#common_bk_1.png", {kWidth, kHeight - 6});
    bg->setPosition(kWidth / 2, kHeight / 2);
    addChild(bg, -1);
    auto rank = plat::ui::ImageView::create();
    rank->setName("img_rank");
    rank->setContentSize({40, 40});
    rank->setScale(0.7f);
    rank->setVisible(false);
    rank->setPosition(marketX(35, kWidth), kHeight - 35);
    addChild(rank, 2);
    widgets_.put("img_rank", *rank);
    marketLabel(*this, widgets_, "lab_name", 22, kMarketGold, {marketX(60, kWidth), kHeight - 35}, anchor);
    marketLabel(*this, widgets_, "lab_position", 20, kMarketGrey, {marketX(30, kWidth), kHeight - 75}, anchor);
    marketLabel(*this, widgets_, "lab_help_time", 20, {120, 230, 120}, {marketX(30, kWidth), 25}, anchor);
    // The first icon stands at 460, beside the button, and the second at 400, so a single asked
    // resource sits nearest to it.
    for (int i = 1; i <= 2; ++i) {
        auto icon = plat::ui::ImageView::create();
        icon->setName("img_res_" + std::to_string(i));
        icon->setContentSize({50, 50});
        icon->setVisible(false);
        icon->setPosition(marketX(460 - float(i - 1) * 60, kWidth), kHeight / 2);
        addChild(icon, 2);
        widgets_.put(icon->getName(), *icon);
    }
    auto* help =
        marketButton(*this, widgets_, "btn_help", i18nText("btn_title_help"), {marketX(550, kWidth), kHeight / 2});
    if (functionCommon::isRussiaLanguageVersion()) help->setTitleFontSize(21);
    functionCommon::bindButton(help, this, &MarketCellLayer::btnHelpCheck);
    // Taken by value for the comparison in the listener, which itself lives until onCleanup().
    const int64_t player = row_.playerID;
    playerListener_ = mgr<OtherMgr>().addModuleEventListener([this, player](const OtherMgr::PlayerChanged& e) {
        if (e.PlayerID == player) initData();
    });
    initData();
}

// May run again at any time, so the position, both icons and the countdown are reset before they
// are filled. The name and rank keep their last state while the player's record is absent.
void MarketCellLayer::initData() {
    auto& players = mgr<PlayerMgr>();
    // A row whose city was not found has no point and counts as another kingdom. The help button
    // then stays hidden, as it does for the player's own row.
    const bool sameKingdom = row_.point && row_.point->kingdom == players.GetKingdom();
    helpButton()->setVisible(row_.playerID != players.GetPlayerid() && sameKingdom);
    if (auto player = mgr<OtherMgr>().GetPlayerData(row_.playerID)) {
        widgets_.require<plat::Label>("lab_name").setString(player->playerName);
        auto& rank = widgets_.require<plat::ui::ImageView>("img_rank");
        const auto icon = player->alliancePost > 0 ? DescriptionLT::GetIcon(player->alliancePost) : std::nullopt;
        rank.setVisible(bool(icon));
        if (icon) rank.loadTexture(*icon);
    }
    auto& position = widgets_.require<plat::Label>("lab_position");
    position.setString("");
    if (row_.point && mgr<OtherMgr>().GetCityData(row_.playerID, row_.city)) {
        // A point of -1, -1 has no way to it, so the travel time is shown as zero.
        const bool nowhere = row_.point->x == -1 && row_.point->y == -1;
        position.setString(i18nText("worldmap_position_time",
                                    {{"K", std::to_string(row_.point->kingdom)},
                                     {"X", std::to_string(row_.point->x)},
                                     {"Y", std::to_string(row_.point->y)},
                                     {"time", functionCommon::getTimeStringBySeconds(nowhere ? 0 : row_.moveTime)}}));
    }
    const auto* asked = mgr<AllianceExtMgr>().getResourceHelpStateByPlayerID(row_.playerID);
    // Two icons are enough because RequestChoice keeps no more than two. A shorter list hides the
    // rest.
    for (size_t i = 0; i < 2; ++i) {
        auto& icon = widgets_.require<plat::ui::ImageView>("img_res_" + std::to_string(i + 1));
        const bool shown = asked && i < asked->resourceIDList.size();
        icon.setVisible(shown);
        if (shown) icon.loadTexture(marketIcon(asked->resourceIDList[i]));
    }
    // The old timer has to stop first, or a member whose request has ended would go on ticking.
    // With time left, tick() is called at once, as the timer's first call comes a second later.
    timer_.cancel();
    widgets_.require<plat::Label>("lab_help_time").setString("");
    if (mgr<AllianceExtMgr>().getHelpResEndTimeByPlayerID(row_.playerID) > 0) {
        tick();
        timer_ = schedule([this](double) { tick(); }, 1.0);
    }
}

void MarketCellLayer::tick() {
    // Whatever its name says, the value is used as seconds left: zero or less ends the countdown,
    // and anything else is shown as a duration.
    const int64_t left = mgr<AllianceExtMgr>().getHelpResEndTimeByPlayerID(row_.playerID);
    auto& label = widgets_.require<plat::Label>("lab_help_time");
    if (left <= 0) {
        timer_.cancel();
        label.setString("");
        return;
    }
    label.setString(functionCommon::getTimeStringBySeconds(double(left)));
}

void MarketCellLayer::btnHelpCheck() {
    // The keys have to match those the factory of MarketHelpController reads at the end of the
    // file.
    plat::Record args = {{"playerID", row_.playerID},
                         {"cityID", {{"ObjectID", row_.city.ObjectID}, {"PrivateID", row_.city.PrivateID}}}};
    // Added only for a member with an open request. Without it the send screen opens with no
    // resource highlighted.
    if (const auto* asked = mgr<AllianceExtMgr>().getResourceHelpStateByPlayerID(row_.playerID)) {
        plat::Record keys = plat::Record::array();
        for (int64_t r : asked->resourceIDList) keys.push_back(r);
        args["resKeyList"] = keys;
    }
    // Opened through the registry and not by create(), so that the checks on city and distance in
    // the factory are run.
    ScreenRegistry::global().open(VARO_SCREEN("MarketHelpController"), args);
}

void MarketCellLayer::onCleanup() {
    playerListener_.cancel();
    timer_.cancel();
    plat::Node::onCleanup();
}

// ---- the Market ----

std::shared_ptr<MarketController> MarketController::create() { return plat::makeNode<MarketController>(); }

void MarketController::translateWidget() { setTitle(DescriptionLT::GetName(Build_Cate::Build_Market)); }

// All listeners are in place before the first request, so no answer can come ahead of its
// listener. Each answer notes that its part has arrived and tries to draw.
void MarketController::init() {
    setName("MarketController");
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    factory::ListParams params;
    params.viewRect = plat::Rect(10, 0, 620, win.height - look::kTitleBarHeight);
    list_ = factory::newListView(params);
    list_->setName("list_market");
    addChild(list_, 1);
    auto& ext = mgr<AllianceExtMgr>();
    listening_ += mgr<OtherMgr>().addEventListener<OtherMgr::MiniMapRefresh>([this] {
        cities_ = true;
        refreshListView();
    });
    listening_ += ext.addEventListener<AllianceExtMgr::AllianceResNeedReceive>([this] {
        aid_ = true;
        refreshListView();
    });
    listening_ += ext.addModuleEventListener([this](const AllianceExtMgr::CityListChanged&) {
        members_ = true;
        refreshListView();
    });
    listening_ += ext.addModuleEventListener([this](const AllianceExtMgr::ShopChanged&) {
        members_ = true;
        refreshListView();
    });
    // Captures nothing of the screen and goes by the navigation stack, which may be absent.
    listening_ += mgr<AllianceBaseMgr>().addEventListener<AllianceBaseMgr::BeDismissAlliance>([] {
        if (auto stack = gNavigationController()) stack->popViewControllerAnimated(true);
    });
    // Outside an alliance nothing is requested. The player gets a tip instead, and closing it
    // leads to the creation of one.
    if (AllianceLogic::CheckCurrPlayerInAlliance()) {
        ext.AllianceSupportList();
        ext.AllianceResList();
        mgr<GuideMgr>().StartTriggerGuide(WholeDefine::guideID::op_Market);
    } else {
        ErrHandle::PopupParam p = ErrHandle::tipOfKey("tip_no_alliance_join");
        p.title = i18nText("tip_default_title");
        p.callback = [] { navigator().pushViewController(VARO_SCREEN("AllianceCreateController"), {}, false); };
        ErrHandle::PopupTip(p);
    }
    translateWidget();
}

// Does nothing until ready() agrees, so early answers are only noted. After that each answer
// rebuilds the whole list.
void MarketController::refreshListView() {
    if (!ready()) return;
    const int64_t self = mgr<PlayerMgr>().GetPlayerid();
    auto& ext = mgr<AllianceExtMgr>();
    struct Entry {
        int sort = 1;
        MarketCellLayer::Row row;
    };
    std::vector<Entry> entries;
    for (const auto& c : ext.GetAllMemberCityList()) {
        Entry e;
        e.row.playerID = c.playerID;
        e.row.city = c.city;
        // Sets the order: 99 marks the player's own city, 2 a member with an open request, 1 the
        // others.
        e.sort = c.playerID == self ? 99 : (ext.getResourceHelpStateByPlayerID(c.playerID) ? 2 : 1);
        // Without a known city the point stays empty, and the row then shows neither position nor
        // help button. A way shorter than a second counts as one second.
        if (e.sort != 99)
            if (auto city = mgr<OtherMgr>().GetCityData(c.playerID, c.city)) {
                e.row.point = city->point;
                e.row.moveTime =
                    std::max(1.0, BattleLogic::GetMoveTime(std::nullopt, city->point, bq::BattleQueue_Business));
            }
        entries.push_back(e);
    }
    // Highest first, and members of equal rank keep the order of the member list: with B asking,
    // the list A, own, B, C becomes own, B, A, C.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.sort > b.sort; });
    list_->removeAllItems();
    rows_ = 0;
    // The own request row stands first, also when the list lacks the player.
    list_->insertCustomItem(MarketGetResHelpCellLayer::create(self));
    ++rows_;
    for (const auto& e : entries) {
        // The player's own cities are left out here, since the request row above already stands
        // for them.
        if (e.sort == 99) continue;
        list_->insertCustomItem(MarketCellLayer::create(e.row));
        ++rows_;
    }
    list_->reload();
}

void MarketController::onCleanup() {
    listening_.clear();
    SimpleControllerBase::onCleanup();
}

// ---- the send screen ----

std::shared_ptr<MarketHelpController> MarketHelpController::create(int64_t playerID, const MapPoint& point,
                                                                   std::vector<int64_t> asked) {
    return plat::makeNode<MarketHelpController>(playerID, point, std::move(asked));
}

void MarketHelpController::translateWidget() { setTitle(i18nText("alliance_resource_help")); }

// Sets up the rule before the widgets, because the lines for tax and load are drawn from it.
// setHelpCount() at the end fills the labels that change with the sliders.
void MarketHelpController::init(int64_t playerID, const MapPoint& point, std::vector<int64_t> asked) {
    playerID_ = playerID;
    point_ = point;
    setName(kName);
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    const float top = win.height - look::kTitleBarHeight;
    auto tabs = ResourceGetTab::create(0);
    tabs->setName("resource_tab");
    tabs->setButtonEnabled();
    tabs->setAnchorPoint({0.5f, 1});
    tabs->setPosition(win.width / 2, top);
    addChild(tabs, 2);
    const float tabsHeight = tabs->getContentSize().height;
    // Stays 0 without a city. Where the table then gives no capacity, the limit is 0, no slider
    // yields an amount and btnHelpCheck() sends nothing.
    int64_t level = 0;
    if (auto* city = mgr<CityMgr>().GetCurrentCityItem())
        level = city->GetBuildingLevel(Build_Cate::Build_Market).first;
    std::array<int64_t, 5> stock{};
    // The stock is read once, on opening; later changes do not move the limits of this screen.
    for (size_t i = 0; i < stock.size(); ++i) stock[i] = mgr<PlayerMgr>().GetGoodsCount(market::kResources[i]);
    rule_ = market::SendRule::of(BuildLT::GetHelpCapacity(Build_Cate::Build_Market, level).value_or(0),
                                 BuildLT::GetTax(Build_Cate::Build_Market, level).value_or(0), stock);
    const bool arab = functionCommon::isArabLanguageVersion();
    const float anchor = arab ? 1.f : 0.f;
    // These names have to keep the order used in slider(), which builds the same widget names from
    // the same index.
    const char* names[] = {"stone", "wood", "ore", "food", "silver"};
    float y = top - tabsHeight - 60;
    for (size_t i = 0; i < market::kResources.size(); ++i, y -= 90) {
        const int64_t resource = market::kResources[i];
        const bool askedFor = std::find(asked.begin(), asked.end(), resource) != asked.end();
        // The backgrounds of what the member asks for keep their light.
        auto bg = WindowParts::stretched(askedFor ? "#button_resource_selected_1.png" : "#button_resource_normal_1.png",
                                         {600, 80});
        bg->setName("Image_" + std::to_string(42 + i));
        bg->setPosition(win.width / 2, y);
        addChild(bg, 1);
        widgets_.put(bg->getName(), *bg);
        auto icon = plat::ui::ImageView::create(marketIcon(resource));
        icon->setContentSize({56, 56});
        icon->setPosition(marketX(60, win.width), y);
        addChild(icon, 2);
        auto s = plat::ui::Slider::create("#slider_small_bk_new_1.png", "#slider_small_ball_new_1.png");
        s->setName(std::string("slider_") + names[i]);
        s->setContentSize({340, 30});
        // Between its icon and its amount, growing from the icon's side.
        s->setPosition(marketX(win.width / 2 - 10, win.width), y);
        look::fillInReadingDirection(*s);
        troopRow::showSliderStandIns(*s);
        // Only the index is taken along. The percentage is read when the event comes and goes
        // through the rule before anything is shown.
        s->addEventListener(
            plat::weakly(this, [i](MarketHelpController& self, plat::ui::Slider& slider, plat::ui::Slider::EventType) {
                self.slider(i, slider.getPercent());
            }));
        addChild(s, 2);
        widgets_.put(s->getName(), *s);
        marketLabel(*this, widgets_, std::string("lab_") + names[i] + "_help", 22, kMarketWhite,
                    {marketX(560, win.width), y}, 0.5f)
            ->setString("0");
    }
    // The loop has left y 90 below the last row. With 20 up and 30 down again, the tax line stands
    // 100 below that row.
    y += 20;
    // Reads y by reference, so y has to be lowered before the call that starts a new line.
    auto line = [&](const char* name, const std::string& text, float x, plat::Color color) {
        auto* l = marketLabel(*this, widgets_, name, 22, color, {marketX(x, win.width), y}, anchor);
        l->setString(text);
        return l;
    };
    y -= 30;
    line("lab_tax_message", i18nText("tip_tax"), 30, kMarketGold);
    line("lab_tax", functionCommon::convertPercent(rule_.tax).value_or(""), 150, kMarketWhite);
    line("lab_tax_count", "0", 250, kMarketWhite);
    y -= 40;
    line("lab_load", i18nText("tip_resource_load"), 30, kMarketGold);
    line("lab_help_count", "", 150, kMarketWhite);
    y -= 50;
    // The place and anchor that line() gives are replaced right after, as this text is centred and
    // wraps at 600.
    auto* marker = line("lab_marker_message", i18nText("tip_maket_message"), 320, kMarketGrey);
    marker->setAnchorPoint({0.5f, 0.5f});
    marker->setPosition(win.width / 2, y);
    marker->setDimensions(600, 0);
    marker->setAlignment(plat::TextHAlignment::Center);
    y -= 70;
    line("lab_help", i18nText("help"), 30, kMarketGold);
    line("lab_help_time",
         functionCommon::getTimeStringBySeconds(
             BattleLogic::GetMoveTime(std::nullopt, point_, bq::BattleQueue_Business)),
         150, kMarketWhite);
    auto* send = marketButton(*this, widgets_, "btn_help", i18nText("btn_title_help"), {marketX(520, win.width), y});
    // The same distance check as in the factory, so a member too far away leaves the button off.
    send->setButtonEnabled(BattleLogic::CheckMoveTime(point_, bq::BattleQueue_Business));
    functionCommon::bindButton(send, this, &MarketHelpController::btnHelpCheck);
    // An answer that comes while nothing is waited for belongs to another trade and is ignored.
    // The button and the flag are put back before the navigation, which may take this screen down.
    answer_ = mgr<ArmyMgr>().addEventListener<ArmyMgr::BusinessAnswered>(
        plat::weakly(this, [](MarketHelpController& self, const ArmyMgr::BusinessAnswered& e) {
            if (!self.waiting_) return;
            self.waiting_ = false;
            self.widgets_.require<UIPushButton>("btn_help").setButtonEnabled(true);
            // Taken: back to the city; refused (its tip shown): the amounts stay.
            if (e.err == 0) navigator().popToRootViewController();
        }));
    setHelpCount();
    translateWidget();
}

// Passes the wish to the rule and then shows what the rule made of it, so slider, amount and
// totals agree. An index beyond the resources is dropped before it can reach the names.
void MarketHelpController::slider(size_t i, int percent) {
    const char* names[] = {"stone", "wood", "ore", "food", "silver"};
    if (i >= market::kResources.size()) return;
    const double at = rule_.move(i, double(percent));
    auto& s = widgets_.require<plat::ui::Slider>(std::string("slider_") + names[i]);
    // The slider knows whole percents only. A stop at 33.4 puts it back to 33, rounded down so
    // that it never shows more than was granted. It is left alone when it already stands there.
    if (int(std::floor(at)) != s.getPercent()) s.setPercent(int(std::floor(at)));
    widgets_.require<plat::Label>(std::string("lab_") + names[i] + "_help")
        .setString(functionCommon::convertNumberWithUnit(double(rule_.amount[i])));
    setHelpCount();
}

// Tax and load depend on the sum of all sliders, so both are redrawn after a move of any one of
// them.
void MarketHelpController::setHelpCount() {
    widgets_.require<plat::Label>("lab_tax_count")
        .setString(functionCommon::convertNumberWithUnit(double(rule_.taxTaken())));
    widgets_.require<plat::Label>("lab_help_count")
        .setString(functionCommon::convertNumberWithUnit(double(rule_.arriving())) + "/" +
                   functionCommon::convertNumberWithUnit(rule_.capacity));
}

void MarketHelpController::btnHelpCheck() {
    if (waiting_ || rule_.total() <= 0) return;
    KeyValueList resources;
    // Every resource is listed, also those with an amount of 0. The amounts are those of the
    // sliders, with the tax still in them.
    for (size_t i = 0; i < market::kResources.size(); ++i)
        resources.emplace_back(market::kResources[i], rule_.amount[i]);
    // A request that is turned down on the spot brings no answer to wait for, so the button stays
    // on and the amounts can be changed.
    if (!mgr<ArmyMgr>().ReqBusiness(point_, playerID_, resources, bq::BattleQueue_Business)) return;
    // One trade a tap: the button waits for the answer.
    waiting_ = true;
    widgets_.require<UIPushButton>("btn_help").setButtonEnabled(false);
}

void MarketHelpController::onCleanup() {
    answer_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(marketRegistration){
    "MarketController", ScreenKind::Screen, [](const plat::Record&) { return MarketController::create(); },
    ScreenOptions().demo(R"({"ObjectID": 20015, "PrivateID": 1})").fills("list_market")};

// args: {playerID, cityID {ObjectID, PrivateID}[, resKeyList]}: a member's
// city the cache knows.
const ScreenRegistration VARO_UNIQUE_NAME(marketHelpRegistration){
    MarketHelpController::kName, ScreenKind::Screen,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        // Missing or wrongly typed ids become 0 and are left to the city lookup below. When that
        // finds nothing, a tip is shown and no screen is made.
        const int64_t player = integerArg(args, "playerID").value_or(0);
        ObjectIdPair cityID;
        if (args.is_object() && args.contains("cityID") && args["cityID"].is_object())
            cityID = {integerArg(args["cityID"], "ObjectID").value_or(0),
                      integerArg(args["cityID"], "PrivateID").value_or(0)};
        auto city = mgr<OtherMgr>().GetCityData(player, cityID);
        if (!city) {
            ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_unknow_error"));
            return nullptr;
        }
        // Checked before the screen is built, so a member out of reach ends in a tip and not in a
        // form whose button is off.
        if (!BattleLogic::CheckMoveTime(city->point, bq::BattleQueue_Business)) {
            ErrHandle::PopupTip(ErrHandle::tipOfKey("tip_over_limit_distance"));
            return nullptr;
        }
        // The list is optional and entries that are not whole numbers are skipped. It only decides
        // which rows are highlighted; the other resources can be sent as well.
        std::vector<int64_t> asked;
        if (args.is_object() && args.contains("resKeyList") && args["resKeyList"].is_array())
            for (const auto& k : args["resKeyList"])
                if (k.is_number_integer()) asked.push_back(k.get<int64_t>());
        return MarketHelpController::create(player, city->point, std::move(asked));
    },
    ScreenOptions()
        .demo(R"({"playerID": 5002, "cityID": {"ObjectID": 30001, "PrivateID": 1}, "resKeyList": [357, 358]})")
        .before([](const plat::Record&) { mgr<AllianceExtMgr>().AllianceSupportList(); })
        .delay(1)};
}  // namespace

}  // namespace varo
