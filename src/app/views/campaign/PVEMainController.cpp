/*
 * Fills two tab lists, built on first use, above a bottom bar and keeps their cells in step with
 * PVEMgr. selectTab sets the bar's text first, because the height it returns sizes and places the
 * list layer. The layers copy chapter ids from the manager and create cells from a timer; a cell
 * stores its id and looks the chapter up again when it redraws. The chapter list merely remembers
 * an unlock event, and plays it when the list is entered or has finished filling. Both layers hold
 * weak pointers to their cells and cancel their subscriptions in onCleanup.
 */
#include "app/views/campaign/PVEMainController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/PVELT.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Player.h"
#include "app/constant/whole/Sound.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/tabs/TabBarTwoBtnLayer.h"
#include "app/models/ErrHandle.h"
#include "app/models/campaign/PVEMgr.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/campaign/PVERewardViews.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/Director.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

using plat::ui::Text;

// The one chapter whose cell PVEChapterCell::initView registers with the guide, under the step
// below.
constexpr int64_t kFirstChapter = 310000;
constexpr int64_t kFirstGuideStep = 5;

// The list size a tab layer gets: the screen less the title bar, the tab
// bar and the bottom bar.
plat::Size listSize(float bottomHeight) {
    const plat::Size screen = plat::Director::shared().getWinSize();
    return {screen.width, screen.height - pve::kTitleBarHeight - pve::kTabBarHeight - bottomHeight};
}

// Gives the owner the same size as its list. The owner holds the list as a child, and the returned
// pointer lets the layer keep its own share.
std::shared_ptr<plat::ui::ListView> newList(plat::ui::Layout* owner, float bottomHeight) {
    const plat::Size size = listSize(bottomHeight);
    owner->setContentSize(size);
    auto list = plat::ui::ListView::create(size);
    list->setItemsMargin(6);
    owner->addChild(list);
    return list;
}

// The explosion of an unlock: eight frames at 0.125 s, twice the size.
plat::Sprite::Ptr explosion() {
    // The sheet is loaded before the animation below asks for its frames by name,
    // Tank_dead_001.png to Tank_dead_008.png.
    plat::SpriteFrameCache::shared().addSpriteFramesWithFile("TankDeadEffect.plist", "TankDeadEffect.pvr.ccz");
    auto boom = plat::Sprite::create("#transparent.png", {80, 80});
    boom->setScale(2);
    // One run lasts 8 x 0.125 = 1 s, longer than the 0.8 s flip it accompanies, so the sprite goes
    // when FlipSpriteHandler removes it, not when the animation ends.
    boom->runAction(
        plat::Animate::create(plat::Animation{plat::numberedFrames("Tank_dead_%03d.png", 1, 8), 0.125, false, 1}));
    functionCommon::playSoundDeffect(WholeDefine::Sound::DieBurst);
    return boom;
}

// Without a current city the level counts as 0, so a requirement of 0 is still met and a positive
// one is not.
int64_t pveBuildingLevel(int64_t buildingID) {
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    return city ? city->GetBuildingLevel(buildingID).first : 0;
}

}  // namespace

// ---- the bottom bar ----

std::shared_ptr<ChapterBottom> ChapterBottom::create() { return plat::makeNode<ChapterBottom>(); }

