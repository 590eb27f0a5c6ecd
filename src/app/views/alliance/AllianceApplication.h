#pragma once
// A player row with its action buttons (to invite, an applicant to agree to
// or refuse, an invitation to withdraw, a blacklisted player to let back),
// and the officers' recruitment screen with its three tabs: players to
// invite (with a search by id), applicants, and invited players.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/controllers/SimpleControllerBase.h"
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
class UIListView;
class AllianceSearchView;
class TabBarThreeBtnLayer;

class AllianceApplicationCell : public plat::Node {
public:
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
    friend plat::NodeMaker;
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

class AllianceApplicationController : public SimpleControllerBase {
public:
    static std::shared_ptr<AllianceApplicationController> create(int tag = 0);
    void translateWidget() override;
    void tabBarCallBack(int tab);
    // Fills the list of the current tab.
    void refreshList();
    void search(const std::string& text);
    void showResult(int64_t pid);
    int type() const { return type_; }
    UIListView* list() const { return list_; }
    // The player rows shown (the search row not counted).
    size_t rowCount() const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    AllianceApplicationController() = default;
    void init(int tag);
    void addSearchRow(bool cancelShown);

    int type_ = 0;
    int64_t aid_ = 0;
    int64_t searched_ = 0;
    UIListView* list_ = nullptr;
    TabBarThreeBtnLayer* tabBar_ = nullptr;
    AllianceSearchView* search_ = nullptr;
    plat::Subscriptions listeners_;
    plat::Subscription delay_;
};

}  // namespace varo
