/*
 * Runs the pop-up of a throne-war block: its holder, the countdown, the battle notice and a set of
 * buttons that lead to other screens. blockOf makes a Block snapshot from a cached map block or
 * from the opening arguments, and init builds the view, subscribes to events and draws that
 * snapshot. A block update replaces the snapshot through take and redraws through applyState,
 * which also decides which buttons can be used. The button handlers read the same snapshot, open
 * the next screen and then close this window.
 */
#include "app/views/throne/StarFieldTempleBarracksLayer.h"

#include <set>

#include "app/Mgr.h"
#include "app/constant/whole/Rankings.h"
#include "app/constant/whole/Throne.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/march/MarchOpener.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/RankingMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/throne/ThroneParts.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace tv = thronevalues;

namespace {
constexpr const char* kPopupSheet = "rechargetp";
constexpr int64_t kPopupBattleMarch = 1;  // BattleQueue_Battle
}  // namespace

// Copies the record, so the window does not depend on the cached block staying in place. remaining
// is the count at the moment of copying and does not run down by itself; liveRemaining covers
// that.
StarFieldTempleBarracksLayer::Block StarFieldTempleBarracksLayer::blockOf(const BlockData& block) {
    Block b;
    b.point = block.GetPoint();
    if (block.getThroneData()) b.throne = *block.getThroneData();
    b.remaining = block.getThroneRemainSeconds();
    return b;
}

// The cache wins over the arguments, since it holds the current state of the block. The arguments
// are a fallback and must carry a throneID; otherwise the result is empty and the registration
// below opens no window.
std::optional<StarFieldTempleBarracksLayer::Block> StarFieldTempleBarracksLayer::blockOf(const plat::Record& args) {
    if (!args.is_object()) return std::nullopt;
    const MapPoint point{plat::field<int64_t>(args, "kingdom", 0), plat::field<int64_t>(args, "x", 0),
                         plat::field<int64_t>(args, "y", 0)};
    if (auto cached = mgr<WorldMapMgr>().GetPointData(point); cached && cached->getThroneData())
        return blockOf(*cached);
    // A throneID of 0 or a missing one means the arguments describe no throne block, so
    // coordinates alone are not enough here. The other fields may be missing and then read as 0,
    // or as whatever textField gives for the declaration.
    if (plat::field<int64_t>(args, "throneID", 0) == 0) return std::nullopt;
    Block b;
    b.point = point;
    b.throne.throneID = plat::field<int64_t>(args, "throneID", 0);
    b.throne.status = plat::field<int64_t>(args, "status", 0);
    b.throne.occupant = plat::field<int64_t>(args, "occupant", 0);
    b.throne.occupantKingID = plat::field<int64_t>(args, "occupantKingID", 0);
    b.throne.curThroneMailCount = plat::field<int64_t>(args, "curThroneMailCount", 0);
    b.throne.throneDeclaration = plat::textField(args, "throneDeclaration");
    b.remaining = plat::field<int64_t>(args, "remaining", 0);
    return b;
}

std::shared_ptr<StarFieldTempleBarracksLayer> StarFieldTempleBarracksLayer::create(const Block& block) {
    // The name and the window frame are set up before init runs, because init already adds the
    // layout and sets the title on that window.
    return plat::makeNode<StarFieldTempleBarracksLayer>(plat::beforeInit([](StarFieldTempleBarracksLayer& layer) {
                                                            layer.setName(kName);
                                                            layer.initWindow();
                                                        }),
                                                        block);
}

// The order matters. loadView comes first because the later steps look widgets up by name, and
// both viewerAID_ and the snapshot must be set before applyState works out the buttons from them.
// viewerAID_ is read once and stays the same while the window is open.
void StarFieldTempleBarracksLayer::init(const Block& block) {
    mgr<ResLoadMgr>().loadUITexturePacker(kPopupSheet);
    loadView();
    listen();
    viewerAID_ = mgr<AllianceBaseMgr>().GetAllianceID();
    take(block);
    const auto label = [this](const char* name, const char* key) {
        widgets_.require<UIButton>(name).setButtonLabelString(i18nText(key));
    };
    label("btn_gov", "btn_stargov");
    label("btn_arms", "btn_stararms");
    label("btn_show", "support_state");
    label("btn_mail", "btn_starmail");
    label("btn_investigation", "btn_starinvest");
    label("btn_arallyagainst", "btn_arallyagainst");
    widgets_.require<plat::ui::Text>("lab_showtitle").setString(i18nText("lab_strshowtitle"));
    // Must follow the labels above, as it overwrites those of btn_show, btn_mail and btn_attack
    // according to the state of the block.
    applyState();
    drawNotice();
    // Chosen once: updates are accepted only for the same throneID, so the kind of building cannot
    // change under an open window.
    widgets_.require<plat::ui::ImageView>("img_head")
        .loadTexture(block_.throne.throneID == WholeDefine::Thorne::Throne ? "hrone.png" : "campsite.png");
    auto& map = mgr<WorldMapMgr>();
    map.setCurThronePointRecord(block_.point);
    // Both rankings are asked for after listen, so the listener is in place for the answers.
    // onRanking notes their types for the celebrity screen that btnShow may open.
    mgr<RankingMgr>().ReqRankingList(WholeDefine::RankingListType::RL_THRONE_WAR_KILLS_PID);
    mgr<RankingMgr>().ReqRankingList(WholeDefine::RankingListType::RL_THRONE_WAR_KILLS_PID_HISTORY);
}

