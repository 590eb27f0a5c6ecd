#pragma once
// A chat line's bubble in the chat screen's list: DialogOtherCell for other
// players' lines and every system line, DialogOwnCell for the player's own.
// A bubble is built whole from a copy of its screen's layout prototype and
// sized to its content; it offers the line's actions (translate, play a
// voice message, rob a red pack, open a shared report, apply to a horn
// line's alliance, open the sender's card). Bubbles never swallow touches,
// so a drag that starts on one scrolls the list.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/ScreenName.h"
#include "app/models/chat/ChatRecord.h"
#include "app/views/chat/ChatRules.h"
#include "app/widgets/WidgetStore.h"
#include "app/widgets/uiloader.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class Text;
}

namespace varo {

class UIButton;

// The chat screen's voice marker: which voice bubble played last.
class VoiceMarker {
public:
    // Returns the id stored so far, stores `key`, calls the callback stored
    // so far and keeps `callback` in its place.
    int64_t mark(int64_t key, std::function<void()> callback);
    int64_t last() const { return last_; }

private:
    int64_t last_ = -1;
    std::function<void()> callback_ = [] {};
};

class DialogCell : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static constexpr float kTextWidth = 430, kOwnTextWidth = 428, kRowHeight = 28;
    static constexpr DeclaredScreen kReportScreen = VARO_SCREEN("MailBattleResultController");
    static constexpr DeclaredScreen kPlayerCard = VARO_SCREEN("PlayerInfoWindow");
    static constexpr DeclaredScreen kRobWindow = VARO_SCREEN("RedPackRobWindow");

    struct Params {
        ChatLinePtr line;
        const uiloader::Prototype* widget = nullptr;
        std::shared_ptr<VoiceMarker> marker;
    };

    bool own() const { return own_; }
    const chatrules::Content& content() const { return content_; }
    const ChatLinePtr& line() const { return line_; }
    const WidgetStore& widgets() const { return widgets_; }
    // The toggle shows the translation (true) or the line as it came.
    bool showingTranslation() const { return showingTranslation_; }
    // A voice bubble offers its play button (a name from another player
    // that is no plain file name offers none).
    bool canPlay() const { return canPlay_; }
    std::string nameText() const;
    std::string shownText() const;

    void onTranslateTap();
    void onRedPackTap();
    void onReportTap();
    void onHornTap();
    void onAvatarTap();
    void onPlayTap();

protected:
    DialogCell(bool own, std::string name) : own_(own), widgets_(std::move(name)) {}
    void init(Params params);
    void onCleanup() override;

private:
    void setHeader();
    void layoutText();
    void layoutExpression();
    void layoutVoice();
    void layoutRedPack();
    // Grows the bubble by `by` and its background by `backgroundBy` (the
    // same when not given); the header and the texts keep to the top edge.
    void grow(float by, std::optional<float> backgroundBy = std::nullopt);
    void flipTo(const std::string& text, const std::string& label);
    void onTranslated(int64_t identify, bool failed);

    const bool own_;
    WidgetStore widgets_;
    ChatLinePtr line_;
    std::shared_ptr<VoiceMarker> marker_;
    chatrules::Content content_;
    plat::Node* root_ = nullptr;
    bool showingTranslation_ = false;
    bool requested_ = false;
    bool canPlay_ = false;
    float flipAngle_ = 0;
    plat::Subscription tabNotice_, translated_, flip_, flipEnd_;
};

class DialogOtherCell : public DialogCell {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<DialogOtherCell> create(Params params);

private:
    DialogOtherCell() : DialogCell(false, "DialogOtherCell") {}
};

class DialogOwnCell : public DialogCell {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<DialogOwnCell> create(Params params);

private:
    DialogOwnCell() : DialogCell(true, "DialogOwnCell") {}
};

}  // namespace varo
