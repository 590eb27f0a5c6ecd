/*
 * Lays out a scrolling column or row of items inside one container node, in one of two modes.
 * Added items are all kept and placed together by placeItems. With bAsyncLoad, rows are asked from
 * the delegate as they come near the view: asyncLoad_ fills the first ones, and the per-frame
 * update then loads and unloads at both ends of items_. Unloaded items wait in itemsFree_, from
 * which dequeueItem hands them out again. Item positions count from 1, and loaded rows carry
 * consecutive idx_ values. Scroll events and taps become list events for the one touch listener.
 */
#include "app/widgets/list/ListViewBase.h"

#include <algorithm>

#include "app/widgets/NodeEx.h"
#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"

namespace varo {

using plat::Rect;
using plat::Size;
using plat::Vec2;

namespace {
// 0: wholly beyond a side (touching is not beyond), 2: wholly inside (edges
// included), 1: partly inside.
int visibility(const Rect& r, const Rect& v) {
    // With a view from 0 to 100, an item at 101 to 150 gives 0, one at 100 to 150 gives 1 and one
    // at 60 to 100 gives 2.
    if (r.maxX() < v.minX() || r.minX() > v.maxX() || r.maxY() < v.minY() || r.minY() > v.maxY()) return 0;
    if (r.minX() >= v.minX() && r.maxX() <= v.maxX() && r.minY() >= v.minY() && r.maxY() <= v.maxY()) return 2;
    return 1;
}

// Indexed by the result of visibility(), so the order must stay 0, 1, 2.
constexpr std::string_view kStatusNames[] = {"itemDisappear", "itemAppearChange", "itemAppear"};

// The list's items keep their listeners through the clean-ups of reloads and
// reuse; the list frees them when it lets them go for good.
void retain(plat::Node& item) {
    const NodeEx::NodeData* d = NodeEx::findData(item);
    // A reused item comes here again on each load; the flag keeps it from being retained twice.
    if (!d || !d->retainListeners) NodeEx::retainNodeListeners(item);
}

UIScrollViewEx::Params scrollParams(const ListViewBase::Options& options) {
    UIScrollViewEx::Params p = options.background;
    // The list's own rectangle and direction win over those given in the background options.
    p.viewRect = options.viewRect;
    p.direction = options.direction;
    return p;
}
}  // namespace

ListViewBase::ListViewBase(const Options& options, std::string_view className)
    : UIScrollViewEx(scrollParams(options)),
      bAsyncLoad(options.async),
      className_(className),
      alignment_(options.alignment) {
    container = plat::Node::create();
    // setViewRect reads the direction to choose the loading margin, so the direction is set before
    // it.
    setDirection(options.direction);
    setViewRect(options.viewRect);
    addScrollNode(container);
    onScroll([this](const ScrollEventEx& e) { scrollListener(e); });
}

ListViewBase& ListViewBase::onTouch(TouchListener listener) {
    touchListener_ = std::move(listener);
    return *this;
}

ListViewBase& ListViewBase::setAlignment(int align) {
    alignment_ = align;
    return *this;
}

UIScrollViewEx& ListViewBase::setViewRect(Rect rect) {
    // The loading margin is one view length along the scroll direction. Each call sets it anew, so
    // a different margin has to be set after the view rectangle.
    redundancyViewVal = getDirection() == Direction::Vertical ? rect.size.height : rect.size.width;
    return UIScrollViewEx::setViewRect(rect);
}

ListViewBase& ListViewBase::setDelegate(ListDelegate* delegate) {
    delegate_ = delegate;
    return *this;
}

int ListViewBase::delegateCount() const {
    // No delegate and a negative answer both count as an empty list.
    return delegate_ ? std::max(0, delegate_->count(const_cast<ListViewBase&>(*this))) : 0;
}

ListViewBase::ItemPtr ListViewBase::delegateCell(int row) { return delegate_ ? delegate_->cell(*this, row) : nullptr; }

void ListViewBase::delegateUnload(int row) {
    if (delegate_) delegate_->unloadCell(*this, row);
}

// --- items ---

ListViewBase::ItemPtr ListViewBase::newItem(plat::Node::Ptr content) {
    auto item = Item::create(std::move(content));
    item->setDirction(isVertical() ? DIRECTION_VERTICAL : getDirectionValue());
    // A delegate may keep an item longer than the list lives.
    item->onSizeChange(plat::weakly(
        this, [](ListViewBase& list, Item& i, Size now, Size old) { list.itemSizeChangeListener(i, now, old); }));
    return item;
}

// Stretches an item across the view on the axis that does not scroll. In addItem this runs before
// the item is in items_, so the size listener finds no position for it and moves nothing.
void ListViewBase::modifyItemSizeIf_(Item& item) {
    const Rect v = getViewRect();
    if (isVertical() && item.width != v.size.width) item.setItemSize(v.size.width, item.height, true);
    if (!isVertical() && item.height != v.size.height) item.setItemSize(item.width, v.size.height, true);
}

ListViewBase& ListViewBase::addItem(const ItemPtr& item, std::optional<int> pos) {
    if (!item) return *this;
    modifyItemSizeIf_(*item);
    // A position is where the new item will stand, counted from 1: with three items, 2 inserts
    // after the first. A missing position, one below 1 or one past the end appends.
    const size_t at = pos && *pos >= 1 ? std::min(size_t(*pos - 1), items_.size()) : items_.size();
    items_.insert(items_.begin() + long(at), item);
    retain(*item);
    container->addChild(item);
    const Size c = container->getContentSize();
    // Only the container's size grows here; the item gets its place when placeItems next runs.
    container->setContentSize(isVertical() ? Size(std::max(c.width, item->width), c.height + item->height)
                                           : Size(c.width + item->width, std::max(c.height, item->height)));
    return *this;
}

ListViewBase::ItemPtr ListViewBase::wrapItem(const plat::Node::Ptr& node) {
    if (!node) return nullptr;
    auto item = newItem(node);
    const Size s = node->getContentSize();
    item->setItemSize(s.width, s.height);
    return item;
}

// A null node is wrapped as a null item, which addItem ignores.
ListViewBase& ListViewBase::pushBackCustomItem(const plat::Node::Ptr& node) { return addItem(wrapItem(node)); }

ListViewBase::Item* ListViewBase::getItem(int pos) const {
    return pos >= 1 && pos <= int(items_.size()) ? items_[size_t(pos - 1)].get() : nullptr;
}

std::optional<int> ListViewBase::getItemPos(const Item* item) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return int(i) + 1;
    return std::nullopt;
}