void ChapterBottom::init() {
    setName("ChapterBottom");
    auto root = pve::loadLayout(kLayout, widgets_);
    if (!root) return;
    addChild(root);
    auto& des = widgets_.require<Text>("lab_des");
    // A fixed width with height 0 lets the text wrap and grow downwards; changeDes measures the
    // resulting height.
    des.setTextAreaSize({kWrap, 0});
    widgets_.require<Text>("lab_caption").setString(i18nText("pve_cur_vitality"));
    widgets_.require<Text>("lab_vitality").setTextColor(pve::kGreen);
    widgets_.require<Text>("lab_vitality_total").setString("/" + std::to_string(WholeDefine::PVE_vitality_MAX));
    if (functionCommon::isArabLanguageVersion()) {
        // Right to left: the caption, then the cap, then the value.
        auto& caption = widgets_.require<Text>("lab_caption");
        auto& total = widgets_.require<Text>("lab_vitality_total");
        auto& value = widgets_.require<Text>("lab_vitality");
        caption.setAnchorPoint({1, 0.5f});
        // Each label is placed by the width of the one before it, so the caption and cap texts
        // must be set first. With a caption 120 wide and a cap 50 wide, the right edges fall at
        // 363, 363 - 120 - 10 = 233 and 233 - 50 = 183. The value is anchored at its right edge,
        // so a longer number grows away from the cap.
        caption.setPosition(363, caption.getPositionY());
        total.setAnchorPoint({1, 0.5f});
        total.setPosition(363 - caption.getContentSize().width - 10, total.getPositionY());
        value.setAnchorPoint({1, 0.5f});
        value.setPosition(total.getPositionX() - total.getContentSize().width, value.getPositionY());
    }
    auto& add = widgets_.require<UIPushButton>("btn_add");
    functionCommon::registerButtonEvent(
        &add, plat::weakly(this, [](ChapterBottom& self, UIButton& button) { self.vitality_.buy(button); }));
    // Gives the bar a valid height before it is first placed; selectTab replaces the text when a
    // tab opens.
    changeDes(i18nText("pve_des"));
    refreshvitality();
}

// Stacks the vitality panel on the description and derives the bar's height from both. With a text
// 60 high, a panel 40 high and the text at y 10, the panel moves to y 70 and the result is 60 + 40
// + 10 = 110.
float ChapterBottom::changeDes(const std::string& str) {
    auto& des = widgets_.require<Text>("lab_des");
    des.setString(str);
    // Read after setString, since the wrapped height depends on the new text.
    const float desHeight = des.getContentSize().height;
    auto& panel = widgets_.require("panel_health");
    panel.setPosition(panel.getPositionX(), desHeight + 10);
    const float height = desHeight + panel.getContentSize().height + des.getPositionY();
    const plat::Size screen = plat::Director::shared().getWinSize();
    setContentSize({screen.width, height});
    // The loaded layout is a child with a size of its own, so it has to follow the bar's new
    // height.
    for (auto& child : getChildren()) child->setContentSize({screen.width, height});
    return height;
}

void ChapterBottom::refreshvitality() { vitality_.refresh(); }

// ---- a chapter cell ----

std::shared_ptr<PVEChapterCell> PVEChapterCell::create(int64_t chapterID) {
    return plat::makeNode<PVEChapterCell>(chapterID);
}

void PVEChapterCell::init(int64_t chapterID) {
    build(chapterID);
    initView();
}

// The one-time part of the setup, shared with the explore cell. What depends on the chapter's
// state belongs in initView, which can run again on the same widgets.
void PVEChapterCell::build(int64_t chapterID) {
    chapterID_ = chapterID;
    setName("PVEChapterCell");
    auto root = pve::loadLayout(kLayout, widgets_);
    if (!root) return;
    setContentSize(root->getContentSize());
    // A plain pointer; the child list owns the node. It stays null when the layout fails to load,
    // which FlipSpriteHandler checks.
    content_ = root.get();
    // The content shrinks about its middle in the unlock animation.
    content_->setAnchorPoint({0.5f, 0.5f});
    content_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(root);
    // The cell reads from the right in Arabic: the name, the stars (the
    // first lit at the right), the count and the condition stand at the
    // right, the completed mark at the left.
    functionCommon::mirrorRowForArabic(*root);
    for (const char* name : {"panel_star", "panel_cond"}) functionCommon::mirrorRowForArabic(widgets_.require(name));
    for (const char* name : {"lab_name", "lab_star_value", "lab_star_total"})
        pve::outline(widgets_.require<Text>(name));
    auto& crossed = widgets_.require<Text>("lab_crossed");
    crossed.setString(i18nText("pve_crossed"));
    crossed.setTextColor(pve::kGreen);
    auto& crossedBg = widgets_.require("img_crossed_lab_bg");
    // Measured after the translated text is set: a text 80 wide gets a backing 100 wide.
    crossedBg.setContentSize({crossed.getContentSize().width + 20, crossedBg.getContentSize().height});
    // onClick is virtual, so this one listener also serves the explore cell with its own tap rule.
    functionCommon::registerWidgetTouchEventListener(
        this, plat::weakly(this, [](PVEChapterCell& self, plat::ui::Widget&) { self.onClick(); }));
}

