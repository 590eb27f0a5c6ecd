#pragma once
// The total-recharge event's screen: the countdown, the amount topped up and
// what the next tier still needs, a bar over the tiers (each an equal share),
// one row per tier with its rewards and a button to the purchase screen, and
// a second tab with the event's ranking.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/rank/RankCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/views/activity/ActivityRules.h"
#include "platform/core/Subscription.h"

namespace plat {
class Label;
}
namespace plat::ui {
class ImageView;
class ListView;
}  // namespace plat::ui

namespace varo {

class TabBarTwoBtnLayer;
class UIPushButton;

class RechargeActController : public SimpleControllerBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kPurchaseKey = "FirstPayLayer";

    static std::shared_ptr<RechargeActController> create(const activity::Entry& entry);
    // Tab 1 or 2.
    void selectTab(int tab);
    int currentTab() const { return tab_; }
    void refresh();
    double barPercent() const { return percent_; }
    plat::ui::ListView* list(int tab) const { return tab == 1 ? details_ : rank_; }
    // The tiers' buttons in the tiers' order.
    const std::vector<UIPushButton*>& tierButtons() const { return buttons_; }

protected:
    void onCleanup() override;

private:
    RechargeActController() = default;
    void init(const activity::Entry& entry);
    void buildDetails();
    void addIconsOfNextTier();
    void tick();
    void tierButton();
    void onRanking(int64_t key);
    void buildRank();

    activity::Entry entry_;
    TabBarTwoBtnLayer* bar_ = nullptr;
    plat::ui::ListView* details_ = nullptr;
    plat::ui::ListView* rank_ = nullptr;
    int tab_ = 1;
    plat::Label* countDown_ = nullptr;
    plat::Label* desc_ = nullptr;
    plat::Label* amount_ = nullptr;
    plat::ui::ImageView* fill_ = nullptr;
    double percent_ = 0;
    std::vector<UIPushButton*> buttons_;
    std::vector<plat::Node*> iconHolders_;
    size_t iconsAdded_ = 0;
    std::optional<RankCmd::RankingList> ranking_;
    bool rankBuilt_ = false;
    plat::Subscription iconTimer_, countdown_, refreshHandle_, rankingHandle_;
};

}  // namespace varo
