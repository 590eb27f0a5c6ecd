#pragma once
// A page view: items laid out in pages of rows by columns, one page shown
// through a view rectangle that clips it. A drag moves the current page with
// the finger, its neighbours beside it; the release slides to the neighbour
// (past half the width, or a flick of more than 10 points) or back, and then
// tells the listener "page change". A tap puts a displaced page back and
// tells which item was hit. Pages and item numbers count from 1, as the
// screens number them; in circular mode the last page neighbours the first.
//
// Derived views replace the steps (building a page, the drag, the release,
// the animated change, the notification, the touch filter); the steps they
// share are protected here.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Node.h"

namespace plat::ui {

class PageView : public Node {
public:
    using Ptr = std::shared_ptr<PageView>;
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    struct Params {
        std::optional<Rect> viewRect;  // default: the whole screen
        int column = 1, row = 1;       // cells per page
        float columnSpace = 0, rowSpace = 0;
        Padding padding;
        bool bCirc = false;  // circular
    };
    enum class EventType { PageChange, Clicked };
    struct Event {
        EventType type = EventType::PageChange;
        int pageIdx = 0;
        Node* item = nullptr;  // Clicked: the item under the finger
        int itemIdx = 0;       // its number among all items
    };
    using Listener = std::function<void(PageView&, const Event&)>;

    static constexpr int kPageTagBase = 1500;
    static constexpr double kSlideSeconds = 0.3;
    // A last drag step longer than this turns the page however far it went.
    static constexpr float kFlickStep = 10;
    static constexpr float kDragThreshold = 10;

    static Ptr create();
    static Ptr create(const Params& params);
    PageView();
    explicit PageView(const Params& params);

    // A node of the cell size, for the caller to fill and add.
    virtual Node::Ptr newItem();
    PageView& addItem(Node::Ptr item);
    // The item leaves the view (pages are built again by the next reload).
    void removeItem(Node* item);
    void removeAllItems();
    // Builds the pages and shows page idx (clamped to the pages there are).
    PageView& reload(int idx = 1);
    // At once, or sliding; leftToRight picks the way round in circular mode
    // (absent: the shorter way).
    void gotoPage(int pageIdx, bool smooth = false, std::optional<bool> leftToRight = std::nullopt);
    int getCurPageIdx() const { return curPageIdx_; }
    int getPageCount() const;
    void setCirculatory(bool on) { bCirc_ = on; }
    bool isCirculatory() const { return bCirc_; }
    PageView& onTouch(Listener listener);
    using Node::onTouch;

    Rect getViewRect() const { return viewRect_; }
    Size getCellSize() const;
    const std::vector<Node::Ptr>& getItems() const { return items_; }
    // Page n, or null.
    Node* getPage(int n) const;
    // The last horizontal drag step (points per touch event).
    float getSpeed() const { return speed_; }
    // Whether a touch that begins at this world point counts; screens may
    // narrow it.
    std::function<bool(Vec2 world)> isTouchInViewRect_;

    bool onTouch(const Touch& t, TouchPhase phase) override;
    bool takesOverTouch(const Touch& t) override;
    bool hitTest(Vec2 world) const override;
    const Rect* clipRect() const override;

protected:
    struct Neighbours {
        Node* left = nullptr;
        Node* current = nullptr;
        Node* right = nullptr;
    };
    // Page n holding its items; the page's tag is 1500 + n.
    virtual Node::Ptr createPage_(int pageNo);
    // The current page moves by dis and its neighbours stand beside it.
    virtual void scrollLCRPages(const Neighbours& pages, float dis);
    // After a drag: to the neighbour or back.
    virtual void scrollAuto();
    // Slides to page pos, passing the pages between.
    virtual void scrollPagePos(int pos, std::optional<bool> leftToRight);
    virtual void notifyListener_(Event event);
    virtual bool onTouch_(const Touch& t, TouchPhase phase);
    // Moves a page to x (view space) over seconds; `scale` is the size the
    // page's content takes on the way (the plain view does not scale).
    virtual void slidePage(Node& page, float x, double seconds, float scale, std::function<void()> arrived);

    // Places the page's items in their cells; returns the last one placed.
    Node* layoutPage(Node& page, int pageNo);
    // The pages before and after n (wrapping when circular); 0 when none.
    int pageBefore(int n) const;
    int pageAfter(int n) const;
    // The neighbours that take part in a drag by dis.
    Neighbours neighboursFor(float dis) const;
    // Pages to pass on the way to pos (negative: leftwards), the shorter way
    // or the asked one in circular mode.
    int pageDistance(int pos, std::optional<bool> leftToRight) const;
    // The page reached: it becomes current, the others hide, the listener hears.
    void settleOn(int page);
    // A page a drag left displaced goes back (before a tap is tested).
    void resetPages_();
    void onClick_(Vec2 world);
    void stopSlides();
    float pageOffset(const Node& page) const { return page.getPositionX() - viewRect_.minX(); }

    std::vector<Node::Ptr> items_;
    std::vector<Node::Ptr> pages_;  // page n at n - 1
    int curPageIdx_ = 1;
    Rect viewRect_;
    int column_ = 1, row_ = 1;
    float columnSpace_ = 0, rowSpace_ = 0;
    Padding padding_;
    bool bCirc_ = false;
    double changeSeconds_ = kSlideSeconds;  // of an animated page change
    float speed_ = 0;
    bool bDrag_ = false;
    Listener touchListener_;
    mutable Rect clip_;
};

}  // namespace plat::ui