ListViewBase::Item* ListViewBase::itemTagged(int row) const {
    for (auto& item : items_)
        if (item->getTag() == row) return item.get();
    return nullptr;
}

// The item's box in container coordinates, from its own width and height and not its scale: at x
// 50 with anchor 0.5 and width 40 it starts at 30.
Rect ListViewBase::itemRect(const Item& item) const {
    const Vec2 p = item.getPosition(), a = item.getAnchorPoint();
    return Rect(p.x - a.x * item.width, p.y - a.y * item.height, item.width, item.height);
}

std::optional<bool> ListViewBase::isItemInViewRect(int pos) const { return isItemInViewRect(getItem(pos)); }

std::optional<bool> ListViewBase::isItemInViewRect(const Item* item) const {
    // No value means that the item does not belong to the list, which differs from an item that is
    // out of view.
    if (!item || !getItemPos(item)) return std::nullopt;
    const Rect r = container->nodeToParentTransform().applyToRect(itemRect(*item)), v = getViewRect();
    // Touching edges count as in view, as they do in visibility().
    return r.minX() <= v.maxX() && r.maxX() >= v.minX() && r.minY() <= v.maxY() && r.maxY() >= v.minY();
}

ListViewBase* ListViewBase::removeItem(plat::Node* node, bool animated, bool isItem) {
    // Removal shifts positions, while loaded rows are found by consecutive idx_ values, so a list
    // that loads on demand refuses it.
    plat::check(!bAsyncLoad,
                [this] { return std::string(className_) + ":removeItem() - syncload not support remove"; });
    if (!node) return this;
    Item* target = isItem ? dynamic_cast<Item*>(node) : nullptr;
    if (!isItem) target = node->getParent() ? Item::of(*node) : nullptr;
    if (!target) target = dynamic_cast<Item*>(node);
    const std::optional<int> pos = getItemPos(target);
    if (!pos) return this;
    // This reference keeps the item alive past the erase, since its size is still needed to shrink
    // the container and move the others.
    ItemPtr item = items_[size_t(*pos - 1)];
    NodeEx::freeNode(*item);
    container->removeChild(item.get(), true);
    items_.erase(items_.begin() + (*pos - 1));
    const Size c = container->getContentSize();
    if (isVertical()) {
        container->setContentSize({c.width, c.height - item->height});
        size.height -= item->height;
    } else {
        container->setContentSize({c.width - item->width, c.height});
        size.width -= item->width;
    }
    // Null tells the caller that the last item has gone; there is nothing left to move.
    if (items_.empty()) return nullptr;
    // A column is laid out from the bottom up, so the items above the gap come down by the removed
    // height. In a row the followers move left; after the erase they begin at the removed
    // position.
    if (isVertical())
        moveItems(1, *pos - 1, 0, -item->height, animated);
    else
        moveItems(*pos, int(items_.size()), -item->width, 0, animated);
    return this;
}

