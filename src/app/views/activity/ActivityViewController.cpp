/*
 * Lays out a description strip at the top and, under it, a list with an optional banner followed
 * by the event rows. init sends the data requests, measures the text to place the strip, sizes the
 * list to what remains and then calls buildList. The banner and the rows come from one reading of
 * the conditions, so they agree with each other.
 */
#include "app/views/activity/ActivityViewController.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/window/WindowParts.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/activity/ActivityDisplay.h"
#include "app/views/activity/ActivityTypeCell.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"

namespace varo {

std::shared_ptr<ActivityViewController> ActivityViewController::create() {
    return plat::makeNode<ActivityViewController>();
}

void ActivityViewController::init() {
    setName("ActivityViewController");
    setTitle(i18nText("activity_view_title"));
    sheets_.emplace(std::vector<std::string>{"activitytp", "bonussharetp"});
    activity::requestHubData();
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);

    const auto align =
        functionCommon::isArabLanguageVersion() ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;
    auto desc =
        WindowParts::label(i18nText("activity_view_desc"), 20, plat::Color{120, 230, 90}, align, {win.width - 60, 0});
    desc->setName("lab_desc");
    // The strip is the text plus 20, but at least 70: a text 30 high gives 70, one 80 high gives
    // 100.
    const float descHeight = std::max(desc->getContentSize().height + 20, 70.f);
    const float top = win.height - kTopHeight;
    auto descBg = WindowParts::stretched("#common_bk_2.png", {win.width, descHeight});
    descBg->setName("img_desc_bg");
    descBg->setPosition(win.width / 2, top - descHeight / 2);
    addChild(descBg, 1);
    desc->setPosition(win.width / 2, top - descHeight / 2);
    addChild(desc, 2);

    auto list = plat::ui::ListView::create({win.width, top - descHeight});
    // The screen's registration names the list by this same string in fills, so the two must
    // change together.
    list->setName("list_activity");
    list->setPosition(0, 0);
    list->setGravity(plat::ui::ListView::Gravity::Center);
    list_ = list.get();
    addChild(list, 1);
    buildList();
}

void ActivityViewController::buildList() {
    const auto conditions = activity::currentConditions();
    const auto bannerEntries = activity::hubBannerEntries(mgr<ActivityMgr>().getActivityList(), conditions);
    // Without banner entries banner_ stays null, and callers of banner() must expect that.
    if (!bannerEntries.empty()) {
        auto banner = ActivityDisplay::create(bannerEntries);
        banner_ = banner.get();
        list_->pushBackCustomItem(banner);
    }
    for (const auto& entry : activity::hubRows(bannerEntries, conditions)) {
        auto row = ActivityTypeCell::create(entry);
        // The banner is not counted in rows_: when there is one, rows_[0] is the second item of
        // the list.
        rows_.push_back(row.get());
        list_->pushBackCustomItem(row);
    }
    list_->doLayout();
}

void ActivityViewController::onCleanup() {
    SimpleControllerBase::onCleanup();
    sheets_.reset();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ActivityViewController", ScreenKind::Screen, [](const plat::Record&) { return ActivityViewController::create(); },
    ScreenOptions().delay(3).fills("list_activity")};
}  // namespace

}  // namespace varo
