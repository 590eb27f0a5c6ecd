/*
 * Runs a three-tab event screen whose tabs are built lazily and whose ranking data arrives by
 * event. The shared init listens for rankings, asks for them, lays out the bar and three hidden
 * lists and opens the first tab; selectTab then builds a tab's content once and afterwards just
 * shows it. Replies reach the subclass's onRanking, which stores the data and calls rankingIn to
 * end the waiting and fill the rank tab if it is the one on show. The two subclasses differ in
 * what they request, how many replies they need and what the rank tab holds.
 */
#include "app/views/activity/ActivityEventController.h"

#include "app/Mgr.h"
#include "app/constant/whole/Events.h"
#include "app/constant/whole/Rankings.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/player/RankingMgr.h"
#include "app/util/I18n.h"
#include "app/views/activity/ActivityLayers/ActivityPointLayer.h"
#include "app/views/activity/ActivityLayers/ActivityRankLayer.h"
#include "app/views/activity/ActivityLayers/ActivityRewardLayer.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
namespace rl = WholeDefine::RankingListType;
namespace solo = WholeDefine::soloType;

// The throne-war alliance events have no member ranking.
bool throneWarEvent(int64_t actID) {
    // One task from 4092 to 4099, both ends included, is enough; an event with an empty task list
    // does not count as one.
    for (int64_t task : mgr<ActivityMgr>().GetTaskList(actID))
        if (task >= 4092 && task <= 4099) return true;
    return false;
}
}  // namespace

void ActivityEventController::init(const activity::Entry& entry) {
    entry_ = entry;
    // Has to be known before requestRankings, which picks its ranking types by it, and before the
    // first tab is built. A personal screen never sets it, even with the same titleID.
    invasion_ = alliance_ && entry.titleID == WholeDefine::ZergInvadeData::titleID;
    setName(alliance_ ? "ActivityAllianceController" : "ActivityPersonalController");
    setTitle(i18nText(alliance_ ? "activity_title_alliance" : "activity_title_personal",
                      {{"activityName", activity::titleName(entry.titleID)}}));
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);

    // The handle is the screen's own: it ends with the screen.
    rankingHandle_ = mgr<RankingMgr>().addModuleEventListener(
        [this](const RankingMgr::RankingChanged& e) { onRanking(e.rankingType); });
    // The wait starts after the listener is in place and before the requests go out, so a reply
    // that came at once would still be heard and would end a wait already begun. The lists do not
    // exist yet, but tab_ is 0 then, so rankingIn would not touch them.
    WaitingView::startWaiting();
    requestRankings();

    // The bar hangs from the title bar's lower edge, the lists fill what is
    // left below it: the bar's art is taller than a tab.
    auto bar = TabBarThreeBtnLayer::create();
    bar->setAnchorPoint({0, 1});
    // The anchor is the bar's upper left corner: in a window 1000 high the bar's top is at 895 and
    // it extends downwards from there.
    bar->setPosition(0, win.height - kTopHeight);
    bar_ = bar.get();
    addChild(bar, 3);
    const float listHeight = win.height - kTopHeight - bar->getContentSize().height;
    // The lists share the same place at the bottom of the screen, so they start hidden and
    // selectTab shows one of them.
    for (int i = 0; i < 3; ++i) {
        auto list = plat::ui::ListView::create({win.width, listHeight});
        list->setName("list_tab_" + std::to_string(i));
        list->setVisible(false);
        lists_[size_t(i)] = list.get();
        addChild(list, 1);
    }
    TabBarBase::Titles titles;
    titles.title[0] = i18nText("details");
    titles.title[1] = i18nText("point_event_reard");
    titles.title[2] = i18nText("rank_event_reward");
    // The bar reports the button that was pressed, and its tab number is found by comparing
    // addresses with the bar's three tabs.
    titles.listener = plat::weakly(this, [](ActivityEventController& self, plat::ui::Widget& button) {
        for (int i = 0; i < 3; ++i)
            if (self.bar_->tab(i) == &button) self.selectTab(i);
    });
    bar_->setTitle(titles);
    bar_->switchTab(0);
    // If switching the bar has already reached the listener, the first tab is built and this does
    // nothing; otherwise it is built here.
    if (!built_[0]) selectTab(0);
}

