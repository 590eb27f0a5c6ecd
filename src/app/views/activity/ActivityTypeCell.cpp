/*
 * Shows one event entry as a row and picks its icon, title, caption, countdown and tap action from
 * the entry's actType. init builds the widgets and hands over to decideState, which sorts the row
 * into untimed, running without a countdown, running with one, or over. A running countdown is
 * driven by tick, which reads the time left from the managers again instead of counting down
 * itself, and returns to decideState at 0. Invasion rows go through refreshState first, both at
 * the start and whenever their manager reports a change.
 */
#include "app/views/activity/ActivityTypeCell.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/whole/Events.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/launcher/Launcher.h"
#include "app/models/activity/CountryIntrusionMgr.h"
#include "app/models/activity/TurnTableMgr.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/invasion/ZergInvadeMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/activity/RowWidgets.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/bridge/LauncherBridge.h"
#include "platform/bridge/RaterBridge.h"
#include "platform/core/WeakCallback.h"
#include "platform/store/Settings.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
namespace solo = WholeDefine::soloType;

// The addresses of the community pages are edition settings.
constexpr const char* kVKontakteKey = "VKontakteUrl";
constexpr const char* kVKontakteDefault = "https://vk.com/varo_game";
constexpr const char* kCafeKey = "CafeUrl";
constexpr const char* kCafeDefault = "https://cafe.naver.com/varogame";

// Kinds with a case here ignore the title's own icon. The others look it up by titleID and fall
// back to the personal icon when the table has none.
std::string iconOf(const activity::Entry& e) {
    switch (e.actType) {
        case solo::VKontakte:
            return "icon_vklike.png";
        case solo::CAFE:
            return "icon_activity_personal.png";
        case solo::FackBook_Jump:
            return "icon_fblike.png";
        case solo::Comment_Star:
        case solo::Game_Notice:
            return "icon_activity_alliance.png";
        default:
            return DescriptionLT::GetIcon(e.titleID).value_or("icon_activity_personal.png");
    }
}

// Event kinds put a name into a personal or alliance pattern, while the page links and notices
// have a whole title of their own. A kind without a case gets an empty title, so a new kind needs
// an entry here.
std::string titleOf(const activity::Entry& e) {
    switch (e.actType) {
        case solo::Solo_Player:
            return i18nText("activity_title_personal", {{"activityName", activity::titleName(e.titleID)}});
        case solo::Solo_Alliance:
            return i18nText("activity_title_alliance", {{"activityName", activity::titleName(e.titleID)}});
        case solo::GrowPlan:
            return i18nText("growup_plan");
        case solo::ZergInvade:
            return i18nText("activity_title_alliance", {{"activityName", i18nText("zerg_invade_str")}});
        case solo::Mvip:
            return i18nText("activity_title_personal", {{"activityName", i18nText("MVIP_title")}});
        case solo::Intrusion:
            return i18nText("activity_title_personal", {{"activityName", i18nText("lab_countruintrysion")}});
        case solo::LuckyLottery:
            return i18nText("activity_title_personal", {{"activityName", activity::luckyLotteryName()}});
        case solo::Comment_Star:
            return i18nText("activity_comment_star_title");
        case solo::Game_Notice:
            return i18nText("game_notice_str");
        case solo::VKontakte:
            return "Страница";
        case solo::CAFE:
            return "공식 카페";
        case solo::FackBook_Jump:
            return i18nText("faceBookTitle");
        default:
            return "";
    }
}

// The kinds that show neither a state nor a countdown.
bool untimed(int64_t kind) {
    // Comment_Star is left out on purpose of this test: it has no countdown but does show a state,
    // so decideState treats it separately.
    return kind == solo::GrowPlan || kind == solo::Game_Notice || kind == solo::FackBook_Jump ||
           kind == solo::VKontakte || kind == solo::CAFE;
}

}  // namespace

std::shared_ptr<ActivityTypeCell> ActivityTypeCell::create(const activity::Entry& entry) {
    return plat::makeNode<ActivityTypeCell>(entry);
}

void ActivityTypeCell::init(const activity::Entry& entry) {
    // Stored before anything else, because refreshState, decideState and secondsLeft read the kind
    // and the id from entry_, not from the argument.
    entry_ = entry;
    setName("ActivityTypeCell");
    const auto w = activity::buildRowWidgets(*this, untimed(entry.actType) ? 350.f : 170.f);
    bk_ = w.img_bk;
    functionCommon::registerWidgetTouchEventListener(
        bk_, plat::weakly(this, [](ActivityTypeCell& c, plat::ui::Widget&) { c.onTap(); }));
    // Lets the touch go on past the background, so that a drag begun on a row can still reach what
    // lies beneath it, such as a scrolling list.
    bk_->setSwallowTouches(false);
    w.img_icon->loadTexture(iconOf(entry));
    title_ = w.lab_title;
    activity::setRowTitle(*title_, titleOf(entry));
    badge_ = w.Image_1;
    state_ = w.lab_state;
    timeTitle_ = w.lab_time_title;
    clock_ = w.Image_3;
    time_ = w.lab_time;
    go_ = w.btn_to;
    // The go button and the background share onTap, so the check for an ended row stands in one
    // place.
    functionCommon::bindButton(go_, this, &ActivityTypeCell::onTap);

    // Caption by kind.
    switch (entry.actType) {
        case solo::GrowPlan: {
            const auto& end = mgr<ShopMgr>().getGrowUpData().data.endTime;
            // An empty end date is replaced by a single space, so the text is still built with a
            // value for its date.
            timeTitle_->setString(i18nText(
                "dead_line_date", {{"date", end.empty() ? std::string(" ") : functionCommon::keptLeftToRight(end)}}));
            break;
        }
        case solo::VKontakte:
            timeTitle_->setString("Если вам нравится игра, поставьте лайк! Спасибо!");
            break;
        case solo::CAFE:
            timeTitle_->setString("공식 카페로 이동하여 많은 소식을 들어보세요!");
            break;
        case solo::FackBook_Jump:
            timeTitle_->setString(i18nText("faceBookDesc"));
            break;
        default:
            break;
    }
    // The invasion row returns early because refreshState ends in decideState itself; falling
    // through would decide the state twice.
    if (entry.actType == solo::ZergInvade) {
        invasion_ = mgr<ZergInvadeMgr>().addEventListener<ZergInvadeMgr::Refreshed>(
            plat::weakly(this, [](ActivityTypeCell& c) { c.refreshState(); }));
        refreshState();
        return;
    }
    decideState();
}

