#pragma once
// The alliance hub of a member: the header (tag and name, badge, leader,
// power, member count, gift level, language), mail to all, the applications
// and the gifts, and the menu of the alliance's features with its count
// badges. It follows the managers' events while screens it opened lie over
// it, and leaves for the main screen when the player is out of the alliance.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "platform/core/Subscription.h"

namespace plat {
class Label;
}

namespace varo {

class MenuScrollView;
class MenuCell;
class UIPushButton;

class AllianceViewController : public SimpleControllerBase {
public:
    static constexpr float kHeaderHeight = 400;
    static constexpr int kRows = 13;
    // Menu positions counted from 1 that carry badges.
    static constexpr int kBattleRow = 1, kWelfareRow = 3, kHelpRow = 8, kMarketRow = 9;

    static std::shared_ptr<AllianceViewController> create(std::optional<int> index = std::nullopt);

    void translateWidget() override;
    void viewDidLoad() override;

    // The header from the own alliance's cached record.
    void refreshView(std::optional<int64_t> eventAid = std::nullopt);
    void refreshAllianceGiftCount();
    void refreshAllianceHelpCount();
    void refreshAllianceDeclareCount();
    void refreshEffectState();
    // The tip of a removal or dismissal; its button closes every screen.
    void showLeaveTip(bool dismissed);
    void exitAlliance();
    void jumpToApplyList();
    void btnMailAllCallback();
    void btnGetGiftCallback();
    // Opens the feature of a menu position counted from 1.
    void openRow(int position);
    // Brings the row of the position to the top of the menu in 2 s.
    void scrollToPosition(int index);
    // The tutorial's hooks: the menu rows its guide steps point at.
    void addGuide();
    void addNewGuide();
    // The offset that puts row `index` on top.
    static float offsetFor(int index, float visible, float content, int rows);

    plat::Label* nameLabel() const { return name_; }
    plat::Label* leaderLabel() const { return leader_; }
    plat::Label* powerLabel() const { return power_; }
    plat::Label* membersLabel() const { return members_; }
    plat::Label* giftLevelLabel() const { return giftLevel_; }
    plat::Label* languageLabel() const { return language_; }
    UIPushButton* applyButton() const { return apply_; }
    UIPushButton* giftButton() const { return gift_; }
    BadgeLayer* applyBadge() const { return applyBadge_.badge(); }
    BadgeLayer* giftBadge() const { return giftBadge_.badge(); }
    MenuCell* menuRow(int position) const;
    MenuScrollView* menu() const { return menu_; }
    plat::Node* badgePanel() const { return badgePanel_; }
    int64_t presidentID() const { return presidentID_; }
    std::optional<int> index() const { return index_; }

protected:
    void onCleanup() override;

private:
    void registerGuideRows(bool scrolled);
    friend plat::NodeMaker;
    AllianceViewController() = default;
    void init(std::optional<int> index);
    void setRowBadge(int position, long long count);
    float buttonsY() const;

    std::optional<int> index_;
    int64_t aid_ = 0;
    int64_t presidentID_ = 0;
    plat::Label *name_ = nullptr, *leader_ = nullptr, *power_ = nullptr, *members_ = nullptr;
    plat::Label *giftLevel_ = nullptr, *language_ = nullptr;
    plat::Node* badgePanel_ = nullptr;
    UIPushButton *mail_ = nullptr, *apply_ = nullptr, *gift_ = nullptr;
    BadgeSlot applyBadge_, giftBadge_;
    MenuScrollView* menu_ = nullptr;
    plat::Subscription presidentKey_;
};

}  // namespace varo
