/*
 * Takes a gift code from an edit box and hands it to the redeem request, then shows the resulting
 * text as a tip. Two flags drive the button: one says that the input was ended with text in it,
 * the other that a claim is under way. Whatever changes a flag then refreshes the button. The
 * answer may come after the window is gone, so the part that touches the window is bound weakly.
 */
#include "app/views/player/redeem/RedeemCodeWin.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/kit/window/WindowParts.h"
#include "app/models/ErrHandle.h"
#include "app/models/ScreenFeedback.h"
#include "app/util/I18n.h"
#include "app/views/player/redeem/RedeemCodeRequest.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/EditBox.h"

namespace varo {

namespace {
constexpr float kPanelWidth = 550;
constexpr float kPanelHeight = 320;
}  // namespace

std::shared_ptr<RedeemCodeWin> RedeemCodeWin::create() { return plat::makeNode<RedeemCodeWin>(); }

void RedeemCodeWin::init() {
    initWindow({i18nText("title_redeemcode"), "Medium", std::nullopt, false});
    setName("RedeemCodeWin");
    auto panel = factory::newLayer();
    panel->setContentSize({kPanelWidth, kPanelHeight});
    auto description = WindowParts::label(i18nText("des_redeem"), 22, plat::Color{255, 255, 255},
                                          plat::TextHAlignment::Center, {420, 80});
    description->setPosition(kPanelWidth / 2, 250);
    panel->addChild(description);

    auto box = plat::ui::EditBox::create({400, 40}, "EditBoxBg.png");
    box->setName("editbox_num");
    box->setMaxLength(kMaxCodeLength);
    box->setPlaceHolder(i18nText("redeem_input_default"));
    box->setPosition(kPanelWidth / 2, 170);
    // Just the Return event is acted on, so typing alone does not enable the button.
    box->registerEditHandler(
        plat::weakly(this, [](RedeemCodeWin& self, plat::ui::EditBox::EditEvent event, plat::ui::EditBox&) {
            if (event == plat::ui::EditBox::EditEvent::Return) self.inputEnded();
        }));
    edit_ = box.get();
    panel->addChild(box);

    auto button = WindowParts::button(look::kConfirmNormal, look::kConfirmNormal, look::kConfirmDisabled,
                                      i18nText("btn_redeem_lab"));
    button->setName("btn_redeem");
    button->setPosition(kPanelWidth / 2, 80);
    functionCommon::registerButtonEvent(button.get(),
                                        [f = plat::weakly(this, &RedeemCodeWin::redeem)](UIButton&) { f(); });
    button_ = button.get();
    panel->addChild(button);
    addToWindowCenter(panel);
    // Both flags are still false here, so the button starts out disabled.
    updateButton();
}

void RedeemCodeWin::updateButton() { button_->setButtonEnabled(hasCode_ && !claimOut_); }

void RedeemCodeWin::inputEnded() {
    hasCode_ = !edit_->getText().empty();
    updateButton();
}

void RedeemCodeWin::redeem() {
    // The text is looked at again because hasCode_ dates from the last ended input and the box may
    // have been emptied since. The claimOut_ test stops a second claim when redeem() is called
    // without the button.
    if (claimOut_ || edit_->getText().empty()) return;
    auto settle = plat::weakly(this, [](RedeemCodeWin& self) {
        self.claimOut_ = false;
        self.updateButton();
    });
    const bool sent = redeem::claim(edit_->getText(), [settle](const std::string& tipKey) {
        // The answer is shown even after the window has closed.
        Feedback::stopWaiting();
        // A reply code without a text of its own falls back to the default tip, so the player does
        // not see a bare key.
        ErrHandle::PopupTip(ErrHandle::tipOfKey(i18n(tipKey) ? tipKey : "tip_default_content"));
        settle();
    });
    // The callback does not run when nothing was sent, so the failure tip is shown from here.
    // claimOut_ is still false and the button stays usable.
    if (!sent) {
        ErrHandle::PopupTip(ErrHandle::tipOfKey(redeem::kFailedKey));
        return;
    }
    // Setting the flag after the call works because the answer arrives on a later frame. If the
    // callback ran inside claim(), settle() would clear the flag first and this line would then
    // lock the button for good.
    claimOut_ = true;
    updateButton();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){"RedeemCodeWin", ScreenKind::Window,
                                                        [](const plat::Record&) { return RedeemCodeWin::create(); },
                                                        ScreenOptions().z(99)};
}  // namespace

}  // namespace varo
