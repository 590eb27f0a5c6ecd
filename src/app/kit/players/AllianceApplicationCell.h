#pragma once
// A player row with its action buttons, by kind: to invite a player, an
// applicant to agree to or refuse, an invitation to withdraw, a player of
// the alliance's blacklist or of the player's own blacklist to let back.
#include <cstdint>
#include <memory>

#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat {
class Label;
}
namespace plat::ui {
class ImageView;
}

namespace varo {

class UIPushButton;

class AllianceApplicationCell : public plat::Node {
public:
    friend plat::NodeMaker;
    // The kinds: 0 invite, 1 applicant, 2 invited, 4 the alliance's
    // blacklist, 5 the player's own blacklist.
    static constexpr float kWidth = 620, kHeight = 140;
    // The kind the comment blacklist's rows are.
    static constexpr int kOwnBlacklist = 5;
    static std::shared_ptr<AllianceApplicationCell> create(int type, int64_t pid);
    void btnCheck();
    void btnRefuseCheck();
    void btnAgreeCheck();
    int type() const { return type_; }
    int64_t pid() const { return pid_; }
    UIPushButton* checkButton() const { return check_; }
    UIPushButton* refuseButton() const { return refuse_; }
    UIPushButton* agreeButton() const { return agree_; }
    plat::Label* invitingLabel() const { return inviting_; }
    plat::Label* nameLabel() const { return name_; }

protected:
    void onCleanup() override;

private:
    AllianceApplicationCell() = default;
    void init(int type, int64_t pid);
    void initData();
    int type_ = 0;
    int64_t pid_ = 0;
    std::shared_ptr<plat::ui::ImageView> icon_;
    plat::Node* head_ = nullptr;
    plat::Label *name_ = nullptr, *points_ = nullptr, *kills_ = nullptr, *inviting_ = nullptr;
    UIPushButton *check_ = nullptr, *refuse_ = nullptr, *agree_ = nullptr;
    plat::Subscription handle_;
};

}  // namespace varo
