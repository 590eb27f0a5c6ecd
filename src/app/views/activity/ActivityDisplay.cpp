/*
 * Builds the picture strip and keeps its page marker, title and taps in step. The init method
 * stores the entries, frames a pager, adds an empty holder and a grey dot per entry, and then lets
 * a repeating timer put the pictures into the holders. Pager events go through onPagerTouch, which
 * moves the red dot, changes the title and, for a tap, opens the entry. The vectors entries_,
 * holders_, items_ and dots_ share one zero-based index, while the pager counts its pages from 1,
 * so lookups subtract one.
 */
#include "app/views/activity/ActivityDisplay.h"

#include "app/constant/whole/Events.h"
#include "app/util/I18n.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PageView.h"

namespace varo {

namespace activity {

plat::ui::PageView* addFramedPager(plat::Node& owner, float width, float height) {
    plat::ui::PageView::Params params;
    params.viewRect = plat::Rect(0, 0, width, height);
    params.bCirc = true;
    auto pager = plat::ui::PageView::create(params);
    pager->setName("pageview");
    pager->setContentSize({width, height});
    // Taken before the local shared pointer ends. The caller gets a plain pointer that is good
    // only as long as the owner keeps the pager as its child.
    auto* raw = pager.get();
    owner.addChild(pager);
    struct Border {
        const char* image;
        plat::Vec2 at;
        plat::Size size;
    } borders[] = {{"img_ad_up.png", {width / 2, height - 4}, {width, 8}},
                   {"img_ad_down.png", {width / 2, 4}, {width, 8}},
                   {"img_ad_left.png", {4, height / 2}, {8, height}},
                   {"img_ad_right.png", {width - 4, height / 2}, {8, height}}};
    // Each strip is 8 points thick and centred 4 points inside its edge, so it lies flush within
    // the frame: at height 364 the upper one is centred at 360 and covers 356 to 364. Layer 2 puts
    // the strips over the pager and under the title and the dots.
    for (const auto& b : borders) {
        auto image = plat::ui::ImageView::create(b.image);
        image->setContentSize(b.size);
        image->setPosition(b.at.x, b.at.y);
        owner.addChild(image, 2);
    }
    return raw;
}

BannerPages addBannerPages(plat::Node& owner, plat::ui::PageView& pager, float width, float height, size_t count) {
    BannerPages out;
    for (size_t i = 0; i < count; ++i) {
        auto holder = plat::ui::Layout::create();
        holder->setName("page_" + std::to_string(i + 1));
        holder->setContentSize({width, height});
        out.holders.push_back(holder.get());
        pager.addItem(holder);
        auto dot = plat::ui::ImageView::create("#icon_dot_gray1.png");
        dot->setName("img_dot_" + std::to_string(i + 1));
        dot->setContentSize({12, 12});
        dot->setPosition(width / 2 + look::pageDotOffset(int(i + 1), int(count), ActivityDisplay::kDotGap), 18);
        owner.addChild(dot, 3);
        out.dots.push_back(dot.get());
    }
    // One red dot serves all pages. It sits a layer above the grey dots, so it covers the one
    // whose position markPage gives it.
    auto red = plat::ui::ImageView::create("#icon_dot_red1.png");
    red->setName("img_dot_red");
    red->setContentSize({12, 12});
    out.redDot = red.get();
    owner.addChild(red, 4);
    return out;
}

}  // namespace activity

std::shared_ptr<ActivityDisplayItem> ActivityDisplayItem::create(const activity::Entry& entry, float width,
                                                                 float height) {
    auto item = std::make_shared<ActivityDisplayItem>();
    item->entry_ = entry;
    item->setName("ActivityDisplayItem");
    item->setContentSize({width, height});
    auto picture = plat::ui::ImageView::create(activity::bannerPicture(entry.titleID, entry.isRechargeAct));
    picture->setName("img_display");
    picture->setContentSize({width - 20, height - 20});
    picture->setPosition(width / 2, height / 2);
    item->addChild(picture);
    return item;
}

std::string ActivityDisplayItem::getActivityName() const {
    // The grow plan is named by a fixed text, whatever its titleID says.
    if (entry_.actType == WholeDefine::soloType::GrowPlan) return i18nText("growup_plan");
    return activity::titleName(entry_.titleID);
}

std::shared_ptr<ActivityDisplay> ActivityDisplay::create(const std::vector<activity::Entry>& entries) {
    return plat::makeNode<ActivityDisplay>(entries);
}

void ActivityDisplay::init(const std::vector<activity::Entry>& entries) {
    entries_ = entries;
    setName("ActivityDisplay");
    setContentSize({kWidth, kHeight});
    pager_ = activity::addFramedPager(*this, kWidth, kHeight);
    // Without entries just the empty frame remains: title_ and redDot_ stay null, and neither the
    // touch handler nor the timer is set up.
    if (entries_.empty()) return;

    auto title = factory::newLabel(activity::titleName(entries_.front().titleID), 24, plat::colors::White);
    title->setName("lab_display_title");
    title->setPosition(kWidth / 2, kHeight - 24);
    title_ = title.get();
    addChild(title, 3);
    auto pages = activity::addBannerPages(*this, *pager_, kWidth, kHeight, entries_.size());
    holders_ = pages.holders;
    dots_ = pages.dots;
    redDot_ = pages.redDot;
    // Null marks a page whose picture is not there yet; onPagerTouch relies on the slot existing
    // from the start.
    items_.assign(entries_.size(), nullptr);
    pager_->reload(1);
    markPage(1);
    pager_->onTouch(plat::weakly(this, [](ActivityDisplay& d, plat::ui::PageView&, const plat::ui::PageView::Event& e) {
        d.onPagerTouch(e.type == plat::ui::PageView::EventType::Clicked);
    }));
    // The first page is filled at once so that the strip does not open blank. With three entries
    // the timer fills the second at about 0.1 s and the third at 0.2 s, and the tick at 0.3 s
    // finds nothing left and cancels itself.
    fillNext();
    fill_ = schedule([this](double) { fillNext(); }, 0.1);
}

void ActivityDisplay::fillNext() {
    if (filled_ >= holders_.size()) {
        fill_.cancel();
        return;
    }
    const size_t i = filled_++;
    auto item = ActivityDisplayItem::create(entries_[i], kWidth, kHeight);
    items_[i] = item.get();
    holders_[i]->addChild(item);
}

// Page numbers start at 1, so page 3 takes the position of dots_[2]. A number out of range leaves
// both the dot and marked_ as they were.
void ActivityDisplay::markPage(int page) {
    if (page < 1 || page > int(dots_.size())) return;
    marked_ = page;
    redDot_->setPosition(dots_[size_t(page - 1)]->getPosition());
}

// The dot moves even when the page is still empty, but the title and the opening of the entry both
// need the filled item, so a tap on an empty page opens nothing.
void ActivityDisplay::onPagerTouch(bool clicked) {
    const int page = pager_->getCurPageIdx();
    markPage(page);
    if (page < 1 || page > int(items_.size())) return;
    auto* item = items_[size_t(page - 1)];
    if (!item) return;  // not filled yet: the title stays
    if (title_) title_->setString(item->getActivityName());
    if (clicked) activity::openEntry(item->entry());
}

void ActivityDisplay::onCleanup() {
    // The timer's callback holds a plain pointer to this node, so it has to stop before the base
    // class cleans up.
    fill_.cancel();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
