/*
 * Shows the pop-up of one guardian block, and a plain window with the guardian's description. The
 * pop-up draws from a Guardian, a small copy of the block's values, which a ThroneBlockUpdate for
 * the same throneID replaces before the buttons, bar and time are redrawn. The countdown is
 * different: remaining() reads it from the map's current block each time, on a one-second timer.
 * Scouting, rally and attack hand the guardian's point on and then close the pop-up, while the
 * information tip opens above it. The timer and the listener point at the pop-up, so onCleanup()
 * has to end them.
 */
#include "app/views/throne/GuardianViews.h"

#include <cmath>

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/bars/LoadingBarBase.h"
#include "app/kit/march/MarchOpener.h"
#include "app/kit/window/WindowNewStyleTip.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/throne/ThroneParts.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
constexpr int64_t kGuardianBattleMarch = 1;  // BattleQueue_Battle
// Room for the description above the buttons.
constexpr float kGuardianTextRoom = 180;
}  // namespace

// Copies the values out, so the pop-up need not hold on to the block. Without throne data,
// throneID and status stay 0, and a status of 0 equals kAttackTime, so callers check for that data
// first.
TempleNpcLayer::Guardian TempleNpcLayer::guardianOf(const BlockData& block) {
    Guardian g;
    g.point = block.GetPoint();
    g.blockID = block.GetBlockID();
    g.progress = block.GetProgress();
    if (block.getThroneData()) {
        g.throneID = block.getThroneData()->throneID;
        g.status = block.getThroneData()->status;
    }
    return g;
}

// The beforeInit step names the node and sets up the window before init() runs, since init()
// already adds the layout to it.
std::shared_ptr<TempleNpcLayer> TempleNpcLayer::create(const Guardian& guardian) {
    return plat::makeNode<TempleNpcLayer>(plat::beforeInit([](TempleNpcLayer& layer) {
                                              layer.setName(kName);
                                              layer.initWindow();
                                          }),
                                          guardian);
}

void TempleNpcLayer::init(const Guardian& guardian) {
    guardian_ = guardian;
    // Comes first, because the labels, the time and the buttons below are looked up in the store
    // that loadView() fills.
    loadView();
    events_ += mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::ThroneBlockUpdate& e) {
        if (!e.blockData || !e.blockData->getThroneData()) return;
        // The event is raised for other throne-war blocks too, so those with another throneID are
        // passed over.
        if (e.blockData->getThroneData()->throneID != guardian_.throneID) return;
        guardian_ = guardianOf(*e.blockData);
        applyButtons();
        drawBar();
        drawTime();
        // Starts the one-second beat anew from this update, as the time has just been drawn.
        timer_ = plat::sharedScheduler().schedule([this](double) { drawTime(); }, 1.0, this);
    });
    // Read once on opening; btnWar() and btnAttack() go by this value, where 0 means no alliance.
    viewerAID_ = mgr<AllianceBaseMgr>().GetAllianceID();
    const auto label = [this](const char* name, const char* key) {
        widgets_.require<UIButton>(name).setButtonLabelString(i18nText(key));
    };
    label("btn_data", "starfield_data");
    label("btn_invest", "starfield_investigate");
    label("btn_war", "starfield_war");
    label("btn_attack", "starfield_attack");
    widgets_.require<plat::ui::Text>("lab_name").setString(i18nText("str_NpcTitle"));
    widgets_.require<plat::ui::ImageView>("img_head").loadTexture("NPC.png");
    // Drawn once by hand, or the label would show the layout's own text until the timer's first
    // tick.
    drawTime();
    timer_ = plat::sharedScheduler().schedule([this](double) { drawTime(); }, 1.0, this);
    // The bar is placed relative to the time label and in the same parent, so that the label's
    // coordinates hold for it. Without the label there is no bar, and drawBar() allows for that.
    if (auto* time = widgets_.get("lab_time"); time && time->getParent()) {
        bar_ = LoadingBarBase::create(LoadingBarParam{std::string(), plat::Size{200, 30}});
        bar_->setName("bar_progress");
        bar_->setPosition(time->getPositionX(), time->getPositionY() + 26);
        time->getParent()->addChild(bar_);
        bar_->setScheduleTime(1);
    }
    drawBar();
    applyButtons();
}