// The list is shown before its content is looked for, so a rank tab opened early appears empty and
// fills in later. A tab already built is just made visible again.
void ActivityEventController::selectTab(int tag) {
    if (tag < 0 || tag > 2) return;
    tab_ = tag;
    for (int i = 0; i < 3; ++i) lists_[size_t(i)]->setVisible(i == tag);
    if (built_[size_t(tag)]) return;
    // Read at build time, so a subclass that overrides currentEntry can supply newer data than
    // init was given.
    entry_ = currentEntry();
    std::shared_ptr<plat::Node> content;
    if (tag == 0)
        content = ActivityPointLayer::create(entry_, invasion_);
    else if (tag == 1)
        content = ActivityRewardLayer::create(entry_, invasion_);
    else
        content = rankContent();
    // The rank tab has no content until its data is in. Leaving built_ false lets rankingIn, or
    // the next selection, try again.
    if (!content) return;
    built_[size_t(tag)] = true;
    lists_[size_t(tag)]->pushBackCustomItem(content);
    lists_[size_t(tag)]->doLayout();
}

// The flag is cleared first, since selectTab would otherwise return before building. A tab that
// was never built has nothing to drop, and a hidden one waits for its next selection.
void ActivityEventController::rebuildTab(int tag) {
    if (tag < 0 || tag > 2 || !built_[size_t(tag)]) return;
    built_[size_t(tag)] = false;
    lists_[size_t(tag)]->removeAllItems();
    if (tab_ == tag) selectTab(tag);
}

// Called by the subclasses after they have stored their data, because rankContent reads it
// straight away. When another tab is on show, the rank tab is built on its later selection.
void ActivityEventController::rankingIn() {
    Feedback::stopWaiting();
    if (tab_ == 2) selectTab(2);
}

void ActivityEventController::onCleanup() {
    rankingHandle_.cancel();
    SimpleControllerBase::onCleanup();
}

// ---- personal ----

std::shared_ptr<ActivityPersonalController> ActivityPersonalController::create(const activity::Entry& entry) {
    return plat::makeNode<ActivityPersonalController>(entry);
}

void ActivityPersonalController::requestRankings() {
    mgr<RankingMgr>().ReqActivityRankingList(rl::RL_SOLO_EVENT, {0, 10}, entry_.actID);
}

void ActivityPersonalController::onRanking(int64_t key) {
    if (key != entry_.actID) return;  // another event's ranking
    const auto& ranking = mgr<RankingMgr>();
    // Kept under the event id alone, or with its type when the reply names one.
    const auto* record = ranking.GetRankList(entry_.actID);
    if (!record) record = ranking.GetRankList(entry_.actID, rl::RL_SOLO_EVENT);
    // A missing record is stored as an empty ranking, not as no value: the reply has come, so the
    // rank tab may be built with its heading, tip and button.
    ranking_ = record ? *record : RankCmd::RankingList{};
    rankingIn();
}

std::shared_ptr<plat::Node> ActivityPersonalController::rankContent() {
    if (!ranking_) return nullptr;
    return ActivityRankLayer::create(rl::RL_SOLO_EVENT, *ranking_);
}

// ---- alliance ----

std::shared_ptr<ActivityAllianceController> ActivityAllianceController::create(const activity::Entry& entry) {
    return plat::makeNode<ActivityAllianceController>(entry);
}

void ActivityAllianceController::requestRankings() {
    // Two requests follow, and onRanking waits for two replies, so the count has to start from
    // zero with each round.
    replies_ = 0;
    auto& ranking = mgr<RankingMgr>();
    if (invasion_) {
        ranking.ReqActivityRankingList(rl::RL_ZERG_ALLIANCE_EVENT, {0, 9}, entry_.actID);
        ranking.ReqActivityRankingList(rl::RL_ZERG_ALLIANCEMEMBER_EVENT, {0, 100}, entry_.actID);
    } else {
        ranking.ReqActivityRankingList(rl::RL_ALLIANCE_EVENT, {0, 9}, entry_.actID);
        ranking.ReqActivityRankingList(rl::RL_AllianceMemberEvent, {0, 100}, entry_.actID);
    }
}

