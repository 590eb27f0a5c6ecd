#pragma once
// Troops, and at most one hero, sent from the city to station in a fortress
// of the alliance. Every redraw fills the largest army the march limit
// allows (the all-queue button redraws again); a hero is optional. The
// screen does not wait for the answer: it closes once the march is sent.
//
// args: {point {kingdom, x, y}}.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class HeroItem;
class MarchTroopCell;
class UIListView;

class FortressMarchController : public SimpleControllerBase {
public:
    static constexpr const char* kName = "FortressMarchController";
    static constexpr const char* kLayout = "chu_zheng_ye_mian.json";
    static constexpr int64_t kStationed = 11;  // BattleQueue_FortressStationed
    static constexpr float kTitleBarHeight = 101;

    struct Param {
        std::optional<MapPoint> point;
        int64_t mType = kStationed;
    };
    // Opens the screen, or says why the player may not march.
    static void March(const Param& param);
    static std::shared_ptr<FortressMarchController> create(const Param& param);
    void loadView() override;
    void translateWidget() override;

    // Redraws for the hero (none: no hero) and fills the largest army.
    void redraw(const HeroItem* hero);
    void btnAllQueue();
    void btnMarch();
    // A troop row's report, and what its max button does.
    void troopReported(int64_t troopID, int64_t count);
    void maxPressed(MarchTroopCell& row);

    const HeroItem* selectedHero() const { return hero_; }
    double limit() const { return limit_; }
    double population() const;
    const std::map<int64_t, int64_t>& selection() const { return selection_; }
    const std::vector<std::shared_ptr<MarchTroopCell>>& troopRows() const { return troopRows_; }
    size_t heroRows() const { return heroRows_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    FortressMarchController() : SimpleControllerBase(kName) {}
    void fill();
    void updateInfo();

    Param param_;
    const HeroItem* hero_ = nullptr;
    double limit_ = 0;
    std::map<int64_t, int64_t> selection_;
    std::shared_ptr<UIListView> list_;
    std::vector<std::shared_ptr<MarchTroopCell>> troopRows_;
    size_t heroRows_ = 0;
    float listTop_ = 0, listBottom_ = 0;
    bool sent_ = false;
    plat::Subscriptions events_;
};

}  // namespace varo
