#include "app/views/activity/ActivitySetView/ActivitySetCell.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/WholeDefine.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ccs.h"
#include "app/launcher/Launcher.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/WindowView/WindowParts.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/bridge/LauncherBridge.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
namespace solo = WholeDefine::soloType;
constexpr plat::Color kYellow{255, 210, 60};
constexpr plat::Color kWhite{255, 255, 255};
}  // namespace

ActivitySetCell::Ptr ActivitySetCell::create(Param param) {
    Ptr cell(new ActivitySetCell());
    cell->construct(std::move(param));
    return cell;
}

void ActivitySetCell::construct(Param param) {
    param_ = std::move(param);
    initWidget();
    initData();
}

void ActivitySetCell::initWidget() {
    setName("ActivitySetCell");
    setContentSize({kWidth, kHeight});
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto x = [&](float fromStart) { return arabic ? kWidth - fromStart : fromStart; };
    auto bk = WindowParts::stretched("#cell_l_bk_2.png", {kWidth - 8, kHeight - 8});
    bk->setName("img_bk");
    bk->setPosition(kWidth / 2, kHeight / 2);
    img_bk = bk.get();
    addChild(bk);
    // The whole row takes the tap.
    functionCommon::registerWidgetTouchEventListener(
        this, plat::weakly(this, [](ActivitySetCell& c, plat::ui::Widget&) { c.btnToCheck(); }));
    setSwallowTouches(false);

    auto icon = plat::ui::ImageView::create();
    icon->setName("img_icon");
    icon->setContentSize({96, 96});
    icon->setPosition(x(70), kHeight / 2);
    img_icon = icon.get();
    addChild(icon);
    const auto align = arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;
    auto title = WindowParts::label("", 24, kYellow, align, {330, 30});
    title->setName("lab_title");
    title->setPosition(x(305), kHeight - 30);
    lab_title = title.get();
    addChild(title);
    auto badge = WindowParts::stretched("#activity_state_bk.png", {120, 30});
    badge->setName("Image_1");
    badge->setPosition(x(kWidth - 90), kHeight - 30);
    Image_1 = badge.get();
    addChild(badge);
    auto state = ccs::newLabel("", 20, kWhite);
    state->setName("lab_state");
    state->setPosition(badge->getPosition());
    lab_state = state.get();
    addChild(state);
    auto timeTitle = WindowParts::label(i18nText("activity_ending_time"), 20, kWhite, align, {170, 0}, {},
                                        plat::TextVAlignment::Center);
    timeTitle->setName("lab_time_title");
    timeTitle->setPosition(x(225), 40);
    lab_time_title = timeTitle.get();
    addChild(timeTitle);
    auto clock = plat::ui::ImageView::create("#icon_clock.png");
    clock->setName("Image_3");
    clock->setContentSize({24, 24});
    clock->setPosition(x(330), 40);
    Image_3 = clock.get();
    addChild(clock);
    auto time = ccs::newLabel("", 20, kWhite);
    time->setName("lab_time");
    time->setPosition(x(410), 40);
    lab_time = time.get();
    addChild(time);
    auto go = WindowParts::button("#btn_to.png", "#btn_to.png", "#btn_to.png");
    go->setName("btn_to");
    go->setPosition(x(kWidth - 50), 45);
    functionCommon::registerButtonEvent(go.get(),
                                        plat::weakly(this, [](ActivitySetCell& c, UIButton&) { c.btnToCheck(); }));
    btn_to = go.get();
    addChild(go);
}

void ActivitySetCell::initData() {
    lab_state->setVisible(false);
    Image_1->setVisible(false);
    setTimeInfoVisible(false);
    img_icon->loadTexture(param_.icon);
    lab_title->setString(param_.title);
    if (functionCommon::isRussiaLanguageVersion()) lab_state->setSystemFontSize(16);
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
    lab_time_title->setPosition(arabic ? kWidth - 315 : 315, 40);
    lab_time_title->setAlignment(arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left,
                                 plat::TextVAlignment::Center);
}

void ActivitySetCell::setTimeInfoVisible(bool visible) {
    lab_time_title->setVisible(visible);
    lab_time->setVisible(visible);
    Image_3->setVisible(visible);
    lab_time_title->setString(i18nText("activity_ending_time"));
}

void ActivitySetCell::setActivityActive(bool running) {
    running_ = running;
    lab_state->setVisible(true);
    Image_1->setVisible(true);
    lab_state->setString(i18nText(running ? "activity_state_active" : "activity_state_soon"));
    btn_to->setVisible(running);
    img_bk->setTouchEnabled(running);
}

void ActivitySetCell::startTimer() {
    timer_.cancel();
    timer_ = schedule([this](double) { updateTimeView(); }, 1.0);
}

void ActivitySetCell::btnToCheck() {
    if (param_.callBack) param_.callBack();
}

