#pragma once
// The game's scrolling list (and its twin under another name): items added
// by the screen and laid out by `reload`, or, made with `async`, rows loaded
// on demand from a delegate with one view length kept loaded beyond each end.
// The content glides after a fling and springs back; a touch anywhere in the
// view scrolls it. Every frame the list measures which items are in view and,
// on demand, loads and unloads rows at its ends.
#include <string_view>

#include "app/widgets/list/ListViewBase.h"

namespace varo {

class UIListView : public ListViewBase {
public:
    using Ptr = std::shared_ptr<UIListView>;
    static Ptr create(const Options& options);
    explicit UIListView(const Options& options, std::string_view className = "UIListView");
    std::string typeName() const override { return "UIListView"; }

    // Wraps the node in a new item of its size and adds it at position pos
    // (from 1), or at the end.
    UIListView& insertCustomItem(const plat::Node::Ptr& node, std::optional<int> pos = std::nullopt);
    // Pushes back an empty layer as wide as the screen and that high: a spacer.
    UIListView& putBlankLayer(float height);
    // Added items: the layout; on demand: the full load from row 1.
    UIListView& reload();
    // Tells the delegate which row lies under a point of the container,
    // walking the rows by their sizes ("Clicked" with the point in the row's terms).
    void notifyItem(plat::Vec2 point);
};

// The same list under its own name, which its messages carry.
class UIListViewCache : public UIListView {
public:
    using Ptr = std::shared_ptr<UIListViewCache>;
    static Ptr create(const Options& options) { return std::make_shared<UIListViewCache>(options); }
    explicit UIListViewCache(const Options& options) : UIListView(options, "UIListViewCache") {}
    std::string typeName() const override { return "UIListViewCache"; }
};

}  // namespace varo
