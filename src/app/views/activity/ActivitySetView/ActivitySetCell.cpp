/*
 * Builds the rows of the activity set and keeps them current. A checkState or create function
 * makes the row, and a checkState may return null when its event has nothing to show. init then
 * builds the widgets and calls the virtual initData, where a subclass runs the base step first and
 * adds its own on top. From there a one-second timer calls updateTimeView and manager events
 * refresh or remove the row; both read the manager afresh, so no countdown is stored here. A row
 * leaves through removeItem, which its owner sets, and taps end in btnToCheck.
 */
#include "app/views/activity/ActivitySetView/ActivitySetCell.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/whole/Events.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/launcher/Launcher.h"
#include "app/models/activity/CountryIntrusionMgr.h"
#include "app/models/activity/NewhandActMgr.h"
#include "app/models/activity/TurnTableMgr.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/invasion/ZergInvadeMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/activity/RowWidgets.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/bridge/LauncherBridge.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
namespace solo = WholeDefine::soloType;
}  // namespace

ActivitySetCell::Ptr ActivitySetCell::create(Param param) { return plat::makeNode<ActivitySetCell>(std::move(param)); }

void ActivitySetCell::init(Param param) {
    // The order matters: initData reads param_ and writes to the widgets. Being called from init
    // and not from a constructor, the virtual initData reaches the subclass's version.
    param_ = std::move(param);
    initWidget();
    initData();
}

void ActivitySetCell::initWidget() {
    setName("ActivitySetCell");
    // The fields below are plain pointers to widgets built into this row, so they are good only as
    // long as those widgets stay in it.
    const auto w = activity::buildRowWidgets(*this);
    img_bk = w.img_bk;
    img_bk->loadTexture("#cell_l_bk_2.png");
    // The whole row takes the tap.
    functionCommon::registerWidgetTouchEventListener(
        this, plat::weakly(this, [](ActivitySetCell& c, plat::ui::Widget&) { c.btnToCheck(); }));
    setSwallowTouches(false);
    img_icon = w.img_icon;
    lab_title = w.lab_title;
    Image_1 = w.Image_1;
    lab_state = w.lab_state;
    lab_time_title = w.lab_time_title;
    Image_3 = w.Image_3;
    lab_time = w.lab_time;
    btn_to = w.btn_to;
    // btnToCheck is virtual, so binding the base's member still calls the subclass's override.
    functionCommon::bindButton(btn_to, this, &ActivitySetCell::btnToCheck);
}

void ActivitySetCell::initData() {
    // State badge and countdown start hidden, and a subclass shows what it needs afterwards.
    // Calling this base step later in a subclass's initData would hide them again.
    lab_state->setVisible(false);
    Image_1->setVisible(false);
    setTimeInfoVisible(false);
    img_icon->loadTexture(param_.icon);
    activity::setRowTitle(*lab_title, param_.title);
    if (functionCommon::isRussiaLanguageVersion()) lab_state->setSystemFontSize(16);
    // The second picture is placed at the icon's position as a child of the row, not of the icon,
    // so scaling the icon leaves it at its own size.
    if (param_.iconTop) {
        auto top = plat::ui::ImageView::create(*param_.iconTop);
        top->setName("img_icon_top");
        top->setPosition(img_icon->getPosition());
        addChild(top);
    }
}

void ActivitySetCell::setLabelTimeTitleDimensions() {
    lab_time_title->setDimensions(350, 0);
    const bool arabic = functionCommon::isArabLanguageVersion();
    // In Arabic the caption is mirrored across the row: 600 - 315 puts it at 285, aligned to the
    // right.
    lab_time_title->setPosition(arabic ? kWidth - 315 : 315, 40);
    lab_time_title->setAlignment(arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left,
                                 plat::TextVAlignment::Center);
}

