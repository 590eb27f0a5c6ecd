/*
 * Supplies the shared event screen with the chest manager's M-VIP data and a ranking of its own.
 * The registration asks for the data before the screen is opened, and the listener set in create()
 * rebuilds tab 0 when it arrives. For the ranking, requestRankings sends the request, onRanking
 * keeps the answer in ranking_ and hands over to rankingIn, and rankContent builds its layer from
 * what is kept.
 */
#include "app/views/activity/ActivityMvipController.h"

#include "app/Mgr.h"
#include "app/constant/whole/Events.h"
#include "app/constant/whole/Rankings.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/player/RankingMgr.h"
#include "app/util/I18n.h"
#include "app/views/activity/ActivityLayers/ActivityRankLayer.h"

namespace varo {

namespace {
constexpr int64_t kMvipRanking = WholeDefine::RankingListType::RL_MvipExpRank_PID_Cross;
constexpr int64_t kMvipTitleObject = 165;

// Built anew at each call, so currentEntry() follows the manager's event id if that changes while
// the screen is open.
activity::Entry mvipEntry() { return {WholeDefine::soloType::Mvip, kMvipTitleObject, mgr<ChestsMgr>().getMvipActID()}; }
}  // namespace

std::shared_ptr<ActivityMvipController> ActivityMvipController::create() {
    std::shared_ptr<ActivityMvipController> screen = plat::makeNode<ActivityMvipController>(mvipEntry());
    screen->setName("ActivityMvipController");
    screen->setTitle(i18nText("activity_title_personal", {{"activityName", i18nText("MVIP_title")}}));
    // The details tab shows the data that came after the screen opened.
    screen->own(
        mgr<ChestsMgr>().addEventListener<ChestsMgr::MVipDataOpen>([raw = screen.get()] { raw->rebuildTab(0); }));
    return screen;
}

activity::Entry ActivityMvipController::currentEntry() const { return mvipEntry(); }

void ActivityMvipController::requestRankings() {
    mgr<RankingMgr>().ReqActivityRankingList(kMvipRanking, {0, 10}, mgr<ChestsMgr>().getMvipActID());
}

void ActivityMvipController::onRanking(int64_t key) {
    if (key != kMvipRanking) return;  // another event's ranking
    const auto* record = mgr<RankingMgr>().GetRankList(kMvipRanking);
    // The list is copied, so ranking_ does not depend on the manager's record staying alive. A
    // missing record becomes an empty list rather than nullopt: a set ranking_ means that an
    // answer has come.
    ranking_ = record ? *record : RankCmd::RankingList{};
    rankingIn();
}

std::shared_ptr<plat::Node> ActivityMvipController::rankContent() {
    // The rewards are the M-VIP data's; the rows are those kept so far.
    return ActivityRankLayer::create(kMvipRanking, ranking_.value_or(RankCmd::RankingList{}));
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ActivityMvipController", ScreenKind::Screen, [](const plat::Record&) { return ActivityMvipController::create(); },
    ScreenOptions().before([](const plat::Record&) { mgr<ChestsMgr>().ReqRequestMVipData(); }).delay(1)};
}  // namespace

}  // namespace varo
