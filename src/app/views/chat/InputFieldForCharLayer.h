#pragma once
// The chat screen's input bar: a one-line box that takes at most 180 bytes
// of UTF-8 text (an input that would pass them is taken back), a send
// button with its own 5-s pause, the expression button and the widgets of
// voice mode. A send is refused, in this order, on the alliance channel
// without an alliance, for an empty text, within the pause, and for a text
// that begins with a blank; the rest goes out trimmed and masked.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/views/chat/ChatRules.h"
#include "app/widgets/WidgetStore.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Layout.h"

namespace varo {

class InputFieldForCharLayer : public plat::ui::Layout {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "dui_hua_shu_ru_1.json";
    static constexpr float kHeight = 90;

    static std::shared_ptr<InputFieldForCharLayer> create();

    struct Titles {
        std::optional<std::string> send_text, input_text;
    };
    void setTitle(const Titles& titles);
    // The channel and the receiver of personal lines (0 for none); the
    // phrase screen sends to the same.
    void setChannel(int64_t chatChannel, std::optional<int64_t> playerID = std::nullopt);
    int64_t getChannel() const { return chatChannel_; }
    int64_t receiver() const { return playerID_; }
    // The finished text goes here instead of the chat.
    void setBtnCallBack(std::function<void(const std::string&)> callback) { btnCallBack_ = std::move(callback); }

    void sendMsg();
    const std::string& text() const { return text_; }
    plat::ui::EditBox* editBox() const { return box_.get(); }
    const WidgetStore& widgets() const { return widgets_; }

private:
    InputFieldForCharLayer() = default;
    void init();
    void onEdit(plat::ui::EditBox::EditEvent e, plat::ui::EditBox& box);

    WidgetStore widgets_{"InputFieldForCharLayer"};
    plat::ui::EditBox::Ptr box_;
    int64_t chatChannel_ = 0;
    int64_t playerID_ = 0;
    std::function<void(const std::string&)> btnCallBack_;
    int64_t sendTime_ = 0;
    chatrules::Typing typing_;
    std::string text_;
};

}  // namespace varo