// Looks among the campaign chapters first, then the explore ones, so both cell types can use it.
// The result is null when neither has the id, and callers must handle that.
const ChapterItem* PVEChapterCell::chapter() const {
    auto& pveMgr = mgr<PVEMgr>();
    const ChapterItem* c = pveMgr.getChapterInfoByChapterID(chapterID_);
    return c ? c : pveMgr.getExploreInfoByChapterID(chapterID_);
}

// Swaps the chapter picture for a grey copy or back. The old copy is removed first, so repeated
// calls do not pile up sprites.
void PVEChapterCell::showGrey(bool grey) {
    if (grey_) {
        grey_->removeFromParent();
        grey_ = nullptr;
    }
    auto& image = widgets_.require("img_chapter");
    image.setVisible(!grey);
    if (!grey) return;
    auto icon = DescriptionLT::GetIcon(chapterID_);
    auto sprite = plat::Sprite::create(icon ? *icon : "", image.getContentSize());
    auto copy = functionCommon::createGraySprite(*sprite);
    copy->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    grey_ = copy.get();
    // Added to content_ rather than to the cell, so it shrinks with the rest in the flip; order -1
    // puts it behind the other widgets.
    content_->addChild(copy, -1);
}

// Can be called repeatedly: the previous label is removed before a new one is made.
void PVEChapterCell::setCondText(const std::string& text) {
    auto& panel = widgets_.require("panel_cond");
    if (condLabel_) condLabel_->removeFromParent();
    factory::LabelParams look;
    look.text = text;
    look.size = 22;
    look.color = pve::kGreen;
    look.valign = plat::TextVAlignment::Bottom;
    // In Arabic the label keeps its natural width instead of the fixed 550 x 82 box, and is then
    // repositioned by setAraVersionbPosition.
    if (!functionCommon::isArabLanguageVersion()) look.dimensions = {kCondWidth, 82};
    auto label = factory::newLabel(look);
    label->enableOutline({0, 0, 0, 255}, 1);
    label->setAnchorPoint({0, 0});
    label->setPosition(5, 5);
    condLabel_ = label.get();
    panel.addChild(label, 1);
    functionCommon::setAraVersionbPosition({{label.get(), mirrorkind::mAnchor, false}});
    // The backing: as wide as the text on one line plus 45 (at most 550),
    // as high as the text wrapped at 550 (at least 29).
    auto line = factory::newLabel(text, 22);
    // The label on screen already exists, so changing look here affects the measuring label alone.
    // Neither measuring label is added to the node tree.
    look.dimensions = {kCondWidth, 0};
    auto wrapped = factory::newLabel(look);
    auto& bg = widgets_.require("img_cond_bg");
    bg.setContentSize(
        {std::min(line->getContentSize().width + 45, kCondWidth), std::max(wrapped->getContentSize().height, 29.f)});
}

// Runs at creation and again in the middle of the unlock flip, so every step must set its state
// for both open and locked rather than assume a fresh cell.
void PVEChapterCell::initView() {
    const ChapterItem* c = chapter();
    // A chapter the manager does not know is shown as locked.
    const bool open = c && c->open_;
    auto& name = widgets_.require<Text>("lab_name");
    name.setString(DescriptionLT::GetName(chapterID_));
    if (functionCommon::isRussiaLanguageVersion()) name.setFontSize(25);
    name.setTextColor(open ? pve::kOpenName : plat::Color{255, 255, 255});
    setTouchEnabled(open);
    widgets_.require("panel_star").setVisible(open);
    widgets_.require("panel_star_lab").setVisible(open);
    if (open) {
        // Loaded for an open chapter alone; a locked one hides this image and showGrey draws the
        // icon instead.
        if (auto icon = DescriptionLT::GetIcon(chapterID_))
            widgets_.require<plat::ui::ImageView>("img_chapter").loadTexture(*icon);
    }
    showGrey(!open);
    // An id of 0 means there is no earlier chapter to name, so the condition panel stays hidden
    // even while the chapter is locked.
    const int64_t cond = PVELT::getCondChapterID(chapterID_);
    auto& condPanel = widgets_.require("panel_cond");
    condPanel.setVisible(!open && cond != 0);
    if (!open && cond != 0) setCondText(i18nText("pve_cond_str", {{"name", DescriptionLT::GetName(cond)}}));
    refreshStar();
    // The guide gets this cell as its target, with the same action as a tap.
    if (chapterID_ == kFirstChapter)
        mgr<GuideMgr>().SetGuideWidget(WholeDefine::guideID::op_PveOne, kFirstGuideStep, this,
                                       plat::weakly(this, [](PVEChapterCell& self, plat::Node&) { self.onClick(); }));
}

