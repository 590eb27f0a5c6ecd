/*
 * Turns one group's troop entries into blocks on a layer. Each entry gets the next free cell of
 * its troop category, the cell gives its position from the table of its side, and the finished
 * blocks go to RoundMgr in one call while the layer also keeps them.
 */
#include "app/views/battle/SingleBattleArmy.h"

#include <map>

#include "app/Mgr.h"
#include "app/constant/whole/Troops.h"
#include "app/models/battle/BlockStanceRule.h"
#include "app/models/battle/RoundMgr.h"
#include "app/views/battle/BattleDefine.h"

namespace varo {

namespace {
namespace TT = WholeDefine::TroopType;
// Infantry has cells 1 to 3, cavalry 4 to 6, ranged 7 to 9 and the titan 10. Traps use 1 to 8,
// which overlaps the others because they have a position table of their own.
int firstCell(int64_t cate) {
    switch (cate) {
        case TT::Cavalry:
            return 4;
        case TT::Ranged:
            return 7;
        case TT::TaiTan:
            return 10;
        default:
            return 1;
    }
}
int lastCell(int64_t cate) {
    switch (cate) {
        case TT::Infantry:
            return 3;
        case TT::Cavalry:
            return 6;
        case TT::Ranged:
            return 9;
        case TT::TaiTan:
            return 10;
        case TT::Trap:
            return 8;
        default:
            return 0;  // no cells: no block
    }
}
}  // namespace

std::shared_ptr<SingleBattleArmy> SingleBattleArmy::create(plat::Vec2 position,
                                                           const std::vector<BattleArmyRow>& entries,
                                                           const std::vector<double>& driftDelays, int64_t side,
                                                           int group) {
    (void)group;
    const auto& t = BattleDefine::tables();
    auto layer = std::make_shared<SingleBattleArmy>();
    layer->setAnchorPoint({0, 0});
    layer->setContentSize({640, t.H / 2});
    bool hasTrap = false;
    for (const auto& e : entries) hasTrap = hasTrap || BlockStanceRule::GetArmyCate(e.troopID) == TT::Trap;
    // One trap among the entries switches the whole layer to the defences' table. The reference
    // matters: the address test further down works only because no copy is made.
    const auto& cells = side == 0 ? t.pos_atk : (hasTrap ? t.pos_chengfang : t.pos_def);
    std::map<int64_t, int> next;
    std::vector<BattleBlockPtr> registered;
    for (size_t k = 0; k < entries.size(); ++k) {
        const auto& e = entries[k];
        const int64_t cate = BlockStanceRule::GetArmyCate(e.troopID).value_or(TT::Infantry);
        if (!next.count(cate)) next[cate] = firstCell(cate);
        const int cell = next[cate];
        auto it = cells.find(cell);
        // Entries beyond their category's last cell get no block: a fourth infantry entry would
        // need cell 4 and is skipped.
        if (cell > lastCell(cate) || it == cells.end()) continue;
        double scale = t.modelScale;
        if (cate == TT::Infantry) scale = t.modelScale_270 + ((e.troopID == 83000 || e.troopID == 83001) ? 0.15 : 0);
        BattleBlock::Params p;
        p.cell = cell;
        p.troopID = e.troopID;
        p.count = e.count;
        p.side = side;
        // k counts skipped entries too, so a delay belongs to the place in the list and not to the
        // cell.
        p.driftDelay = k < driftDelays.size() ? driftDelays[k] : 0.5;
        p.pos = it->second.pos;
        p.apos = it->second.apos;
        p.modelScale = float(scale);
        auto block = std::make_shared<BattleBlock>(p);
        const bool chengfang = &cells == &t.pos_chengfang;
        // Defences take their drawing order from the table; other blocks are stacked in list
        // order, later ones in front.
        layer->addChild(block->createBlock(), chengfang ? it->second.order : int(k) + 1);
        layer->battleBlockTable_.push_back(block);
        registered.push_back(block);
        ++next[cate];
    }
    if (side == 0)
        mgr<RoundMgr>().AddAtkBlock(registered);
    else
        mgr<RoundMgr>().AddDefBlock(registered);
    layer->setPosition(position);
    return layer;
}

}  // namespace varo
