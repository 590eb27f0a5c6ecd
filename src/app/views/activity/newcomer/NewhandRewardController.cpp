/*
 * Shows the newcomer reward ladders: a carousel with a page for each kind, a progress bar and a
 * list of reward rows for the kind in view. Turning a page calls resetRewardLayer(), the one place
 * where the list is filled: it reads the kind's records again, redraws the bar and the page texts,
 * and deals rows out of a pool. A claim goes from a row's button to the manager, whose events lead
 * back to the same method. Pages and rows are built a few at a time on timers, so much of the code
 * allows for parts that do not exist yet.
 */
#include "app/views/activity/newcomer/NewhandRewardController.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/LookupSupport.h"
#include "app/config/ltable/NewEventLT.h"
#include "app/config/ltable/PVELT.h"
#include "app/constant/macros.h"
#include "app/constant/whole/Tasks.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/award/ObjetcItem.h"
#include "app/kit/window/WindowParts.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Language.h"
#include "app/util/functionCommon/Time.h"
#include "app/views/activity/ActivityDisplay.h"
#include "app/views/activity/newcomer/NewhandRules.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PageView.h"

namespace varo {

namespace {
namespace act = WholeDefine::NewPlayerAct;

constexpr float kNewhandDescWidth = 340, kNewhandDescMaxHeight = 113;
constexpr float kNewhandTitleWidth = 400, kNewhandTitleMaxHeight = 64;
constexpr float kNewhandIconGap = 117, kNewhandIconScale = 0.7f;

bool newhandArabic() { return functionCommon::isArabLanguageVersion(); }

// Shrinks a label one size at a time, from `start` down to 10, while it is
// higher than `maxHeight`.
void newhandFit(plat::Label& label, float start, float maxHeight) {
    for (float size = start; size >= 10; --size) {
        label.setSystemFontSize(size);
        // Measured after each change of size. A text that is still too high at 10 simply stays at
        // 10.
        if (label.getContentSize().height <= maxHeight) return;
    }
}

// What differs between carousel pages: the picture, and the side on which the bubble leaves it
// visible.
struct NewhandPage {
    const char* picture;
    bool bubbleLeft;
};
NewhandPage newhandPageOf(int64_t kind) {
    // Kinds without a case of their own, the login ladder among them, share the default picture.
    switch (kind) {
        case act::EVENT_POW:
            return {"icon_purchase_bg_3.png", true};
        case act::EVENT_CITY:
            return {"icon_purchase_bg_2.png", true};
        case act::EVENT_MONEY:
            return {"icon_purchase_bg_1.png", false};
        case act::EVENT_ZONE:
            return {"icon_activity_display_158.png", false};
        default:
            return {"icon_purchase_bg_4.png", false};
    }
}

// The goal's meaning depends on the kind: a day, a power, a level, an amount of money or a zone's
// id. An unknown kind shows the plain text "NULL".
std::string newhandRowTitle(int64_t kind, int64_t goal) {
    switch (kind) {
        case act::EVENT_LOGIN:
            return i18nText("login_day", {{"day", goal}});
        case act::EVENT_POW:
            return i18nText("power_reach", {{"power", goal}});
        case act::EVENT_CITY:
            return i18nText("castle_reach_lv", {{"level", goal}});
        case act::EVENT_MONEY:
            return i18nText("total_recharge_money", {{"money", goal}});
        case act::EVENT_ZONE: {
            // A zone that belongs to no known chapter still gets a title, with the chapter's name
            // left empty.
            const auto chapter = PVELT::getChapterIdByZoneID(goal);
            return i18nText("pass_chapter_zone", {{"chapterName", chapter ? DescriptionLT::GetName(*chapter) : ""},
                                                  {"zoneName", DescriptionLT::GetName(goal)}});
        }
        default:
            return "NULL";
    }
}

const char* newhandRowBackground(int64_t quality) {
    // Qualities outside the range take the nearest end: 0 gives the normal background and 7 the
    // super one.
    switch (std::clamp<int64_t>(quality, 1, 3)) {
        case 2:
            return "bg_high_monthcard.png";
        case 3:
            return "bg_super_monthcard.png";
        default:
            return "bg_normal_monthcard.png";
    }
}

// The goals of a kind in table order.
std::vector<int64_t> newhandGoals(int64_t kind) {
    // A kind the table does not have gives an empty list. A row without a Value cell counts as 0
    // and keeps its place, so the goals stay in step with the table's rows.
    std::vector<int64_t> out;
    if (const auto* rows = NewEventLT::getDataByType(kind))
        for (const auto& row : *rows) out.push_back(int64_t(ltable::numberCell(row, "Value").value_or(0)));
    return out;
}
}  // namespace

// ---- the bar ----

std::shared_ptr<NewhandProgressBar> NewhandProgressBar::create() { return plat::makeNode<NewhandProgressBar>(); }

void NewhandProgressBar::init() {
    setName("NewhandProgressBar");
    setContentSize({kWidth + 60, 90});
    // refreshView() places the fill, dividers and marker from the same two numbers; change them in
    // both places or the parts come apart. The 30 is half of the 60 added to the width.
    const float x0 = 30, y = 45;
    // The back and the fill are stretched in nine slices: their small
    // pictures scaled whole to the bar drew their rounded ends as smears.
    auto back = WindowParts::stretched("vipexp_barbg_1.png", {kWidth + 8, kHeight + 8});
    back->setName("img_bar_bg");
    back->setPosition(x0 + kWidth / 2, y);
    addChild(back, 0);
    // Has no width until refreshView() sets one, and grows to the right from its left end.
    auto fill = WindowParts::stretched("hero_exp_1.png", {0, kHeight});
    fill->setName("img_bar_fill");
    fill->setAnchorPoint({0, 0.5f});
    fill->setPosition(x0, y);
    fill_ = fill.get();
    addChild(fill, 1);
    auto zero = factory::newLabel("0", 18, plat::colors::White);
    zero->setName("lab_bar_start");
    zero->setPosition(x0, y - 30);
    addChild(zero, 2);
    auto end = factory::newLabel("", 18, plat::colors::White);
    end->setName("lab_bar_end");
    end->setPosition(x0 + kWidth, y - 30);
    end_ = end.get();
    addChild(end, 2);
    // The divider picture and its number hang on one node, so the marker moves as a whole; order 4
    // puts it over the ordinary dividers at 3.
    auto marker = plat::ui::Layout::create();
    marker->setName("node_marker");
    marker_ = marker.get();
    addChild(marker, 4);
    auto image = plat::ui::ImageView::create("icon_percent_div.png");
    image->setName("img_marker_div");
    image->setContentSize({4, kHeight});
    markerImage_ = image.get();
    marker->addChild(image);
    auto value = factory::newLabel("", 18, macros::COLOR_GREEN);
    value->setName("lab_marker");
    value->setPosition(0, 30);
    markerLabel_ = value.get();
    marker->addChild(value);
}

// Can be called again and again with another kind: everything that depends on the view is set
// anew, and divider nodes are reused.
void NewhandProgressBar::refreshView(const View& view) {
    std::vector<int64_t> goals = view.progressList;
    int64_t current = view.curValue;
    if (view.mType == act::EVENT_ZONE) {
        // The zone ladder counts goals by their place.
        current = NewEventLT::getZonePassIndex(view.mType, double(view.curValue));
        // Zone ids are no amounts, so three zones become the goals 1, 2 and 3, the same scale on
        // which current was just set. barOf() then treats them like any other ladder.
        for (size_t i = 0; i < goals.size(); ++i) goals[i] = int64_t(i + 1);
    }
    const auto bar = newcomer::barOf(goals, current, view.betweenSpace);
    percent_ = bar.fill;
    const float x0 = 30, y = 45;
    fill_->setContentSize({float(kWidth * bar.fill / 100), kHeight});
    // Nodes are made when first needed and never removed. Going from five dividers to three hides
    // the last two below, and going back to five shows them again.
    for (size_t k = 0; k < bar.dividers.size(); ++k) {
        if (k >= dividers_.size()) {
            auto node = plat::ui::Layout::create();
            node->setName("node_div_" + std::to_string(k + 1));
            auto image = plat::ui::ImageView::create("icon_percent_div.png");
            image->setContentSize({4, kHeight});
            node->addChild(image);
            auto number = factory::newLabel("", 18, plat::colors::White);
            number->setName("lab_div");
            number->setPosition(0, -30);
            node->addChild(number);
            dividers_.push_back(node.get());
            addChild(node, 3);
        }
        auto* node = dividers_[k];
        node->setVisible(true);
        // Dividers stand at equal steps whatever their goals: with four segments, the first is at
        // a quarter of the width.
        node->setPosition(x0 + float(k + 1) * kWidth / float(bar.segments), y);
        if (auto* number = dynamic_cast<plat::Label*>(node->getChildByName("lab_div")))
            number->setString(functionCommon::convertNumberWithUnit(double(bar.dividers[k])));
    }
    for (size_t k = bar.dividers.size(); k < dividers_.size(); ++k) dividers_[k]->setVisible(false);
    // Uses the same product as the fill's width, so the marker sits exactly on the fill's end.
    marker_->setPosition(x0 + float(kWidth * bar.fill / 100), y);
    markerLabel_->setString(functionCommon::convertNumberWithUnit(double(bar.marker)));
    markerImage_->setVisible(bar.markerDivider);
    end_->setString(functionCommon::convertNumberWithUnit(double(bar.end)));
}

// ---- a carousel page ----

std::shared_ptr<NewhandActDisplayItem> NewhandActDisplayItem::create(int64_t kind, float width, float height) {
    // Puts the whole page together here, without an init(). The time label stays empty until the
    // carousel calls setLabelSeconds().
    auto item = std::make_shared<NewhandActDisplayItem>();
    item->kind_ = kind;
    item->setName("NewhandActDisplayItem");
    item->setContentSize({width, height});
    const auto page = newhandPageOf(kind);
    auto picture = WindowParts::stretched(page.picture, {width - 20, height - 20});
    picture->setName("img_display");
    picture->setPosition(width / 2, height / 2);
    item->addChild(picture);
    auto clock = plat::ui::ImageView::create("icon_time1.png");
    clock->setName("img_time");
    clock->setContentSize({30, 30});
    clock->setPosition(40, 40);
    item->addChild(clock, 1);
    auto time = factory::newLabel("", 22, plat::colors::White);
    time->setName("lab_time");
    time->setAnchorPoint({0, 0.5f});
    time->setPosition(62, 40);
    item->time_ = time.get();
    item->addChild(time, 1);
    auto bubble = WindowParts::stretched("img_duihuakuang.png", {kNewhandDescWidth + 30, kNewhandDescMaxHeight + 40});
    bubble->setName("img_bubble");
    const float bubbleX = page.bubbleLeft ? width * 0.33f : width * 0.67f;
    bubble->setPosition(bubbleX, height / 2 + 20);
    // The flip turns the bubble's picture alone. The text is added to the page and not to the
    // bubble, or it would be mirrored too.
    if (page.bubbleLeft) bubble->setScaleX(-1);
    item->addChild(bubble, 1);
    const auto align = newhandArabic() ? plat::TextHAlignment::Right : plat::TextHAlignment::Left;
    auto desc = WindowParts::label(item->explanation(), 24, macros::COLOR_GREEN, align, {kNewhandDescWidth, 0});
    desc->setName("lab_desc");
    desc->setPosition(bubbleX, height / 2 + 20);
    item->desc_ = desc.get();
    item->addChild(desc, 2);
    item->fitDesc();
    // Touches on the page must pass on to the pager around it, or a swipe that starts on the page
    // would not turn it.
    item->setSwallowTouches(false);
    return item;
}

std::string NewhandActDisplayItem::explanation() const {
    const int64_t title = NewhandActMgr::getNewhandTitleID(kind_);
    // A kind without a title id, or a title without a description, gives an empty text.
    return title ? DescriptionLT::GetDes(title).value_or("") : "";
}

std::string NewhandActDisplayItem::getActivityName() const { return NewhandActMgr::getNewhandTitleName(kind_); }

void NewhandActDisplayItem::setLabelSeconds(const std::string& text) { time_->setString(text); }

// Starts from 24 each time, so a short text after a long one regains its full size.
void NewhandActDisplayItem::fitDesc() { newhandFit(*desc_, 24, kNewhandDescMaxHeight); }

void NewhandActDisplayItem::refreshDescLabelStr() {
    const auto& events = mgr<NewhandActMgr>();
    // The end of the event is tested first, so an ended ladder says so even when all its rewards
    // were taken. The fit comes last because any of the three texts may need another size.
    if (events.getActRemainSeconds(kind_) <= 0)
        desc_->setString(i18nText("event_end_str"));
    else if (events.isAllReceiveByType(kind_))
        desc_->setString(i18nText("reach_all_reward_tip"));
    else
        // A ladder whose time came with a later list shows its explanation
        // again.
        desc_->setString(explanation());
    fitDesc();
}

// ---- the carousel ----

std::shared_ptr<NewhandActDisplay> NewhandActDisplay::create(int kinds, Changed changed) {
    return plat::makeNode<NewhandActDisplay>(kinds, std::move(changed));
}

void NewhandActDisplay::init(int kinds, Changed changed) {
    changed_ = std::move(changed);
    setName("NewhandActDisplay");
    setContentSize({kWidth, kHeight});
    pager_ = activity::addFramedPager(*this, kWidth, kHeight);
    timer_ = schedule([this](double) { tick(); }, 1.0);
    // Without kinds there are no pages or dots, so dots_.front() below must not be reached. title_
    // stays null, and the timer already started finds items_ empty.
    if (kinds <= 0) return;
    auto title = factory::newLabel(NewhandActMgr::getNewhandTitleName(1), 24, plat::colors::White);
    title->setName("lab_display_title");
    title->setPosition(kWidth / 2, kHeight - 24);
    title_ = title.get();
    addChild(title, 3);
    auto pages = activity::addBannerPages(*this, *pager_, kWidth, kHeight, size_t(kinds));
    holders_ = pages.holders;
    dots_ = pages.dots;
    redDot_ = pages.redDot;
    redDot_->setPosition(dots_.front()->getPosition());
    // One empty place per page. tick(), refreshDescState() and onPagerTouch() pass over places
    // still null, which lets the pages come later.
    items_.assign(size_t(kinds), nullptr);
    pager_->reload(1);
    pager_->onTouch(plat::weakly(
        this, [](NewhandActDisplay& d, plat::ui::PageView&, const plat::ui::PageView::Event&) { d.onPagerTouch(); }));
    // The first page is built at once, so the carousel does not open blank; the others follow 0.1
    // s apart.
    fillNext();
    fill_ = schedule([this](double) { fillNext(); }, 0.1);
}

void NewhandActDisplay::fillNext() {
    if (filled_ >= holders_.size()) {
        fill_.cancel();
        return;
    }
    const size_t i = filled_++;
    // Page i shows kind i + 1, which is why the kinds must run from 1 without a gap.
    auto item = NewhandActDisplayItem::create(int64_t(i + 1), kWidth, kHeight);
    items_[i] = item.get();
    holders_[i]->addChild(item);
    item->refreshDescLabelStr();
    item->setLabelSeconds(
        functionCommon::getTimeStringBySeconds(double(mgr<NewhandActMgr>().getActRemainSeconds(int64_t(i + 1)))));
}

// One timer serves all the pages, each asking for the remaining time of its own kind.
void NewhandActDisplay::tick() {
    const auto& events = mgr<NewhandActMgr>();
    for (auto* item : items_)
        if (item)
            item->setLabelSeconds(
                functionCommon::getTimeStringBySeconds(double(events.getActRemainSeconds(item->getActivityType()))));
}

void NewhandActDisplay::refreshDescState() {
    for (auto* item : items_)
        if (item) item->refreshDescLabelStr();
}

void NewhandActDisplay::onPagerTouch() {
    const int page = pager_->getCurPageIdx();
    // Pager events may repeat the same page, and acting on them again would rebuild the reward
    // list for nothing. Pages count from 1, hence the range check and the page - 1 below.
    if (page == current_ || page < 1 || page > int(items_.size())) return;
    auto* item = items_[size_t(page - 1)];
    // Leaves before current_ changes, so a later event for the same page still counts once the
    // page is built.
    if (!item) return;  // not built yet: ignored
    current_ = page;
    if (title_) title_->setString(item->getActivityName());
    redDot_->setPosition(dots_[size_t(page - 1)]->getPosition());
    // Called last, when title and dot already match. The screen's callback comes back into this
    // object through refreshDescState().
    if (changed_) changed_(item->getActivityType());
}

void NewhandActDisplay::onCleanup() {
    fill_.cancel();
    timer_.cancel();
    plat::ui::Layout::onCleanup();
}

// ---- a reward row ----

std::shared_ptr<NewhandActRewardRowLayer> NewhandActRewardRowLayer::create(const Desc& desc) {
    // init() makes the widgets without data, and resetData() fills them. The pool calls
    // resetData() again on used rows, so both paths give the same row.
    auto row = plat::makeNode<NewhandActRewardRowLayer>();
    row->resetData(desc);
    return row;
}

void NewhandActRewardRowLayer::init() {
    setName("NewhandActRewardRowLayer");
    setContentSize({kWidth, kHeight});
    auto bg = WindowParts::stretched("bg_normal_monthcard.png", {kWidth, kHeight - 6});
    bg->setName("img_row_bg");
    bg->setPosition(kWidth / 2, kHeight / 2);
    bg_ = bg.get();
    addChild(bg, 0);
    const bool arab = newhandArabic();
    auto title =
        WindowParts::label("", 24, macros::COLOR_YELLOW,
                           arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left, {kNewhandTitleWidth, 0});
    title->setName("lab_title");
    title->enableOutline(plat::colors::Black, 1);
    title->setPosition(arab ? kWidth - 20 - kNewhandTitleWidth / 2 : 20 + kNewhandTitleWidth / 2, kHeight - 30);
    title_ = title.get();
    addChild(title, 1);
    auto button = WindowParts::button("#button_confirm_normal_1.png", "#button_confirm_normal_1.png",
                                      "#button_confirm_disabled_1.png", i18nText("get"));
    button->setName("btn_get");
    button->setButtonSize(150, 60);
    button->setTitleFontSize(22);
    button->setPosition(arab ? 95 : kWidth - 95, kHeight / 2 - 20);
    button->onButtonClicked(plat::weakly(this, [](NewhandActRewardRowLayer& row, ButtonEvent&) {
        auto& events = mgr<NewhandActMgr>();
        // Reads desc_ at the moment of the tap, since a pooled row may show another reward by
        // then. One claim may be out at a time, for all rows together.
        if (row.desc_.obtainFlag != newcomer::kClaimable || events.claimOut()) return;
        // Off before the request, so a second tap sends nothing. The button comes back through
        // resetData() when the list is filled again.
        row.button_->setButtonEnabled(false);
        events.ReuqstNewPlayerReward(row.desc_.id);
    }));
    button_ = button.get();
    addChild(button, 2);
}

// Must overwrite everything the last use left behind, since the row may come from another kind:
// title and its size, background, button and icons.
void NewhandActRewardRowLayer::resetData(const Desc& desc) {
    desc_ = desc;
    title_->setString(newhandRowTitle(desc.mType, desc.mValue));
    newhandFit(*title_, 24, kNewhandTitleMaxHeight);
    bg_->loadTexture(newhandRowBackground(NewEventLT::getRewardQualityById(desc.mType, desc.id)));
    button_->setButtonLabelString(i18nText(desc.obtainFlag == newcomer::kTaken ? "tip_repeat_get" : "get"));
    // A reward not yet reached shows the same "get" as a claimable one but stays disabled, and so
    // does a claimable one while another claim is out.
    button_->setButtonEnabled(desc.obtainFlag == newcomer::kClaimable && !mgr<NewhandActMgr>().claimOut());
    const bool arab = newhandArabic();
    size_t i = 0;
    for (const auto& [key, count] : desc.rewardList) {
        ObjetcItemParam p;
        p.itemKey = key;
        p.itemCount = count;
        p.isClickPopDetail = true;
        p.isSetGoldFont = true;
        // An icon is created and placed on its first use and later only given new contents, as its
        // place depends on nothing but its index: 30, 147, 264 and so on, mirrored in Arabic.
        if (i >= icons_.size()) {
            auto icon = ObjetcWideItem::create(p);
            icon->setName("item_reward_" + std::to_string(i + 1));
            icon->setScale(kNewhandIconScale);
            // The icon stands on its lower left corner.
            const float w = icon->getContentSize().width * kNewhandIconScale;
            const float x = 30 + float(i) * kNewhandIconGap;
            icon->setPosition(arab ? kWidth - x - w : x, 14);
            icons_.push_back(icon.get());
            addChild(icon, 1);
        } else {
            icons_[i]->refreshItem(p);
        }
        icons_[i]->setVisible(true);
        ++i;
    }
    // Icons beyond this reward's items are hidden and not removed: a row that goes from four items
    // to two keeps two spare icons for later.
    for (; i < icons_.size(); ++i) icons_[i]->setVisible(false);
}

// ---- the screen ----

std::shared_ptr<NewhandRewardController> NewhandRewardController::create() {
    return plat::makeNode<NewhandRewardController>();
}

void NewhandRewardController::init() {
    setName("NewhandRewardController");
    setTitle(i18nText("activity_view_title"));
    // Loaded before any child is made, so the pictures of the sheets can be found when the widgets
    // ask for them.
    sheets_.emplace(std::vector<std::string>{"monthCardtp", "rechargetp"});
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    const auto& kinds = mgr<NewhandActMgr>().getNewhandDataList();
    // Kinds count from 1 without a gap.
    int count = 0;
    while (kinds.count(count + 1)) ++count;
    auto display = NewhandActDisplay::create(
        count, plat::weakly(this, [](NewhandRewardController& s, int64_t kind) { s.resetRewardLayer(kind); }));
    const float top = win.height - look::kTitleBarHeight;
    display->setAnchorPoint({0.5f, 1});
    display->setPosition(win.width / 2, top - 4);
    display_ = display.get();
    addChild(display, 2);
    auto bar = NewhandProgressBar::create();
    bar->setAnchorPoint({0.5f, 1});
    bar->setPosition(win.width / 2, top - 4 - NewhandActDisplay::kHeight);
    bar_ = bar.get();
    addChild(bar, 2);
    const float listHeight = top - 8 - NewhandActDisplay::kHeight - bar_->getContentSize().height;
    auto list = plat::ui::ListView::create({win.width, listHeight});
    list->setName("list_rewards");
    list->setGravity(plat::ui::ListView::Gravity::Center);
    list_ = list.get();
    addChild(list, 1);
    // Comes after the carousel, bar and list are all in place, because resetRewardLayer() uses the
    // three of them. The carousel does not report its first page, so kind 1 is chosen here.
    if (count > 0) resetRewardLayer(1);
    auto& events = mgr<NewhandActMgr>();
    own(events.addEventListener<NewhandActMgr::ViewRefresh>([this] { onListRefresh(); }));
    // A refused claim frees the buttons again.
    own(events.addEventListener<NewhandActMgr::ClaimAnswered>([this](const NewhandActMgr::ClaimAnswered& e) {
        // Called without a kind, so the ladder in view stays, and its rows are set from the
        // manager's present state.
        if (e.err != 0) resetRewardLayer();
    }));
}

void NewhandRewardController::onListRefresh() {
    // When the events are over the screen leaves for the root and returns at once, without filling
    // a list that is going away.
    if (mgr<NewhandActMgr>().isEventEnd()) {
        navigator().popToRootViewController();
        return;
    }
    resetRewardLayer();
}

NewhandActRewardRowLayer::Desc NewhandRewardController::descOf(size_t index) const {
    const auto& g = records_[index];
    // The first record's value is the progress of the whole ladder; every row is measured against
    // it and not against its own record. An index taken from records_ ensures that there is a
    // first record.
    const int64_t current = records_.front().value;
    NewhandActRewardRowLayer::Desc d;
    for (const auto& [key, count] : NewEventLT::getReward(kind_, g.id)) d.rewardList[key] = int64_t(count);
    const bool reached = NewEventLT::isCanReachGoal(kind_, double(current), g.id);
    d.obtainFlag = newcomer::obtainFlag(kind_, index == 0, reached, g.receive);
    d.id = g.id;
    d.mType = kind_;
    d.mValue = int64_t(NewEventLT::getLocValue(kind_, g.id));
    return d;
}

// Fills bar, page texts and list anew for the given kind, or for the present one when none is
// given.
void NewhandRewardController::resetRewardLayer(std::optional<int64_t> kind) {
    // Stopped first: a pending step would otherwise go on filling rows after the list had changed.
    fill_.cancel();
    if (kind) kind_ = *kind;
    for (auto& row : pool_) {
        // Rows leave their holders before the list drops these, so they can be added to new ones.
        // The pool's own references keep them alive in between.
        row->removeFromParent();
        row->free = true;
    }
    list_->removeAllItems();
    // These are bare pointers to the holders just removed, so they must go as well.
    holders_.clear();
    records_ = mgr<NewhandActMgr>().getNewhandEventByType(kind_).itemList;
    const int64_t current = records_.empty() ? 0 : records_.front().value;
    // The login ladder passes a spacing of 5 and the others 1; barOf() uses it to lay out the bar.
    bar_->refreshView({current, newhandGoals(kind_), kind_ == act::EVENT_LOGIN ? 5 : 1, kind_});
    display_->refreshDescState();
    for (size_t i = 0; i < records_.size(); ++i) {
        auto holder = plat::ui::Layout::create();
        holder->setName("holder_" + std::to_string(i + 1));
        holder->setContentSize({NewhandActRewardRowLayer::kWidth, NewhandActRewardRowLayer::kHeight});
        // Every record gets its holder at full size now, so the list has its final length while
        // the rows inside still follow in steps.
        holders_.push_back(holder.get());
        list_->pushBackCustomItem(holder);
    }
    nextRow_ = 0;
    // With an empty pool and six records, two rows are built here and four by the timer. With four
    // pooled rows, four are filled at once and two come later. If the records run out first, no
    // timer starts.
    while (nextRow_ < records_.size()) {
        buildRow(nextRow_++);
        // Past the second row, rows the pool does not hold yet come in steps.
        if (nextRow_ >= 2 && pool_.size() < nextRow_ + 1 && nextRow_ < records_.size()) {
            fill_ = schedule([this](double) { fillNext(); }, 0.1);
            break;
        }
    }
    list_->doLayout();
}

// Takes the first free row of the pool and makes a new one only when all are in use, so the pool
// grows to the longest ladder seen.
void NewhandRewardController::buildRow(size_t index) {
    const auto desc = descOf(index);
    std::shared_ptr<NewhandActRewardRowLayer> row;
    for (auto& pooled : pool_)
        if (pooled->free) {
            row = pooled;
            break;
        }
    if (row) {
        row->resetData(desc);
    } else {
        row = NewhandActRewardRowLayer::create(desc);
        pool_.push_back(row);
    }
    // Marked as taken, or the next call would pick the same row while it still has a parent.
    row->free = false;
    row->setPosition(0, 0);
    holders_[index]->addChild(row);
}

void NewhandRewardController::fillNext() {
    if (nextRow_ >= records_.size()) {
        fill_.cancel();
        return;
    }
    buildRow(nextRow_++);
    // Ends the timer together with the last row, without waiting for another step; the check at
    // the top covers a call with nothing left to build.
    if (nextRow_ >= records_.size()) fill_.cancel();
}

void NewhandRewardController::onCleanup() {
    fill_.cancel();
    sheets_.reset();
    for (auto& row : pool_)
        if (!row->getParent()) {
            row->setVisible(false);
            addChild(row);
        }
    pool_.clear();
    SimpleControllerBase::onCleanup();
}

namespace {
// The screen needs no arguments. Its before hook asks the manager for the event data, and init()
// works with whatever the manager holds when it runs.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "NewhandRewardController", ScreenKind::Screen,
    [](const plat::Record&) { return NewhandRewardController::create(); },
    ScreenOptions().before([](const plat::Record&) { mgr<NewhandActMgr>().ReuqstNewPlayerActData(); }).delay(1)};
}  // namespace

}  // namespace varo
