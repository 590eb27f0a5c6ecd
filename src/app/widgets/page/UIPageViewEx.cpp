/*
 * Adds two page views to the engine's: a carousel whose pages shrink as they leave the middle, and
 * one that leaves steep drags alone. The carousel never scales a page itself: a page remembers the
 * inner layer of one item, and drags and slides scale that layer while the base class moves the
 * page. The layer's anchor decides which edge stays put, so anchors are set before a page change
 * and again when an event goes out.
 */
#include "app/widgets/page/UIPageViewEx.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/Action.h"

namespace varo {

using plat::Node;
using plat::ui::PageView;

namespace {
PageView::Listener recordListener(PageViewListener listener) {
    // An empty listener stays empty; wrapped, it would look callable and throw at the first event.
    if (!listener) return {};
    return [listener = std::move(listener)](PageView& view, const PageView::Event& e) {
        listener({e.type == PageView::EventType::PageChange ? "pageChange" : "clicked", &view, e.pageIdx, e.item,
                  e.itemIdx});
    };
}

// The page that keeps its item's inner layer.
class CarouselPage : public Node {
public:
    // Not owned: the layer belongs to the item. Null when the page has no UIPageViewItem, so its
    // users test it first.
    Node* inner = nullptr;
};

// Moves the layer along with its anchor, so that at scale 1 only the pivot changes: at width 200,
// anchor 0.5 puts it at x = 100 and its left edge stays at 0.
void anchorAt(Node* layer, plat::Vec2 anchor) {
    if (!layer) return;
    layer->setAnchorPoint(anchor);
    layer->setPosition(anchor.x * layer->getContentSize().width, layer->getPositionY());
}
}  // namespace

void UIPageViewItem::createInnerLayer(int index, int pageSize) {
    if (inner_) removeChild(inner_.get(), true);
    inner_ = Node::create();
    const plat::Size s = getContentSize();
    inner_->setContentSize(s);
    // Tested first, so a single item (1 of 1) gets the middle, not the right edge.
    if (index == 1) {
        inner_->setAnchorPoint({0.5f, 0});
        inner_->setPosition(s.width / 2, 0);
    } else if (index == pageSize) {
        inner_->setAnchorPoint({1, 0});
        inner_->setPosition(s.width, 0);
    }
    addChild(inner_);
}

UIPageViewEx::UIPageViewEx(const Params& params) : PageView(params) { changeSeconds_ = kChangeSeconds; }

// Gives 1 at x = 0, 0.65 half a width to either side and 0.3 a full width away. Further out it can
// drop below zero, which scrollLCRPages() skips.
float UIPageViewEx::scaleAt(float x, float width) { return (width - std::abs(x)) / width * 0.7f + kSmallest; }

UIPageViewItem::Ptr UIPageViewEx::newItem(int index, int pageSize) {
    auto item = std::make_shared<UIPageViewItem>();
    item->setContentSize(getCellSize());
    item->createInnerLayer(index, pageSize);
    return item;
}

UIPageViewEx& UIPageViewEx::onTouch(PageViewListener listener) {
    PageView::onTouch(recordListener(std::move(listener)));
    return *this;
}

Node* UIPageViewEx::getPageItem(int n) const {
    auto* page = dynamic_cast<CarouselPage*>(getPage(n));
    return page ? page->inner : nullptr;
}

Node::Ptr UIPageViewEx::createPage_(int pageNo) {
    auto page = std::make_shared<CarouselPage>();
    page->setContentSize(viewRect_.size);
    page->setTag(kPageTagBase + pageNo);
    if (auto* item = dynamic_cast<UIPageViewItem*>(layoutPage(*page, pageNo))) page->inner = item->getInnerLayer();
    return page;
}

void UIPageViewEx::scrollLCRPages(const Neighbours& pages, float dis) {
    PageView::scrollLCRPages(pages, dis);
    if (!pages.current) return;
    const float w = viewRect_.size.width, x = pageOffset(*pages.current);
    auto scale = [](Node* layer, float s, bool capped) {
        if (!layer || s <= 0) return;
        layer->setScale(capped ? std::min(1.0f, s) : s);
    };
    scale(getPageItem(getCurPageIdx()), scaleAt(x, w), false);
    // The left page stands at x - w, so this comes to x / w * 0.7 + 0.3: 0.65 when the current
    // page is half a width to the right. The cap keeps a neighbour from growing past full size.
    if (pages.left) scale(static_cast<CarouselPage*>(pages.left)->inner, (w + (x - w)) / w * 0.7f + kSmallest, true);
    if (pages.right) scale(static_cast<CarouselPage*>(pages.right)->inner, (w - (x + w)) / w * 0.7f + kSmallest, true);
}

void UIPageViewEx::slidePage(Node& page, float x, double seconds, float scale, std::function<void()> arrived) {
    PageView::slidePage(page, x, seconds, scale, std::move(arrived));
    // The scaling is the inner layer's: a new touch stops the slide, not it.
    if (Node* inner = static_cast<CarouselPage&>(page).inner) inner->runAction(plat::ScaleTo::create(seconds, scale));
}

void UIPageViewEx::scrollAuto() {
    disableAuto_ = true;
    PageView::scrollAuto();
}

void UIPageViewEx::scrollPagePos(int pos, std::optional<bool> leftToRight) {
    const int dis = pageDistance(pos, leftToRight);
    // The pages passed on the way grow about the edge they come in by.
    int page = getCurPageIdx();
    // Anchors are set before the slide starts. With dis = 2 from page 3, pages 4 and 5 are
    // anchored, the target included; with 0, none.
    for (int k = 1; k <= std::abs(dis); ++k) {
        page = dis > 0 ? pageAfter(page) : pageBefore(page);
        anchorAt(getPageItem(page), dis > 0 ? plat::Vec2(1, 0) : plat::Vec2(0, 0));
    }
    PageView::scrollPagePos(pos, leftToRight);
}

void UIPageViewEx::notifyListener_(Event event) {
    // The neighbours scale about the edges that face the current page, the
    // current one about its bottom middle.
    const int current = getCurPageIdx();
    if (int next = pageAfter(current)) anchorAt(getPageItem(next), {0, 0});
    if (int previous = pageBefore(current)) anchorAt(getPageItem(previous), {1, 0});
    anchorAt(getPageItem(current), {0.5f, 0});
    // Cleared before the event is passed on, so the listener already sees false.
    disableAuto_ = false;
    PageView::notifyListener_(event);
}

UIPageViewHorizontal& UIPageViewHorizontal::onTouch(PageViewListener listener) {
    PageView::onTouch(recordListener(std::move(listener)));
    return *this;
}

bool UIPageViewHorizontal::onTouch_(const plat::Touch& t, plat::TouchPhase phase) {
    if (phase == plat::TouchPhase::Began) {
        if (!isTouchInViewRect_ || !isTouchInViewRect_(t.location)) {
            plat::logInfo("UIPageView - touch didn't in viewRect");
            return false;
        }
        initX = t.location.x;
        initY = t.location.y;
    }
    // A move within 45 degrees of the vertical from the start is not the
    // pages' (ends always are, so a page a drag displaced settles).
    if (phase == plat::TouchPhase::Moved && t.location.y != t.previous.y && t.location.y != initY) {
        // The angle from the vertical: 30 across and 40 up give about 37 degrees, so the move is
        // swallowed but the touch kept; 50 across and 40 up give about 51 and the pages follow.
        const double degrees = std::atan((t.location.x - initX) / (t.location.y - initY)) * 180 / M_PI;
        if (degrees >= -45 && degrees <= 45) return true;
    }
    return PageView::onTouch_(t, phase);
}

}  // namespace varo