void TempleNpcLayer::loadView() {
    auto* body = addCentredLayout(kLayout, widgets_);
    if (!body) return;
    auto& desc = widgets_.require<plat::ui::Text>("lab_data");
    // The text must be set before growWithText(), which makes room according to its length.
    desc.setString(i18nText("str_Npc"));
    // Arabic is read from right to left, so its text starts at the right edge.
    if (functionCommon::isArabLanguageVersion()) desc.setTextHorizontalAlignment(plat::TextHAlignment::Right);
    // A longer description pushes the head up and grows the window.
    throneparts::growWithText(*body, widgets_.require("img_bg"), desc, kGuardianTextRoom,
                              {&desc, widgets_.get("panel_top")});
    // Ties a button to a method of this class. The weak binding lets the pop-up go away while the
    // button still holds its handler.
    const auto hook = [this](const char* name, void (TempleNpcLayer::*fn)()) {
        widgets_.require<UIButton>(name).onButtonClicked(
            plat::weakly(this, [fn](TempleNpcLayer& self, ButtonEvent&) { (self.*fn)(); }));
    };
    hook("btn_data", &TempleNpcLayer::btnData);
    hook("btn_invest", &TempleNpcLayer::btnInvest);
    hook("btn_war", &TempleNpcLayer::btnWar);
    hook("btn_attack", &TempleNpcLayer::btnAttack);
    hook("btn_close", &TempleNpcLayer::closeWindow);
}

// Looks the block up again on each call, so the count follows the map's data and not the copy. If
// the block is no longer held, or now belongs to another throne, the result is 0.
int64_t TempleNpcLayer::remaining() const {
    auto live = mgr<WorldMapMgr>().GetPointData(guardian_.point);
    return live && live->getThroneData() && live->getThroneData()->throneID == guardian_.throneID
               ? live->getThroneRemainSeconds()
               : 0;
}

void TempleNpcLayer::drawTime() {
    const std::string time = functionCommon::getTimeStringBySeconds(double(remaining()));
    auto& label = widgets_.require<plat::ui::Text>("lab_time");
    // The phase picks the sentence around the time. A status that is neither of the two leaves the
    // label as it was.
    if (guardian_.status == kAttackTime) label.setString(i18nText("str_NpcTime", {{"time", time}}));
    if (guardian_.status == kRefreshTime) label.setString(i18nText("str_NpcTime1", {{"time", time}}));
}

void TempleNpcLayer::drawBar() {
    // Rounded down, so 100% appears just when progress has reached 1: 0.999 gives 99.
    percent_ = int(std::floor(guardian_.progress * 100));
    if (bar_) bar_->refreshView(percent_, std::to_string(percent_) + "%");
}

void TempleNpcLayer::applyButtons() {
    // Refreshing is the one phase that closes these buttons; any other status leaves them on. The
    // information button is not touched and works in both phases.
    const bool open = guardian_.status != kRefreshTime;
    for (const char* name : {"btn_invest", "btn_war", "btn_attack"})
        widgets_.require<UIButton>(name).setButtonEnabled(open);
}

void TempleNpcLayer::btnData() {
    // Over the pop-up, which stays open: opened by name it would lie under it.
    WindowNewStyleTip::Param param;
    param.WindowType = WindowNewStyleTip::SHOW_TIP;
    param.titleText = i18nText("str_NpcName");
    param.textContent = i18nText("starfield_datadesc");
    // The pop-up is registered at kZOrder, 100, so 101 puts the tip on top of it.
    functionCommon::addWidgetToCurWindow(WindowNewStyleTip::create(std::move(param)), kZOrder + 1);
}