void ActivitySetCell::onCleanup() {
    timer_.cancel();
    plat::ui::Layout::onCleanup();
}

// ---- a timed event ----

ActivitySetCell::Ptr ActivityNormalSetCell::create(const activity::Entry& entry) {
    std::shared_ptr<ActivityNormalSetCell> cell(new ActivityNormalSetCell());
    cell->entry_ = entry;
    Param p;
    if (entry.actType == solo::Mvip)
        p.title = i18nText("MVIP");
    else
        p.title = i18nText(entry.actType == solo::Solo_Alliance ? "activity_title_alliance" : "activity_title_personal",
                           {{"activityName", activity::titleName(entry.titleID)}});
    p.icon = DescriptionLT::GetIcon(entry.titleID).value_or("icon_activity_personal.png");
    cell->construct(std::move(p));
    return cell;
}

int64_t ActivityNormalSetCell::remaining() const {
    if (entry_.actType == solo::Mvip) return 0;  // the M-VIP data reports no countdown yet
    return mgr<ActivityMgr>().getRemainTimeByID(entry_.actID);
}

void ActivityNormalSetCell::initData() {
    ActivitySetCell::initData();
    setName("ActivityNormalSetCell");
    setTimeInfoVisible(true);
    const int64_t left = remaining();
    lab_time->setString(functionCommon::getTimeStringBySeconds(double(left)));
    setActivityActive(left > 0);
    if (left > 0) startTimer();
}

void ActivityNormalSetCell::updateTimeView() {
    const int64_t left = remaining();
    lab_time->setString(functionCommon::getTimeStringBySeconds(double(left)));
    if (left <= 0) {
        stopTimer();
        setActivityActive(false);
    }
}

void ActivityNormalSetCell::btnToCheck() {
    if (entry_.actType == solo::Mvip || entry_.isRechargeAct) {
        activity::openEntry(entry_);
        return;
    }
    // An event that left the manager's lists takes its row with it.
    if (!mgr<ActivityMgr>().getActivityDataByID(entry_.actID)) {
        if (removeItem) removeItem(*this);
        return;
    }
    activity::openEntry(entry_);
}

// ---- the grow plan ----

ActivitySetCell::Ptr GrowUpPlanSetCell::checkState() {
    std::shared_ptr<GrowUpPlanSetCell> cell(new GrowUpPlanSetCell());
    cell->construct({i18nText("growup_plan"), DescriptionLT::GetIcon(159).value_or("159.png")});
    return cell;
}

void GrowUpPlanSetCell::initData() {
    ActivitySetCell::initData();
    setName("GrowUpPlanSetCell");
    setLabelTimeTitleDimensions();
    const auto& end = mgr<ShopMgr>().getGrowUpData().data.endTime;
    lab_time_title->setVisible(true);
    lab_time_title->setString(i18nText("dead_line_date", {{"date", end.empty() ? std::string(" ") : end}}));
}

void GrowUpPlanSetCell::btnToCheck() { activity::openEntry({solo::GrowPlan, 159}); }

// ---- Facebook ----

ActivitySetCell::Ptr FaceBookSetCell::checkState() {
    std::shared_ptr<FaceBookSetCell> cell(new FaceBookSetCell());
    cell->construct({i18nText("faceBookTitle"), "icon_fblike.png"});
    return cell;
}

void FaceBookSetCell::initData() {
    ActivitySetCell::initData();
    setName("FaceBookSetCell");
    setLabelTimeTitleDimensions();
    lab_time_title->setVisible(true);
    lab_time_title->setString(i18nText("faceBookDesc"));
}

void FaceBookSetCell::btnToCheck() {
    mgr<ActivityMgr>().RequestFaceBookReawrd();
    const std::string& url = Launcher::current().fbshareUrl;
    if (!plat::bridge::isWebAddress(url)) {
        plat::logErrorf("activity: the Facebook page on \"{}\" is not an http(s) address; not opened",
                        plat::bridge::hostOf(url));
        return;
    }
    plat::bridge::openUrl(url);
}

std::optional<std::function<ActivitySetCell::Ptr()>> setCellCheckState(const std::string& className) {
    if (className == "GrowUpPlanSetCell") return &GrowUpPlanSetCell::checkState;
    if (className == "FaceBookSetCell") return &FaceBookSetCell::checkState;
    if (className == "NewhandSetCell") return &LateSetCells::newhand;
    if (className == "LimitChallengeSetCell") return &LateSetCells::limitChallenge;
    if (className == "LuckyLotterySetCell") return &LateSetCells::luckyLottery;
    if (className == "CountryIntrusionSetCell") return &LateSetCells::countryIntrusion;
    if (className == "ZergInvadeSetCell") return &LateSetCells::zergInvade;
    return std::nullopt;
}

}  // namespace varo
