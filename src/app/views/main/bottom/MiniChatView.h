#pragma once
// The chat preview in the bottom bar: the newest line of the bar's channel
// under the line before it, each newer line sliding in from below, and the
// badge of unread personal lines. The bar picks the lines.
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/kit/main/BottomBarFeeds.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat {
class Label;
class Sprite;
}  // namespace plat

namespace varo {

class BadgeLayer;

class MiniChatView : public plat::Node {
    friend plat::NodeMaker;

public:
    static constexpr float kRowHeight = 19, kWindowHeight = 38, kFontSize = 15, kMeasureFontSize = 18;
    static constexpr double kSlideSeconds = 1;
    static std::shared_ptr<MiniChatView> create(plat::Size size);

    // The newest line of the channel and the one before it. A line already
    // pushed changes nothing; a new channel resets the rows at once; a newer
    // line of the same channel slides in, or, while a slide runs, waits and
    // slides in when it ends (only the newest waiting line).
    void pushChatContent(const ChatLine& line, int64_t channel, const std::optional<ChatLine>& previous, bool exist);

    // "owner:text" of a line, before it is cut to the row: the owner is the
    // system's name for system lines; an expression shows no text.
    static std::string rowText(const ChatLine& line);
    static std::optional<int64_t> expressionOf(const ChatLine& line);
    static bool showsVip(const ChatLine& line);

    // The rows in the window (slot 3 the lower, the newest; slot 2 the upper).
    std::string latestText() const;
    std::string previousText() const;
    int64_t shownChannel() const { return channel_; }
    bool sliding() const { return !ready_; }
    int pushes() const { return pushes_; }
    BadgeLayer* badge() const { return badge_; }
    plat::Node* badgeHolder() const { return badgeHolder_; }

protected:
    void onCleanup() override;

private:
    struct Row {
        plat::Node* holder = nullptr;
        plat::Label* label = nullptr;
        plat::Sprite* vip = nullptr;
        plat::Sprite* expression = nullptr;
        int slot = 0;
    };

    explicit MiniChatView(plat::Size size);
    void init();
    void listen();
    void fill(Row& row, const std::optional<ChatLine>& line);
    void reset(const ChatLine& line, const std::optional<ChatLine>& previous);
    void slideIn(const ChatLine& line);
    void slideEnded();
    void showUnread();
    float slotY(int slot) const;
    const Row* rowInSlot(int slot) const;

    std::array<Row, 4> rows_{};
    plat::Node* window_ = nullptr;
    BadgeLayer* badge_ = nullptr;
    plat::Node* badgeHolder_ = nullptr;
    int64_t channel_ = 0;
    bool initialised_ = false, ready_ = true;
    std::optional<ChatLine> lastPushed_, pending_;
    int pushes_ = 0;
    plat::Subscriptions subs_;
};

}  // namespace varo
