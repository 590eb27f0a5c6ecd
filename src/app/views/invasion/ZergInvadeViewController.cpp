/*
 * Builds a scrolling list of fixed rows once, then redraws the parts that change from the state
 * held in ZergInvadeMgr. A Refreshed event from that manager and the end of init both lead to
 * refreshView, which picks the text, shows or hides the wave box and the join button, and places
 * what is left. A one-second timer rewrites the two countdowns between refreshes. The widgets are
 * owned by the node tree and kept here as raw pointers, so init has to create them all before the
 * first refreshView.
 */
#include "app/views/invasion/ZergInvadeViewController.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/macros.h"
#include "app/constant/whole/Events.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/ErrHandle.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/invasion/ZergInvadeMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
namespace zs = WholeDefine::ZergInvadeState;
// The fixed offsets below are fitted to this width: two 280-wide boxes with a gap of 20 between
// them and 20 at each end make 620. Changing it means changing the box size and the offsets in
// refreshView too.
constexpr float kZergRowWidth = 620;
// One id picks both the banner picture, icon_activity_display_158.png, and the name in the title
// row.
constexpr int64_t kZergTitle = 158;

// Read from the manager at each call, so the name is that of the wave current when a text is
// built.
std::string zergWaveName() {
    return DescriptionLT::GetName(ZergInvadeMgr::waveObject(mgr<ZergInvadeMgr>().getWaveIndex()));
}
}  // namespace

std::shared_ptr<ZergInvadeViewController> ZergInvadeViewController::create() {
    return plat::makeNode<ZergInvadeViewController>();
}

void ZergInvadeViewController::init() {
    setName("ZergInvadeViewController");
    setTitle(i18nText("zerg_invade_str"));
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    auto list = plat::ui::ListView::create({win.width, win.height - look::kTitleBarHeight});
    list->setName("list_zerg");
    list->setGravity(plat::ui::ListView::Gravity::Center);
    list_ = list.get();
    addChild(list, 1);

    auto banner = plat::ui::Layout::create();
    banner->setContentSize({kZergRowWidth, 300});
    auto picture = plat::ui::ImageView::create("icon_activity_display_" + std::to_string(kZergTitle) + ".png");
    picture->setName("img_display");
    picture->setContentSize({kZergRowWidth - 20, 280});
    picture->setPosition(kZergRowWidth / 2, 150);
    banner->addChild(picture);
    list->pushBackCustomItem(banner);

    auto titleRow = plat::ui::Layout::create();
    titleRow->setContentSize({kZergRowWidth, 50});
    auto title = factory::newLabel(DescriptionLT::GetName(kZergTitle), 28, macros::COLOR_YELLOW);
    title->setName("lab_title");
    title->setPosition(kZergRowWidth / 2, 25);
    titleRow->addChild(title);
    list->pushBackCustomItem(titleRow);

    auto info = plat::ui::Layout::create();
    info->setName("panel_info");
    info->setContentSize({kZergRowWidth, 260});
    // Set before the box lambda runs, because the lambda adds its panels through info_.
    info_ = info.get();
    const bool arab = functionCommon::isArabLanguageVersion();
    auto text = WindowParts::label(i18nText("zerg_invade_desc"), 22, macros::COLOR_ZERG_YELLOW,
                                   arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, {520, 0});
    text->setName("lab_desc");
    // In Arabic the text and the help button swap sides. Left to right, the 520-wide text centred
    // at 290 spans 30 to 550 and the 40-wide button at 590 starts at 570; mirrored, the text spans
    // 70 to 590 and the button ends at 50.
    text->setPosition(arab ? kZergRowWidth - 290 : 290, 200);
    text_ = text.get();
    info->addChild(text);
    auto help = WindowParts::button("#btn_info.png", "#btn_info.png", "#btn_info.png");
    help->setName("btn_info");
    help->setButtonSize(40, 40);
    help->setPosition(arab ? 30 : kZergRowWidth - 30, 230);
    help->onButtonClicked([](ButtonEvent&) {
        ErrHandle::PopupParam p;
        p.title = i18nText("zerg_invade_str");
        p.content = i18nText("zerg_invade_introduce");
        p.textKey = "zerg_invade_introduce";
        ErrHandle::PopupTip(p);
    });
    info->addChild(help);
    // Makes a framed panel with a caption above a time and hands both labels back through the
    // pointers. They start empty and the panel has no position yet: refreshView and tick supply
    // these.
    auto box = [&](const char* name, plat::Label** caption, plat::Label** time) {
        auto node = plat::ui::Layout::create();
        node->setName(name);
        node->setContentSize({280, 90});
        auto back = WindowParts::stretched("#btm_frame.png", {280, 90});
        back->setPosition(140, 45);
        node->addChild(back);
        auto c = factory::newLabel("", 20, plat::colors::White);
        c->setName("lab_caption");
        c->setPosition(140, 65);
        *caption = c.get();
        node->addChild(c);
        auto t = factory::newLabel("", 22, macros::COLOR_GREEN);
        t->setName("lab_time");
        t->setPosition(140, 28);
        *time = t.get();
        node->addChild(t);
        auto* raw = node.get();
        info_->addChild(node);
        return raw;
    };
    eventBox_ = box("panel_event_time", &eventCaption_, &eventTime_);
    waveBox_ = box("panel_wave_time", &waveCaption_, &waveTime_);
    list->pushBackCustomItem(info);

    auto buttons = plat::ui::Layout::create();
    buttons->setContentSize({kZergRowWidth, 100});
    // Both buttons start with the view-rewards label; refreshView relabels the join button
    // whenever it shows it.
    auto make = [&](const char* name) {
        auto b = WindowParts::button("#button_confirm_normal_1.png", "#button_confirm_normal_1.png",
                                     "#button_confirm_disabled_1.png", i18nText("view_reward_str"));
        b->setName(name);
        b->setButtonSize(220, 64);
        auto* raw = b.get();
        buttons->addChild(b);
        return raw;
    };
    join_ = make("btn_join");
    rewards_ = make("btn_rewards");
    functionCommon::bindButton(join_, this, &ZergInvadeViewController::joinButton);
    functionCommon::bindButton(rewards_, this, &ZergInvadeViewController::rewardsButton);
    list->pushBackCustomItem(buttons);
    list->doLayout();

    // Keeping the subscription in refresh_ lets onCleanup end it; the callback holds a bare this.
    refresh_ = mgr<ZergInvadeMgr>().addEventListener<ZergInvadeMgr::Refreshed>([this] { refreshView(); });
    refreshView();
}

