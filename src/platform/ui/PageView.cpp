/*
 * Spreads a list of items over page nodes and moves those pages by finger or by code. reload()
 * builds pages_ from items_, so added items show after the next reload. A drag runs from onTouch_
 * through neighboursFor to scrollLCRPages; its release runs scrollAuto, whose slides end in
 * settleOn. gotoPage reaches settleOn directly or through scrollPagePos. Until a slide arrives,
 * curPageIdx_ still names the page being left.
 */
#include "platform/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Director.h"

namespace plat::ui {

namespace {
// The tag of the pages' slides, which a new touch stops.
constexpr int kSlideTag = 0x5c0012;
}  // namespace

PageView::Ptr PageView::create() { return std::make_shared<PageView>(); }
PageView::Ptr PageView::create(const Params& params) { return std::make_shared<PageView>(params); }

PageView::PageView() : PageView(Params{}) {}

// At least one column and one row: both divide in getCellSize, and their product divides in
// getPageCount.
PageView::PageView(const Params& params)
    : column_(std::max(1, params.column)),
      row_(std::max(1, params.row)),
      columnSpace_(params.columnSpace),
      rowSpace_(params.rowSpace),
      padding_(params.padding),
      bCirc_(params.bCirc) {
    const Size screen = Director::shared().getWinSize();
    viewRect_ = params.viewRect.value_or(Rect(0, 0, screen.width, screen.height));
    setTouchEnabled(true);
    isTouchInViewRect_ = [this](Vec2 world) { return viewRect_.containsPoint(convertToNodeSpace(world)); };
}

// What padding and gaps leave, shared equally. A view 640 wide with 3 columns, gaps of 20 and
// padding of 30 on each side gives (640 - 60 - 40) / 3 = 180.
Size PageView::getCellSize() const {
    const Size v = viewRect_.size;
    return {(v.width - padding_.left - padding_.right - columnSpace_ * float(column_ - 1)) / float(column_),
            (v.height - padding_.top - padding_.bottom - rowSpace_ * float(row_ - 1)) / float(row_)};
}

Node::Ptr PageView::newItem() {
    auto item = Node::create();
    item->setContentSize(getCellSize());
    return item;
}

PageView& PageView::addItem(Node::Ptr item) {
    if (item) items_.push_back(std::move(item));
    return *this;
}

// Later items move down one number at once, while the pages keep their layout until reload. An
// item not in the list is ignored.
void PageView::removeItem(Node* item) {
    auto it = std::find_if(items_.begin(), items_.end(), [item](const Node::Ptr& n) { return n.get() == item; });
    if (it == items_.end()) return;
    Node::Ptr keep = *it;
    items_.erase(it);
    keep->removeFromParent(true);
}

void PageView::removeAllItems() {
    for (auto& item : items_) item->removeFromParent(true);
    items_.clear();
    for (auto& page : pages_) removeChild(page.get(), true);
    pages_.clear();
    curPageIdx_ = 1;
}

// Rounds up: 13 items in pages of 6 cells give (13 + 5) / 6 = 3, no items give 0. It counts items,
// so before a reload it can differ from the number of built pages.
int PageView::getPageCount() const {
    const size_t cells = size_t(column_ * row_);
    return int((items_.size() + cells - 1) / cells);
}

Node* PageView::getPage(int n) const {
    return n >= 1 && n <= int(pages_.size()) ? pages_[size_t(n - 1)].get() : nullptr;
}

PageView& PageView::reload(int idx) {
    stopSlides();
    // The items leave their old pages whole, to be placed on the new ones.
    for (auto& item : items_)
        if (item->getParent()) item->removeFromParent(false);
    for (auto& page : pages_) removeChild(page.get(), true);
    pages_.clear();
    const int count = getPageCount();
    for (int n = 1; n <= count; ++n) {
        Node::Ptr page = createPage_(n);
        page->setPosition(viewRect_.origin);
        page->setVisible(false);
        addChild(page);
        pages_.push_back(page);
    }
    // With no pages the upper bound is still 1, which std::clamp needs, and getPage(1) then
    // returns null. The listener is not told of a reload.
    curPageIdx_ = std::clamp(idx, 1, std::max(1, count));
    if (Node* current = getPage(curPageIdx_)) current->setVisible(true);
    return *this;
}

// Fills the cells row by row from the top left until the items run out; a page without items gives
// null. With 3 columns and 2 rows, page 2 starts at items_[6], and i = 4 lands in column 2, row 2.
Node* PageView::layoutPage(Node& page, int pageNo) {
    const int cells = column_ * row_;
    const Size cell = getCellSize();
    Node* last = nullptr;
    for (int i = 0; i < cells; ++i) {
        const size_t at = size_t((pageNo - 1) * cells + i);
        if (at >= items_.size()) break;
        const int c = i % column_ + 1, r = i / column_ + 1;
        Node::Ptr item = items_[at];
        if (item->getParent()) item->removeFromParent(false);
        item->setAnchorPoint({0.5f, 0.5f});
        // The centre of the cell, to match the middle anchor. With padding 30, gaps of 20 and
        // cells 180 wide, column 2 gets 30 + 20 + 360 - 90 = 320.
        item->setPosition(
            padding_.left + float(c - 1) * columnSpace_ + float(c) * cell.width - cell.width / 2,
            viewRect_.size.height - padding_.top - float(r - 1) * rowSpace_ - float(r) * cell.height + cell.height / 2);
        page.addChild(item);
        last = item.get();
    }
    return last;
}

Node::Ptr PageView::createPage_(int pageNo) {
    auto page = Node::create();
    page->setContentSize(viewRect_.size);
    page->setTag(kPageTagBase + pageNo);
    layoutPage(*page, pageNo);
    return page;
}

int PageView::pageBefore(int n) const {
    if (n > 1) return n - 1;
    return bCirc_ && pages_.size() > 1 ? int(pages_.size()) : 0;
}

int PageView::pageAfter(int n) const {
    if (n < int(pages_.size())) return n + 1;
    return bCirc_ && pages_.size() > 1 ? 1 : 0;
}

// In circular mode with two pages the same page lies on both sides, so just the side that the move
// uncovers gets it. Otherwise scrollLCRPages would place that node left and then right, leaving
// the left side empty.
PageView::Neighbours PageView::neighboursFor(float dis) const {
    Neighbours n;
    n.current = getPage(curPageIdx_);
    if (!n.current || pages_.size() < 2) return n;
    const bool uncoversLeft = pageOffset(*n.current) + dis > 0;
    if (pages_.size() > 2 || uncoversLeft) n.left = getPage(pageBefore(curPageIdx_));
    if (pages_.size() > 2 || !uncoversLeft) n.right = getPage(pageAfter(curPageIdx_));
    return n;
}

void PageView::scrollLCRPages(const Neighbours& pages, float dis) {
    if (!pages.current) return;
    const float w = viewRect_.size.width, y = pages.current->getPositionY();
    pages.current->setPosition(pages.current->getPositionX() + dis, y);
    // Read again after the move, so the neighbours stand exactly one width from the page's new
    // place.
    const float x = pages.current->getPositionX();
    if (pages.left) {
        pages.left->setPosition(x - w, y);
        pages.left->setVisible(true);
    }
    if (pages.right) {
        pages.right->setPosition(x + w, y);
        pages.right->setVisible(true);
    }
}

// Replaces a slide still running on the page, as two moves would fight over its position. The
// arrival call is the last step of the sequence, so stopping the slide also drops the call.
void PageView::slidePage(Node& page, float x, double seconds, float, std::function<void()> arrived) {
    page.stopActionByTag(kSlideTag);
    std::vector<FinitePtr> steps{MoveTo::create(seconds, {x, page.getPositionY()})};
    if (arrived) steps.push_back(CallFunc::create(std::move(arrived)));
    auto slide = Sequence::create(std::move(steps));
    slide->setTag(kSlideTag);
    page.runAction(slide);
}

void PageView::stopSlides() {
    for (auto& page : pages_) page->stopActionByTag(kSlideTag);
}

// Runs also when a page slides back, so the listener can hear PageChange with an unchanged number.
// It is told last, when index and visibility are set.
void PageView::settleOn(int n) {
    curPageIdx_ = n;
    for (int i = 1; i <= int(pages_.size()); ++i) getPage(i)->setVisible(i == n);
    notifyListener_({EventType::PageChange, n});
}

// Just the current page's slide carries a settle call, so one release settles once. With a width
// of 640, an offset of 200 and a last step of 4 goes back; an offset of 30 with a step of 12 turns
// the page.
void PageView::scrollAuto() {
    Node* current = getPage(curPageIdx_);
    if (!current) return;
    const float w = viewRect_.size.width, x0 = viewRect_.minX(), d = pageOffset(*current);
    auto settle = [this](int n) { return weakly(this, [n](PageView& view) { view.settleOn(n); }); };
    // Toward the side the page went, when that side has a page and it went
    // past half the width or was flicked that way.
    if (d > 0) {
        const int before = pageBefore(curPageIdx_);
        Node* left = getPage(before);
        if (left && (d > w / 2 || speed_ > kFlickStep)) {
            slidePage(*current, x0 + w, kSlideSeconds, 0.3f, settle(before));
            slidePage(*left, x0, kSlideSeconds, 1, {});
        } else {
            slidePage(*current, x0, kSlideSeconds, 1, settle(curPageIdx_));
            if (left) slidePage(*left, x0 - w, kSlideSeconds, 0.3f, {});
        }
        return;
    }
    const int after = pageAfter(curPageIdx_);
    Node* right = getPage(after);
    if (right && (-d > w / 2 || -speed_ > kFlickStep)) {
        slidePage(*current, x0 - w, kSlideSeconds, 0.3f, settle(after));
        slidePage(*right, x0, kSlideSeconds, 1, {});
    } else {
        slidePage(*current, x0, kSlideSeconds, 1, settle(curPageIdx_));
        if (right) slidePage(*right, x0 + w, kSlideSeconds, 0.3f, {});
    }
}

// Positive means toward higher numbers. On page 2 of 5 in circular mode, page 5 is 3 to the right
// or 2 to the left, so the result is -2. Equal ways go left, and outside circular mode leftToRight
// has no effect.
int PageView::pageDistance(int pos, std::optional<bool> leftToRight) const {
    const int dis = pos - curPageIdx_, count = int(pages_.size());
    if (!bCirc_ || dis == 0) return dis;
    const int rightward = dis > 0 ? dis : dis + count;
    const int leftward = dis > 0 ? dis - count : dis;
    if (leftToRight) return *leftToRight ? rightward : leftward;
    return std::abs(rightward) < std::abs(leftward) ? rightward : leftward;
}

void PageView::scrollPagePos(int pos, std::optional<bool> leftToRight) {
    Node* current = getPage(curPageIdx_);
    if (!current) return;
    const int dis = pageDistance(pos, leftToRight);
    if (dis == 0) return settleOn(curPageIdx_);
    stopSlides();
    const float w = viewRect_.size.width, x0 = viewRect_.minX(), by = -float(dis) * w;
    current->setPosition(x0, current->getPositionY());
    // The pages on the way stand side by side, then all slide together.
    int page = curPageIdx_;
    // For dis = -2 and a width of 640 the pages stand at -640 and -1280 from the edge and move by
    // +1280, so the last one fills the view.
    for (int k = 1; k <= std::abs(dis); ++k) {
        page = dis > 0 ? pageAfter(page) : pageBefore(page);
        Node* p = getPage(page);
        if (!p) break;
        p->setPosition(x0 + float(dis > 0 ? k : -k) * w, current->getPositionY());
        p->setVisible(true);
        slidePage(*p, p->getPositionX() + by, changeSeconds_, 1, {});
    }
    slidePage(*current, x0 + by, changeSeconds_, 0.3f, weakly(this, [page](PageView& view) { view.settleOn(page); }));
}

void PageView::gotoPage(int pageIdx, bool smooth, std::optional<bool> leftToRight) {
    if (pageIdx < 1 || pageIdx > int(pages_.size())) return;
    if (smooth) return scrollPagePos(pageIdx, leftToRight);
    stopSlides();
    // The other pages may keep old positions: they are hidden here and placed again before they
    // are next shown.
    getPage(pageIdx)->setPosition(viewRect_.origin);
    settleOn(pageIdx);
}

PageView& PageView::onTouch(Listener listener) {
    touchListener_ = std::move(listener);
    return *this;
}

void PageView::notifyListener_(Event event) {
    if (!touchListener_) return;
    // Holds the view through the call, even if the listener lets go of the last other reference.
    Node::Ptr keep = weak_from_this().lock();
    auto listener = touchListener_;  // it may replace itself
    listener(*this, event);
}

// A touch that stops a slide also drops its arrival, so the current page is still the old one;
// lifting without a drag puts it back.
void PageView::resetPages_() {
    Node* current = getPage(curPageIdx_);
    if (!current) return;
    current->setPosition(viewRect_.origin);
    for (int i = 1; i <= int(pages_.size()); ++i) getPage(i)->setVisible(i == curPageIdx_);
}

// Items on other pages are skipped by their parent. The first match in item order wins, and its
// number counts over all pages: items_[7] is reported as 8.
void PageView::onClick_(Vec2 world) {
    Node* current = getPage(curPageIdx_);
    if (!current) return;
    const Vec2 p = current->convertToNodeSpace(world);
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->getParent() == current && items_[i]->getBoundingBox().containsPoint(p))
            return notifyListener_({EventType::Clicked, curPageIdx_, items_[i].get(), int(i) + 1});
}