void StarFieldTempleBarracksLayer::loadView() {
    auto* body = addCentredLayout(kLayout, widgets_);
    if (!body) return;
    // On screens less than 960 high the whole body shrinks to 85 percent, so a body 1000 high
    // takes up 850.
    if (plat::Director::shared().getWinSize().height < 960) body->setScale(0.85f);
    // Ties a button to a member function. The function pointer is captured by value because the
    // click comes long after this helper has returned.
    const auto hook = [this](const char* name, void (StarFieldTempleBarracksLayer::*fn)()) {
        widgets_.require<UIButton>(name).onButtonClicked(
            plat::weakly(this, [fn](StarFieldTempleBarracksLayer& self, ButtonEvent&) { (self.*fn)(); }));
    };
    hook("btn_gov", &StarFieldTempleBarracksLayer::btnGov);
    hook("btn_arms", &StarFieldTempleBarracksLayer::btnArms);
    hook("btn_show", &StarFieldTempleBarracksLayer::btnShow);
    hook("btn_mail", &StarFieldTempleBarracksLayer::btnMail);
    hook("btn_investigation", &StarFieldTempleBarracksLayer::btnInvestigation);
    hook("btn_arallyagainst", &StarFieldTempleBarracksLayer::btnRally);
    hook("btn_attack", &StarFieldTempleBarracksLayer::btnAttack);
    hook("btn_change", &StarFieldTempleBarracksLayer::btnChange);
    hook("btn_close", &StarFieldTempleBarracksLayer::closeWindow);
    // The Arabic pop-up reads the picture and the holder's lines from the right.
    if (functionCommon::isArabLanguageVersion()) {
        functionCommon::setAraVersionbPosition({{widgets_.get("img_head"), mirrorkind::mAnchor, false},
                                                {widgets_.get("lab_lead"), mirrorkind::mLabel, true},
                                                {widgets_.get("lab_alliance"), mirrorkind::mLabel, true},
                                                {widgets_.get("lab_flag"), mirrorkind::mLabel, true},
                                                {widgets_.get("lab_time"), mirrorkind::mLabel, true},
                                                {widgets_.get("img_flag"), mirrorkind::mAnchor, false},
                                                {widgets_.get("img_badge"), mirrorkind::mAnchor, false}});
    }
}

// The handlers capture this directly, so the subscriptions must not outlive the window; onCleanup
// clears them.
void StarFieldTempleBarracksLayer::listen() {
    events_ += mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::ThroneBlockUpdate& e) {
        if (!e.blockData || !e.blockData->getThroneData()) return;
        // The event is raised for any throne block, so updates of other buildings are left out.
        // take has to come before applyState, which draws from block_.
        if (e.blockData->getThroneData()->throneID != block_.throne.throneID) return;
        take(blockOf(*e.blockData));
        applyState();
    });
    events_ += mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::UpdateBattleNotice& e) {
        // Stored as well as drawn, because btnChange hands this text to the editing screen.
        block_.throne.throneDeclaration = e.contentStr;
        drawNotice();
    });
    events_ += mgr<RankingMgr>().addModuleEventListener(
        [this](const RankingMgr::RankingChanged& e) { onRanking(e.rankingType); });
}

void StarFieldTempleBarracksLayer::take(const Block& block) {
    block_ = block;
    setTitle(i18nText(throneparts::titleKey(block_.throne.throneID)));
}

// The player and alliance ids that buttonLook weighs against the holder of the block.
thronevalues::Viewer StarFieldTempleBarracksLayer::viewer() const {
    return {mgr<PlayerMgr>().GetPlayerid(), viewerAID_};
}

