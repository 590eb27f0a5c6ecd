/*
 * Keeps a private copy of one fortress's state and redraws the whole pop-up from it whenever that
 * state changes. Opening it copies the block, resolves the occupant's name, builds the widgets,
 * subscribes to the map manager and draws, in that order. Later map events alter the copy and call
 * the same draw, so no handler touches single widgets. While the fortress is protected, a
 * one-second timer refreshes the remaining time and asks the map for a fresh block once it is
 * spent. Button handlers test the holder condition at the moment of the click, and cleanup drops
 * the timer and the subscriptions.
 */
#include "app/views/fortress/FortressLayer.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/bars/LoadingBarCommon.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/fortress/FortressMarchController.h"
#include "app/views/fortress/FortressParts.h"
#include "app/views/fortress/FortressValues.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// The width is measured after the new text is in place, so the order matters. A line exactly as
// wide as the room keeps its font; only a wider one gets the small font. A missing widget is
// skipped.
void setLine(plat::ui::Text* line, const std::string& text, float room) {
    if (!line) return;
    line->setString(text);
    if (line->getContentSize().width > room) line->setFontSize(FortressLayer::kSmallFont);
}

plat::Record pointRecord(const MapPoint& p) { return {{"kingdom", p.kingdom}, {"x", p.x}, {"y", p.y}}; }

}  // namespace

std::shared_ptr<FortressLayer> FortressLayer::create(const BlockRow& block) {
    return plat::makeNode<FortressLayer>(plat::beforeInit([](FortressLayer& layer) {
                                             layer.setName(kName);
                                             layer.initWindow();
                                         }),
                                         block);
}

// The occupant must be taken before its name is looked up, and the widgets and bar must exist
// before the first draw. A block without fortress data leaves the defaults, so the pop-up shows an
// unoccupied fortress with ID 0. The viewer's alliance is read once here and kept while the pop-up
// lives.
void FortressLayer::init(const BlockRow& block) {
    block_ = block;
    viewerAID_ = mgr<AllianceBaseMgr>().GetAllianceID();
    if (block.fortressData) take(*block.fortressData, block.point);
    lookUpOccupant();
    loadView();
    listen();
    draw();
}

// A missing point keeps the one already held, so a record without coordinates does not wipe the
// position.
void FortressLayer::take(const FortressRecord& record, const std::optional<MapPoint>& point) {
    fortress_.curExp = record.curExp;
    fortress_.fortressID = record.fortressID;
    fortress_.isInProtected = record.isInProtected;
    fortress_.lv = record.lv;
    fortress_.occupant = record.occupant;
    if (point) fortress_.point = point;
}

// The name is cleared first so that a former holder's name cannot remain after a change of
// occupant. While the name is unknown, draw falls back to the text for nobody.
void FortressLayer::lookUpOccupant() {
    occupantName_.clear();
    if (fortress_.occupant == 0) return;
    // A record the manager lacks is asked for; the next redraw event shows it.
    if (auto got = mgr<AllianceBaseMgr>().GetAllianceInfoByAID(fortress_.occupant)) occupantName_ = got.value->row.name;
}

void FortressLayer::loadView() {
    setContentSize(plat::Director::shared().getWinSize());
    auto* body = addCentredLayout(kLayout, widgets_);
    if (!body) return;
    const plat::Size win = plat::Director::shared().getWinSize();
    if (win.height < 960) body->setScale(0.8f);
    // Each handler is a plain member function without arguments, so the same code path can also be
    // called directly, without a button event.
    auto hook = [this](const char* name, void (FortressLayer::*fn)()) {
        widgets_.require<UIButton>(name).onButtonClicked(
            plat::weakly(this, [fn](FortressLayer& self, ButtonEvent&) { (self.*fn)(); }));
    };
    hook("btn_message", &FortressLayer::btnMessage);
    hook("btn_scouts", &FortressLayer::btnScouts);
    hook("btn_war", &FortressLayer::btnWar);
    hook("btn_close", &FortressLayer::closeWindow);
    // Drawn left to right: the Arabic version reads the picture first from
    // the right, then the lines and the bar beside it.
    fortressparts::mirrorForArabic(widgets_, {"lab_name", "lab_level", "lab_coordinate", "lab_isInProtected"},
                                   {"img_head"}, {"panel_exp"});
    // Without the panel no bar is made, which is why drawExperience tests it for null.
    if (auto* panel = widgets_.get("panel_exp")) {
        bar_ = LoadingBarCommon::create("loadingbar_hero_exp.json");
        bar_->setName("bar_exp");
        bar_->setEffetLightPosition(false);
        // The bar stands from the panel's left edge.
        bar_->setPosition(0, panel->getContentSize().height / 2);
        panel->addChild(bar_);
    }
}