// A missing chapter reads as 0 of 0 stars without the completed mark.
void PVEChapterCell::refreshStar() {
    const ChapterItem* c = chapter();
    const int64_t stars = c ? c->getStarCount() : 0;
    const int64_t total = c ? c->getTotalStar() : 0;
    widgets_.require("panel_cross").setVisible(c && c->cross_);
    auto& value = widgets_.require<Text>("lab_star_value");
    value.setString(std::to_string(stars));
    // White once the count reaches the total, green while stars are still to be earned.
    value.setTextColor(stars >= total ? plat::Color{255, 255, 255} : pve::kGreen);
    widgets_.require<Text>("lab_star_total").setString("/" + std::to_string(total));
    // Stars are only ever lit.
    const int lit = pve::litStars(stars, total);
    // Widget names count from 1 while the index counts from 0. Going from one lit star to three
    // runs i = 1 and 2 and lights img_star_2 and img_star_3. A lower count runs no step, and lit_
    // keeps its higher value.
    for (int i = lit_; i < lit; ++i)
        widgets_.require<plat::ui::ImageView>("img_star_" + std::to_string(i + 1)).loadTexture("#img_pve_star.png");
    lit_ = std::max(lit_, lit);
}

void PVEChapterCell::FlipSpriteHandler(std::function<void()> callback) {
    if (!content_) return;
    // Kept in a member until the last step, so a second flip started before then would replace the
    // first one's callback. PVENormalLayer prevents this with flipping_.
    flipDone_ = std::move(callback);
    auto boom = explosion();
    boom->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    // Added to the cell and not to content_, so the explosion keeps its size while the content
    // collapses.
    addChild(boom, 10);
    // The height shrinks to 0 in 0.3 s, initView redraws the cell while nothing of it can be seen,
    // and the height grows back in 0.5 s.
    content_->runAction(plat::Sequence::create({
        plat::ScaleTo::create(0.3, 1, 0),
        plat::CallFunc::create(plat::weakly(this, [](PVEChapterCell& cell) { cell.initView(); })),
        plat::ScaleTo::create(0.5, 1, 1),
        plat::CallFunc::create(plat::weakly(this,
                                            [boom](PVEChapterCell& cell) {
                                                boom->removeFromParent();
                                                // Moved out and cleared before the call, so the
                                                // callback can start another flip on this cell
                                                // without its new callback being wiped afterwards.
                                                auto done = std::move(cell.flipDone_);
                                                cell.flipDone_ = nullptr;
                                                if (done) done();
                                            })),
    }));
}

void PVEChapterCell::onClick() {
    const ChapterItem* c = chapter();
    // Disabled touch stops taps on a locked cell, but the guide calls this directly, so the state
    // is checked again.
    if (!c || !c->open_) return;
    ScreenRegistry::global().open(VARO_SCREEN("BarrierController"), {{"chapterID", chapterID_}});
}

// ---- an explore cell ----

std::shared_ptr<PVEChapterCell_explore> PVEChapterCell_explore::create(int64_t chapterID) {
    return plat::makeNode<PVEChapterCell_explore>(chapterID);
}

// Stands in for the base init. The store is replaced before build, because build loads the widgets
// into it.
void PVEChapterCell_explore::init(int64_t chapterID) {
    widgets_ = WidgetStore("PVEChapterCell_explore");
    build(chapterID);
    initView();
}

