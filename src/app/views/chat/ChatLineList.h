#pragma once
// The chat screen's list of one channel: a row for every line loaded (the
// channel's newest lines and the older pages pulled in), of which only the
// rows within one view length above and below the view hold their bubbles.
// The rows beyond are released and stand as blank spacers of their heights,
// so the content keeps its length, the scroll position holds, and a row's
// bubble is made again in its place as the view nears it. A frame's work
// follows the view, not the number of lines loaded.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/models/chat/ChatRecord.h"
#include "app/widgets/list/UIListView.h"

namespace varo {

class ChatLineList : public UIListView {
public:
    using Ptr = std::shared_ptr<ChatLineList>;
    // The bubble of a line; null for a line that shows none.
    using Maker = std::function<plat::Node::Ptr(const ChatLinePtr&)>;

    static Ptr create(const Options& options, Maker maker);
    ChatLineList(const Options& options, Maker maker);

    // A line below the last, its bubble made; the height it adds (0 for a
    // line without a bubble, which is not added). Laid out by the caller.
    float appendLine(const ChatLinePtr& line);
    // Older lines above the first (oldest first), their bubbles made; the
    // lines without a bubble are left out. Laid out by the caller.
    void prependLines(const std::vector<ChatLinePtr>& lines);
    // Every row and bubble goes (cleaned up).
    ListViewBase& removeAllItems() override;

    // The lines loaded, top first, whether their bubbles are made or not.
    std::vector<ChatLinePtr> lines() const;
    size_t lineCount() const { return rows_.size(); }
    // The bubbles held now.
    size_t madeCount() const;
    // Makes the bubbles around the view and releases the rest now, keeping
    // the row at the view's top where it stands.
    void fitToView();

    void update_(double dt) override;

private:
    struct Row {
        ChatLinePtr line;
        float height = 0;
        ItemPtr item;  // null while released
    };
    // The rows' tops from the content's top, and the content's length last.
    void measure();
    // The distances from the content's top of the view's top and bottom.
    std::pair<float, float> viewSpan() const;
    // The first row whose bottom lies below the distance d from the top.
    size_t rowAt(float d) const;
    ItemPtr itemFor(const plat::Node::Ptr& bubble);
    ItemPtr spacer(float height);

    Maker maker_;
    std::vector<Row> rows_;
    std::vector<float> tops_;
    // The reach made at the last fit, as distances from the top; a change
    // of rows makes the next frame fit again.
    float madeFrom_ = 0, madeTo_ = 0;
    bool changed_ = false;
};

}  // namespace varo
