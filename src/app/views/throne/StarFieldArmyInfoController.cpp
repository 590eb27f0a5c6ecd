/*
 * Shows who holds a throne-war block and which armies stand in it. create copies the block's
 * record out of the map manager's cache and subscribes to two map events before the view is built,
 * so both handlers test table_ before they draw. loadView then lays out the header, the buttons
 * and the table, and drawHeader fills in the holder and starts a one-second countdown. A block
 * update with the same throneID replaces throne_ and redraws the header, while an army answer goes
 * to the table's data source.
 */
#include "app/views/throne/StarFieldArmyInfoController.h"

#include "app/Mgr.h"
#include "app/constant/whole/Rankings.h"
#include "app/constant/whole/Throne.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/throne/ThroneParts.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
// Named once because loadView loads this sheet and onCleanup must unload the same one.
constexpr const char* kGarrisonSheet = "ranktp";
constexpr float kGarrisonValueGap = 20;
}  // namespace

std::shared_ptr<StarFieldArmyInfoController> StarFieldArmyInfoController::create(const MapPoint& point) {
    std::shared_ptr<StarFieldArmyInfoController> screen(new StarFieldArmyInfoController());
    screen->setName(kName);
    screen->point_ = point;
    screen->readBlock();
    auto* self = screen.get();
    // The handlers hold a plain pointer to the screen, so events_ has to be cleared before the
    // screen goes away; onCleanup does that. An answer with throneID 0 names no building and is
    // accepted as well.
    screen->events_ += mgr<WorldMapMgr>().addEventListener([self](const WorldMapMgr::ThroneInvestSuccess& e) {
        // Only this block's answer: another building's garrison is not ours.
        if (e.throneID == 0 || e.throneID == self->throne_.throneID) self->onArmies(e);
    });
    screen->events_ += mgr<WorldMapMgr>().addEventListener([self](const WorldMapMgr::ThroneBlockUpdate& e) {
        if (!e.blockData || !e.blockData->getThroneData()) return;
        if (e.blockData->getThroneData()->throneID != self->throne_.throneID) return;
        self->throne_ = *e.blockData->getThroneData();
        // Before loadView there are no widgets to fill; the new record is kept in throne_ and
        // drawn when loadView calls drawHeader.
        if (self->table_) self->drawHeader();
    });
    return screen;
}

// With no cached block, or one without throne data, throne_ keeps its defaults. The points per
// award are derived here once: 5 for the throne itself, 3 for any other building. Later updates
// need no new derivation, because the listener lets through only records with the same throneID.
void StarFieldArmyInfoController::readBlock() {
    auto block = mgr<WorldMapMgr>().GetPointData(point_);
    if (block && block->getThroneData()) throne_ = *block->getThroneData();
    honourPoints_ = throne_.throneID == WholeDefine::Thorne::Throne ? 5 : 3;
}

void StarFieldArmyInfoController::translateWidget() { setTitle(i18nText(throneparts::titleKey(throne_.throneID))); }

