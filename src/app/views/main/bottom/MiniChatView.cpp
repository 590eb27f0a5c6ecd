#include "app/views/main/bottom/MiniChatView.h"

#include "platform/engine/Label.h"

namespace varo {

std::shared_ptr<MiniChatView> MiniChatView::create(plat::Size size) {
    std::shared_ptr<MiniChatView> view(new MiniChatView(size));
    view->build();
    return view;
}

MiniChatView::MiniChatView(plat::Size size) {
    setName("MiniChatView");
    setContentSize(size);
}

void MiniChatView::build() {
    const auto size = getContentSize();
    auto make = [&](float y, plat::Color colour) {
        auto label = plat::Label::createWithSystemFont("", "Arial", kFontSize, {size.width, 0});
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(0, y);
        label->setTextColor(colour);
        auto* raw = label.get();
        addChild(label, 1);
        return raw;
    };
    before_ = make(size.height * 0.72f, {190, 190, 190, 255});
    latest_ = make(size.height * 0.28f, {255, 255, 255, 255});
}

std::string MiniChatView::lineText(const std::optional<ChatLine>& line) {
    if (!line) return {};
    return line->name.empty() ? line->content : line->name + ": " + line->content;
}

std::string MiniChatView::latestText() const { return latest_ ? latest_->getString() : std::string(); }
std::string MiniChatView::previousText() const { return before_ ? before_->getString() : std::string(); }

void MiniChatView::pushChatContent(const ChatLine& line, int64_t channel, const std::optional<ChatLine>& previous,
                                   bool exist) {
    std::optional<ChatLine> next;
    if (exist) next = line;
    if (next == shown_ && previous == previous_ && channel == channel_) return;
    shown_ = std::move(next);
    previous_ = exist ? previous : std::nullopt;
    channel_ = channel;
    ++pushes_;
    latest_->setString(lineText(shown_));
    before_->setString(lineText(previous_));
}

}  // namespace varo
