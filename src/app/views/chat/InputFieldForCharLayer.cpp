/*
 * Collects the player's typing in one edit box and turns a tap on send into a chat message. onEdit
 * filters what the box holds and mirrors it in text_, and sendMsg works from that mirror, not from
 * the box. A send that passes the check goes to the callback if one is set, otherwise to the chat
 * manager with the channel from setChannel. It then clears the input and moves sendTime_ forward
 * to start the pause.
 */
#include "app/views/chat/InputFieldForCharLayer.h"

#include <cmath>

#include "app/ModuleMgr.h"
#include "app/constant/whole/Chat.h"
#include "app/models/ErrHandle.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/chat/ChatQuickSendController.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Label.h"

namespace varo {

namespace {
// Whole seconds, rounded down, so that the clock compares directly with sendTime_.
int64_t inputNow() { return int64_t(std::floor(plat::FrameLoop::shared().wallTime())); }
}  // namespace

std::shared_ptr<InputFieldForCharLayer> InputFieldForCharLayer::create() {
    return plat::makeNode<InputFieldForCharLayer>();
}

void InputFieldForCharLayer::init() {
    setName("InputFieldForCharLayer");
    // Starting at the present moment, without the pause added, lets a new bar send at once.
    sendTime_ = inputNow();
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    // Without a layout box_ stays null, which is why setTitle and sendMsg test it.
    if (!loaded) return;
    setContentSize(loaded->root->getContentSize());
    addChild(loaded->root);
    // The layout's frame is hidden and merely lends its size to the edit box, which is made 3
    // higher.
    auto& frame = widgets_.require("img_input_bk");
    frame.setVisible(false);
    const plat::Size size = frame.getContentSize();
    box_ = plat::ui::EditBox::create({size.width, size.height + 3}, "bg_level.png");
    box_->setName("editbox_name");
    box_->setFontSize(22);
    box_->setMaxLength(int(chatrules::kInputBytes));
    box_->setPlaceHolder(i18nText("chat_text"));
    box_->setAnchorPoint({0, 0});
    box_->setPosition(0, -2);
    box_->registerEditHandler(plat::weakly(this, [](InputFieldForCharLayer& self, plat::ui::EditBox::EditEvent e,
                                                    plat::ui::EditBox& box) { self.onEdit(e, box); }));
    widgets_.require("panel_input").addChild(box_);
    functionCommon::bindButton(widgets_.get<UIButton>("btn_send"), this, &InputFieldForCharLayer::sendMsg);
    if (auto* big = widgets_.get<UIButton>("btn_send_big")) big->setSwallowTouches(false);
}

void InputFieldForCharLayer::setTitle(const Titles& titles) {
    if (auto* send = widgets_.get<UIButton>("btn_send")) {
        // A title that isn't given falls back to the standard text, so empty Titles restore the
        // defaults.
        send->setButtonLabelString(titles.send_text.value_or(i18nText("chat_send")));
        if (functionCommon::isRussiaLanguageVersion())
            if (auto* label = send->getButtonLabel()) label->setSystemFontSize(18);
    }
    if (box_) box_->setPlaceHolder(titles.input_text.value_or(i18nText("chat_text")));
}

void InputFieldForCharLayer::setChannel(int64_t chatChannel, std::optional<int64_t> playerID) {
    chatChannel_ = chatChannel;
    playerID_ = playerID.value_or(0);
    ChatQuickSendController::setChannel(chatChannel_, playerID_);
}

void InputFieldForCharLayer::onEdit(plat::ui::EditBox::EditEvent e, plat::ui::EditBox& box) {
    using E = plat::ui::EditBox::EditEvent;
    // Began records the text that typed compares later changes with. Changed writes back to the
    // box only when typed kept something else, and Return cuts the text to the byte limit once
    // more. Ended has nothing to do, as text_ is up to date by then.
    switch (e) {
        case E::Began:
            typing_.oldText = box.getText();
            typing_.oldLen = typing_.oldText.size();
            break;
        case E::Changed: {
            const std::string kept = chatrules::typed(typing_, box.getText());
            if (kept != box.getText()) box.setText(kept);
            text_ = box.getText();
            break;
        }
        case E::Return: {
            const std::string cut = chatrules::cutToBytes(box.getText());
            box.setText(cut);
            text_ = cut;
            break;
        }
        case E::Ended:
            break;
    }
}

void InputFieldForCharLayer::sendMsg() {
    namespace ChatT = WholeDefine::ChatType;
    const bool inAlliance = mgr<AllianceBaseMgr>().GetAllianceID() > 0;
    const auto check =
        chatrules::checkSend(chatChannel_ == ChatT::UNION_CHAT, inAlliance, text_, inputNow(), sendTime_);
    // This refusal is reported through ErrHandle; the others share the tip window below.
    if (check.refusal == chatrules::Refusal::NoAlliance) {
        ErrHandle::HandleKey(std::nullopt, "had_exit_alliance");
        return;
    }
    // A refused send leaves the box, text_ and the pause untouched, so the player can correct the
    // text and try again.
    if (check.refusal != chatrules::Refusal::None) {
        const auto [title, content] = chatrules::refusalTexts(check.refusal);
        Feedback::openWindow(VARO_SCREEN("SimpleTipWindow"),
                             {{"title", i18nText(title)}, {"content", i18nText(content)}}, 99);
        return;
    }
    // Both ways out get check.text, not the raw input. The receiver goes along in personal chat
    // alone.
    if (btnCallBack_)
        btnCallBack_(check.text);
    else
        mgr<ChatMgr>().SendChatMsg(
            chatChannel_, check.text,
            chatChannel_ == ChatT::PERSONAL_CHAT ? std::optional<int64_t>(playerID_) : std::nullopt);
    // Box, mirror and typing state are reset together; a text_ left over would go out again on the
    // next tap.
    if (box_) box_->setText("");
    text_.clear();
    typing_ = {};
    // The clock is read again after the send: at second 100, a pause of 5 sets 105.
    sendTime_ = inputNow() + chatrules::kSendPauseSeconds;
}

}  // namespace varo
