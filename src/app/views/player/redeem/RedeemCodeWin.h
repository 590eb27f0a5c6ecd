#pragma once
// The redeem window: the player enters a gift code and claims its prize
// from the game's web service; the window shows the service's answer as a
// tip and changes no game state. The claim button is enabled once the input
// has been ended with a non-empty text, and stays disabled while a claim is
// out.
#include <memory>

#include "app/kit/window/WindowBase.h"

namespace plat::ui {
class EditBox;
}

namespace varo {

class RedeemCodeWin : public WindowBase {
public:
    static constexpr int kMaxCodeLength = 16;
    static std::shared_ptr<RedeemCodeWin> create();

    plat::ui::EditBox* editBox() const { return edit_; }
    UIPushButton* redeemButton() const { return button_; }
    bool claimOut() const { return claimOut_; }
    // The done key: the button follows whether the text is empty.
    void inputEnded();
    // The tap of the button.
    void redeem();

private:
    friend plat::NodeMaker;
    RedeemCodeWin() = default;
    void init();
    void updateButton();

    plat::ui::EditBox* edit_ = nullptr;
    UIPushButton* button_ = nullptr;
    bool hasCode_ = false;
    bool claimOut_ = false;
};

}  // namespace varo
