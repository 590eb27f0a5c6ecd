#pragma once
// The leader's form for the own alliance's name and tag: each text checked
// here and with the server before it may go, the rename item counted, and
// bought with gold when the player has none.
#include <cstdint>
#include <memory>
#include <string>

#include "app/controllers/SimpleControllerBase.h"
#include "platform/core/Subscription.h"

namespace plat {
class Label;
}
namespace plat::ui {
class EditBox;
}

namespace varo {

class UIPushButton;

class AllianceRenameController : public SimpleControllerBase {
public:
    static constexpr int64_t kRenameItem = 102010, kRenameShopEntry = 120018;
    static std::shared_ptr<AllianceRenameController> create();
    void translateWidget() override;
    void viewDidLoad() override;
    // The done key of a field.
    void checkName();
    void checkSign();
    void refreshItem();
    void btnCheckCallback();

    plat::ui::EditBox* nameBox() const { return nameBox_; }
    plat::ui::EditBox* signBox() const { return signBox_; }
    plat::Label* nameNotice() const { return nameNotice_; }
    plat::Label* signNotice() const { return signNotice_; }
    UIPushButton* checkButton() const { return check_; }
    bool nameState() const { return nameState_; }
    bool signState() const { return signState_; }

private:
    friend plat::NodeMaker;
    AllianceRenameController() = default;
    void init();
    void onNameReply(bool taken);
    void onSignReply(bool taken);
    void updateButton();
    void notice(plat::Label* label, const std::string& text, bool bad);

    int64_t aid_ = 0;
    std::string ownName_, ownSign_;
    bool nameState_ = false, signState_ = false;
    std::string checkedName_, checkedSign_;
    plat::ui::EditBox *nameBox_ = nullptr, *signBox_ = nullptr;
    plat::Label *nameNotice_ = nullptr, *signNotice_ = nullptr, *count_ = nullptr, *price_ = nullptr;
    plat::Label* current_ = nullptr;
    UIPushButton* check_ = nullptr;
};

}  // namespace varo
