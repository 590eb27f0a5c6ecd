/*
 * Builds the pop-up with an empty holder page and a grey dot for each notice, then fills the
 * holders one at a time on a short timer, so opening does not lay out all the texts in one go.
 * Page turns reach markPage, which moves a single red dot over the grey ones. The notices are read
 * from ActivityMgr when the holders are made and again at each fill, so a holder's index has to
 * match its notice's index. Closing and cleanup both cancel the two timers, and a go button closes
 * the pop-up before it navigates.
 */
#include "app/views/activity/GameNoticePopView.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/main/MarqueeBand.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/activity/NoticeTargets.h"
#include "app/views/activity/RowWidgets.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PageView.h"

namespace varo {

namespace {
constexpr float kPanelWidth = 470, kPanelHeight = 640;
constexpr float kBelowMarquee = 4;

// Centred, unless its top (the title) would reach into the marquee strip,
// which runs over every screen: then just under the strip, as long as the
// panel stays on the screen.
float panelMiddleY(float winHeight, float height) {
    // The lower of two tops: the centred one and the one just under the strip. With a 960 high
    // window, a 640 high panel and the strip's bottom at 780, the centred top is 800, the limit is
    // 776, and the middle becomes 776 - 320 = 456.
    const float top = std::min(winHeight / 2 + height / 2, marqueeband::bottomY(winHeight) - kBelowMarquee);
    // A top below the panel's own height would push its bottom edge under zero, so the panel then
    // stands on the screen's bottom edge instead.
    return std::max(top, height) - height / 2;
}
}  // namespace

std::shared_ptr<GameNoticePopView> GameNoticePopView::create() { return plat::makeNode<GameNoticePopView>(); }

void GameNoticePopView::init() {
    setName("GameNoticePopView");
    // Held until onCleanup, for as long as the pop-up's pictures are in use.
    sheets_.emplace(std::vector<std::string>{"limitchallengetp"});
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // A tap outside the panel closes the pop-up.
    functionCommon::registerWidgetTouchEventListener(
        this, plat::weakly(this, [](GameNoticePopView& v, plat::ui::Widget&) { v.btnCloseCheck(); }));
    setSwallowTouches(true);

    auto panel = plat::ui::Layout::create();
    panel->setName("game_notice_layer");
    panel->setContentSize({kPanelWidth, kPanelHeight});
    panel->setAnchorPoint({0.5f, 0.5f});
    const bool small = win.height < 960;
    if (small) panel->setScale(0.9f);
    // The anchor is the panel's centre, and the height passed is the scaled one: 640 * 0.9 = 576
    // on a small screen. The scale therefore has to be set before this line.
    panel->setPosition(win.width / 2, panelMiddleY(win.height, kPanelHeight * panel->getScale()));
    // Narrows the wrap width from 390 to 360. It must happen before the first fillNext below,
    // since fillPage wraps its texts to this width.
    if (small) textWidth_ = kPageWidth - 50;
    addChild(panel);

    auto* close = activity::addPopupBackAndClose(*panel, kPanelWidth, kPanelHeight);
    functionCommon::bindButton(close, this, &GameNoticePopView::btnCloseCheck);

    auto title = factory::newLabel(i18nText("game_notice_str"), 30, plat::colors::White);
    title->setName("lab_title");
    title->setPosition(kPanelWidth / 2, kPanelHeight - 36);
    panel->addChild(title);

    // Placeholder text, replaced at the first tickClock.
    auto time = factory::newLabel("0000-00-00 00:00:00", 20, plat::Color{180, 220, 255});
    time->setName("lab_time");
    time->setPosition(kPanelWidth / 2, 40);
    clock_ = time.get();
    panel->addChild(time);

    auto task = plat::ui::Layout::create();
    task->setName("panel_task");
    task->setContentSize({kPageWidth, kPageHeight});
    task->setPosition((kPanelWidth - kPageWidth) / 2, 110);
    panel->addChild(task);

    auto dots = plat::ui::Layout::create();
    dots->setName("panel_dot");
    dots->setContentSize({kPanelWidth, 20});
    dots->setPosition(0, 76);
    panel->addChild(dots);

    const auto& notices = mgr<ActivityMgr>().getGameNotice();
    plat::ui::PageView::Params params;
    params.viewRect = plat::Rect(0, 0, kPageWidth, kPageHeight);
    params.bCirc = true;
    auto view = plat::ui::PageView::create(params);
    view->setName("pageview");
    view->setContentSize({kPageWidth, kPageHeight});
    task->addChild(view);
    pages_ = view.get();
    // Holders and dots are made together, so pageHolders_[i] and dots_[i] belong to the same
    // notice. Names, page numbers and the dot offset count from 1, the vectors from 0.
    for (size_t i = 0; i < notices.size(); ++i) {
        auto page = plat::ui::Layout::create();
        page->setName("page_" + std::to_string(i + 1));
        page->setContentSize({kPageWidth, kPageHeight});
        pageHolders_.push_back(page.get());
        view->addItem(page);
        auto dot = plat::ui::ImageView::create("#icon_dot_gray1.png");
        dot->setName("img_dot_" + std::to_string(i + 1));
        dot->setContentSize({12, 12});
        dot->setPosition(kPanelWidth / 2 + look::pageDotOffset(int(i + 1), int(notices.size()), kDotGap), 10);
        dots->addChild(dot);
        dots_.push_back(dot.get());
    }
    // With no notices there is no red dot, no page handler and no fill timer; the panel shows just
    // its title and the clock.
    if (!notices.empty()) {
        view->reload(1);
        auto red = plat::ui::ImageView::create("#icon_dot_red1.png");
        red->setName("img_dot_red");
        red->setContentSize({12, 12});
        dots->addChild(red, 1);
        redDot_ = red.get();
        // Needs redDot_ and dots_ already set, because markPage returns without marking anything
        // when either is missing.
        markPage(1);
        view->onTouch(plat::weakly(this, [](GameNoticePopView& v, plat::ui::PageView& p,
                                            const plat::ui::PageView::Event&) { v.markPage(p.getCurPageIdx()); }));
        // The first page gets its text at once and the others follow every 0.1 s: with five
        // notices the last is filled after about 0.4 s, and the tick after that stops the timer.
        fillNext();
        fillTimer_ = schedule([this](double) { fillNext(); }, kFillInterval);
    }
    clockTimer_ = schedule([this](double) { tickClock(); }, 1.0);
}

void GameNoticePopView::fillNext() {
    if (filled_ >= pageHolders_.size()) {
        fillTimer_.cancel();
        return;
    }
    // The counter moves on even if fillPage returns early, so the timer cannot stick at one index.
    fillPage(filled_++);
}

void GameNoticePopView::fillPage(size_t index) {
    const auto& notices = mgr<ActivityMgr>().getGameNotice();
    // The list is fetched anew on each call and may differ in length from the one init counted,
    // hence a check against both sizes.
    if (index >= notices.size() || index >= pageHolders_.size()) return;
    const auto& notice = notices[index];
    const auto align =
        functionCommon::isArabLanguageVersion() ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;
    auto list = plat::ui::ListView::create({kPageWidth, kPageHeight});
    list->setName("list_notice");
    auto content = plat::ui::Layout::create();
    auto title = WindowParts::label(notice.title, 25, plat::colors::White, align, {textWidth_, 0});
    title->setName("lab_notice_title");
    auto body = WindowParts::label(notice.content, 23, plat::colors::White, align, {textWidth_, 0});
    body->setName("lab_notice_content");
    const float titleH = title->getContentSize().height, bodyH = body->getContentSize().height;
    // A button needs both status 0 and a tag with a target. Any other status gets no button and is
    // not logged.
    const auto target = notice.status == 0 ? notice::targetOfTag(notice.tag) : std::nullopt;
    if (notice.status == 0 && !target)
        plat::logInfof("GameNoticePopView: notice tag {} is not in the target table; no button", notice.tag);
    const float buttonH = target ? 80.f : 0.f;
    // The 30 is spacing: 5 above the title, 15 between title and body, 10 under the body. With a
    // title of 30, a body of 200 and a button, the height is 340, the title's centre is at 320 and
    // the body's at 190, which leaves the lowest 90 for the 80 high button band and its gap.
    const float height = titleH + bodyH + 30 + buttonH;
    content->setContentSize({kPageWidth, height});
    title->setPosition(kPageWidth / 2, height - titleH / 2 - 5);
    body->setPosition(kPageWidth / 2, height - titleH - 20 - bodyH / 2);
    content->addChild(title);
    content->addChild(body);
    if (target) {
        auto go = WindowParts::button("#button_confirm_normal_1.png", "#button_confirm_normal_1.png",
                                      "#button_confirm_normal_1.png", i18nText("btn_title_goto"));
        go->setName("btn_title_goto");
        go->setPosition(kPageWidth / 2, 40);
        // Copied out so that the tap handler holds the number itself and not a reference into the
        // manager's list.
        const int64_t tag = notice.tag;
        functionCommon::registerButtonEvent(
            go.get(), plat::weakly(this, [tag](GameNoticePopView& v, UIButton&) { v.goTo(tag); }));
        content->addChild(go);
    }
    list->pushBackCustomItem(content);
    pageHolders_[index]->addChild(list);
}

void GameNoticePopView::goTo(int64_t tag) {
    // Looked up before closing. After btnCloseCheck the pop-up may have lost its last owner, so
    // the rest of the method uses locals and the navigator, no members.
    const auto target = notice::targetOfTag(tag);
    btnCloseCheck();
    navigator().popToRootViewController();
    if (!target) return;
    // The marker is not a building, so it has to be handled before the building check below. The
    // pop to the root also comes first, or it would take away the screen that is opened here.
    if (*target == notice::kWorldMapMarker) {
        navigator().gotoWorldMapPos(std::nullopt);
        return;
    }
    // The titan and the gold building have no screen: back to the root only.
    if (!functionCommon::initBuildingsID().contains(*target)) return;
    functionCommon::openBuildingLayerByObjID(*target);
}

void GameNoticePopView::markPage(int page) {
    // Pages count from 1. A page out of range leaves both the dot and marked_ as they were; page 3
    // takes the position of dots_[2].
    if (page < 1 || page > int(dots_.size()) || !redDot_) return;
    marked_ = page;
    redDot_->setPosition(dots_[size_t(page - 1)]->getPosition());
}

void GameNoticePopView::tickClock() {
    if (clock_) clock_->setString(mgr<ActivityMgr>().getServerTimeStr());
}

void GameNoticePopView::btnCloseCheck() {
    fillTimer_.cancel();
    clockTimer_.cancel();
    // Last, because the parent may hold the only owning pointer to this pop-up.
    removeFromParent();
}

void GameNoticePopView::onCleanup() {
    // Repeats the cancelling in btnCloseCheck for a pop-up that is removed without it. The timer
    // callbacks capture this directly, so they must not outlive the cleanup.
    fillTimer_.cancel();
    clockTimer_.cancel();
    sheets_.reset();
    plat::ui::Layout::onCleanup();
}

namespace {
// The record passed in is ignored: the pop-up takes all its data from ActivityMgr in init.
const ScreenRegistration VARO_UNIQUE_NAME(registration){"GameNoticePopView", ScreenKind::Window,
                                                        [](const plat::Record&) { return GameNoticePopView::create(); },
                                                        ScreenOptions().z(99).delay(3)};
}  // namespace

}  // namespace varo