// The explore cell works with a single zone, the first in the chapter's zoneList_. It gives 0 when
// the chapter is missing or has no zones.
int64_t PVEChapterCell_explore::zoneID() const {
    const ChapterItem* c = chapter();
    return c && !c->zoneList_.empty() ? c->zoneList_.begin()->first : 0;
}

// Availability here comes from a building's level in the current city, not from the chapter's
// open_ flag.
void PVEChapterCell_explore::initView() {
    auto& name = widgets_.require<Text>("lab_name");
    name.setString(DescriptionLT::GetName(chapterID_));
    if (functionCommon::isRussiaLanguageVersion()) name.setFontSize(25);
    widgets_.require("lab_crossed").setVisible(false);
    widgets_.require("panel_cross").setVisible(false);
    widgets_.require("panel_star").setVisible(false);
    // The count alone, at the cell's far end where the stars are not shown.
    auto& count = widgets_.require("panel_star_lab");
    const double countX = 500;
    count.setPosition(
        float(functionCommon::isArabLanguageVersion() ? functionCommon::mirroredX(getContentSize().width, countX)
                                                      : countX),
        count.getPositionY());
    const int64_t zone = zoneID();
    int64_t building = 0, needed = 0;
    // The condition is read as a pair of building id and needed level. With a needed level of 20,
    // a building at 18 leaves the cell locked and one at 20 opens it. If the record is absent or
    // has another shape, needed stays 0 and a level of 0 is enough.
    if (const plat::Record* cond = PVELT::getUnlockCond(zone); cond && cond->is_array() && cond->size() >= 2) {
        building = (*cond)[0].is_number() ? (*cond)[0].get<int64_t>() : 0;
        needed = (*cond)[1].is_number() ? (*cond)[1].get<int64_t>() : 0;
    }
    available_ = pveBuildingLevel(building) >= needed;
    name.setTextColor(available_ ? pve::kOpenName : plat::Color{255, 255, 255});
    setTouchEnabled(available_);
    widgets_.require("panel_star_lab").setVisible(available_);
    if (available_)
        if (auto icon = DescriptionLT::GetIcon(chapterID_))
            widgets_.require<plat::ui::ImageView>("img_chapter").loadTexture(*icon);
    showGrey(!available_);
    // Shown in both states: the chapter's description when available, the needed building level
    // when not.
    widgets_.require("panel_cond").setVisible(true);
    setCondText(available_ ? DescriptionLT::GetDes(chapterID_).value_or("")
                           : i18nText("pve_cond_level", {{"level", needed}}));
    const auto most = PVELT::getExploreNum(zone);
    widgets_.require<Text>("lab_star_total").setString("/" + std::to_string(int64_t(most.value_or(0))));
    // The remaining count has its own method so that the layer can update it without redrawing the
    // cell.
    refreshView();
}

// Shows 0 when the chapter or its zone cannot be found.
void PVEChapterCell_explore::refreshView() {
    const ChapterItem* c = chapter();
    const BarrierItem* zone = c ? c->zone(zoneID()) : nullptr;
    widgets_.require<Text>("lab_star_value").setString(std::to_string(zone ? zone->remainNum_ : 0));
}

void PVEChapterCell_explore::onClick() {
    if (!available_) return;
    const ChapterItem* c = chapter();
    const BarrierItem* zone = c ? c->zone(zoneID()) : nullptr;
    if (!zone) return;
    // With no fights left the player gets a message and the zone is not entered.
    if (zone->remainNum_ <= 0) {
        ErrHandle::HandleKey(std::nullopt, "pve_explore_count");
        return;
    }
    pve::enterZone(chapterID_, zone->zoneID_);
}

// ---- the chapter list ----

std::shared_ptr<PVENormalLayer> PVENormalLayer::create(float bottomHeight) {
    return plat::makeNode<PVENormalLayer>(bottomHeight);
}