// The first two events carry the new state themselves; the last two carry only an ID, and the
// record is then read back from the manager. The callbacks capture a bare this, so they must not
// outlive the pop-up.
void FortressLayer::listen() {
    events_ +=
        mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::MapFortress& e) { onMapFortress(e.blockData); });
    events_ += mgr<WorldMapMgr>().addEventListener(
        [this](const WorldMapMgr::LoseFortress& e) { onLoseFortress(e.fortressID, e.isInProtected); });
    events_ += mgr<WorldMapMgr>().addEventListener(
        [this](const WorldMapMgr::LegionFortress& e) { onFortressListed(e.fortressID); });
    events_ += mgr<WorldMapMgr>().addEventListener(
        [this](const WorldMapMgr::GradeFortressUp& e) { onFortressListed(e.fortressID); });
}

void FortressLayer::draw() {
    setTitle(i18nText("fortress_title"));
    if (auto* head = widgets_.get<plat::ui::ImageView>("img_head")) {
        head->loadTexture("fortress.png");
        head->setScale(0.25f);
    }
    auto* name = widgets_.get<plat::ui::Text>("lab_name");
    auto* level = widgets_.get<plat::ui::Text>("lab_level");
    auto* coordinate = widgets_.get<plat::ui::Text>("lab_coordinate");
    auto* panel = widgets_.get("panel_exp");
    const MapPoint p = fortress_.point.value_or(MapPoint{});
    const std::string where = i18nText("postion_fromat", {{"x", p.x}, {"y", p.y}});
    const std::string nobody = i18nText("troop_lab_no_strongvs");
    // Emptied on every draw, because only the occupied branch fills them again.
    expText_.clear();
    expPercent_ = 0;
    // Without an occupant there is no level to show, so the coordinates move up into the level
    // line and their own line is hidden.
    if (fortress_.occupant == 0) {
        if (panel) panel->setVisible(false);
        setLine(name, i18nText("fortress_name", {{"name", nobody}}), kNameRoom);
        setLine(level, where, kNameRoom);
        if (coordinate) {
            coordinate->setString("");
            coordinate->setVisible(false);
        }
    } else {
        setLine(name, i18nText("fortress_name", {{"name", occupantName_.empty() ? nobody : occupantName_}}), kNameRoom);
        if (level) level->setString(i18nText("fortress_level", {{"level", fortress_.lv}}));
        if (coordinate) coordinate->setVisible(true);
        setLine(coordinate, where, kCoordinateRoom);
        if (panel) panel->setVisible(true);
        drawExperience();
    }
    auto* war = widgets_.get<UIButton>("btn_war");
    // This runs after the occupant branch and overrides it: a viewer without an alliance sees no
    // experience panel even when the fortress is held.
    if (viewerAID_ == 0) {
        if (war) war->setButtonEnabled(false);
        if (panel) panel->setVisible(false);
    } else if (war) {
        war->setButtonEnabled(true);
    }
    drawButtons();
    auto* protection = widgets_.get<plat::ui::Text>("lab_isInProtected");
    // Each draw starts the countdown afresh, so repeated draws never leave two timers, and an
    // unprotected fortress keeps none.
    countdown_.cancel();
    if (fortress_.isInProtected) {
        // Protection comes last because it overrides the button state set above. With occupant 71,
        // a viewer from alliance 71 can still send troops, while one from alliance 72 finds the
        // button disabled.
        if (!holderView() && war) war->setButtonEnabled(false);
        if (panel) panel->setVisible(false);
        if (protection) protection->setVisible(true);
        // Called at once so that the label does not wait a second for its first text. If the time
        // is already spent, this call may send the map request, and then no timer is started.
        tick();
        if (!mapAsked_) countdown_ = plat::sharedScheduler().schedule([this](double) { tick(); }, 1.0);
    } else if (protection) {
        protection->setVisible(false);
    }
}

