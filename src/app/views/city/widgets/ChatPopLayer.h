#pragma once
// The speech bubble a city object carries: it grows in over a second, types
// its text word by word (one word each half second), and shrinks away. Its
// owner drives the showing and hiding with its own timers.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Action.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Layout.h"

namespace varo {

class ChatPopLayer : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    using Ptr = std::shared_ptr<ChatPopLayer>;
    static inline const plat::Size kSize{200, 70};
    static constexpr const char* kBackground = "img_duihuakuang.png";
    static inline const plat::Size kBackgroundImage{400, 140};  // where the image is missing
    static constexpr float kBackgroundScale = 0.5f;
    static constexpr float kTextWidth = 190;
    static constexpr float kFontSize = 22;
    static constexpr double kGrow = 1, kWordStep = 0.5;

    // Built at scale 0: not seen until shown.
    static Ptr create(const std::string& content);
    explicit ChatPopLayer(std::string content);

    // Grows to full size, then types (a given text becomes the content).
    void show(std::optional<std::string> text = std::nullopt);
    // Shrinks away; the typing stops and the text empties at once.
    void hide();
    // As hide; the callback runs when the shrinking ends.
    void hideWithCallBack(std::function<void()> callback);
    // Once typing has finished: the content and the shown text at once.
    void updateStr(const std::string& text);

    const std::string& content() const { return content_; }
    std::string shownText() const { return label_ ? label_->getString() : std::string(); }
    bool isShown() const { return shown_; }
    bool isTyped() const { return typed_; }
    bool typing() const { return timer_ != nullptr; }
    plat::Sprite* background() const { return bg_.get(); }

protected:
    void onCleanup() override;

private:
    void init();
    void startTyping();
    void step();
    void stopTyping();
    void shrink(std::function<void()> then);

    std::string content_;
    std::vector<std::string> words_;
    size_t index_ = 0;
    bool shown_ = false;
    bool typed_ = false;
    plat::ActionPtr timer_;
    plat::Label::Ptr label_;
    plat::Sprite::Ptr bg_;
};

}  // namespace varo