// Frees the loaded items and empties the container; items waiting in the free queue are left
// alone.
ListViewBase& ListViewBase::removeAllItems() {
    for (auto& item : items_) NodeEx::freeNode(*item);
    container->removeAllChildren(true);
    container->setContentSize({0, 0});
    items_.clear();
    return *this;
}

void ListViewBase::springBackNextFrame() {
    // Every move of the same length has finished by then.
    own(scheduleOnce([this] { springBack(); }, 0));
}

void ListViewBase::moveItems(int first, int last, float dx, float dy, bool animated) {
    // Nothing stands before the first item, so a change there goes straight to the spring back.
    if (last == 0) return springBack();
    first = std::max(first, 1);
    last = std::min(last, int(items_.size()));
    if (first > last) return;
    for (int pos = first; pos <= last; ++pos) {
        Item& item = *items_[size_t(pos - 1)];
        if (!animated) {
            item.setPosition(item.getPosition() + Vec2(dx, dy));
            continue;
        }
        std::vector<plat::FinitePtr> steps{plat::MoveBy::create(kItemMoveSeconds, {dx, dy})};
        // All moves last equally long, so one item's callback is enough to spring back once for
        // the whole group.
        if (pos == first) {
            steps.push_back(
                plat::CallFunc::create(plat::weakly(this, [](ListViewBase& list) { list.springBackNextFrame(); })));
        }
        item.runAction(plat::Sequence::create(std::move(steps)));
    }
    if (!animated) springBack();
}

// Animates the others when an item changes its length. In a column that grows an item from 40 to
// 60, the container goes down 20 and the items above go up 20 inside it, so these stay put on
// screen. The item keeps its top edge, and it and the items below slide down 20.
void ListViewBase::itemSizeChangeListener(Item& item, Size newSize, Size oldSize) {
    const std::optional<int> pos = getItemPos(&item);
    // Items being prepared or waiting in the free queue are not in items_, and their size changes
    // move nothing.
    if (!pos) return;
    float dw = newSize.width - oldSize.width, dh = newSize.height - oldSize.height;
    // A change across the scroll direction does not alter the layout, so it is dropped.
    if (isVertical())
        dw = 0;
    else
        dh = 0;
    // Half the change keeps the content at the same place relative to the item's middle.
    if (plat::Node* content = item.getContent())
        content->runAction(plat::MoveBy::create(kItemMoveSeconds, {dw / 2, dh / 2}));
    size.width += dw;
    size.height += dh;
    const Size c = container->getContentSize();
    if (isVertical()) {
        container->runAction(plat::MoveBy::create(kItemMoveSeconds, {-dw, -dh}));
        moveItems(1, *pos - 1, dw, dh, true);
        container->setContentSize({c.width, c.height + dh});
    } else {
        moveItems(*pos + 1, int(items_.size()), dw, dh, true);
        container->setContentSize({c.width + dw, c.height});
    }
}

// Places a content by its centre, so its anchor must be 0.5, 0.5, which the callers set first.
void ListViewBase::setPositionByAlignment_(plat::Node& content, float w, float h, Item::Margin margin) {
    const Size c = content.getContentSize();
    // One margin other than zero switches alignment off on both axes. Right wins over left and top
    // over bottom: in a width of 100, a content 40 wide with a right margin of 10 is centred at
    // 70. With no top margin it is measured from the bottom edge.
    if (!margin.isZero()) {
        content.setPosition(margin.right != 0 ? w - margin.right - c.width / 2 : c.width / 2 + margin.left,
                            margin.top != 0 ? h - margin.top - c.height / 2 : c.height / 2 + margin.bottom);
        return;
    }
    // Centred by default; the alignment can shift it only across the scroll direction.
    Vec2 at(w / 2, h / 2);
    if (isVertical() && alignment_ == ALIGNMENT_LEFT) at.x = c.width / 2;
    if (isVertical() && alignment_ == ALIGNMENT_RIGHT) at.x = w - c.width / 2;
    if (!isVertical() && alignment_ == ALIGNMENT_TOP) at.y = h - c.height / 2;
    if (!isVertical() && alignment_ == ALIGNMENT_BOTTOM) at.y = c.height / 2;
    content.setPosition(at);
}

