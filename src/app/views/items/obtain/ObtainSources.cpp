/*
 * Works out which ways of obtaining an item are open now. factsFor is the one step that asks
 * managers and tables; allSources turns its answer into rows, and buttonRows cuts them to the
 * buttons. The last two read nothing but the facts passed in, so equal facts give equal rows.
 */
#include "app/views/items/obtain/ObtainSources.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/PVELT.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/logic/ItemShop.h"
#include "app/logic/ItemsRules.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/models/activity/TurnTableMgr.h"

namespace varo::obtain {

namespace {
constexpr int64_t kGoblinShop = 2550;

// One entry can give several objects, so each result is looked at; an empty list gives false.
bool gives(const std::vector<items::ShopGoods>& goods, int64_t itemID) {
    for (const auto& g : goods)
        for (const auto& e : g.result)
            if (e.key == itemID) return true;
    return false;
}
}  // namespace

// Each call takes a fresh snapshot, so a caller that needs the state at a tap calls again.
Facts factsFor(int64_t itemID) {
    Facts f;
    f.goblinOpen = items::shopOpen(kGoblinShop);
    f.goblinGives = gives(items::loadedGoods(kGoblinShop, 0), itemID);
    f.zones = PVELT::getChapterIDZoneIDByDropItemID(itemID);
    const auto& turntable = mgr<TurnTableMgr>();
    f.turntableRemain = double(turntable.getTableRemainTime());
    f.turntableGives = turntable.gives(itemID);
    const auto& roulette = mgr<RouletteMgr>();
    f.rouletteGives = roulette.rouletteGives(itemID);
    f.slotDataBack = roulette.isWheelDataBack();
    f.slotGives = roulette.wheelGives(itemID);
    for (int64_t block : WorldMapLT::GetDropMonsterId(itemID))
        if (block != kNeverCountedMonster) f.monsters.push_back(block);
    f.mainShopGives = gives(items::allLoadedGoods(items::kMainShop), itemID);
    return f;
}

std::vector<SourceRow> allSources(const Facts& f) {
    // Zones are counted, not chapters, so a chapter with an empty list does not enable the
    // campaign.
    size_t zoneCount = 0;
    for (const auto& [chapter, zones] : f.zones) zoneCount += zones.size();
    return {
        {Source::Goblin, "rank_Golishoping_decripe", f.goblinOpen && f.goblinGives},
        {Source::Campaign, "title_pve_battle", zoneCount > 0},
        {Source::Roulette, "lucky_roulette", f.rouletteGives},
        {Source::CircleRoulette, "lucky_circle_roulette", f.turntableRemain > 0 && f.turntableGives},
        {Source::SlotMachine, "slot_machine_str", f.slotDataBack && f.slotGives},
        {Source::Monster, "monster_drop", !f.monsters.empty()},
        {Source::Shop, "items_shop", f.mainShopGives},
    };
}

std::vector<SourceRow> buttonRows(const Facts& facts) {
    const auto all = allSources(facts);
    std::vector<SourceRow> rows;
    // Two passes keep the fixed order within both groups: with only Monster and Shop enabled the
    // result is Monster, Shop, Goblin, Campaign.
    for (const auto& s : all)
        if (s.enabled && rows.size() < kButtons) rows.push_back(s);
    for (const auto& s : all)
        if (!s.enabled && rows.size() < kButtons) rows.push_back(s);
    return rows;
}

}  // namespace varo::obtain