// Besides the visibility this resets the caption to the ending-time text, even when hiding. A row
// that wants another caption must set it after this call, as the two invasion rows do.
void ActivitySetCell::setTimeInfoVisible(bool visible) {
    lab_time_title->setVisible(visible);
    lab_time->setVisible(visible);
    Image_3->setVisible(visible);
    lab_time_title->setString(i18nText("activity_ending_time"));
}

// A row that is not running still shows its state badge, with the "soon" text, but loses its go
// button. A row that wants no badge has to hide it again after this call.
void ActivitySetCell::setActivityActive(bool running) {
    running_ = running;
    lab_state->setVisible(true);
    Image_1->setVisible(true);
    activity::setRowState(*lab_state, i18nText(running ? "activity_state_active" : "activity_state_soon"));
    btn_to->setVisible(running);
    // The row takes the taps; a touchable background would take them from it.
    if (running)
        setTouchEnabled(true);
    else
        img_bk->setTouchEnabled(false);
}

void ActivitySetCell::startTimer() {
    // Cancelling first keeps a single timer when this is called repeatedly, as showState does on
    // each refresh. Callers write the time themselves so that the text does not wait for a tick.
    timer_.cancel();
    timer_ = schedule([this](double) { updateTimeView(); }, 1.0);
}

void ActivitySetCell::btnToCheck() {
    // An empty callBack makes the tap do nothing. The subclasses here leave it empty and override
    // this method instead.
    if (param_.callBack) param_.callBack();
}

void ActivitySetCell::onCleanup() {
    // The timer's callback holds a bare this, so it has to end before the row does.
    timer_.cancel();
    plat::ui::Layout::onCleanup();
}

// ---- a timed event ----

ActivitySetCell::Ptr ActivityNormalSetCell::create(const activity::Entry& entry) {
    Param p;
    // M-VIP has a title text of its own; the other types put the event's name into an alliance or
    // a personal pattern.
    if (entry.actType == solo::Mvip)
        p.title = i18nText("MVIP");
    else
        p.title = i18nText(entry.actType == solo::Solo_Alliance ? "activity_title_alliance" : "activity_title_personal",
                           {{"activityName", activity::titleName(entry.titleID)}});
    p.icon = DescriptionLT::GetIcon(entry.titleID).value_or("icon_activity_personal.png");
    // entry_ has to be set before init runs, because init leads to initData, which calls
    // remaining() and so reads the entry's type and id.
    return plat::makeNode<ActivityNormalSetCell>(plat::beforeInit([&](ActivityNormalSetCell& n) { n.entry_ = entry; }),
                                                 std::move(p));
}

// The M-VIP entry takes its time from the chests' manager; other entries look theirs up by actID
// in the activity manager.
int64_t ActivityNormalSetCell::remaining() const {
    if (entry_.actType == solo::Mvip) return mgr<ChestsMgr>().getMVipRefreshTime();
    return mgr<ActivityMgr>().getRemainTimeByID(entry_.actID);
}

void ActivityNormalSetCell::initData() {
    ActivitySetCell::initData();
    setName("ActivityNormalSetCell");
    setTimeInfoVisible(true);
    // One reading serves the text, the state and the timer, so they agree. With 0 left the row
    // opens in its "soon" state and no timer starts.
    const int64_t left = remaining();
    lab_time->setString(functionCommon::getTimeStringBySeconds(double(left)));
    setActivityActive(left > 0);
    if (left > 0) startTimer();
}

void ActivityNormalSetCell::updateTimeView() {
    const int64_t left = remaining();
    lab_time->setString(functionCommon::getTimeStringBySeconds(double(left)));
    // At the end the row stays in the list: it changes to the "soon" state and its go button goes.
    if (left <= 0) {
        stopTimer();
        setActivityActive(false);
    }
}

