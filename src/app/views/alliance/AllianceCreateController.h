#pragma once
// The screen of a player without an alliance: the create tab (the form),
// the join tab (the kingdom's alliances and the search) and the own
// applications and invitations. Entering an alliance from any of them
// leaves for the alliance hub.
#include <memory>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "platform/core/Subscription.h"

namespace varo {

class AllianceListView;
class CreateAllianceView;
class PlayerApplyAndInviteView;
class TabBarThreeBtnLayer;

class AllianceCreateController : public SimpleControllerBase {
public:
    static constexpr float kTopHeight = 105;
    enum Tab { kCreate = 0, kJoin = 1, kInvites = 2 };
    static std::shared_ptr<AllianceCreateController> create(int tab = kJoin);

    void translateWidget() override;
    void viewDidLoad() override;
    // A tab of the enum; views are made the first time they are chosen.
    void tabBarCallBack(int tab);
    void refreshInviteCount();
    void enterAlliance();

    AllianceListView* joinList() const { return list_; }
    CreateAllianceView* createForm() const { return form_; }
    PlayerApplyAndInviteView* invitesView() const { return invites_; }
    TabBarThreeBtnLayer* tabBar() const { return tabBar_; }
    BadgeLayer* inviteBadge() const { return inviteBadge_.badge(); }
    int tab() const { return tab_; }

private:
    friend plat::NodeMaker;
    AllianceCreateController() = default;
    void init(int tab);

    int tab_ = kJoin;
    float bottom_ = 0;
    TabBarThreeBtnLayer* tabBar_ = nullptr;
    AllianceListView* list_ = nullptr;
    CreateAllianceView* form_ = nullptr;
    PlayerApplyAndInviteView* invites_ = nullptr;
    BadgeSlot inviteBadge_;
};

}  // namespace varo