// The throneID is compared as well as the point, so a different record cached at the same place is
// not taken for this one.
int64_t StarFieldTempleBarracksLayer::liveRemaining() const {
    // The cached block counts its war down; the copy taken stands in when
    // the cache no longer holds the block.
    auto live = mgr<WorldMapMgr>().GetPointData(block_.point);
    if (live && live->getThroneData() && live->getThroneData()->throneID == block_.throne.throneID)
        return live->getThroneRemainSeconds();
    return block_.remaining;
}

// Redraws all that depends on the block's state and can run any number of times. It first writes
// the "nobody" texts and leaves ranking mode, so the later steps fill in only what they know and
// nothing remains from an earlier holder.
void StarFieldTempleBarracksLayer::applyState() {
    const ThroneInfo& t = block_.throne;
    const std::string nobody = i18nText("troop_lab_no_strongvs");
    widgets_.require<plat::ui::Text>("lab_lead").setString(i18nText("lab_strlead", {{"name", nobody}}));
    widgets_.require<plat::ui::Text>("lab_alliance").setString(i18nText("lab_stralliance", {{"name", nobody}}));
    widgets_.require<plat::ui::Text>("lab_flag").setString(i18nText("lab_strflag1", {{"flag", nobody}}));
    rankingMode_ = false;
    widgets_.require<UIButton>("btn_show").setButtonLabelString(i18nText("support_state"));
    // stateLook answers from the status, the king and the snapshot's remaining time: whether the
    // king is to be drawn and whether btn_show leads to the rankings.
    const tv::StateLook look = tv::stateLook(t.status, t.occupantKingID, block_.remaining);
    if (look.matched) {
        if (look.fromKing) {
            drawHolder(true);
        } else {
            widgets_.require("img_flag").setVisible(false);
            widgets_.require("img_badge").setVisible(false);
        }
        if (look.rankingMode) {
            // btnShow reads this flag later, so it is set together with the label to keep the
            // button's text and its action in step.
            rankingMode_ = true;
            widgets_.require<UIButton>("btn_show").setButtonLabelString(i18nText("rank_title"));
        }
    }
    drawTime();
    // Draws once right away and then every second, so the line is not blank during the first
    // second.
    timer_ = plat::sharedScheduler().schedule([this](double) { drawTime(); }, 1.0, this);
    // All the button rules sit in buttonLook; this method only applies its answer. The handlers
    // test the resulting enabled or visible state again before they act.
    const tv::ButtonLook b = tv::buttonLook(t.status, t.occupantKingID, t.occupant, t.curThroneMailCount, viewer());
    widgets_.require<UIButton>("btn_investigation").setButtonEnabled(b.scout);
    widgets_.require<UIButton>("btn_arallyagainst").setButtonEnabled(b.rally);
    widgets_.require<UIButton>("btn_attack").setButtonEnabled(b.attack);
    widgets_.require<UIButton>("btn_attack").setButtonLabelString(i18nText(b.attackLabel));
    widgets_.require<UIButton>("btn_arms").setButtonEnabled(true);
    widgets_.require("btn_change").setVisible(b.editShown);
    auto& mail = widgets_.require<UIButton>("btn_mail");
    mail.setButtonEnabled(b.mailEnabled);
    // The title with the count is used only if buttonLook asks for it: a count of 3 then goes
    // through mailTitle, and otherwise the plain caption stands.
    mail.setButtonLabelString(b.mailCount ? throneparts::mailTitle(t.curThroneMailCount) : i18nText("btn_starmail"));
}

// Fills in the king over the "nobody" texts that applyState has just written, so it relies on
// being called after them.
void StarFieldTempleBarracksLayer::drawHolder(bool) {
    auto& flag = widgets_.require<plat::ui::ImageView>("img_flag");
    auto& badge = widgets_.require<plat::ui::ImageView>("img_badge");
    auto king = mgr<OtherMgr>().GetPlayerData(block_.throne.occupantKingID);
    if (!king) {
        // Drawn from the next update of the block once the record is in.
        flag.setVisible(false);
        badge.setVisible(false);
        return;
    }
    widgets_.require<plat::ui::Text>("lab_lead").setString(i18nText("lab_strlead", {{"name", king->playerName}}));
    // A king without an alliance gets his name shown, while the alliance and flag lines keep the
    // "nobody" text.
    if (!king->allianceName.empty()) {
        widgets_.require<plat::ui::Text>("lab_alliance")
            .setString(i18nText("lab_stralliance", {{"name", king->allianceName}}));
        widgets_.require<plat::ui::Text>("lab_flag").setString(i18nText("lab_strflag"));
    }
    throneparts::drawHeraldry(badge, flag, king->AllHeraldryTop, king->AllHeraldryBottom, true);
}

