#pragma once
// The tech-card screen: three tabs (the player's cards, the catalogue of
// every kind, the draw tab), a bottom bar with the three card operations
// and the count against the limit. While it stands it hands every newly
// announced card to the draw result display and keeps ten card views ready
// for that display, made one a second.
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/views/techcard/ScienceCard.h"
#include "app/views/techcard/ScienceCardObtainDisplay.h"
#include "app/views/techcard/ScienceCardSlots.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Label.h"

namespace varo {

class BottomButtonThree;
class TabBarThreeBtnLayer;
class ScienceCardObtainLayer;

class ScienceCardMainController : public SimpleControllerBase, private ScienceCardRows {
public:
    static constexpr float kTopHeight = 105, kTabHeight = 70;
    static constexpr size_t kCacheSize = 10;
    // `tab`: the tab shown first (the draw tab is 2).
    static std::shared_ptr<ScienceCardMainController> create(int tab = 0);

    void loadView() override;
    void bindWidget() override;
    void translateWidget() override;

    // 0 the player's cards, 1 the catalogue, 2 the draw tab.
    void tabFunction(int tab);
    int oldTag() const { return oldTag_; }
    const std::vector<PokedexRecord>& displayCardList() const { return displayCardList_; }
    const CardCache& cardCache() const { return cardCache_; }
    plat::Label* countLabel() const { return count_; }
    plat::Node* noCardLabel() const { return noCard_; }
    ScienceCardListViewLayer* grid() const { return grid_; }
    ScienceCardObtainLayer* drawTab() const { return drawTab_; }
    BottomButtonThree* bottomBar() const { return bottom_; }
    TabBarThreeBtnLayer* tabBar() const { return tabs_; }

protected:
    void onCleanup() override;

private:
    ScienceCardMainController() = default;
    std::vector<std::any> rowRecords() override;
    ScienceCardRowLayer::ViewClass rowClass() override { return ScienceCardRowLayer::pokedexCards(); }
    void fillCache();

    int oldTag_ = 0;
    int firstTab_ = 0;
    std::vector<PokedexRecord> displayCardList_;
    CardCache cardCache_;
    ScienceCardListViewLayer* grid_ = nullptr;
    ScienceCardObtainLayer* drawTab_ = nullptr;
    plat::Label* noCard_ = nullptr;
    plat::Label* count_ = nullptr;
    BottomButtonThree* bottom_ = nullptr;
    TabBarThreeBtnLayer* tabs_ = nullptr;
    plat::Subscription cacheTimer_, notice_, refresh_;
};

}  // namespace varo