// --- layout of added items ---

void ListViewBase::placeItems(bool moveContainer) {
    const Rect v = getViewRect();
    float length = 0;
    // The total is needed before the first item can be placed, because a column puts it at the
    // top: heights 30 and 50 with the view's bottom at 0 give a length of 80 and positions 50 and
    // 0.
    for (auto& item : items_) length += isVertical() ? item->height : item->width;
    size = isVertical() ? Size(v.size.width, length) : Size(length, v.size.height);
    setActualRect(Rect(v.minX(), v.minY(), size.width, size.height));
    float run = 0;
    for (auto& item : items_) {
        if (isVertical()) {
            run += item->height;
            // Item positions include the view's origin, which is why handleTap subtracts it again.
            item->setPosition(v.minX(), v.minY() + length - run);
        } else {
            item->setPosition(v.minX() + run, v.minY());
            run += item->width;
        }
        if (plat::Node* content = item->getContent()) {
            content->setAnchorPoint({0.5f, 0.5f});
            setPositionByAlignment_(*content, item->width, item->height, item->getMargin());
        }
    }
    container->setContentSize(size);
    // Without the move the content keeps its scroll offset, as resetItemPosition needs.
    if (!moveContainer) return;
    // Brings a column's top to the view's top: 240 of content in a view of 100 gives an offset of
    // -140. A row has the view's height, so the same formula gives 0 and shows its start.
    if (isVertical() || !horizontalEndsRight_)
        placeContent({0, v.size.height - size.height});
    else
        placeContent({v.size.width - size.width, 0});
}

void ListViewBase::layout_() { placeItems(true); }

void ListViewBase::resetItemPosition() { placeItems(false); }

// --- the free queue ---

ListViewBase::ItemPtr ListViewBase::dequeueItem() {
    // Null when nothing waits; otherwise the item that has waited longest, marked as reused until
    // loadOneItem_ clears the mark.
    if (itemsFree_.empty()) return nullptr;
    ItemPtr item = itemsFree_.front();
    itemsFree_.pop_front();
    item->bFromFreeQueue_ = true;
    return item;
}

void ListViewBase::addFreeItem_(const ItemPtr& item) {
    itemsFree_.push_back(item);
    trimFreeQueue();
}

void ListViewBase::trimFreeQueue() {
    // Only the queue's hold goes: a delegate that keeps an item of its own
    // finds it whole.
    while (itemsFree_.size() > freeLimit()) itemsFree_.pop_front();
}

void ListViewBase::releaseAllFreeItems_() {
    for (auto& item : itemsFree_) {
        if (item->getParent()) continue;  // given out again meanwhile
        // These items are no children of the list, so its own clean-up does not reach them.
        NodeEx::freeNode(*item);
        item->cleanupTree();
    }
    itemsFree_.clear();
}

// Saves the loaded items for reuse: once out of items_, they are not freed by a following
// removeAllItems. The queue is not trimmed here, so it may exceed its limit until the next trim,
// such as the one that ends asyncLoad_.
void ListViewBase::moveLoadedToFreeQueue() {
    for (auto& item : items_) {
        itemsFree_.push_back(item);
        container->removeChild(item.get(), false);
    }
    items_.clear();
}

void ListViewBase::onCleanup() {
    releaseAllFreeItems_();
    // The loaded ones are cleaned up with the list; being retained, they are
    // freed here.
    for (auto& item : items_) NodeEx::freeNode(*item);
    UIScrollViewEx::onCleanup();
}

// --- on-demand loading ---