void FortressLayer::drawExperience() {
    const fortressvalues::Experience e = fortressvalues::experience(fortress_.lv, fortress_.curExp);
    expText_ = e.text;
    expPercent_ = e.percent;
    if (!bar_) return;
    bar_->refreshView(expPercent_, expText_);
    if (e.light)
        bar_->addLightEffect();
    else
        bar_->removeLightEffect();
}

void FortressLayer::drawButtons() {
    // One button's two faces. The texts must agree with the branches of btnMessage, btnScouts and
    // btnWar, which decide by the same holderView.
    struct Look {
        const char* button;
        const char* holderText;
        const char* holderIcon;
        const char* outsiderText;
        const char* iconWidget;
    };
    static const Look looks[] = {
        {"btn_message", "enter_into", "icon_mini_entercity.png", "btn_title_info", "img_icon_message"},
        {"btn_scouts", "btn_title_info", "icon_mini_message.png", "starfield_investigate", "img_icon_scouts"},
        {"btn_war", "fortress_intervene", "icon_mini_line.png", "starfield_war", "img_icon_war"},
    };
    // The outsider look is the layout's own icon, kept to come back to.
    static const char* const layoutIcons[] = {"#icon_mini_info.png", "#icon_mini_scout.png", "#icon_mini_war.png"};
    const bool holder = holderView();
    for (size_t i = 0; i < std::size(looks); ++i) {
        const Look& l = looks[i];
        widgets_.require<UIButton>(l.button).setButtonLabelString(i18nText(holder ? l.holderText : l.outsiderText));
        // The holder icons are stored without the leading # and get it here; the layout icons
        // already carry it. Both tables are read with the same index, so their rows must stay in
        // the same order.
        widgets_.require<plat::ui::ImageView>(l.iconWidget)
            .loadTexture(holder ? std::string("#") + l.holderIcon : std::string(layoutIcons[i]));
        // Placed last, since it measures the icon just loaded and fits the label just set.
        placeBesideIcon(widgets_.require<UIButton>(l.button), widgets_.require(l.iconWidget));
    }
}

void FortressLayer::placeBesideIcon(UIButton& button, plat::Node& icon) {
    // The icon stands inside the button at the end its line reads from (the
    // right in the Arabic version), the title in the room beyond it, shrunk
    // to that room: a title centred on the whole button ran under the icon.
    const float toIcon = functionCommon::isArabLanguageVersion() ? 1.0f : -1.0f;
    const float width = button.getButtonSize().width;
    const float iconWidth = icon.getContentSize().width * icon.getScaleX();
    // The icon is positioned in the coordinates of the button's parent, so both need the same
    // parent. With a width of 200 and an icon of 40, its centre lies 70 left of the button's
    // centre and it covers -90 to -50.
    icon.setPosition(button.getPositionX() + toIcon * (width / 2 - kIconInset - iconWidth / 2), button.getPositionY());
    // Continuing those numbers, the room is 200 - 20 - 40 - 4 = 136 and the label offset is 100 -
    // 10 - 68 = 22. The title then covers -46 to 90, which leaves the gap of 4 beside the icon and
    // the inset of 10 at the far end.
    const float room = width - 2 * kIconInset - iconWidth - kTitleGap;
    button.setButtonLabelOffset(-toIcon * (width / 2 - kIconInset - room / 2), 0);
    button.fitButtonLabels(room);
}

// Runs from draw and from the timer. The manager's refresh time is asked for without a fortress
// ID, and zero or less counts as spent.
void FortressLayer::tick() {
    const int64_t left = mgr<WorldMapMgr>().getFortressRefreshTime();
    if (left > 0) {
        widgets_.require<plat::ui::Text>("lab_isInProtected")
            .setString(i18nText("lab_notoccupand", {{"time", functionCommon::getTimeStringBySeconds(double(left))}}));
        return;
    }
    countdown_.cancel();
    // One request until the fresh block comes back: a drawing that finds
    // the time still spent does not ask again.
    if (mapAsked_ || !fortress_.point) return;
    // Set before the request, so that a reply arriving within the call could still clear it.
    mapAsked_ = true;
    mgr<WorldMapMgr>().ReqMapData(*fortress_.point);
}

void FortressLayer::onMapFortress(const BlockRow& block) {
    if (!block.fortressData || block.fortressData->fortressID != fortress_.fortressID) return;
    // Cleared before draw, because both tick and the start of the timer look at it.
    mapAsked_ = false;
    // The record's own point wins; the block's point serves only when the record has none.
    take(*block.fortressData, block.fortressData->point ? block.fortressData->point : std::optional(block.point));
    lookUpOccupant();
    draw();
}

