#pragma once
// The compose screen: the receivers, a title of up to 80 characters, a
// content of up to 400 (its counter counts characters, not bytes), the
// ready-made phrases of the chat, reset and send. A player's mail goes to
// the mail manager; the king's mail to the whole kingdom goes on its own
// road. The screen closes when the server takes the mail; a refusal shows
// its tip and keeps the texts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ScreenName.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/EditBox.h"

namespace plat::ui {
class Text;
class Layout;
}  // namespace plat::ui

namespace varo {

class UIButton;

class MailSendController : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "you_jian_1.json";
    static constexpr const char* kChatSheets = "chatviewtp";
    static constexpr DeclaredScreen kPhraseScreen = VARO_SCREEN("ChatQuickSendController");
    static constexpr float kTopGap = 101;
    static constexpr float kReceiversWidth = 450;

    struct Param {
        std::string title;  // the title bar's; "mail_tittle" when empty
        std::vector<int64_t> receiveList;
        std::string mailTittle, mailContent;
        bool isBattleType = false;  // the king's mail to all players
    };
    static std::shared_ptr<MailSendController> create(Param param);

    void loadView() override;
    void bindWidget() override;
    void translateWidget() override;
    void viewDidLoad() override;

    void btnSendClick();
    void btnRestClick();
    void openPhrases();
    // A phrase chosen on the phrase screen: its group title (the mail's
    // title while that is empty) and the phrase, added to the content.
    void phraseChosen(const std::string& title, const std::string& phrase);
    // A tap on the content: the keyboard opens on the content.
    void openContentKeyboard();

    const std::string& enteredTitle() const { return title_; }
    const std::string& contentText() const;
    bool sendEnabled() const { return sendEnabled_; }
    plat::ui::EditBox* titleField() const { return titleBox_.get(); }
    plat::ui::EditBox* contentInput() const { return contentBox_.get(); }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    MailSendController() : SimpleControllerBase("MailSendController") {}
    void titleEvent(plat::ui::EditBox::EditEvent e, plat::ui::EditBox& box);
    void contentEvent(plat::ui::EditBox::EditEvent e, plat::ui::EditBox& box);
    void setContent(const std::string& text);
    void refreshSendState();
    void answered(int64_t err);
    bool chatOpen() const;

    Param param_;
    std::string title_;
    bool sendEnabled_ = false;
    bool sheetsLoaded_ = false;
    plat::Node* panel_ = nullptr;
    plat::ui::EditBox::Ptr titleBox_, contentBox_;
    plat::ui::Text* titleOverlay_ = nullptr;
    plat::ui::Text* contentLabel_ = nullptr;
    plat::ui::Layout* touchArea_ = nullptr;
    plat::Subscription answer_, phrases_, touchBack_;
};

}  // namespace varo
