/*
 * Builds the picker in two layers: the view lays out an outside touch area, a panel, a page view
 * and page dots, while each page node draws a grid of tappable cells. init adds an empty holder
 * per page, then buildNext fills one holder per call, with the length of built_ as its position in
 * order_. A tap runs from the cell's listener through params_.tapped to tapExpression, which
 * checks the cooldown, hands the message to ChatMgr and ends in closeWindow. A tap outside reaches
 * closeWindow too, so closing without sending also starts the cooldown.
 */
#include "app/views/chat/ChatExpressionView.h"

#include <cmath>

#include "app/ModuleMgr.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/chat/ChatContent.h"
#include "app/models/chat/ChatMgr.h"
#include "app/util/I18n.h"
#include "app/views/chat/ChatRules.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"

namespace varo {

namespace {
constexpr float kDotScale = 0.7f;
}

std::shared_ptr<ChatExpressionPageItem> ChatExpressionPageItem::create(Params params) {
    return plat::makeNode<ChatExpressionPageItem>(std::move(params));
}

void ChatExpressionPageItem::init(Params params) {
    params_ = std::move(params);
    setName("ChatExpressionPageItem");
    setContentSize({params_.totalWidth, params_.totalHeight});
    // rows and cols only size the cells, while the place comes from cellOf, which is given just
    // the index, so the two must agree. Both must be non-zero. The defaults give 630 / 6 = 105 by
    // 218 / 2 = 109.
    const float cellW = params_.totalWidth / float(params_.cols), cellH = params_.totalHeight / float(params_.rows);
    for (size_t i = 0; i < params_.expressionList.size(); ++i) {
        const int number = params_.expressionList[i];
        const auto [row, col] = chatrules::cellOf(int(i) + 1);
        auto cell = plat::ui::Layout::create();
        cell->setName("cell_" + std::to_string(number));
        cell->setContentSize({cellW, cellH});
        // Rows count from the top but y from the bottom, hence the subtraction: with the default
        // sizes row 1, column 1 lands at (0, 109) and row 2, column 2 at (105, 0).
        cell->setPosition((col - 1) * cellW, params_.totalHeight - row * cellH);
        auto frame = plat::ui::ImageView::create();
        frame->loadTexture("spr9_gray_2.png");
        frame->setScale9Enabled(true);
        frame->setContentSize({100, 100});
        frame->setPosition(52.5f, 52.5f);
        cell->addChild(frame);
        auto image = plat::ui::ImageView::create();
        image->loadTexture(chatcontent::expressionStill(number));
        const float w = image->getContentSize().width;
        // The limit is 86 by default: a picture 170 wide is scaled by 0.5 to 85, one 86 wide keeps
        // its size. Height is not tested.
        if (w > params_.imageWidth - 20) image->setScale(85 / w);
        image->setPosition(cellW / 2, cellH / 2 - 3);
        cell->addChild(image, 1);
        // The listener keeps its own copy of the callback, so it needs no access to the page item
        // when it fires.
        auto tapped = params_.tapped;
        functionCommon::registerWidgetTouchEventListener(cell.get(), [tapped, number](plat::ui::Widget&) {
            if (tapped) tapped(number);
        });
        addChild(cell);
    }
}

std::shared_ptr<ChatExpressionView> ChatExpressionView::create(int64_t chatChannel, std::function<void()> close,
                                                               int64_t personalPlayerID) {
    // The arguments are captured by reference, so this lambda has to run before create returns.
    return plat::makeNode<ChatExpressionView>(plat::beforeInit([&](ChatExpressionView& view) {
        view.channel_ = chatChannel;
        view.receiver_ = personalPlayerID;
        view.close_ = std::move(close);
    }));
}

void ChatExpressionView::init() {
    setName("ChatExpressionView");
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize({win.width, chatrules::kPickerHeight});
    // Taps above the panel close it (the area covers the screen above).
    auto outside = plat::ui::Layout::create();
    outside->setName("panel_outside");
    outside->setContentSize({win.width, win.height});
    outside->setPosition(0, chatrules::kPickerHeight);
    outside->setTouchEnabled(true);
    functionCommon::registerWidgetTouchEventListener(
        outside.get(), plat::weakly(this, [](ChatExpressionView& self, plat::ui::Widget&) {
            if (self.outsideOn_) self.closeWindow();
        }));
    outside_ = outside;
    addChild(outside);

    auto panel = plat::ui::ImageView::create();
    panel->setName("img_panel");
    panel->loadTexture("bg_level.png");
    panel->setScale9Enabled(true);
    panel->setContentSize({win.width, chatrules::kPickerHeight});
    panel->setAnchorPoint({0, 0});
    panel->setTouchEnabled(true);
    addChild(panel);

    const int count = int(chatcontent::kExpressionCount);
    pages_ = chatrules::pageCount(count);
    plat::ui::PageView::Params pp;
    const float pageH = chatrules::kPickerHeight - kDotsHeight;
    pp.viewRect = plat::Rect((win.width - kViewWidth) / 2, kDotsHeight, kViewWidth, pageH);
    pp.bCirc = true;
    pageView_ = plat::ui::PageView::create(pp);
    pageView_->setName("page_expressions");
    // All holders exist before any content does, so buildNext can fill the pages out of order and
    // find each one by its index.
    for (int p = 1; p <= pages_; ++p) {
        auto holder = pageView_->newItem();
        holder->setName("page_" + std::to_string(p));
        pageView_->addItem(holder);
    }
    pageView_->onTouch(
        plat::weakly(this, [](ChatExpressionView& self, plat::ui::PageView&, const plat::ui::PageView::Event& e) {
            // red_ is set further down in init, after reload, so a page change reported before
            // then is dropped and redDot_ keeps its initial 1, which matches the red dot's
            // starting place.
            if (e.type != plat::ui::PageView::EventType::PageChange || !self.red_) return;
            self.redDot_ = e.pageIdx;
            // The same formula as for the gray dots: page 3 gives 30 * 2.5 = 75, the centre of the
            // third dot.
            self.red_->setPosition(kDotGap * (float(e.pageIdx) - 0.5f), self.red_->getPositionY());
        }));
    addChild(pageView_, 1);
    pageView_->reload(1);

    if (pages_ > 0) {
        dots_ = plat::Node::create();
        dots_->setName("panel_dots");
        dots_->setContentSize({kDotGap * float(pages_), 30});
        dots_->setPosition((win.width - kDotGap * float(pages_)) / 2, 10);
        for (int i = 1; i <= pages_; ++i) {
            auto dot = plat::ui::ImageView::create();
            dot->loadTexture("icon_dot_gray.png");
            dot->setScale(kDotScale);
            dot->setPosition(kDotGap * (float(i) - 0.5f), 15);
            dots_->addChild(dot);
        }
        auto red = plat::ui::ImageView::create();
        red->setName("img_dot_red");
        red->loadTexture("icon_dot_red.png");
        red->setScale(kDotScale);
        red->setPosition(kDotGap * 0.5f, 15);
        // A plain pointer without ownership: the node is kept as a child of dots_, which the view
        // holds.
        red_ = red.get();
        dots_->addChild(red, 1);
        addChild(dots_, 1000);
    }
    order_ = chatrules::pageLoadOrder(pages_);
    buildNext();
}

void ChatExpressionView::buildNext() {
    if (built_.size() >= order_.size()) return;
    const int page = order_[built_.size()];
    ChatExpressionPageItem::Params params;
    // Page 2 starts at 1 * 12 + 1 = 13 and takes 13 to 24. The loop's second bound cuts the last
    // page short if the count is no multiple of 12.
    const int first = (page - 1) * chatrules::kExpressionsPerPage + 1;
    for (int n = first; n < first + chatrules::kExpressionsPerPage && n <= int(chatcontent::kExpressionCount); ++n)
        params.expressionList.push_back(n);
    params.tapped = plat::weakly(this, [](ChatExpressionView& self, int number) { self.tapExpression(number); });
    auto item = ChatExpressionPageItem::create(std::move(params));
    // Pages count from 1, the items from 0. The page is recorded in built_ even if this test
    // fails, since the next call would otherwise pick the same page again.
    if (pageView_ && size_t(page) <= pageView_->getItems().size())
        pageView_->getItems()[size_t(page - 1)]->addChild(item);
    built_.push_back(page);
    if (built_.size() < order_.size())
        nextPage_ = scheduleOnce(plat::weakly(this, &ChatExpressionView::buildNext), kPageInterval);
}

// Needs no rebuilding: the cells carry only numbers, and the channel and receiver are read at the
// moment of a tap.
void ChatExpressionView::setCurChatChannel(int64_t chatChannel, int64_t personalPlayerID) {
    channel_ = chatChannel;
    receiver_ = personalPlayerID;
}

void ChatExpressionView::setCloseTouchOpen(bool flag) {
    outsideOn_ = flag;
    if (outside_) outside_->setVisible(flag);
}

bool ChatExpressionView::isCendSendMessage() {
    if (!coolDownFinish_)
        Feedback::openWindow(VARO_SCREEN("SimpleTipWindow"),
                             {{"title", i18nText("chat_cooling_title")}, {"content", i18nText("chat_cooling_content")}},
                             99);
    return coolDownFinish_;
}

void ChatExpressionView::tapExpression(int number) {
    if (!isCendSendMessage()) return;
    // Expression 7 goes out as "#7". A receiver of 0 or less counts as none.
    mgr<ChatMgr>().SendChatMsg(channel_, "#" + std::to_string(number),
                               receiver_ > 0 ? std::optional<int64_t>(receiver_) : std::nullopt);
    closeWindow();
}

// The flag drops before close_ runs, so a send attempted from inside the callback is already
// refused. close_ must leave the view alive, because the timer is scheduled on it afterwards.
void ChatExpressionView::closeWindow() {
    coolDownFinish_ = false;
    setCloseTouchOpen(false);
    if (close_) close_();
    coolDown_ = scheduleOnce(plat::weakly(this, [](ChatExpressionView& self) { self.coolDownFinish_ = true; }),
                             kCoolDownSeconds);
}

}  // namespace varo