void ActivityNormalSetCell::btnToCheck() {
    if (entry_.actType == solo::Mvip) {
        activity::openMvipScreen();
        return;
    }
    // Recharge entries open directly, without the lookup below that can remove the row.
    if (entry_.isRechargeAct) {
        activity::openEntry(entry_);
        return;
    }
    // An event that left the manager's lists takes its row with it.
    if (!mgr<ActivityMgr>().getActivityDataByID(entry_.actID)) {
        // The row may be gone once removeItem returns, so no member is touched after it.
        if (removeItem) removeItem(*this);
        return;
    }
    activity::openEntry(entry_);
}

// ---- the grow plan ----

ActivitySetCell::Ptr GrowUpPlanSetCell::checkState() {
    // This row exists unconditionally, so the result is never null by choice. The id 159 that
    // picks the icon is also the one btnToCheck opens.
    return plat::makeNode<GrowUpPlanSetCell>(
        Param{i18nText("growup_plan"), DescriptionLT::GetIcon(159).value_or("159.png"), std::nullopt, {}});
}

void GrowUpPlanSetCell::initData() {
    ActivitySetCell::initData();
    setName("GrowUpPlanSetCell");
    // The wide caption is used alone here: the countdown label and Image_3 stay hidden, as the
    // base step left them, and no timer runs.
    setLabelTimeTitleDimensions();
    const auto& end = mgr<ShopMgr>().getGrowUpData().data.endTime;
    lab_time_title->setVisible(true);
    // An empty end date is replaced by a single space, so the caption is still formatted, just
    // without a date.
    lab_time_title->setString(
        i18nText("dead_line_date", {{"date", end.empty() ? std::string(" ") : functionCommon::keptLeftToRight(end)}}));
}

void GrowUpPlanSetCell::btnToCheck() { activity::openEntry({solo::GrowPlan, 159}); }

// ---- the lucky turntable ----

ActivitySetCell::Ptr LuckyLotterySetCell::checkState() {
    // The same test that removes the row in updateTimeView: with 0 left it is not made at all.
    if (mgr<TurnTableMgr>().getTableRemainTime() <= 0) return nullptr;
    const int64_t title = WholeDefine::activityTitleID::luckyLottery;
    return plat::makeNode<LuckyLotterySetCell>(
        Param{activity::luckyLotteryName(),
              DescriptionLT::GetIcon(title).value_or("icon_activity_personal.png"),
              std::nullopt,
              {}});
}

void LuckyLotterySetCell::initData() {
    ActivitySetCell::initData();
    setName("LuckyLotterySetCell");
    setTimeInfoVisible(true);
    // checkState let the row through only with time left, so it starts as running without another
    // test.
    setActivityActive(true);
    lab_time->setString(functionCommon::getTimeStringBySeconds(double(mgr<TurnTableMgr>().getTableRemainTime())));
    startTimer();
}

void LuckyLotterySetCell::updateTimeView() {
    const int64_t left = mgr<TurnTableMgr>().getTableRemainTime();
    lab_time->setString(functionCommon::getTimeStringBySeconds(double(left)));
    // With 1 second left the row stays; at 0 it goes. The timer is stopped before removeItem,
    // since the row may not outlive that call.
    if (left > 0) return;
    stopTimer();
    if (removeItem) removeItem(*this);
}

// Ticks come a second apart, so a tap can still land on the row after the time has run out and
// before it is removed.
void LuckyLotterySetCell::btnToCheck() {
    // The screen shows the event's data, which exists only while it runs.
    if (mgr<TurnTableMgr>().getTableRemainTime() <= 0) return;
    activity::openEntry({solo::LuckyLottery, WholeDefine::activityTitleID::luckyLottery});
}

// ---- Facebook ----

ActivitySetCell::Ptr FaceBookSetCell::checkState() {
    return plat::makeNode<FaceBookSetCell>(Param{i18nText("faceBookTitle"), "icon_fblike.png", std::nullopt, {}});
}

