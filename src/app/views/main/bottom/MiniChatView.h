#pragma once
// The chat preview in the bottom bar: the newest line of its channel and
// the line before it, "name: content" each.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/views/main/bottom/BottomBarFeeds.h"
#include "platform/engine/Node.h"

namespace plat {
class Label;
}

namespace varo {

class MiniChatView : public plat::Node {
public:
    static constexpr float kFontSize = 18;
    static std::shared_ptr<MiniChatView> create(plat::Size size);

    // Shows the line (and the one before it) for the channel; a line that
    // is already shown changes nothing. exist false: no line qualified, the
    // preview is emptied.
    void pushChatContent(const ChatLine& line, int64_t channel, const std::optional<ChatLine>& previous, bool exist);

    const std::optional<ChatLine>& shownLine() const { return shown_; }
    const std::optional<ChatLine>& shownPrevious() const { return previous_; }
    int64_t shownChannel() const { return channel_; }
    std::string latestText() const;
    std::string previousText() const;
    int pushes() const { return pushes_; }

private:
    explicit MiniChatView(plat::Size size);
    void build();
    static std::string lineText(const std::optional<ChatLine>& line);

    std::optional<ChatLine> shown_, previous_;
    int64_t channel_ = 0;
    int pushes_ = 0;  // lines that changed what is shown
    plat::Label* latest_ = nullptr;
    plat::Label* before_ = nullptr;
};

}  // namespace varo