ListViewBase::ItemPtr ListViewBase::loadOneItem_(Vec2 origin, int idx, bool before) {
    ItemPtr item = delegateCell(idx);
    if (!item) {
        // The delegate's way of ending a list early; asked again next time.
        plat::logDebugf("{} load nil item {}", className_, idx);
        return nullptr;
    }
    // Taking the same item twice would give two rows one node and break the consecutive order of
    // items_.
    if (item->getParent() == container.get()) {
        plat::logErrorf("{} loadOneItem: the item given for row {} is already loaded", className_, idx);
        return nullptr;
    }
    // The item may still hang under another parent; it is detached without clean-up, so its
    // actions go on.
    item->removeFromParent(false);
    item->idx_ = idx;
    const float w = item->width, h = item->height;
    if (plat::Node* content = item->getContent()) {
        content->setAnchorPoint({0.5f, 0.5f});
        setPositionByAlignment_(*content, w, h, item->getMargin());
    }
    // The origin is the edge shared with the neighbouring row. For a height of 40 and an origin of
    // -100, a row added at the end spans -140 to -100, and one added before the first spans -100
    // to -60.
    if (isVertical())
        item->setPosition(0, before ? origin.y : origin.y - h);
    else
        item->setPosition(before ? origin.x - w : origin.x, 0);
    // Inserting at the matching end keeps idx_ consecutive, on which unloadOneItem_ relies.
    if (before)
        items_.insert(items_.begin(), item);
    else
        items_.push_back(item);
    retain(*item);
    container->addChild(item);
    item->bFromFreeQueue_ = false;
    // The largest number of rows loaded together since asyncLoad_ last reset it.
    loadedPeak_ = std::max(loadedPeak_, items_.size());
    return item;
}

void ListViewBase::unloadOneItem_(int idx) {
    if (items_.empty()) return;
    // Works because loaded rows are consecutive: with rows 5 to 9 loaded, row 7 is at index 2.
    const int pos = idx - items_.front()->idx_;
    if (pos < 0 || pos >= int(items_.size())) return;
    // Holds the item through the steps below, since the trim in addFreeItem_ may drop it from the
    // queue at once.
    ItemPtr item = items_[size_t(pos)];
    items_.erase(items_.begin() + pos);
    addFreeItem_(item);
    // Without clean-up: the content keeps its actions and listeners for reuse.
    container->removeChild(item.get(), false);
    delegateUnload(idx);
}

// Starts the list again at row 1 and drops the old scroll position. Items to be reused must be in
// the free queue beforehand, as the loaded ones are freed here.
void ListViewBase::asyncLoad_() {
    removeAllItems();
    placeContent({0, 0});
    loadedPeak_ = 0;
    const int count = delegateCount();
    const Rect v = getViewRect();
    // Loads the view plus one margin. With a view of 300, the margin set by setViewRect and rows
    // of 80, the limit is 600 and loading stops after row 8, at 640.
    const float limit = (isVertical() ? v.size.height : v.size.width) + redundancyViewVal;
    Vec2 origin;
    float length = 0;
    for (int row = 1; row <= count; ++row) {
        ItemPtr item = loadOneItem_(origin, row, false);
        if (!item) break;
        if (isVertical()) {
            origin.y -= item->height;
            length += item->height;
        } else {
            origin.x += item->width;
            length += item->width;
        }
        if (length > limit) break;
    }
    // Rows hang down from y 0 in a column and run right from x 0 in a row, so the container's
    // origin goes to the view's upper left or lower left corner.
    placeContent(isVertical() ? Vec2(v.minX(), v.maxY()) : v.origin);
    trimFreeQueue();
}

// Needs at least one loaded item; the callers check that first.
Rect ListViewBase::loadedBox() const {
    Rect box = itemRect(*items_.front());
    for (size_t i = 1; i < items_.size(); ++i) box = box.unionWith(itemRect(*items_[i]));
    return box;
}