void ActivityTypeCell::refreshState() {
    if (entry_.actType != solo::ZergInvade) return;
    namespace zs = WholeDefine::ZergInvadeState;
    const int64_t state = mgr<ZergInvadeMgr>().getActivityStatus();
    // Outside these two states the countdown runs towards the start, so the caption changes from
    // end to start and the badge and state text are hidden. The time itself is still shown by
    // decideState.
    const bool running = state == zs::TakePart || state == zs::Progress;
    state_->setVisible(running);
    badge_->setVisible(running);
    timeTitle_->setString(i18nText(running ? "zerg_invade_end_time" : "zerg_invade_start_time"));
    decideState();
}

// Callers turn an empty result into 0, which means over. A new timed kind therefore needs a case
// here, or its row is shown as ended from the start.
std::optional<int64_t> ActivityTypeCell::secondsLeft() const {
    switch (entry_.actType) {
        case solo::Solo_Player:
        case solo::Solo_Alliance:
            return mgr<ActivityMgr>().getRemainTimeByID(entry_.actID);
        case solo::Comment_Star:
            return std::nullopt;
        case solo::Mvip:
            return mgr<ChestsMgr>().getMVipRefreshTime();
        case solo::LuckyLottery:
            return mgr<TurnTableMgr>().getTableRemainTime();
        case solo::Intrusion:
            return mgr<CountryIntrusionMgr>().getRemainingTemp();
        case solo::ZergInvade:
            return mgr<ZergInvadeMgr>().getActivityRemainSeconds();
        default:
            return std::nullopt;
    }
}

// May run more than once for the same row: from init, from tick when the time is up, and from each
// refresh of an invasion.
void ActivityTypeCell::decideState() {
    const int64_t kind = entry_.actType;
    if (untimed(kind)) {
        state_->setVisible(false);
        badge_->setVisible(false);
        time_->setVisible(false);
        clock_->setVisible(false);
        // The other untimed kinds keep the caption that init gave them. Game_Notice has none, so
        // its label is hidden.
        timeTitle_->setVisible(kind != solo::Game_Notice);
        return;
    }
    bk_->loadTexture("#cell_l_bk_2.png");
    if (kind == solo::Comment_Star) {
        // Always running, no countdown.
        timeTitle_->setVisible(false);
        time_->setVisible(false);
        clock_->setVisible(false);
        activity::setRowState(*state_, i18nText("activity_state_active"));
        return;
    }
    // A missing, zero or negative time is treated alike: 90 starts the countdown, while 0, -5 or
    // no value ends the row.
    const int64_t left = secondsLeft().value_or(0);
    if (left <= 0) {
        over_ = true;
        timer_.cancel();
        activity::setRowState(*state_, i18nText("activity_state_soon"));
        go_->setVisible(false);
        time_->setString(functionCommon::getTimeStringBySeconds(0));
        return;
    }
    activity::setRowState(*state_, i18nText("activity_state_active"));
    time_->setString(functionCommon::getTimeStringBySeconds(double(left)));
    // A refresh can come while the countdown is running. The check keeps the existing timer, where
    // a new one would restart the current second.
    if (!timer_.active()) timer_ = schedule([this](double) { tick(); }, 1.0);
}

void ActivityTypeCell::tick() {
    const int64_t left = secondsLeft().value_or(0);
    time_->setString(functionCommon::getTimeStringBySeconds(double(left)));
    // With 1 second left the row is only redrawn; on the next tick 0 is left and decideState stops
    // the timer and hides the button. If the managers report a negative time, decideState replaces
    // the text with that for 0.
    if (left <= 0) decideState();
}

void ActivityTypeCell::onTap() {
    if (over_) return;  // an ended row is inert
    switch (entry_.actType) {
        case solo::Comment_Star:
            mgr<ActivityMgr>().RequestCommentStarReward();
            plat::bridge::requestStoreRating(0);
            return;
        case solo::Game_Notice:
            ScreenRegistry::global().open(VARO_SCREEN("GameNoticePopView"));
            return;
        case solo::VKontakte:
            // The address is read at the tap, so a value stored after the row was built still
            // counts; the constant serves when the setting is absent.
            activity::openPageAddress(plat::Settings::shared().getString(kVKontakteKey, kVKontakteDefault));
            return;
        case solo::CAFE:
            activity::openPageAddress(plat::Settings::shared().getString(kCafeKey, kCafeDefault));
            return;
        case solo::FackBook_Jump:
            mgr<ActivityMgr>().RequestFaceBookReawrd();
            activity::openPageAddress(Launcher::current().fbshareUrl);
            return;
        default:
            // Covers the timed events and the grow plan, whose target is chosen from the entry
            // itself.
            activity::openEntry(entry_);
    }
}

void ActivityTypeCell::onCleanup() {
    // The timer's callback holds a plain pointer to this row, so it has to stop before the row
    // goes away. invasion_ is set for invasion rows alone.
    timer_.cancel();
    invasion_.cancel();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
