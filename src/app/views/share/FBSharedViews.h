#pragma once
// The two tabs of the sharing screen and the code entry of the first: the
// share tab (the invitation text with the player's code, the Facebook post,
// the rewards for entering a friend's code and the code entry), and the
// reward tab (one box per tier the inviter can earn, each with its claim).
// Each tab is made once from what the sharing manager holds at that moment.
#include <memory>

#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetStore.h"
#include "platform/engine/Node.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Layout.h"

namespace varo {

class UIListView;

class InputInviteCodeView : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "input_invite_code.json";
    static std::shared_ptr<InputInviteCodeView> create();

    plat::ui::EditBox* editBox() const { return edit_; }
    UIPushButton* getButton() const { return widgets_.get<UIPushButton>("btn_get"); }
    // Enables the button exactly when the text is a code the service reads.
    void refreshButton();
    void btnGetClick();

private:
    friend plat::NodeMaker;
    InputInviteCodeView() = default;
    void init();

    WidgetStore widgets_{"InputInviteCodeView"};
    plat::ui::EditBox* edit_ = nullptr;
};

class FBSharedView : public plat::ui::Layout {
public:
    static std::shared_ptr<FBSharedView> create(const plat::Rect& viewRect);
    // The text shared and shown: the invitation, the code and the link. The
    // first two line breaks get a blank on each side when `spaced`.
    static std::string shareText(bool spaced);
    void sharedOnFacebook();
    UIListView* list() const { return list_; }

private:
    friend plat::NodeMaker;
    FBSharedView() = default;
    void init(const plat::Rect& viewRect);

    UIListView* list_ = nullptr;
};

class FBRewardView : public plat::ui::Layout {
public:
    static std::shared_ptr<FBRewardView> create(const plat::Rect& viewRect);
    UIListView* list() const { return list_; }

private:
    friend plat::NodeMaker;
    FBRewardView() = default;
    void init(const plat::Rect& viewRect);

    UIListView* list_ = nullptr;
};

}  // namespace varo