// Chooses between the general description and the player's result, and records the choice in
// showsResult_. A result needs all three conditions: the player finished, at least one wave
// counted, and the event still in TakePart.
void ZergInvadeViewController::buildInfoText() {
    auto& zerg = mgr<ZergInvadeMgr>();
    const bool result = zerg.isPlayerFinish() && zerg.getWaveIndex() > 0 && zerg.getActivityStatus() == zs::TakePart;
    showsResult_ = result;
    if (!result) {
        text_->setString(i18nText("zerg_invade_desc"));
        return;
    }
    const int64_t points = zerg.getPersonalPoints();
    text_->setString(zerg.isWin()
                         ? i18nText("zerg_invade_defend_success", {{"points", points}, {"name", zergWaveName()}})
                         : i18nText("zerg_invade_defend_fail", {{"name", zergWaveName()}, {"points", points}}));
}

void ZergInvadeViewController::refreshView() {
    auto& zerg = mgr<ZergInvadeMgr>();
    const int64_t state = zerg.getActivityStatus();
    const bool inAlliance = mgr<AllianceBaseMgr>().GetAllianceID() != 0;
    // Once a result is shown it stays as written while the player remains finished, so later
    // refreshes do not change its points or wave name. If isPlayerFinish() turns false, the text
    // is built anew.
    if (!showsResult_ || !zerg.isPlayerFinish()) buildInfoText();
    // Over: said so, with nothing left to join.
    if (inAlliance && state == zs::End) {
        // Dropping the flag makes the next refresh build the text again, so an event that follows
        // does not start with the ended notice.
        showsResult_ = false;
        text_->setString(i18nText("event_end_str"));
    }
    const float w = kZergRowWidth;
    // Panels are placed by their left edge, hence the half width taken off: a 280-wide box lands
    // at 310 - 140 = 170.
    auto centre = [&](plat::Node* n, float y) { n->setPosition(w / 2 - n->getContentSize().width / 2, y); };
    // Buttons are placed by their middle and boxes by their left edge, so each has its own
    // offsets. Buttons go to 180 and 440; boxes to 20 and 320, which leaves 20 between them.
    auto sides = [&](plat::Node* a, plat::Node* b, float y, bool buttons) {
        if (buttons) {
            a->setPosition(w / 2 - 130, y);
            b->setPosition(w / 2 + 130, y);
        } else {
            a->setPosition(w / 2 - 290, y);
            b->setPosition(w / 2 + 10, y);
        }
    };
    eventCaption_->setString(i18nText(state == zs::Will ? "zerg_invade_start_time" : "zerg_invade_end_time"));
    const float boxY = 10, buttonY = 50;
    bool wave = false, joinShown = false;
    std::string joinTitle;
    // Tested before the event's state, so a player without an alliance is offered the join button
    // in every state, even after the end.
    if (!inAlliance) {
        joinShown = true;
        joinTitle = i18nText("join_alliance");
    } else if (state == zs::Progress) {
        joinShown = true;
        joinTitle = i18nText("task_begin");
    } else if (state == zs::TakePart && zerg.getWaveStage() != WholeDefine::ZergInvadeWaveState::None &&
               !zerg.isPlayerFinish()) {
        wave = true;
        waveCaption_->setString(i18nText("zerg_invade_times_str", {{"name", zergWaveName()}}));
    } else if (state == zs::TakePart && zerg.isPlayerFinish() && !showsResult_) {
        buildInfoText();
    }
    waveBox_->setVisible(wave);
    if (wave)
        sides(eventBox_, waveBox_, boxY, false);
    else
        centre(eventBox_, boxY);
    join_->setVisible(joinShown);
    if (joinShown) {
        join_->setButtonLabelString(joinTitle);
        sides(join_, rewards_, buttonY, true);
    } else {
        // The rewards button is never hidden; alone, it takes the middle of the row.
        rewards_->setPosition(w / 2, buttonY);
    }
    // refreshView runs again on each Refreshed event, so the flag keeps a single timer instead of
    // scheduling another every time.
    if (!ticking_) {
        ticking_ = true;
        timer_ = schedule([this](double) { tick(); }, 1.0);
    }
    // The boxes read their countdowns from the first frame, not a second on.
    tick();
}