void ActivityAllianceController::onRanking(int64_t key) {
    const bool counted =
        key == entry_.actID || key == rl::RL_ZERG_ALLIANCE_EVENT || key == rl::RL_ZERG_ALLIANCEMEMBER_EVENT;
    // Keys of other events are dropped before the count goes up. The first matching reply makes it
    // 1 and returns, the second makes it 2 and goes on, and a third goes past 2 and is ignored.
    // Which reply came first does not matter, as both rankings are looked up by type.
    if (!counted || ++replies_ != 2) return;
    const auto& ranking = mgr<RankingMgr>();
    auto take = [&](int64_t type) {
        const auto* r = ranking.GetRankList(entry_.actID, type);
        return r ? *r : RankCmd::RankingList{};
    };
    // An invasion without an event id has no record to look up, so both rankings become empty and
    // the rank tab can still be built.
    if (invasion_ && entry_.actID == 0) {
        allianceRanking_ = RankCmd::RankingList{};
        memberRanking_ = RankCmd::RankingList{};
    } else if (invasion_) {
        allianceRanking_ = take(rl::RL_ZERG_ALLIANCE_EVENT);
        memberRanking_ = take(rl::RL_ZERG_ALLIANCEMEMBER_EVENT);
    } else {
        allianceRanking_ = take(rl::RL_ALLIANCE_EVENT);
        memberRanking_ = take(rl::RL_AllianceMemberEvent);
    }
    rankingIn();
}

std::shared_ptr<plat::Node> ActivityAllianceController::rankContent() {
    if (!allianceRanking_ || !memberRanking_) return nullptr;
    // The plain alliance types are passed for an invasion too, because ActivityRankLayer picks its
    // texts and window title by them; the invasion flag alone changes the member tip.
    auto top = ActivityRankLayer::create(rl::RL_ALLIANCE_EVENT, *allianceRanking_, false, invasion_);
    std::shared_ptr<plat::Node> bottom;
    if (throneWarEvent(entry_.actID)) {
        // A blank strip 10 points high takes the place of the member part, so the stacking below
        // works the same way.
        bottom = plat::ui::Layout::create();
        bottom->setContentSize({top->getContentSize().width, 10});
    } else {
        bottom = ActivityRankLayer::create(rl::RL_AllianceMemberEvent, *memberRanking_, true, invasion_);
    }
    auto box = plat::ui::Layout::create();
    box->setName("alliance_rank_tab");
    const float h1 = top->getContentSize().height, h2 = bottom->getContentSize().height;
    box->setContentSize({top->getContentSize().width, h1 + h2});
    // Heights count upwards from the bottom: with parts 400 and 250 high the box is 650, the
    // member part starts at 0 and the alliance part at 250.
    top->setPosition(0, h2);
    bottom->setPosition(0, 0);
    box->addChild(top);
    box->addChild(bottom);
    return box;
}

namespace {
// args: {actID, titleID, actType, isRechargeAct}; the demo shows the demo
// account's contest 9001 and Legion contest 9101.
const ScreenRegistration VARO_UNIQUE_NAME(personal){
    "ActivityPersonalController", ScreenKind::Screen,
    [](const plat::Record& args) { return ActivityPersonalController::create(activity::entryOfArgs(args)); },
    ScreenOptions().demo(R"({"actID": 9001, "titleID": 150, "actType": 10})").delay(3)};
const ScreenRegistration VARO_UNIQUE_NAME(alliance){
    "ActivityAllianceController", ScreenKind::Screen,
    [](const plat::Record& args) { return ActivityAllianceController::create(activity::entryOfArgs(args)); },
    ScreenOptions().demo(R"({"actID": 9101, "titleID": 156, "actType": 9})").delay(3)};
}  // namespace

}  // namespace varo