void ListViewBase::increaseOrReduceItem_() {
    if (items_.empty()) {
        // An empty list is normal: said once until it holds rows again.
        if (!emptyReported_) plat::logDebugf("{}: items count is 0", className_);
        emptyReported_ = true;
        return;
    }
    emptyReported_ = false;
    const int count = delegateCount();
    const Rect v = getViewRect();
    const float r = redundancyViewVal;
    // Taken once for all passes, because loading and unloading change the rows but do not move the
    // container.
    const plat::AffineTransform toView = container->nodeToParentTransform();
    // Each pass changes at most one row at each end; the passes end when
    // neither end needs a change (a bound guards against a delegate that
    // keeps answering).
    for (int pass = 0; pass <= count + 2 && !items_.empty(); ++pass) {
        const Rect inner = loadedBox(), b = toView.applyToRect(inner);
        bool startSettled = true, endSettled = true;
        const Item& first = *items_.front();
        const float firstLength = isVertical() ? first.height : first.width;
        const float boxLength = isVertical() ? b.size.height : b.size.width;
        const float viewLength = isVertical() ? v.size.height : v.size.width;
        cur_min_index = first.idx_;
        // How far the loaded rows reach beyond the view's start; negative when they end short of
        // it.
        const float startOverhang = isVertical() ? b.maxY() - v.maxY() : v.minX() - b.minX();
        if (startOverhang > r) {
            // The first row goes only if the rest still exceeds the view and the margin. With a
            // margin of 300 and rows of 80, an overhang of 400 drops to 320 and stays there, as
            // 240 would make the row load again.
            if (boxLength - firstLength > viewLength && startOverhang - firstLength > r) {
                unloadOneItem_(first.idx_);
                startSettled = false;
            }
        } else if (first.idx_ > 1) {
            const Vec2 at = isVertical() ? Vec2(inner.minX(), inner.maxY()) : Vec2(inner.minX(), inner.minY());
            // A row the delegate does not give counts as settled, so the passes can end; the next
            // update asks again.
            startSettled = !loadOneItem_(at, first.idx_ - 1, true);
        }
        if (items_.empty()) break;
        const Item& last = *items_.back();
        const float lastLength = isVertical() ? last.height : last.width;
        cur_max_index = last.idx_;
        const float endOverhang = isVertical() ? v.minY() - b.minY() : b.maxX() - v.maxX();
        // The same rules for the far end, below a column or to the right of a row.
        if (endOverhang > r) {
            if (boxLength - lastLength > viewLength && endOverhang - lastLength > r) {
                unloadOneItem_(last.idx_);
                endSettled = false;
            }
        } else if (last.idx_ < count) {
            const Vec2 at = isVertical() ? Vec2(inner.minX(), inner.minY()) : Vec2(inner.maxX(), inner.minY());
            endSettled = !loadOneItem_(at, last.idx_ + 1, false);
        }
        if (startSettled && endSettled) break;
    }
}

// Measures the loaded rows in the view's coordinates, so with on-demand loading the box changes as
// rows come and go.
Rect ListViewBase::contentBox() const {
    if (items_.empty()) return UIScrollViewEx::contentBox();
    return container->nodeToParentTransform().applyToRect(loadedBox());
}

Rect ListViewBase::getContainerCascadeBoundingBox() const {
    if (items_.empty()) return UIScrollViewEx::getContainerCascadeBoundingBox();
    return container->nodeToWorldTransform().applyToRect(loadedBox());
}

bool ListViewBase::isSideShow() const {
    // With rows 4 to 9 of 20 loaded, more rows follow at both ends, so the edges of the loaded box
    // are not the ends of the list.
    if (bAsyncLoad && !items_.empty() && cur_min_index > 1 && cur_max_index < delegateCount()) return false;
    return UIScrollViewEx::isSideShow();
}

// --- per frame ---

void ListViewBase::onScrolled() {
    // Content moved by code is measured on the next frame too.
    isStopUpdate_ = false;
}

void ListViewBase::onEnter() {
    UIScrollViewEx::onEnter();
    // A clean-up ended the per-frame update of a list shown again.
    if (wantsUpdate_) startUpdate();
}

void ListViewBase::startUpdate() {
    wantsUpdate_ = true;
    // Calling again while the update runs must not schedule a second one.
    if (frameUpdate_.active()) return;
    frameUpdate_ = scheduleUpdate([this](double dt) {
        if (whileMovingOnly_) {
            // Traced for a scroll that ends: while moving, isUpdate_ keeps this running; the first
            // frame after scrollMoveEnd sets isStopUpdate_ and still updates; the next one returns
            // here. onScrolled clears the flag and so buys one more update.
            if (!isUpdate_ && isStopUpdate_) return;
            // One last update after the content came to rest.
            isStopUpdate_ = !isUpdate_;
        }
        update_(dt);
    });
}

void ListViewBase::update_(double) {
    // Statuses are told before rows are loaded or unloaded, so they describe the rows as last
    // shown.
    checkItemsInStatus_();
    if (bAsyncLoad) increaseOrReduceItem_();
}

