#include "app/views/activity/ActivityTypeCell.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/WholeDefine.h"
#include "app/controllers/ScreenRegistry.h"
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
#include "platform/bridge/RaterBridge.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/store/Settings.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
namespace solo = WholeDefine::soloType;
constexpr plat::Color kYellow{255, 210, 60};
constexpr plat::Color kWhite{255, 255, 255};

// The addresses of the community pages are edition settings.
constexpr const char* kVKontakteKey = "VKontakteUrl";
constexpr const char* kVKontakteDefault = "https://vk.com/varo_game";
constexpr const char* kCafeKey = "CafeUrl";
constexpr const char* kCafeDefault = "https://cafe.naver.com/varogame";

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
            return i18nText("activity_title_personal",
                            {{"activityName", activity::titleName(WholeDefine::activityTitleID::luckyLottery)}});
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
    return kind == solo::GrowPlan || kind == solo::Game_Notice || kind == solo::FackBook_Jump ||
           kind == solo::VKontakte || kind == solo::CAFE;
}

void openAddress(const std::string& url) {
    if (!plat::bridge::isWebAddress(url)) {
        plat::logErrorf("activity: a page address on \"{}\" is not an http(s) address; not opened",
                        plat::bridge::hostOf(url));
        return;
    }
    plat::bridge::openUrl(url);
}

}  // namespace

std::shared_ptr<ActivityTypeCell> ActivityTypeCell::create(const activity::Entry& entry) {
    std::shared_ptr<ActivityTypeCell> cell(new ActivityTypeCell());
    cell->init(entry);
    return cell;
}

void ActivityTypeCell::init(const activity::Entry& entry) {
    entry_ = entry;
    setName("ActivityTypeCell");
    setContentSize({kWidth, kHeight});
    const bool arabic = functionCommon::isArabLanguageVersion();
    auto x = [&](float fromStart) { return arabic ? kWidth - fromStart : fromStart; };

    auto bk = WindowParts::stretched("#cell_l_bk_1.png", {kWidth - 8, kHeight - 8});
    bk->setName("img_bk");
    bk->setPosition(kWidth / 2, kHeight / 2);
    bk_ = bk.get();
    addChild(bk);
    functionCommon::registerWidgetTouchEventListener(
        bk.get(), plat::weakly(this, [](ActivityTypeCell& c, plat::ui::Widget&) { c.onTap(); }));
    bk->setSwallowTouches(false);

    auto icon = plat::ui::ImageView::create(iconOf(entry));
    icon->setName("img_icon");
    icon->setContentSize({96, 96});
    icon->setPosition(x(70), kHeight / 2);
    addChild(icon);

    const auto align = arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;
    auto title = WindowParts::label(titleOf(entry), 24, kYellow, align, {330, 30});
    title->setName("lab_title");
    title->setPosition(x(140 + 165), kHeight - 30);
    title_ = title.get();
    addChild(title);

    auto badge = WindowParts::stretched("#activity_state_bk.png", {120, 30});
    badge->setName("Image_1");
    badge->setPosition(x(kWidth - 90), kHeight - 30);
    badge_ = badge.get();
    addChild(badge);
    auto state = ccs::newLabel("", functionCommon::isRussiaLanguageVersion() ? 16.f : 20.f, kWhite);
    state->setName("lab_state");
    state->setPosition(badge->getPosition());
    state_ = state.get();
    addChild(state);

    const bool wide = untimed(entry.actType);
    auto timeTitle = WindowParts::label(i18nText("activity_ending_time"), 20, kWhite, align, {wide ? 350.f : 170.f, 0},
                                        {}, plat::TextVAlignment::Center);
    timeTitle->setName("lab_time_title");
    timeTitle->setPosition(x(140 + (wide ? 175.f : 85.f)), 40);
    timeTitle_ = timeTitle.get();
    addChild(timeTitle);
    auto clock = plat::ui::ImageView::create("#icon_clock.png");
    clock->setName("Image_3");
    clock->setContentSize({24, 24});
    clock->setPosition(x(330), 40);
    clock_ = clock.get();
    addChild(clock);
    auto time = ccs::newLabel("", 20, kWhite);
    time->setName("lab_time");
    time->setPosition(x(410), 40);
    time_ = time.get();
    addChild(time);

    auto go = WindowParts::button("#btn_to.png", "#btn_to.png", "#btn_to.png");
    go->setName("btn_to");
    go->setPosition(x(kWidth - 50), 45);
    functionCommon::registerButtonEvent(go.get(),
                                        plat::weakly(this, [](ActivityTypeCell& c, UIButton&) { c.onTap(); }));
    go_ = go.get();
    addChild(go);

    // Caption by kind.
    switch (entry.actType) {
        case solo::GrowPlan: {
            const auto& end = mgr<ShopMgr>().getGrowUpData().data.endTime;
            timeTitle_->setString(i18nText("dead_line_date", {{"date", end.empty() ? std::string(" ") : end}}));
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
    decideState();
}

std::optional<int64_t> ActivityTypeCell::secondsLeft() const {
    switch (entry_.actType) {
        case solo::Solo_Player:
        case solo::Solo_Alliance:
            return mgr<ActivityMgr>().getRemainTimeByID(entry_.actID);
        case solo::Comment_Star:
            return std::nullopt;
        case solo::ZergInvade:
        case solo::Mvip:
        case solo::Intrusion:
        case solo::LuckyLottery:
            return 0;  // their features report no countdown yet
        default:
            return std::nullopt;
    }
}

void ActivityTypeCell::decideState() {
    const int64_t kind = entry_.actType;
    if (untimed(kind)) {
        state_->setVisible(false);
        badge_->setVisible(false);
        time_->setVisible(false);
        clock_->setVisible(false);
        timeTitle_->setVisible(kind != solo::Game_Notice);
        return;
    }
    bk_->loadTexture("#cell_l_bk_2.png");
    if (kind == solo::Comment_Star) {
        // Always running, no countdown.
        timeTitle_->setVisible(false);
        time_->setVisible(false);
        clock_->setVisible(false);
        state_->setString(i18nText("activity_state_active"));
        return;
    }
    const int64_t left = secondsLeft().value_or(0);
    if (left <= 0) {
        over_ = true;
        timer_.cancel();
        state_->setString(i18nText("activity_state_soon"));
        go_->setVisible(false);
        time_->setString(functionCommon::getTimeStringBySeconds(0));
        return;
    }
    state_->setString(i18nText("activity_state_active"));
    time_->setString(functionCommon::getTimeStringBySeconds(double(left)));
    if (!timer_.active()) timer_ = schedule([this](double) { tick(); }, 1.0);
}

void ActivityTypeCell::tick() {
    const int64_t left = secondsLeft().value_or(0);
    time_->setString(functionCommon::getTimeStringBySeconds(double(left)));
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
            ScreenRegistry::global().open("GameNoticePopView");
            return;
        case solo::VKontakte:
            openAddress(plat::Settings::shared().getString(kVKontakteKey, kVKontakteDefault));
            return;
        case solo::CAFE:
            openAddress(plat::Settings::shared().getString(kCafeKey, kCafeDefault));
            return;
        case solo::FackBook_Jump:
            mgr<ActivityMgr>().RequestFaceBookReawrd();
            openAddress(Launcher::current().fbshareUrl);
            return;
        default:
            activity::openEntry(entry_);
    }
}

void ActivityTypeCell::onCleanup() {
    timer_.cancel();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