void PVENormalLayer::init(float bottomHeight) {
    setName("PVENormalLayer");
    list_ = newList(this, bottomHeight);
    // Ids are copied instead of the item pointers, so the queue does not depend on those objects
    // staying alive while the timer works through it.
    for (const ChapterItem* c : mgr<PVEMgr>().getShowChapterList()) order_.push_back(c->chapterID_);
    // The event only stores the id; playUnlock decides when the flip can run. A later event
    // overwrites an id that has not been played yet.
    unlockListener_ =
        mgr<PVEMgr>().addEventListener([this](const PVEMgr::UnlockNewChapterPve& e) { unlockID_ = e.ChapterID; });
    timer_ = schedule([this](double) { addNext(); }, pve::kFillInterval);
}

void PVENormalLayer::addCell(int64_t chapterID) {
    auto cell = PVEChapterCell::create(chapterID);
    // The map holds a weak pointer, so it does not keep a cell alive once the list lets it go.
    cells_[chapterID] = cell;
    list_->pushBackCustomItem(cell);
}

// One timer tick of filling. With three chapters, tick 1 adds the strip and the first cell, ticks
// 2 and 3 add one cell each, and tick 4 lays out, scrolls to the top and stops the timer.
void PVENormalLayer::addNext() {
    if (!stripAdded_) {
        stripAdded_ = true;
        list_->pushBackCustomItem(FullStarRewardTabView::create());
    }
    if (next_ < order_.size()) {
        addCell(order_[next_++]);
        return;
    }
    // The layout comes before the jump so that the scroll position is worked out from the finished
    // list.
    list_->doLayout();
    list_->jumpToTop();
    timer_.cancel();
    // Catches an unlock that was remembered before its cell had been created.
    playUnlock();
}

// Null both for an id without a cell and for a cell that no longer exists.
PVEChapterCell* PVENormalLayer::cellOf(int64_t chapterID) const {
    auto it = cells_.find(chapterID);
    return it == cells_.end() ? nullptr : it->second.lock().get();
}

void PVENormalLayer::onEnter() {
    Layout::onEnter();
    // Stars may have changed while another screen was in front, so the existing cells read them
    // again.
    for (auto& [id, weak] : cells_)
        if (auto cell = weak.lock()) cell->refreshStar();
    playUnlock();
}

void PVENormalLayer::playUnlock() {
    // Nothing is remembered, or a flip is already running and its completion will reset the flag.
    if (unlockID_ == 0 || flipping_) return;
    PVEChapterCell* cell = cellOf(unlockID_);
    // A chapter without a cell stays remembered for the next enter.
    if (!cell) return;
    flipping_ = true;
    // Copied because another unlock event may change unlockID_ while the flip runs.
    const int64_t opened = unlockID_;
    cell->FlipSpriteHandler(plat::weakly(this, [opened](PVENormalLayer& self) {
        self.flipping_ = false;
        // The following chapter gets a cell just when it has none yet, which avoids a duplicate if
        // the list already shows it.
        if (const ChapterItem* next = mgr<PVEMgr>().getUnlockChapter(opened); next && !self.cellOf(next->chapterID_)) {
            self.addCell(next->chapterID_);
            self.order_.push_back(next->chapterID_);
            self.list_->doLayout();
            self.list_->jumpToBottom();
        }
        // Cleared only if no newer unlock arrived during the flip; a newer id stays for a later
        // playUnlock.
        if (self.unlockID_ == opened) self.unlockID_ = 0;
    }));
}

void PVENormalLayer::onCleanup() {
    // The event and timer handlers capture a bare this, so both must stop before the layer goes
    // away.
    unlockListener_.cancel();
    timer_.cancel();
    Layout::onCleanup();
}

// ---- the explore list ----

std::shared_ptr<PVEExporeLayer> PVEExporeLayer::create(float bottomHeight) {
    return plat::makeNode<PVEExporeLayer>(bottomHeight);
}

void PVEExporeLayer::init(float bottomHeight) {
    setName("PVEExporeLayer");
    list_ = newList(this, bottomHeight);
    for (const ChapterItem* c : mgr<PVEMgr>().getShowExploreList()) order_.push_back(c->chapterID_);
    // Updates the remaining counts alone, skipping cells that are gone; colours and availability
    // are left as initView set them.
    refreshListener_ = mgr<PVEMgr>().addEventListener<PVEMgr::PveRefreshCount>([this] {
        for (auto& [id, weak] : cells_)
            if (auto cell = weak.lock()) cell->refreshView();
    });
    timer_ = schedule([this](double) { addNext(); }, pve::kFillInterval);
}