void FaceBookSetCell::initData() {
    ActivitySetCell::initData();
    setName("FaceBookSetCell");
    setLabelTimeTitleDimensions();
    lab_time_title->setVisible(true);
    lab_time_title->setString(i18nText("faceBookDesc"));
}

void FaceBookSetCell::btnToCheck() {
    // The reward request goes out first, and the page opens whatever comes of it, as nothing here
    // waits for an answer.
    mgr<ActivityMgr>().RequestFaceBookReawrd();
    activity::openPageAddress(Launcher::current().fbshareUrl);
}

// ---- the newcomer events ----

ActivitySetCell::Ptr NewhandSetCell::checkState() {
    const auto& events = mgr<NewhandActMgr>();
    // Both tests are needed: the events must be active and must not have been reported ended.
    if (!events.isEventAct() || events.isEventEnd()) return nullptr;
    const int64_t title = WholeDefine::activityTitleID::newhand;
    return plat::makeNode<NewhandSetCell>(Param{activity::titleName(title),
                                                DescriptionLT::GetIcon(title).value_or("icon_activity_personal.png"),
                                                std::nullopt,
                                                {}});
}

void NewhandSetCell::initData() {
    ActivitySetCell::initData();
    setName("NewhandSetCell");
    setTimeInfoVisible(true);
    setActivityActive(true);
    // Writes the first text through the same method as the ticks. If nothing is left, its
    // stopTimer finds no timer yet, and the one started next ends at its first tick.
    updateTimeView();
    startTimer();
    // The handle is the row's own: it ends with the row.
    refresh_ = mgr<NewhandActMgr>().addEventListener<NewhandActMgr::ViewRefresh>([this] {
        // Other refreshes pass without effect; the row goes only when the manager reports the end.
        if (mgr<NewhandActMgr>().isEventEnd() && removeItem) removeItem(*this);
    });
}

void NewhandSetCell::updateTimeView() {
    const int64_t left = mgr<NewhandActMgr>().getActRemainTime();
    lab_time->setString(functionCommon::getTimeStringBySeconds(double(left)));
    // At zero the row stays until a list reports the events ended.
    if (left <= 0) stopTimer();
}

void NewhandSetCell::btnToCheck() {
    navigator().pushViewController(VARO_SCREEN("NewhandRewardController"), plat::Record::object(), false);
}

// ---- the limit challenge ----

ActivitySetCell::Ptr LimitChallengeSetCell::checkState() {
    const auto& task = mgr<TaskMgr>().isLimitTaskDataBack();
    // Only a challenge that does not exist gets no row; one that is waiting or finished still
    // does, and showState tells them apart.
    if (task.notExist) return nullptr;
    return plat::makeNode<LimitChallengeSetCell>(
        Param{i18nText("limit_challenge_title"), "bg_limit_circle.png", "icon_limit_beauty.png", {}});
}

void LimitChallengeSetCell::initData() {
    ActivitySetCell::initData();
    setName("LimitChallengeSetCell");
    // Shrinks the round background only; the picture laid over it keeps its size. showState reads
    // this scale back when placing the badge.
    img_icon->setScale(0.6f);
    setLabelTimeTitleDimensions();
    // Shows the data already at hand; the listener below covers what arrives later.
    showState();
    // The handle is the row's own: it ends with the row.
    data_ = mgr<TaskMgr>().addEventListener<TaskMgr::LimitChallengeDataBack>(
        [this](const TaskMgr::LimitChallengeDataBack& e) {
            // Closing removes the row and returns at once, since showState must not run on a row
            // that may be gone.
            if (e.eventType == "close") {
                if (removeItem) removeItem(*this);
                return;
            }
            showState();
        });
}

