#pragma once
// The root of the battle view, over the running scene at z 1024: the
// ground (tag 100), the two side layers, the opening "VS" of each record,
// the battle music (when the music setting is on), the registry of the
// unit models' sheets released at each further record and at the end,
// and an achievement held back until the view is gone.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/views/battle/BattleArmySides.h"
#include "app/views/battle/BattleMapLayer.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class BattleLayer : public plat::ui::Layout {
public:
    static constexpr int kGroundTag = 100;
    static std::shared_ptr<BattleLayer> create();

    void addBattleArmyAndStartBattle();
    void StartBattle();
    void removeunUsedTp();
    void onCleanup() override;

    BattleMapLayer* battleMapLayer() const { return map_.get(); }
    BattleArmyLayer* myBattleArmyLayer() const { return my_.get(); }
    BattleArmyLayer* enemyBattleArmyLayer() const { return enemy_.get(); }
    const std::set<std::string>& willReleaseTpResource() const { return willReleaseTpResource_; }
    std::optional<int64_t> achiID() const { return achiID_; }

private:
    std::shared_ptr<BattleMapLayer> map_;
    std::shared_ptr<BattleArmyLayer> my_, enemy_;
    std::set<std::string> willReleaseTpResource_;
    std::optional<int64_t> achiID_;
    plat::Subscriptions listeners_;
    plat::Subscription vsDelay_;
};

}  // namespace varo