// Remaining seconds are read from the manager each time rather than counted down here, so a missed
// tick causes no drift. The wave time is written even while its box is hidden.
void ZergInvadeViewController::tick() {
    auto& zerg = mgr<ZergInvadeMgr>();
    eventTime_->setString(functionCommon::getTimeStringBySeconds(double(zerg.getActivityRemainSeconds())));
    waveTime_->setString(functionCommon::getTimeStringBySeconds(double(zerg.getWavenumberRemainSeconds())));
}

// Decides by the alliance at the moment of the tap, not by the label shown. Without one, this
// screen is popped first, so the alliance screen takes its place on the stack and
// NotJoinAllianceView opens after it. Members need the startzerginvade right to open the invasion;
// others get an error tip.
void ZergInvadeViewController::joinButton() {
    auto& alliance = mgr<AllianceBaseMgr>();
    if (alliance.GetAllianceID() == 0) {
        if (auto* stack = navigationController()) stack->popViewControllerAnimated(false);
        navigator().pushViewController(VARO_SCREEN("AllianceCreateController"), plat::Record::object(), false);
        ScreenRegistry::global().open(VARO_SCREEN("NotJoinAllianceView"));
        return;
    }
    if (alliance.CheckPositionAuthority("startzerginvade"))
        mgr<ZergInvadeMgr>().RequestOpenZergInvade();
    else
        ErrHandle::HandleKey(std::nullopt, "tip_errdefine_80001");
}

void ZergInvadeViewController::rewardsButton() {
    navigator().pushViewController(VARO_SCREEN("ActivityAllianceController"),
                                   {{"titleID", WholeDefine::ZergInvadeData::titleID},
                                    {"actID", mgr<ZergInvadeMgr>().getZergInvadeActID()},
                                    {"actType", WholeDefine::soloType::Solo_Alliance}},
                                   false);
}

void ZergInvadeViewController::onCleanup() {
    // Both callbacks use this, so they are cancelled before the base class cleans up.
    timer_.cancel();
    refresh_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ZergInvadeViewController", ScreenKind::Screen,
    [](const plat::Record&) { return ZergInvadeViewController::create(); },
    ScreenOptions()
        .before([](const plat::Record&) {
            // The screen does not wait for replies to these: init draws what the manager holds at
            // that time, and a later Refreshed event redraws it.
            mgr<ZergInvadeMgr>().RequestZergInvadeData();
            mgr<ZergInvadeMgr>().RequestZergBattleData();
        })
        .delay(2)};
}  // namespace

}  // namespace varo