void LimitChallengeSetCell::showState() {
    const auto& task = mgr<TaskMgr>().isLimitTaskDataBack();
    // Any state can follow any other, so timer and visibility are first put back to a common
    // start. Only the running branch starts the timer again.
    stopTimer();
    lab_time_title->setVisible(true);
    lab_time->setVisible(false);
    Image_3->setVisible(false);
    btn_to->setVisible(true);
    if (task.isDoing && !task.isFinish) {
        // The tasks still open, over the icon's top right.
        long long open = 0;
        // Status 0 counts as open: statuses 0, 1, 0 give a badge of 2.
        for (const auto& t : task.taskList)
            if (t.status == 0) ++open;
        // The content size is the unscaled one, so half of it is multiplied by the scale. An icon
        // 100 wide at 0.6 puts the badge 100 * 0.6 / 2 - 8 = 22 to the right of its centre.
        const plat::Size icon = img_icon->getContentSize();
        const float scale = img_icon->getScale();
        badge_.show(*this, open,
                    {img_icon->getPositionX() + icon.width * scale / 2 - 8,
                     img_icon->getPositionY() + icon.height * scale / 2 - 8});
    } else {
        badge_.hide();
    }
    // Finished is tested first and wins even if isDoing is still set, which matches the badge's
    // condition above.
    if (task.isFinish) {
        lab_time_title->setString(i18nText("get_reward"));
    } else if (task.isDoing) {
        // Shows the countdown hidden above again and also writes the ending-time caption, which is
        // why no caption is set in this branch.
        setTimeInfoVisible(true);
        updateTimeView();
        startTimer();
    } else {
        // challengeTime is shown as a fixed length and not a countdown, so this state needs no
        // timer.
        lab_time_title->setString(i18nText(
            "challenge_time", {{"value", functionCommon::getTimeStringBySeconds(double(task.challengeTime))}}));
    }
}

void LimitChallengeSetCell::updateTimeView() {
    const int64_t left = mgr<TaskMgr>().getLimitChallengeRemainTime();
    lab_time->setString(functionCommon::getTimeStringBySeconds(double(left)));
    // Reaching zero only stops the ticking; the row takes its next state from the manager's next
    // data event.
    if (left <= 0) stopTimer();
}

void LimitChallengeSetCell::btnToCheck() { ScreenRegistry::global().open(VARO_SCREEN("LimitedChallengeLayer")); }

// ---- the alliance invasion ----

ActivitySetCell::Ptr ZergInvadeSetCell::checkState() {
    if (mgr<ZergInvadeMgr>().getActivityStatus() == WholeDefine::ZergInvadeState::None) return nullptr;
    return plat::makeNode<ZergInvadeSetCell>(
        Param{i18nText("activity_title_alliance", {{"activityName", i18nText("zerg_invade_str")}}),
              DescriptionLT::GetIcon(WholeDefine::ZergInvadeData::titleID).value_or("158.png"),
              std::nullopt,
              {}});
}

void ZergInvadeSetCell::initData() {
    ActivitySetCell::initData();
    setName("ZergInvadeSetCell");
    showState();
    // The handle is the row's own: it ends with the row.
    refresh_ = mgr<ZergInvadeMgr>().addEventListener<ZergInvadeMgr::Refreshed>([this] { showState(); });
}

void ZergInvadeSetCell::showState() {
    const auto& zerg = mgr<ZergInvadeMgr>();
    const int64_t left = zerg.getActivityRemainSeconds();
    // These two calls come first because they set a caption and show the badge; the lines at the
    // end then correct both by the event's state.
    setTimeInfoVisible(left > 0);
    setActivityActive(left > 0);
    lab_time->setString(functionCommon::getTimeStringBySeconds(double(left)));
    if (left > 0)
        startTimer();
    else
        stopTimer();
    namespace zs = WholeDefine::ZergInvadeState;
    const int64_t state = zerg.getActivityStatus();
    const bool running = state == zs::TakePart || state == zs::Progress;
    lab_time_title->setString(i18nText(running ? "zerg_invade_end_time" : "zerg_invade_start_time"));
    // setActivityActive has shown the badge whatever the state. Before the start, with time left,
    // the row thus keeps its go button and countdown but has no badge, under the start-time
    // caption.
    lab_state->setVisible(running);
    Image_1->setVisible(running);
}

