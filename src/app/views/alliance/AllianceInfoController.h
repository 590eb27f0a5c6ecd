#pragma once
// The card of one alliance, the own or another: badge, tag and name,
// leader, power, members against the cap of its member science, language
// and description, with the buttons to apply, read its board, see its
// members, write to its leader and see its statistics. It always asks for
// a fresh record and redraws on every change of that alliance.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/controllers/SimpleControllerBase.h"
#include "platform/core/Subscription.h"

namespace plat {
class Label;
}

namespace varo {

class UIPushButton;
class UIListView;

class AllianceInfoController : public SimpleControllerBase {
public:
    static std::shared_ptr<AllianceInfoController> create(std::optional<int64_t> aid = std::nullopt);

    void translateWidget() override;
    void viewDidLoad() override;
    void refreshView();

    void btnApplyCallback();
    void btnReviewCallback();
    void btnMemberCallback();
    void btnLeaderCallback();
    void btnPropertyCallback();

    int64_t aid() const { return aid_; }
    bool hasRow() const { return hasRow_; }
    plat::Label* nameLabel() const { return name_; }
    plat::Label* leaderLabel() const { return leader_; }
    plat::Label* powerLabel() const { return power_; }
    plat::Label* membersLabel() const { return members_; }
    plat::Label* languageLabel() const { return language_; }
    plat::Label* descriptionLabel() const { return description_; }
    UIPushButton* applyButton() const { return apply_; }
    plat::Node* badgePanel() const { return badge_; }

private:
    friend plat::NodeMaker;
    AllianceInfoController() = default;
    void init(std::optional<int64_t> aid);
    void setLeaderName();

    int64_t aid_ = 0;
    bool hasRow_ = false;
    int64_t technologyLv_ = 0;
    int64_t presidentID_ = 0;
    plat::Label *name_ = nullptr, *leader_ = nullptr, *power_ = nullptr, *members_ = nullptr, *language_ = nullptr;
    plat::Label* description_ = nullptr;
    plat::Node* badge_ = nullptr;
    UIPushButton *apply_ = nullptr, *review_ = nullptr, *member_ = nullptr, *leaderBtn_ = nullptr, *property_ = nullptr;
    UIListView* list_ = nullptr;
};

}  // namespace varo