void ListViewBase::checkItemsInStatus_() {
    const Rect v = getViewRect();
    const plat::AffineTransform toView = container->nodeToParentTransform();
    nextStatus_.resize(items_.size());
    statusChanges_.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
        nextStatus_[i] = visibility(toView.applyToRect(itemRect(*items_[i])), v);
        // A position measured for the first time has no earlier status and raises no event. The
        // change holds the item itself, which keeps it alive if a listener removes it.
        if (i < itemInStatus_.size() && itemInStatus_[i] != nextStatus_[i])
            statusChanges_.push_back({int(i) + 1, nextStatus_[i], items_[i]});
    }
    std::swap(itemInStatus_, nextStatus_);
    // Told after the statuses are kept: a listener may change the list.
    for (size_t k = 0; k < statusChanges_.size(); ++k) {
        ListViewEvent e;
        e.name = kStatusNames[statusChanges_[k].status];
        e.itemPos = statusChanges_[k].pos;
        e.item = statusChanges_[k].item.get();
        notifyListener_(e);
    }
    statusChanges_.clear();
}

// --- events ---

void ListViewBase::notifyListener_(ListViewEvent event) {
    if (!touchListener_) return;
    event.listView = this;
    // A listener may drop the last outside reference to the list; this one keeps it alive until
    // the call returns.
    plat::Node::Ptr keep = weak_from_this().lock();
    auto listener = touchListener_;  // it may replace itself
    listener(event);
}

void ListViewBase::scrollListener(const ScrollEventEx& event) {
    // A tap carries an item and a point, so it is built separately; the other scroll events are
    // passed on under their own names.
    if (event.name == "clicked") return handleTap(event);
    if (event.name == "moved") {
        isUpdate_ = true;
        isStopUpdate_ = false;
    } else if (event.name == "scrollMoveEnd") {
        isUpdate_ = false;
    }
    ListViewEvent e;
    e.name = event.name;
    e.x = event.x;
    e.y = event.y;
    notifyListener_(e);
}

void ListViewBase::handleTap(const ScrollEventEx& event) {
    const Vec2 world(event.x, event.y);
    Vec2 p = container->convertToNodeSpace(world);
    ListViewEvent e;
    e.name = "clicked";
    e.x = event.x;
    e.y = event.y;
    if (bAsyncLoad) {
        for (auto& item : items_)
            if (itemRect(*item).containsPoint(p)) {
                // The delegate's row number, not the index in items_, since the first loaded row
                // may be any row.
                e.itemPos = item->idx_;
                e.item = item.get();
                break;
            }
    } else {
        const Rect v = getViewRect();
        p = p - v.origin;
        // Walks a column from its top edge down. With a height of 100 and items of 40 and 60, a
        // tap at y 70 falls between 60 and 100: position 1, with 10 as its height within the item.
        // A tap exactly on an edge hits neither item.
        float edge = isVertical() ? size.height : 0;
        for (size_t i = 0; i < items_.size(); ++i) {
            Item& item = *items_[i];
            if (isVertical()) {
                const float bottom = edge - item.height;
                if (p.y > bottom && p.y < edge) {
                    e.itemPos = int(i) + 1;
                    e.item = &item;
                    p.y -= bottom;
                    break;
                }
                edge = bottom;
            } else {
                const float right = edge + item.width;
                if (p.x > edge && p.x < right) {
                    e.itemPos = int(i) + 1;
                    e.item = &item;
                    break;
                }
                edge = right;
            }
        }
    }
    e.point = p;
    // Sent even when no item was hit.
    notifyListener_(e);
    afterClick(e);
}

// Finds a row from the delegate's sizes alone, so it need not be loaded. In a column of height 100
// with rows of 40 and 60, y 70 gives row 1 at height 10, while y 60, on the edge, gives row 2.
std::optional<std::pair<int, Vec2>> ListViewBase::rowBySizes(Vec2 point) {
    const int count = delegateCount();
    float edge = isVertical() ? container->getContentSize().height : 0;
    for (int row = 1; row <= count; ++row) {
        const Size s = delegate_->cellSize(*this, row);
        if (isVertical()) {
            const float bottom = edge - s.height;
            if (bottom < point.y) return std::pair(row, Vec2(point.x, point.y - bottom));
            edge = bottom;
        } else {
            const float right = edge + s.width;
            if (right > point.x) return std::pair(row, Vec2(point.x - edge, point.y));
            edge = right;
        }
    }
    plat::logInfof("{} - didn't found item", className_);
    return std::nullopt;
}

}  // namespace varo
