#pragma once
// Rows for the list tests: a delegate that counts what the list asks, and a
// log sink that keeps each line's level.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/widgets/list/ListViewBase.h"
#include "platform/core/Log.h"
#include "platform/engine/Director.h"

namespace listtest {

using varo::ListViewBase;
using varo::UIListViewItem;

// Rows of equal height; each loaded row's content is named "row" (reused
// contents keep the name of the row they first showed).
class Rows : public varo::ListDelegate {
public:
    explicit Rows(int n, float height = 100) : n(n), height(height) {}
    int count(ListViewBase&) override { return n; }
    UIListViewItem::Ptr cell(ListViewBase& list, int row) override {
        asked.push_back("Cell " + std::to_string(row));
        if (row == nilAt) return nullptr;
        UIListViewItem::Ptr item = reuse ? list.dequeueItem() : nullptr;
        if (!item) {
            auto content = plat::Node::create();
            content->setContentSize({300, height});
            item = list.newItem(content);
            ++made;
        }
        item->setItemSize(300, height);
        return item;
    }
    plat::Size cellSize(ListViewBase&, int) override { return {300, height}; }
    void clicked(ListViewBase&, int row, UIListViewItem*, plat::Vec2 point) override {
        clicks.emplace_back(row, point);
    }
    void unloadCell(ListViewBase&, int row) override { asked.push_back("UnloadCell " + std::to_string(row)); }

    int n;
    float height;
    bool reuse = true;
    int nilAt = 0;
    int made = 0;
    std::vector<std::string> asked;
    std::vector<std::pair<int, plat::Vec2>> clicks;
};

// A list of a 300-wide (or `width`), 400-high view at (100, 100) of the
// screen, shown on the kit's scene.
template <class List, class Kit>
std::shared_ptr<List> showList(Kit& kit, bool async, int direction, float width,
                               std::function<void(const varo::ListViewEvent&)> listener) {
    typename List::Options o;
    o.viewRect = plat::Rect(0, 0, width, 400);
    o.direction = direction;
    o.async = async;
    auto list = List::create(o);
    list->setPosition(100, 100);
    list->onTouch(std::move(listener));
    return kit.show(list);
}

// A plain content of that size.
inline plat::Node::Ptr block(float w, float h) {
    auto n = plat::Node::create();
    n->setContentSize({w, h});
    return n;
}

// The rows the list holds loaded, in order.
inline std::vector<int> loadedRows(const ListViewBase& list) {
    std::vector<int> rows;
    for (auto& item : list.getItems()) rows.push_back(item->idx_);
    return rows;
}

inline std::vector<int> range(int from, int to) {
    std::vector<int> r;
    for (int i = from; i <= to; ++i) r.push_back(i);
    return r;
}

// The top edge of an item in its list's own space.
inline float topOf(const ListViewBase& list, const UIListViewItem& item) {
    return list.container->getPositionY() + item.getPositionY() + item.height;
}

// Down, one move of `step` per frame, a pause (so that nothing glides), up.
template <class Kit>
void dragInFrames(Kit& kit, plat::Vec2 from, plat::Vec2 step, int moves) {
    auto& d = plat::Director::shared();
    d.touchBegan(0, from);
    plat::Vec2 at = from;
    for (int i = 0; i < moves; ++i) {
        at = at + step;
        d.touchMoved(0, at);
        kit.stepFrames(1);
    }
    d.touchMoved(0, at);
    d.touchEnded(0, at);
}

// Keeps each logged line with its level while it lives.
class LevelLog {
public:
    struct Line {
        plat::LogLevel level;
        std::string text;
    };
    LevelLog() : sink_(std::make_shared<Sink>()) { plat::addLogSink(sink_); }
    ~LevelLog() { plat::removeLogSink(sink_); }
    LevelLog(const LevelLog&) = delete;
    LevelLog& operator=(const LevelLog&) = delete;
    // The lines that hold the fragment.
    std::vector<Line> with(const std::string& fragment) const {
        std::vector<Line> out;
        for (auto& l : sink_->lines)
            if (l.text.find(fragment) != std::string::npos) out.push_back(l);
        return out;
    }

private:
    struct Sink : plat::LogSink {
        void write(plat::LogLevel level, std::string_view line) override {
            lines.push_back({level, std::string(line)});
        }
        std::vector<Line> lines;
    };
    std::shared_ptr<Sink> sink_;
};

}  // namespace listtest