// No new record comes with this event, so level, experience and point stay as they were. Occupant
// 0 makes holderView false, and the redraw turns the buttons to the outsider's look.
void FortressLayer::onLoseFortress(int64_t fortressID, bool isInProtected) {
    if (fortressID != fortress_.fortressID) return;
    fortress_.isInProtected = isInProtected;
    fortress_.occupant = 0;
    occupantName_.clear();
    draw();
}

void FortressLayer::onFortressListed(int64_t fortressID) {
    if (fortressID != fortress_.fortressID) return;
    const FortressRecord* record = mgr<WorldMapMgr>().GetAllianceFortressData(fortressID);
    // With no record at the manager, the pop-up keeps what it shows.
    if (!record) return;
    mapAsked_ = false;
    take(*record, record->point);
    lookUpOccupant();
    draw();
}

void FortressLayer::btnMessage() {
    auto& screens = ScreenRegistry::global();
    if (holderView()) {
        screens.open(VARO_SCREEN("FortressController"), {{"fortressID", fortress_.fortressID}});
        closeWindow();
        return;
    }
    screens.open(VARO_SCREEN("FortressMessageWindow"), {{"btnID", 1}});
}

void FortressLayer::btnScouts() {
    auto& screens = ScreenRegistry::global();
    if (holderView()) {
        // The explanation opens without closing this pop-up, unlike the other actions, which
        // replace it.
        screens.open(VARO_SCREEN("FortressMessageWindow"), {{"btnID", 1}});
        return;
    }
    plat::Record args = {{"fortressID", fortress_.fortressID}};
    if (fortress_.point) args["point"] = pointRecord(*fortress_.point);
    screens.open(VARO_SCREEN("DetectCostWindow"), args);
    closeWindow();
}

void FortressLayer::btnWar() {
    auto* war = widgets_.get<UIButton>("btn_war");
    // The enabled state set by draw is tested here too, so a direct call obeys the same rule as a
    // click.
    if (!war || !war->isButtonEnabled()) return;
    auto& screens = ScreenRegistry::global();
    const MapPoint p = fortress_.point.value_or(block_.point);
    if (holderView())
        FortressMarchController::March({p, kStationedMarch});
    else
        screens.open(VARO_SCREEN("AllianceDeclareWindow"),
                     {{"point", pointRecord(p)}, {"fortressID", fortress_.fortressID}});
    closeWindow();
}

void FortressLayer::onCleanup() {
    // Timer and event callbacks use a bare this, so both are released before the base class cleans
    // up.
    countdown_.cancel();
    events_.clear();
    WindowNewStyleBase::onCleanup();
}

namespace {

// args: {fortressID, occupant, lv, curExp, isInProtected, x, y, kingdom}: a
// fortress block as the map hands it over.
BlockRow blockOf(const plat::Record& args) {
    // Absent keys read as 0 or false, so empty arguments give an unoccupied, unprotected fortress.
    // The point is then still set, with zero coordinates.
    BlockRow row;
    row.cate = 111;
    row.point = {plat::field<int64_t>(args, "kingdom", 0), plat::field<int64_t>(args, "x", 0),
                 plat::field<int64_t>(args, "y", 0)};
    FortressRecord f;
    f.fortressID = plat::field<int64_t>(args, "fortressID", 0);
    f.occupant = plat::field<int64_t>(args, "occupant", 0);
    f.lv = plat::field<int64_t>(args, "lv", 0);
    f.curExp = plat::field<int64_t>(args, "curExp", 0);
    f.isInProtected = plat::field<bool>(args, "isInProtected", false);
    f.point = row.point;
    row.fortressData = f;
    return row;
}

// The demo arguments name an occupant and omit the protection flag, so they draw the occupied
// branch with no countdown.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    FortressLayer::kName, ScreenKind::Window,
    [](const plat::Record& args) { return FortressLayer::create(blockOf(args)); },
    ScreenOptions()
        .demo(R"({"fortressID": 1001, "occupant": 71, "lv": 2, "curExp": 5000, "kingdom": 2, "x": 120, "y": 130})")
        .z(FortressLayer::kZOrder)};

}  // namespace

}  // namespace varo