void StarFieldTempleBarracksLayer::drawTime() {
    const ThroneInfo& t = block_.throne;
    const int64_t left = liveRemaining();
    // The caption is chosen anew on each tick because the seconds left are one of its inputs, so
    // it can change when the countdown ends without any block update.
    const std::string key = tv::timeLabelKey(t.status, t.occupantKingID, left);
    widgets_.require<plat::ui::Text>("lab_time")
        .setString(i18nText(key, {{"time", functionCommon::getTimeStringBySeconds(double(left))}}));
}

void StarFieldTempleBarracksLayer::drawNotice() {
    // get is used here and not require, so a layout without this panel just shows no notice.
    auto* panel = widgets_.get("panel_notice");
    if (!panel) return;
    // The old list is removed first; otherwise each new notice would be laid over the previous
    // one.
    panel->removeAllChildren();
    const std::string& text = block_.throne.throneDeclaration;
    // An empty declaration shows the default notice, but block_ keeps the empty text, and
    // btnChange passes that on.
    auto list = throneparts::noticeList(text.empty() ? i18nText("default_battle_notice") : text,
                                        {kNoticeWidth, kNoticeHeight}, kNoticeTextWidth);
    list->setName("list_notice");
    panel->addChild(list);
}

// Records which of the two rankings has arrived, then asks for the heroes of its first three
// places. The type is stored before the list is looked up, so it is kept even if no list is found.
// Rows ranked 1, 2, 3 and 4 lead to three requests, and a row ranked 0 is passed over.
void StarFieldTempleBarracksLayer::onRanking(int64_t type) {
    namespace rl = WholeDefine::RankingListType;
    if (type != rl::RL_THRONE_WAR_KILLS_PID && type != rl::RL_THRONE_WAR_KILLS_PID_HISTORY) return;
    (type == rl::RL_THRONE_WAR_KILLS_PID ? currentType_ : historyType_) = type;
    const auto* list = mgr<RankingMgr>().GetRankList(type);
    if (!list) return;
    for (const auto& row : list->rankingList)
        if (row.ranking >= 1 && row.ranking <= 3) mgr<HeroMgr>().ReqOtherHeroList(row.id);
}

// ---- buttons ----

void StarFieldTempleBarracksLayer::btnGov() {
    // The next screen is opened before this window closes, here and in the other handlers, so the
    // arguments are read from block_ while the window is still whole.
    ScreenRegistry::global().open(VARO_SCREEN("TitleListController"), plat::Record::object());
    closeWindow();
}

void StarFieldTempleBarracksLayer::btnArms() {
    ScreenRegistry::global().open(VARO_SCREEN("LauncherBombWindow"), throneparts::pointArgs(block_.point));
    closeWindow();
}

// Has two jobs. In ranking mode it opens the celebrity screen; otherwise it opens the garrison
// screen, but only while the status is kActivityBegin. With any other status it does nothing and
// the window stays open.
void StarFieldTempleBarracksLayer::btnShow() {
    auto& screens = ScreenRegistry::global();
    if (rankingMode_) {
        // The key is spelled this way in the record handed over, so a change here has to be
        // matched where the record is read.
        plat::Record args{{"Tyep", 1}};
        // Each type is added only once its ranking has arrived, so the receiver may find one key,
        // both or neither.
        if (currentType_) args["CurrentType"] = *currentType_;
        if (historyType_) args["HistoryType"] = *historyType_;
        screens.open(VARO_SCREEN("StarFieldTempleCelebrity"), args);
        closeWindow();
        return;
    }
    if (block_.throne.status != tv::kActivityBegin) return;
    // The screen is opened before the armies are requested, because its create subscribes to the
    // answer that fills its table.
    screens.open(VARO_SCREEN("StarFieldArmyInfoController"), throneparts::pointArgs(block_.point));
    // The test for 0 keeps a viewer without an alliance from matching a block nobody holds, whose
    // occupant is 0 too.
    if (viewerAID_ != 0 && viewerAID_ == block_.throne.occupant)
        mgr<WorldMapMgr>().ReqGetThroneArmyInfo(block_.throne.throneID);
    closeWindow();
}

