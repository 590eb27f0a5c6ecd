#pragma once
// One row of the finder: what stands on a found tile, the march time to it,
// the attack (or occupy) and, for a tile another player holds, the scout.
#include <cstdint>
#include <memory>

#include "app/command/MapBlockRow.h"
#include "app/widgets/WidgetStore.h"
#include "platform/engine/Node.h"

namespace varo {

class CreepsFindCell : public plat::Node {
public:
    static constexpr const char* kLayout = "creeps_find_cell.json";
    static std::shared_ptr<CreepsFindCell> create(const BlockRow& entry, int64_t kind);

    // A fresh row of the tile (nothing unless its block id is the row's).
    void setLabelAttackString(const BlockRow& fresh);
    void disableAttack();
    bool attackEnabled() const;
    bool scoutShown() const;
    const BlockRow& entry() const { return entry_; }
    const WidgetStore& widgets() const { return widgets_; }
    void btnAttack();
    void btnScout();

private:
    friend plat::NodeMaker;
    CreepsFindCell() = default;
    void init(const BlockRow& entry, int64_t kind);
    void showRewards();

    WidgetStore widgets_{"CreepsFindCell"};
    BlockRow entry_;
    int64_t kind_ = 0;
    int64_t playerID_ = 0;
    bool attackDisabled_ = false;
};

}  // namespace varo