bool PageView::onTouch(const Touch& t, TouchPhase phase) {
    Node::Ptr keep = weak_from_this().lock();
    return onTouch_(t, phase);
}

bool PageView::onTouch_(const Touch& t, TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            // A refused touch returns before stopSlides, so running slides go on.
            if (!isTouchInViewRect_ || !isTouchInViewRect_(t.location)) return false;
            stopSlides();
            bDrag_ = false;
            return true;
        case TouchPhase::Moved:
            bDrag_ = true;
            speed_ = convertToNodeSpace(t.location).x - convertToNodeSpace(t.previous).x;
            scrollLCRPages(neighboursFor(speed_), speed_);
            return true;
        case TouchPhase::Ended:
            if (bDrag_) {
                scrollAuto();
                return true;
            }
            resetPages_();
            onClick_(t.location);
            return true;
        case TouchPhase::Cancelled:
            // A drag cut short settles as a release would.
            if (bDrag_)
                scrollAuto();
            else
                resetPages_();
            return true;
    }
    return false;
}

// A move of (12, 5) is taken; (12, 15) and (12, 12) are not, since the horizontal part must be the
// larger.
bool PageView::takesOverTouch(const Touch& t) {
    const Vec2 d = t.location - t.start;
    return pages_.size() > 1 && std::abs(d.x) >= kDragThreshold && std::abs(d.x) > std::abs(d.y);
}

bool PageView::hitTest(Vec2 world) const { return viewRect_.containsPoint(convertToNodeSpace(world)); }

const Rect* PageView::clipRect() const {
    clip_ = viewRect_;
    return &clip_;
}

}  // namespace plat::ui
