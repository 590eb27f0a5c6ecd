#pragma once
// The expression picker that slides up under the chat screen: the 48
// expressions in pages of 12 (two rows of six) in a circular page view with
// page dots. The pages are filled one at a time, 1 s apart, from the front
// and the back in turn (1, 4, 2, 3). A tap sends "#<n>" on the channel shown
// (to the personal receiver when there is one) and closes the picker; after
// every closing it refuses to send for 5 s.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PageView.h"

namespace varo {

class ChatExpressionPageItem : public plat::ui::Layout {
public:
    friend plat::NodeMaker;
    static constexpr float kCellWidth = 105, kCellHeight = 109, kImageWidth = 106;
    struct Params {
        int rows = 2, cols = 6;
        float imageWidth = kImageWidth, totalWidth = 630, totalHeight = 218;
        std::vector<int> expressionList;
        std::function<void(int)> tapped;  // the expression's number
    };
    static std::shared_ptr<ChatExpressionPageItem> create(Params params);
    const std::vector<int>& expressions() const { return params_.expressionList; }

private:
    ChatExpressionPageItem() = default;
    void init(Params params);
    Params params_;
};

class ChatExpressionView : public plat::ui::Layout {
public:
    friend plat::NodeMaker;
    static constexpr float kViewWidth = 630, kDotsHeight = 40, kDotGap = 30;
    static constexpr double kPageInterval = 1, kCoolDownSeconds = 5;

    static std::shared_ptr<ChatExpressionView> create(int64_t chatChannel, std::function<void()> close,
                                                      int64_t personalPlayerID);

    void setCurChatChannel(int64_t chatChannel, int64_t personalPlayerID);
    void setCloseTouchOpen(bool flag);
    void closeWindow();
    // True while sending is allowed; false shows the cooldown tip first.
    bool isCendSendMessage();
    void tapExpression(int number);

    // The pages filled so far, in the order they were.
    const std::vector<int>& builtPages() const { return built_; }
    int pageCount() const { return pages_; }
    plat::ui::PageView* pageView() const { return pageView_.get(); }
    int redDotPage() const { return redDot_; }
    bool outsideOn() const { return outsideOn_; }

private:
    ChatExpressionView() = default;
    void init();
    void buildNext();

    int64_t channel_ = 0, receiver_ = 0;
    std::function<void()> close_;
    bool coolDownFinish_ = true;
    bool outsideOn_ = true;
    int pages_ = 0;
    std::vector<int> order_, built_;
    int redDot_ = 1;
    plat::ui::PageView::Ptr pageView_;
    plat::Node::Ptr dots_;
    plat::Node* red_ = nullptr;
    plat::Node::Ptr outside_;
    plat::Subscription nextPage_, coolDown_;
};

}  // namespace varo