void StarFieldTempleBarracksLayer::btnMail() {
    // The method is public and can be called without a click, so it checks the button's state
    // itself.
    if (!widgets_.require<UIButton>("btn_mail").isButtonEnabled()) return;
    ScreenRegistry::global().open(VARO_SCREEN("MailSendController"),
                                  {{"title", i18nText("btn_starmail")}, {"isBattleType", true}});
    closeWindow();
}

void StarFieldTempleBarracksLayer::btnInvestigation() {
    if (!widgets_.require<UIButton>("btn_investigation").isButtonEnabled()) return;
    ScreenRegistry::global().open(VARO_SCREEN("DetectCostWindow"), {{"point", throneparts::pointArgs(block_.point)},
                                                                    {"throneID", block_.throne.throneID}});
    closeWindow();
}

// Without an alliance there is nobody to rally, so only a tip is shown; the window closes either
// way.
void StarFieldTempleBarracksLayer::btnRally() {
    if (!widgets_.require<UIButton>("btn_arallyagainst").isButtonEnabled()) return;
    if (viewerAID_ == 0) {
        throneparts::noAllianceTip();
    } else {
        ScreenRegistry::global().open(VARO_SCREEN("AllianceDeclareWindow"),
                                      {{"point", throneparts::pointArgs(block_.point)},
                                       {"throneID", block_.throne.throneID},
                                       {"isThroneWar", true}});
    }
    closeWindow();
}

// Leads to the mini map when the player already has troops among the throne buildings, and to an
// ordinary march on this block when not.
void StarFieldTempleBarracksLayer::btnAttack() {
    if (!widgets_.require<UIButton>("btn_attack").isButtonEnabled()) return;
    if (viewerAID_ == 0) {
        throneparts::noAllianceTip();
        closeWindow();
        return;
    }
    auto& map = mgr<WorldMapMgr>();
    const auto thrones = map.getAllThornePoint();
    bool between = false;
    // With no current city there are no marches to look through and between stays false.
    if (auto city = mgr<CityMgr>().GetCurrentCityID()) {
        // A march counts only if both its ends are throne points. One going from throne building
        // to throne building sets the flag; one with a single end in the set does not.
        for (const MarchEntry& m : map.GetCityBattleQueue(*city))
            if (thrones.count(WorldMapMgr::GetPosKey(m.out)) && thrones.count(WorldMapMgr::GetPosKey(m.target)))
                between = true;
    }
    bool stationed = false;
    // One non-empty army list is enough, whichever building it belongs to.
    for (const auto& list : map.GetAllArmyListFromThrone())
        if (!list.empty()) stationed = true;
    if (between || stationed) {
        ScreenRegistry::global().open(VARO_SCREEN("StarFieldTempleMiniMap"), {{"throneID", block_.throne.throneID}});
    } else {
        MarchParam p;
        p.mType = kPopupBattleMarch;
        p.point = block_.point;
        marchopener::march(p);
    }
    closeWindow();
}

void StarFieldTempleBarracksLayer::btnChange() {
    // applyState hides this button instead of disabling it, so visibility is what has to be tested
    // here.
    if (!widgets_.require("btn_change").isVisible()) return;
    ScreenRegistry::global().open(VARO_SCREEN("AllianceDescribeController"),
                                  {{"isBattleNoticeType", true}, {"contentStr", block_.throne.throneDeclaration}});
    closeWindow();
}

// Stops the timer and the listeners, which both call into this window, before the base class
// cleans up. The sheet loaded at the start of init is released here.
void StarFieldTempleBarracksLayer::onCleanup() {
    timer_.cancel();
    events_.clear();
    mgr<ResLoadMgr>().unloadUITexturePacker(kPopupSheet);
    WindowNewStyleBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    StarFieldTempleBarracksLayer::kName, ScreenKind::Window,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        auto block = StarFieldTempleBarracksLayer::blockOf(args);
        // Nothing to show without a throne record: the registry logs it.
        if (!block) return nullptr;
        // create takes a full Block and has no empty case, so the check above must come first.
        return StarFieldTempleBarracksLayer::create(*block);
    },
    ScreenOptions()
        .demo(R"({"kingdom": 2, "x": 175, "y": 175, "throneID": 30150, "status": 0, "occupant": 71,
                  "occupantKingID": 5002, "remaining": 7200, "curThroneMailCount": 3,
                  "throneDeclaration": "The throne awaits"})")
        .z(StarFieldTempleBarracksLayer::kZOrder)};
}  // namespace

}  // namespace varo