void ZergInvadeSetCell::updateTimeView() {
    const int64_t left = mgr<ZergInvadeMgr>().getActivityRemainSeconds();
    lab_time->setString(functionCommon::getTimeStringBySeconds(double(left)));
    // At zero the whole row is worked out again: showState stops the timer if there is still no
    // time left, or starts it anew if the manager already reports the next stretch.
    if (left <= 0) showState();
}

void ZergInvadeSetCell::btnToCheck() { activity::openEntry({WholeDefine::soloType::ZergInvade, 158}); }

// ---- the cross-server invasion ----

ActivitySetCell::Ptr CountryIntrusionSetCell::checkState() {
    if (mgr<CountryIntrusionMgr>().getRemainingTemp() <= 0) return nullptr;
    const int64_t title = WholeDefine::CountryIntrusionID::intrusion;
    std::string name = activity::titleName(title);
    // Falls back to a fixed text when the title lookup gives an empty name.
    if (name.empty()) name = i18nText("lab_countruintrysion");
    return plat::makeNode<CountryIntrusionSetCell>(
        Param{name, DescriptionLT::GetIcon(title).value_or("icon_activity_personal.png"), std::nullopt, {}});
}

void CountryIntrusionSetCell::setTimeInfoCrossVisible(bool visible) {
    setTimeInfoVisible(visible);
    // A begin flag with no value counts as not begun. The caption is set after setTimeInfoVisible,
    // which would otherwise overwrite it with the ending-time text.
    const bool begun = mgr<CountryIntrusionMgr>().getCountryIntrusionBegin().value_or(false);
    lab_time_title->setString(i18nText(begun ? "activity_ending_time" : "activity_begin_time"));
}

void CountryIntrusionSetCell::initData() {
    ActivitySetCell::initData();
    setName("CountryIntrusionSetCell");
    setTimeInfoCrossVisible(true);
    // The row counts as active even before the invasion begins; the caption alone tells the two
    // apart.
    setActivityActive(true);
    lab_time->setString(functionCommon::getTimeStringBySeconds(double(mgr<CountryIntrusionMgr>().getRemainingTemp())));
    startTimer();
}

void CountryIntrusionSetCell::updateTimeView() {
    const int64_t left = mgr<CountryIntrusionMgr>().getRemainingTemp();
    lab_time->setString(functionCommon::getTimeStringBySeconds(double(left)));
    if (left > 0) return;
    // The timer ends before the row is handed to removeItem, after which no member may be used.
    stopTimer();
    if (removeItem) removeItem(*this);
}

void CountryIntrusionSetCell::btnToCheck() { ScreenRegistry::global().open(VARO_SCREEN("CountryIntrusionController")); }

// Returns the function without calling it, so there are two kinds of "no": nullopt for an unknown
// name, and a null row from the function when the event has nothing to show. ActivityNormalSetCell
// is not found here, as it is made from an entry and has no checkState. The strings must stay
// equal to what className() returns.
std::optional<std::function<ActivitySetCell::Ptr()>> setCellCheckState(const std::string& className) {
    if (className == "GrowUpPlanSetCell") return &GrowUpPlanSetCell::checkState;
    if (className == "FaceBookSetCell") return &FaceBookSetCell::checkState;
    if (className == "NewhandSetCell") return &NewhandSetCell::checkState;
    if (className == "LimitChallengeSetCell") return &LimitChallengeSetCell::checkState;
    if (className == "LuckyLotterySetCell") return &LuckyLotterySetCell::checkState;
    if (className == "CountryIntrusionSetCell") return &CountryIntrusionSetCell::checkState;
    if (className == "ZergInvadeSetCell") return &ZergInvadeSetCell::checkState;
    return std::nullopt;
}

}  // namespace varo
