/*
 * Fills one scrolling list with activity rows: a fixed sequence of entries, with the events held
 * by ActivityMgr in the middle. init puts up an empty list and starts a one-shot timer; buildRows
 * then fills the list and starts listening for late rows, which come in through refreshViewItem.
 * Rows enter through pushItem and leave through removeItem, and both keep rows_ and the list
 * widget in the same order, because one index serves for both. pushItem does no layout of its own,
 * so a batch of rows is followed by one relayout.
 */
#include "app/views/activity/ActivitySetView/ActivitySetController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/whole/Events.h"
#include "app/constant/whole/Guide.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/activity/CountryIntrusionMgr.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/guide/GuideMgr.h"
#include "app/util/I18n.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"

namespace varo {

namespace {
constexpr int64_t kSetMvipTitle = 165;  // the M-VIP event's title object

void pushNamed(const ScreenName& screen) {
    // A false answer is logged and nothing is pushed, so a tap on such a row leaves the player on
    // this screen.
    if (!ScreenRegistry::global().noteAsked(screen)) {
        plat::logInfof("activity: {} is not in this build", screen.str());
        return;
    }
    navigator().pushViewController(screen, plat::Record::object(), false);
}
}  // namespace

std::shared_ptr<ActivitySetController> ActivitySetController::create() {
    return plat::makeNode<ActivitySetController>();
}

void ActivitySetController::init() {
    setName("ActivitySetController");
    setTitle(i18nText("activity_view_title"));
    sheets_.emplace(std::vector<std::string>{"activitytp", "bonussharetp"});
    activity::requestHubData();
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    auto list = plat::ui::ListView::create({win.width, win.height - kTopHeight});
    list->setName("list_activity_set");
    list->setGravity(plat::ui::ListView::Gravity::Center);
    // list_ owns nothing: the local pointer ends with init, and the list lives on as a child of
    // this node. buildRows needs it set, so the timer starts last.
    list_ = list.get();
    addChild(list, 1);
    buildTimer_ = scheduleOnce([this] { buildRows(); }, kBuildDelay);
}

void ActivitySetController::buildRows() {
    namespace solo = WholeDefine::soloType;
    // The order of these calls is the order on screen. A checkState that yields no row leaves no
    // gap, because pushItem ignores null.
    pushItem(NewhandSetCell::checkState());
    // The grow-plan row is what step 4 of the secretary's guide points at.
    if (auto grow = pushItem(GrowUpPlanSetCell::checkState()))
        mgr<GuideMgr>().SetGuideWidget(WholeDefine::guideID::op_secretary_2_6, 4, grow.get());
    pushItem(ActivitySetCell::create({i18nText("month_card_button_str"), "icon_month_card.png", std::nullopt,
                                      [] { pushNamed(VARO_SCREEN("MonthCardViewController")); }}));
    pushItem(ActivitySetCell::create({i18nText("Investment_Plan"), "159.png", std::nullopt,
                                      [] { pushNamed(VARO_SCREEN("InvestmentPlanController")); }}));
    if (auto& mvip = mgr<ChestsMgr>(); mvip.isMvipOpen())
        pushItem(ActivityNormalSetCell::create({solo::Mvip, kSetMvipTitle, mvip.getMvipActID()}));
    pushItem(LimitChallengeSetCell::checkState());
    addOtherActivity();
    pushItem(LuckyLotterySetCell::checkState());
    pushItem(CountryIntrusionSetCell::checkState());
    pushItem(ZergInvadeSetCell::checkState());
    pushItem(ActivitySetCell::create({i18nText("game_notice_str"), "icon_activity_alliance.png", std::nullopt,
                                      [] { ScreenRegistry::global().open(VARO_SCREEN("GameNoticePopView")); }}));
    pushItem(FaceBookSetCell::checkState());
    built_ = true;
    relayout();
    // The handle is the screen's own: it ends with the screen.
    refreshHandle_ = gViewEvent().addEventListener(
        [this](const ViewEvents::ActivitySetItemRefresh& e) { refreshViewItem(e.className, e.sortIndex); });
    // With the first two optional rows present, indexes 0 to 3 end at the investment plan, so 4
    // puts a late invasion row right after it. With one of them absent it lands one entry further
    // down.
    intrusionHandle_ = mgr<CountryIntrusionMgr>().addEventListener<CountryIntrusionMgr::ListRefreshed>(
        [this] { refreshViewItem("CountryIntrusionSetCell", 4); });
}

void ActivitySetController::addOtherActivity() {
    for (const auto& e : mgr<ActivityMgr>().getActivityList()) {
        if (!activity::knownTitle(e->titleID)) {
            plat::logErrorf("activity: event {} names the unknown title {}; it is not listed", e->actID, e->titleID);
            continue;
        }
        pushItem(ActivityNormalSetCell::create(activity::entryOf(*e)));
    }
}

ActivitySetCell::Ptr ActivitySetController::pushItem(ActivitySetCell::Ptr row, std::optional<size_t> position) {
    if (!row) return nullptr;
    row->removeItem = plat::weakly(this, [](ActivitySetController& self, ActivitySetCell& r) { self.removeItem(r); });
    // With 3 rows listed, no position gives 3, position 7 is cut to 3, and position 1 goes before
    // the second row.
    const size_t at = std::min(position.value_or(rows_.size()), rows_.size());
    rows_.insert(rows_.begin() + std::ptrdiff_t(at), row.get());
    list_->insertCustomItem(row, at);
    return row;
}

void ActivitySetController::removeItem(ActivitySetCell& row) {
    auto it = std::find(rows_.begin(), rows_.end(), &row);
    // A row that is no longer listed is ignored, so a repeated call does no harm.
    if (it == rows_.end()) return;
    const size_t index = size_t(it - rows_.begin());
    rows_.erase(it);
    list_->removeItem(index);
    relayout();
}

void ActivitySetController::refreshViewItem(const std::string& className, int64_t sortIndex) {
    for (auto* row : rows_)
        if (row->className() == className) return;  // already listed
    auto check = setCellCheckState(className);
    if (!check) {
        plat::logErrorf("activity: no set row of the class \"{}\"", className);
        return;
    }
    // A negative sortIndex becomes 0 before the cast, which would otherwise turn it into a huge
    // number and send the row to the end. The check may still yield no row, and then nothing is
    // inserted.
    pushItem((*check)(), size_t(std::max<int64_t>(sortIndex, 0)));
    relayout();
}

void ActivitySetController::relayout() { list_->doLayout(); }

void ActivitySetController::onCleanup() {
    buildTimer_.cancel();
    refreshHandle_.cancel();
    sheets_.reset();
    SimpleControllerBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ActivitySetController", ScreenKind::Screen, [](const plat::Record&) { return ActivitySetController::create(); },
    ScreenOptions().delay(3)};
}  // namespace

}  // namespace varo