void TempleNpcLayer::btnInvest() {
    // The method is public and can be called without a tap, so the button's state is tested here
    // as well.
    if (!widgets_.require<UIButton>("btn_invest").isButtonEnabled()) return;
    ScreenRegistry::global().open(VARO_SCREEN("DetectCostWindow"),
                                  {{"point", throneparts::pointArgs(guardian_.point)}, {"blockID", guardian_.blockID}});
    // Closing comes last: the arguments above are read from guardian_, which belongs to the
    // pop-up.
    closeWindow();
}

void TempleNpcLayer::btnWar() {
    if (!widgets_.require<UIButton>("btn_war").isButtonEnabled()) return;
    // Without an alliance a tip takes the place of the rally window, and the pop-up closes either
    // way.
    if (viewerAID_ == 0)
        throneparts::noAllianceTip();
    else
        ScreenRegistry::global().open(VARO_SCREEN("AllianceDeclareWindow"),
                                      {{"point", throneparts::pointArgs(guardian_.point)}});
    closeWindow();
}

void TempleNpcLayer::btnAttack() {
    if (!widgets_.require<UIButton>("btn_attack").isButtonEnabled()) return;
    if (viewerAID_ == 0) {
        throneparts::noAllianceTip();
    } else {
        // The march needs just its type and its target here; the opener takes over from there.
        MarchParam p;
        p.mType = kGuardianBattleMarch;
        p.point = guardian_.point;
        marchopener::march(p);
    }
    closeWindow();
}

void TempleNpcLayer::onCleanup() {
    // Both callbacks hold a plain pointer to this pop-up, so they end before the base class cleans
    // up.
    timer_.cancel();
    events_.clear();
    WindowNewStyleBase::onCleanup();
}

// ---- the description ----

std::shared_ptr<StarFieldTempleDescLayer> StarFieldTempleDescLayer::create() {
    return plat::makeNode<StarFieldTempleDescLayer>(plat::beforeInit([](StarFieldTempleDescLayer& window) {
        window.setName("StarFieldTempleDescLayer");
        window.initWindow();
    }));
}

// Shows the same title and text as the tip of btnData(), but in a layout and window of its own.
void StarFieldTempleDescLayer::init() {
    auto* body = addCentredLayout(kLayout, widgets_);
    if (!body) return;
    widgets_.require<plat::ui::Text>("lab_title").setString(i18nText("str_NpcName"));
    auto& desc = widgets_.require<plat::ui::Text>("lab_desc");
    desc.setString(i18nText("starfield_datadesc"));
    if (functionCommon::isArabLanguageVersion()) desc.setTextHorizontalAlignment(plat::TextHAlignment::Right);
    widgets_.require<UIButton>("btn_close")
        .onButtonClicked(plat::weakly(this, [](StarFieldTempleDescLayer& self, ButtonEvent&) { self.closeWindow(); }));
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    TempleNpcLayer::kName, ScreenKind::Window,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        const MapPoint point = throneparts::pointOfArgs(args);
        // The block has to be in the map's data already, since nothing is requested here. The demo
        // asks for it beforehand and waits a second.
        auto block = mgr<WorldMapMgr>().GetPointData(point);
        // Nothing to show without the guardian's block: the registry logs it.
        if (!block || !block->getThroneData()) return nullptr;
        return TempleNpcLayer::create(TempleNpcLayer::guardianOf(*block));
    },
    ScreenOptions()
        .demo(R"({"kingdom": 2, "x": 175, "y": 168})")
        .before([](const plat::Record& args) { mgr<WorldMapMgr>().ReqMapData(throneparts::pointOfArgs(args)); })
        .delay(1)
        .z(TempleNpcLayer::kZOrder)};
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "StarFieldTempleDescLayer", ScreenKind::Window,
    [](const plat::Record&) { return StarFieldTempleDescLayer::create(); },
    ScreenOptions().demo("{}").z(TempleNpcLayer::kZOrder)};
}  // namespace

}  // namespace varo