// Adds one cell per tick. Two chapters take ticks 1 and 2, and tick 3 finishes the list; an empty
// list finishes on the first tick.
void PVEExporeLayer::addNext() {
    if (next_ < order_.size()) {
        const int64_t id = order_[next_++];
        auto cell = PVEChapterCell_explore::create(id);
        cells_[id] = cell;
        list_->pushBackCustomItem(cell);
        return;
    }
    list_->doLayout();
    list_->jumpToTop();
    timer_.cancel();
}

PVEChapterCell_explore* PVEExporeLayer::cellOf(int64_t chapterID) const {
    auto it = cells_.find(chapterID);
    return it == cells_.end() ? nullptr : it->second.lock().get();
}

void PVEExporeLayer::onCleanup() {
    // As in the chapter list, both handlers use a bare this and must end here.
    refreshListener_.cancel();
    timer_.cancel();
    Layout::onCleanup();
}

// ---- the entry ----

std::shared_ptr<PVEMainController> PVEMainController::create(int tabIndex) {
    return plat::makeNode<PVEMainController>(tabIndex);
}

void PVEMainController::translateWidget() { setTitle(i18nText("pve_title")); }

void PVEMainController::init(int tabIndex) {
    setName(kName);
    const plat::Size screen = plat::Director::shared().getWinSize();
    setContentSize(screen);
    translateWidget();
    // Created before a tab is selected, because selectTab needs bottom_ to get the height for the
    // list layer.
    bottom_ = ChapterBottom::create();
    bottom_->setAnchorPoint({0.5f, 0});
    bottom_->setPosition(screen.width / 2, 10);
    addChild(bottom_, 2);
    auto bar = TabBarTwoBtnLayer::create();
    bar->setAnchorPoint({0.5f, 1});
    bar->setPosition(screen.width / 2, screen.height - pve::kTitleBarHeight);
    tabBar_ = bar.get();
    addChild(bar, 2);
    TabBarBase::Titles titles;
    titles.title[0] = i18nText("title_pve_battle");
    titles.title[1] = i18nText("title_pve_explore");
    titles.listener =
        plat::weakly(this, [](PVEMainController& self, plat::ui::Widget& button) { self.selectTab(button.getTag()); });
    tabBar_->setTitle(titles);
    // Comes last because the click leads to selectTab, which builds the first layer. A tabIndex
    // other than 2, such as 0 or 7, opens the first tab.
    tabBar_->clickBtnByIndex(tabIndex == 2 ? 2 : 1);
}

void PVEMainController::selectTab(int tag) {
    // Leaves the current tab as it is when the tag belongs to neither list.
    if (tag != 1 && tag != 2) return;
    // The two descriptions can wrap to different heights, so the bar is laid out again on each
    // switch.
    const float h = bottom_->changeDes(i18nText(tag == 1 ? "pve_des" : "pve_des_explore"));
    // Creates a layer on its first showing and merely makes it visible after that, so its cells
    // survive a switch. Its size and position come from the bar's height at creation: with h = 110
    // it stands at y 120.
    auto show = [&](auto& layer, auto make) {
        if (!layer) {
            layer = make(h);
            layer->setPosition(10, h + 10);
            addChild(layer, 2);
        }
        layer->setVisible(true);
    };
    if (tag == 1) {
        // Null until that tab has been opened once.
        if (explore_) explore_->setVisible(false);
        show(normal_, [](float height) { return PVENormalLayer::create(height); });
    } else {
        if (normal_) normal_->setVisible(false);
        show(explore_, [](float height) { return PVEExporeLayer::create(height); });
    }
}

namespace {

// args: {tabIndex: 1 chapters | 2 explore}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "PVEMainController", ScreenKind::Screen,
    [](const plat::Record& args) { return PVEMainController::create(plat::field<int>(args, "tabIndex", 1)); },
    ScreenOptions().demo("{}").delay(3)};

}  // namespace

}  // namespace varo
