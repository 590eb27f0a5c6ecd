#pragma once
// The screen of a player without an alliance: the join tab (the kingdom's
// alliances and the search) and the create tab (the form). Entering an
// alliance from either leaves for the alliance hub.
#include <memory>

#include "app/controllers/SimpleControllerBase.h"

namespace varo {

class AllianceListView;
class CreateAllianceView;
class TabBarTwoBtnLayer;

class AllianceCreateController : public SimpleControllerBase {
public:
    static constexpr float kTopHeight = 105;
    static std::shared_ptr<AllianceCreateController> create(int tab = 1);

    void translateWidget() override;
    // 1 the join tab, 2 the create tab.
    void tabBarCallBack(int tab);

    AllianceListView* joinList() const { return list_; }
    CreateAllianceView* createForm() const { return form_; }
    int tab() const { return tab_; }

private:
    AllianceCreateController() = default;
    void init(int tab);

    int tab_ = 1;
    TabBarTwoBtnLayer* tabBar_ = nullptr;
    AllianceListView* list_ = nullptr;
    CreateAllianceView* form_ = nullptr;
};

}  // namespace varo