void StarFieldArmyInfoController::loadView() {
    // table_ marks the view as built, so a second call neither loads the sheet again nor adds a
    // second set of widgets.
    if (table_) return;
    mgr<ResLoadMgr>().loadUITexturePacker(kGarrisonSheet);
    const plat::Size win = plat::Director::shared().getWinSize();
    float top = addHeadUnderTitleBar(kHead);
    // Kept for showScout, which can run long after loadView and places its button relative to this
    // edge.
    headBottom_ = top;
    const auto text = [this](const char* name, const std::string& s) {
        widgets_.require<plat::ui::Text>(name).setString(s);
    };
    text("lab_army_title", i18nText("starfield_armyinfo"));
    text("lab_name", i18nText("occupy_alliance"));
    text("lab_name_value", "");
    text("lab_point", i18nText("honor_colon_str"));
    text("lab_point_value", "");
    text("lab_info", "");
    text("lab_time", "");
    // Each value stands just beyond the end of its caption.
    for (auto [caption, value] : {std::pair{"lab_name", "lab_name_value"}, std::pair{"lab_point", "lab_point_value"}}) {
        auto& c = widgets_.require<plat::ui::Text>(caption);
        auto& v = widgets_.require<plat::ui::Text>(value);
        // A caption at x 100 that is 80 wide puts its value at 100 + 80 + 20 = 200. The sum is the
        // caption's right end only while the caption is anchored at its left, and it needs the
        // translated text set above, since that decides the width.
        v.setPosition(c.getPositionX() + c.getContentSize().width + kGarrisonValueGap, v.getPositionY());
    }
    // Mirroring comes after the values are placed, because the placing above works out
    // left-to-right positions.
    if (functionCommon::isArabLanguageVersion()) {
        std::vector<functionCommon::MirrorEntry> list;
        for (const char* name : {"lab_name", "lab_name_value", "lab_point", "lab_point_value", "lab_info", "lab_time"})
            list.push_back({widgets_.get(name), mirrorkind::mLabel, true});
        for (const char* name : {"img_flag", "img_badge", "btn_more"})
            list.push_back({widgets_.get(name), mirrorkind::mAnchor, false});
        functionCommon::setAraVersionbPosition(list);
    }
    widgets_.require<UIButton>("btn_more")
        .onButtonClicked(plat::weakly(this, [](StarFieldArmyInfoController& self, ButtonEvent&) { self.btnMore(); }));

    float bottom = 0;
    if (auto buttons = factory::loadLayer(kButtons, &widgets_)) {
        buttons->root->setTouchEnabled(false);
        // The height of the button strip becomes the table's lower edge; without the strip the
        // edge stays at 0.
        bottom = buttons->root->getContentSize().height;
        addChild(buttons->root, 1);
    }
    auto& taxes = widgets_.require<UIButton>("btn_taxes");
    taxes.setButtonLabelString(i18nText("throne_rank_player_kill"));
    taxes.onButtonClicked(plat::weakly(this, [](StarFieldArmyInfoController& self, ButtonEvent&) { self.btnTaxes(); }));
    auto& permissions = widgets_.require<UIButton>("btn_permissions");
    permissions.setButtonLabelString(i18nText("btn_honorrank"));
    permissions.onButtonClicked(
        plat::weakly(this, [](StarFieldArmyInfoController& self, ButtonEvent&) { self.btnPermissions(); }));

    // The table fills what the head and the button strip leave: with top at 900 and bottom at 120
    // it is 780 high and starts at y 120.
    table_ = plat::ui::TableView::create({win.width, top - bottom});
    table_->setName("table_armies");
    table_->setVerticalFillOrder(plat::ui::TableView::FillOrder::TopDown);
    table_->setPosition(0, bottom);
    addChild(table_, 1);
    drawHeader();
}

// Runs once from loadView and again on each update of the block, so every branch must leave the
// header right whatever was drawn before.
void StarFieldArmyInfoController::drawHeader() {
    auto& badge = widgets_.require<plat::ui::ImageView>("img_badge");
    auto& flag = widgets_.require<plat::ui::ImageView>("img_flag");
    badge.setVisible(true);
    flag.setVisible(true);
    // These default pictures stay when nobody holds the block or the king's record is not cached;
    // only a king with an alliance gets real heraldry over them.
    badge.loadTexture("#2011.png");
    flag.loadTexture("#1003.png");
    widgets_.require("lab_army_title").setVisible(true);
    drawTimes();
    timer_ = plat::sharedScheduler().schedule([this](double) { drawTimes(); }, 1.0, this);
    auto& alliance = widgets_.require<plat::ui::Text>("lab_name_value");
    auto& honour = widgets_.require<plat::ui::Text>("lab_point_value");
    // An occupant of 0 means no holder, so there is no king to look up and the block is open to
    // scouting.
    if (throne_.occupant == 0) {
        alliance.setString(i18nText("troop_lab_no_strongvs"));
        honour.setString("0");
        showScout(true);
        return;
    }
    // Until the king's record is cached the block is drawn as held by
    // nobody known; the next update of the block draws the holder.
    auto king = mgr<OtherMgr>().GetPlayerData(throne_.occupantKingID);
    const int64_t kingAlliance = king ? king->aid : 0;
    if (king && king->aid != 0) {
        throneparts::drawHeraldry(badge, flag, king->AllHeraldryTop, king->AllHeraldryBottom, false);
        alliance.setString(king->allianceName);
    } else {
        // A known king without an alliance has no emblem, so the default one is hidden too.
        if (king) {
            badge.setVisible(false);
            flag.setVisible(false);
        }
        alliance.setString(i18nText("troop_lab_no_strongvs"));
    }
    honour.setString(std::to_string(throne_.occupantHonor));
    // Scouting is offered to viewers outside the king's alliance: with the king in alliance 71, a
    // viewer in 71 gets no button and one in 80 does. While the king is unknown the button is
    // shown.
    showScout(!king || kingAlliance != mgr<AllianceBaseMgr>().GetAllianceID());
}

