#pragma once
// The game's page views on the engine's page view.
//
// UIPageViewEx, the carousel: the middle page shows at full size and pages
// shrink to 30 % as they slide one page width away, (W - |x|) / W * 0.7 + 0.3
// for a page x from the view's left edge; the middle page scales about the
// bottom middle of its item, its neighbours about the edges that face it.
// `disableAuto_` is set from the release of a drag until the listener hears
// of the page reached. An animated page change takes 0.6 s and scales too.
//
// UIPageViewHorizontal: a page view that ignores moves steeper than 45
// degrees from where the touch began, so a vertical list on a page scrolls
// while the pages stay.
#include <functional>
#include <optional>
#include <string_view>

#include "platform/ui/PageView.h"

namespace varo {

// A page view's event: "pageChange" or "clicked" (with the item and its number).
struct PageViewEvent {
    std::string_view name;
    plat::ui::PageView* pageView = nullptr;
    int pageIdx = 0;
    plat::Node* item = nullptr;
    int itemIdx = 0;
};
using PageViewListener = std::function<void(const PageViewEvent&)>;

// A carousel item: what the page shows goes into its inner layer, which
// carries the scaling.
class UIPageViewItem : public plat::Node {
public:
    using Ptr = std::shared_ptr<UIPageViewItem>;
    // The first item scales about its bottom middle, the last (pageSize)
    // about its right edge, the others about their left edge.
    void createInnerLayer(int index, int pageSize);
    plat::Node* getInnerLayer() const { return inner_.get(); }

private:
    plat::Node::Ptr inner_;
};

class UIPageViewEx : public plat::ui::PageView {
public:
    using Ptr = std::shared_ptr<UIPageViewEx>;
    static constexpr double kChangeSeconds = 0.6;
    static constexpr float kSmallest = 0.3f;

    static Ptr create(const Params& params) { return std::make_shared<UIPageViewEx>(params); }
    explicit UIPageViewEx(const Params& params);

    // An item of the cell size with its inner layer; index is its place among pageSize items.
    UIPageViewItem::Ptr newItem(int index, int pageSize);
    UIPageViewEx& onTouch(PageViewListener listener);
    using PageView::onTouch;
    // The inner layer of the last item on page n, or null.
    plat::Node* getPageItem(int n) const;

    bool disableAuto_ = false;

    // The carousel's scale of a page x from the view's left edge.
    static float scaleAt(float x, float width);

protected:
    plat::Node::Ptr createPage_(int pageNo) override;
    void scrollLCRPages(const Neighbours& pages, float dis) override;
    void scrollAuto() override;
    void scrollPagePos(int pos, std::optional<bool> leftToRight) override;
    void notifyListener_(Event event) override;
    void slidePage(plat::Node& page, float x, double seconds, float scale, std::function<void()> arrived) override;
};

class UIPageViewHorizontal : public plat::ui::PageView {
public:
    using Ptr = std::shared_ptr<UIPageViewHorizontal>;
    static Ptr create(const Params& params) { return std::make_shared<UIPageViewHorizontal>(params); }
    explicit UIPageViewHorizontal(const Params& params) : PageView(params) {}
    UIPageViewHorizontal& onTouch(PageViewListener listener);
    using PageView::onTouch;

    float initX = 0, initY = 0;

protected:
    bool onTouch_(const plat::Touch& t, plat::TouchPhase phase) override;
};

}  // namespace varo