// Reads the block from the cache on every tick instead of using throne_, so the remaining seconds
// are current. A block that has left the cache counts as zero for both times.
void StarFieldArmyInfoController::drawTimes() {
    int64_t honourLeft = 0, stateLeft = 0;
    auto block = mgr<WorldMapMgr>().GetPointData(point_);
    if (block && block->getThroneData()) {
        const ThroneInfo& live = *block->getThroneData();
        if (live.addHonorTimeInfo) honourLeft = live.addHonorTimeInfo->remaining;
        if (live.warTimeInfo) stateLeft = live.warTimeInfo->remaining;
    }
    // The two countdowns are shown together or not at all: 120 seconds to the next award with 0
    // left of the war state prints zero in both lines.
    const bool both = honourLeft > 0 && stateLeft > 0;
    const auto time = [](int64_t s) { return functionCommon::getTimeStringBySeconds(double(s)); };
    widgets_.require<plat::ui::Text>("lab_info")
        .setString(i18nText("obtain_honor_five_minutes",
                            {{"point", honourPoints_}, {"timeStr", time(both ? honourLeft : 0)}}));
    widgets_.require<plat::ui::Text>("lab_time")
        .setString(i18nText("starfiled_countdown_time", {{"timeStr", time(both ? stateLeft : 0)}}));
}

void StarFieldArmyInfoController::showScout(bool shown) {
    // Nothing happens when the button is already in the wanted state, so repeated header redraws
    // never stack a second button.
    if (shown == (scout_ != nullptr)) return;
    if (!shown) {
        scout_->removeFromParent(true);
        scout_.reset();
        return;
    }
    scout_ = WindowParts::button("button_confirm_normal_1.png", "button_confirm_normal_1.png",
                                 "button_confirm_disabled_1.png", i18nText("starfield_investigate"));
    scout_->setName("btn_scout");
    const plat::Size win = plat::Director::shared().getWinSize();
    scout_->setPosition(win.width / 2, headBottom_ - 45);
    scout_->onButtonClicked(
        plat::weakly(this, [](StarFieldArmyInfoController& self, ButtonEvent&) { self.btnScout(); }));
    // One layer above the table, which is added at 1 and starts right under the head, where this
    // button stands.
    addChild(scout_, 2);
}

// The first answer creates the data source on the table and takes the scout button away; later
// answers refresh that same source. An answer that comes before the table exists is dropped.
void StarFieldArmyInfoController::onArmies(const WorldMapMgr::TroopListInfo& list) {
    if (!table_) return;
    if (!source_) {
        source_ = TableViewDataSourceBase::make<ArmyListDataSource>(table_, list);
        showScout(false);
        return;
    }
    source_->refresh(list);
}

void StarFieldArmyInfoController::btnScout() {
    // The scouting window closes on its answer, which lands in this table.
    ScreenRegistry::global().open(
        VARO_SCREEN("DetectCostWindow"),
        {{"point", throneparts::pointArgs(point_)}, {"throneID", throne_.throneID}, {"isReturn", true}});
}

// Opens the throne-war kill ranking, in line with the label loadView gives this button, not with
// the method's name.
void StarFieldArmyInfoController::btnTaxes() {
    ScreenRegistry::global().open(VARO_SCREEN("RankDetailLayer"),
                                  {{"rType", WholeDefine::RankingListType::RL_THRONE_WAR_KILLS_PID},
                                   {"title", i18nText("throne_rank_player_kill")},
                                   {"addTextureTip", true}});
}

// Opens the honour ranking; here too the label and the ranking type tell what the button does.
void StarFieldArmyInfoController::btnPermissions() {
    ScreenRegistry::global().open(VARO_SCREEN("RankDetailLayer"),
                                  {{"rType", WholeDefine::RankingListType::PL_THRONE_WAR_HONOR},
                                   {"title", i18nText("btn_honorrank")},
                                   {"addTextureTip", true}});
}

void StarFieldArmyInfoController::btnMore() {
    ScreenRegistry::global().open(VARO_SCREEN("SimpleTipWindow"), {{"title", i18nText("task_more_info")},
                                                                   {"content", i18nText("starfield_battle_rule_str")}});
}

// The timer and the listeners call into this object, so both stop before the base class cleans up.
// The unload pairs with the load in loadView.
void StarFieldArmyInfoController::onCleanup() {
    timer_.cancel();
    events_.clear();
    mgr<ResLoadMgr>().unloadUITexturePacker(kGarrisonSheet);
    SimpleControllerBase::onCleanup();
}

namespace {
// The before step asks for the map data of the same point that create looks up in the cache
// through readBlock.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    StarFieldArmyInfoController::kName, ScreenKind::Screen,
    [](const plat::Record& args) { return StarFieldArmyInfoController::create(throneparts::pointOfArgs(args)); },
    ScreenOptions()
        .demo(R"({"kingdom": 2, "x": 180, "y": 170})")
        .before([](const plat::Record& args) { mgr<WorldMapMgr>().ReqMapData(throneparts::pointOfArgs(args)); })
        .empty("table_armies", "a building nobody holds shows its garrison after a scout, which the Scout button asks")
        .delay(1)};
}  // namespace

}  // namespace varo
