/*
 * Answers questions about heroes from their records and the config tables, keeping no state of its
 * own. The player's own heroes are summed by HeroItem, while another player's hero is worked out
 * here from the entry HeroMgr returns, as skills plus equipment and gems plus talents.
 * GetHeroAdditionList joins the two paths, and the hero's post decides which properties it asks
 * for. IsHaveStrongEquip builds on GetEquipList to look for a better unworn piece.
 */
#include "app/models/hero/HeroLogic.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/config/ltable/HeroLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Heroes.h"
#include "app/models/hero/HeroItem.h"
#include "app/models/hero/HeroMgr.h"
#include "platform/core/Log.h"

namespace varo::HeroLogic {

namespace {

double valueOf(const std::map<int64_t, double>& m, int64_t key) {
    auto it = m.find(key);
    return it == m.end() ? 0 : it->second;
}

bool worn(ObjectIdPair slot) { return slot.ObjectID != 0 && slot.PrivateID != 0; }

// The id range of an equipment type.
std::optional<std::pair<int64_t, int64_t>> rangeOfType(int64_t type) {
    // Both ends belong to the range, since GetEquipList compares with <=: type 10012 takes
    // ObjectID 1100000 up to and including 1160000. A type without a case here makes GetEquipList
    // return no pieces.
    switch (type) {
        case 10011:
            return std::pair<int64_t, int64_t>{1000000, 1060000};
        case 10012:
            return std::pair<int64_t, int64_t>{1100000, 1160000};
        case 10013:
            return std::pair<int64_t, int64_t>{1200000, 1260000};
        case 10014:
            return std::pair<int64_t, int64_t>{1300000, 1360000};
        case 10015:
            return std::pair<int64_t, int64_t>{1400000, 1460000};
        default:
            return std::nullopt;
    }
}

}  // namespace

SkillCheck IsCanUpgradeHeroSkill(const HeroItem& hero, int64_t skillID) {
    SkillCheck out;
    const HeroItem::SkillRecord* skill = hero.GetHeroSkill(skillID);
    // An unlocked skill is checked against the conditions of its next level, a locked one against
    // those of its recorded level: unlocked at 3 gives 4, locked at 1 gives 1. A skill without a
    // record gives 0.
    const int64_t level = skill ? skill->lv_ + (skill->UnLock_ ? 1 : 0) : 0;
    const auto conds = HeroLT::GetHeroSkillResearchCond(skillID, level).value_or(HeroLT::AmountMap{});
    for (const auto& [id, amount] : conds) {
        if (id == objectCateID::SKILL_POINT) {
            out.SkillPoint = Have{static_cast<double>(hero.skillPoint_), amount, 0};
            if (static_cast<double>(hero.skillPoint_) < amount) out.passes = false;
        } else if (id == objectCateID::HERO_LV) {
            out.HeroLv = Have{static_cast<double>(hero.lv_), amount, 0};
            if (static_cast<double>(hero.lv_) < amount) out.passes = false;
        } else if (ItemLibClassify::GetCateIDOID(id) == objectCateID::HERO_TECH) {
            const HeroItem::SkillRecord* other = hero.GetHeroSkill(id);
            if (!other) {
                plat::logInfof("HeroLogic: hero {} has no skill {} that skill {} asks for", hero.ObjectID_, id,
                               skillID);
                out.passes = false;
                continue;
            }
            // Holds one skill only, so with several required skills the last one in the loop stays
            // here, while passes takes account of them all.
            out.SkillLv = Have{static_cast<double>(other->lv_), amount, id};
            if (static_cast<double>(other->lv_) < amount) out.passes = false;
        }
    }
    return out;
}

std::vector<const HeroItem*> GetHeroListByCate(int64_t position) {
    std::vector<const HeroItem*> out;
    // GetPosition without an id looks in the current city and gives Civilian to heroes in no list,
    // so asking for Civilian returns those too.
    for (const HeroItem* hero : mgr<HeroMgr>().GetSelfHeroItemList())
        if (hero->GetPosition() == position) out.push_back(hero);
    return out;
}

std::vector<HeroEquipment::Piece> GetEquipList(int64_t, std::optional<int64_t> slot) {
    std::vector<HeroEquipment::Piece> all = HeroEquipment::pieces();
    // No slot means every held piece, worn ones included; a slot whose type or range is unknown
    // gives an empty list instead. Only the slot's first type picks the range.
    if (!slot) return all;
    const auto types = EquipGemLT::GetEquipTypeList(*slot);
    if (!types || types->empty()) return {};
    const auto range = rangeOfType(types->front());
    if (!range) return {};
    std::vector<HeroEquipment::Piece> out;
    for (auto& piece : all)
        if (piece.id.ObjectID >= range->first && piece.id.ObjectID <= range->second) out.push_back(piece);
    return out;
}

std::vector<int64_t> GetHeroPropertyList(int64_t position) {
    namespace Post = WholeDefine::City_Position;
    const auto listOf = [](const auto& ids) { return std::vector<int64_t>(ids.begin(), ids.end()); };
    switch (position) {
        case Post::Commander:
            return listOf(CommanderAdditionID);
        case Post::Vindicator:
            return listOf(VindicatorAdditionID);
        case Post::Aediles:
            return listOf(AedilesAdditionID);
        default: {
            std::vector<int64_t> out;
            for (const auto& [name, id] : CivilianAdditionID().entries()) out.push_back(id);
            return out;
        }
    }
}

bool inPropertyList(int64_t position, int64_t propertyID) {
    const auto list = GetHeroPropertyList(position);
    return std::find(list.begin(), list.end(), propertyID) != list.end();
}

std::vector<Bonus> GetHeroAdditionList(ObjectIdPair hero, std::optional<int64_t> playerID) {
    std::vector<Bonus> out;
    // Without a playerID the hero is one of the player's own and its record does the summing; with
    // one, the amounts come from the other player's entry. Either way totals of zero or less are
    // left out, and an unknown hero gives an empty list.
    if (!playerID) {
        const HeroItem* item = mgr<HeroMgr>().GetHeroItemByID(hero);
        if (!item) return out;
        for (int64_t property : GetHeroPropertyList(item->GetPosition())) {
            const double value = item->GetAllPercentage(property);
            if (value > 0) out.push_back({property, value});
        }
        return out;
    }
    const int64_t post = mgr<HeroMgr>().GetOtherPlayerHeroPost(*playerID, hero);
    for (int64_t property : GetHeroPropertyList(post)) {
        const double value = GetOtherHeroAddition(hero, *playerID, property);
        if (value > 0) out.push_back({property, value});
    }
    return out;
}

double GetOtherHeroAddition(ObjectIdPair hero, int64_t playerID, int64_t propertyID) {
    const HeroCmd::HeroDetail* entry = mgr<HeroMgr>().GetOtherPlayerHeroByID(playerID, hero);
    if (!entry) return 0;
    return GetOtherHeroSkillAddition(hero, playerID, entry->heroData.skillList.skillData, propertyID) +
           GetOtherHeroEquipGemAddition(hero, playerID, *entry, propertyID) +
           GetOtherHeroTalentAddition(hero, playerID, entry->heroData.skillSoltDataList, propertyID);
}

double GetOtherHeroSkillAddition(ObjectIdPair hero, int64_t playerID, const std::vector<HeroCmd::SkillEntry>& skills,
                                 int64_t propertyID) {
    const int64_t post = mgr<HeroMgr>().GetOtherPlayerHeroPost(playerID, hero);
    double total = 0;
    for (const auto& s : skills) {
        if (HeroLT::GetHeroSkillCate(s.key, s.value) != post) continue;
        if (auto result = HeroLT::GetHeroSkillResult(s.key, s.value)) total += valueOf(*result, propertyID);
    }
    return total;
}

double GetOtherHeroEquipGemAddition(ObjectIdPair, int64_t, const HeroCmd::HeroDetail& entry, int64_t propertyID) {
    double total = 0;
    for (const ObjectIdPair& slot : entry.heroData.equipSlot) {
        if (!worn(slot)) continue;
        if (auto props = EquipGemLT::GetEquipProperty(slot.ObjectID)) total += valueOf(*props, propertyID);
        for (const auto& row : entry.equipData) {
            // Gems are found through the equipData row with the same id pair, while the piece's
            // own properties come from the table by ObjectID. A worn piece without such a row
            // still adds its own properties.
            if (!(row.equipID == slot)) continue;
            for (const auto& gem : row.gemSlot)
                if (gem.gemID != 0)
                    if (auto props = EquipGemLT::GetGemProperty(gem.gemID)) total += valueOf(*props, propertyID);
        }
    }
    return total;
}

double GetOtherHeroTalentAddition(ObjectIdPair, int64_t, const std::vector<HeroCmd::TalentSlot>& slots,
                                  int64_t propertyID) {
    double total = 0;
    for (const auto& slot : slots)
        for (const auto& b : slot.buffList)
            if (b.buffID == propertyID) total += b.value;
    return total;
}

bool IsHaveStrongEquip(ObjectIdPair hero, int64_t slot, int64_t wornEquipID) {
    const HeroItem* item = mgr<HeroMgr>().GetHeroItemByID(hero);
    if (!item) return false;
    const int64_t position = item->GetPosition();
    const int64_t wornLevel = wornEquipID ? EquipGemLT::GetEquipLV(wornEquipID).value_or(0) : 0;
    const int64_t wornColour = wornEquipID ? functionCommon::GetPropertyColor(wornEquipID).value_or(0) : 0;
    for (const auto& piece : GetEquipList(hero.ObjectID, slot)) {
        if (!piece.belongList.empty()) continue;
        const auto cate = EquipGemLT::GetHeroCate(piece.id.ObjectID);
        const auto posts = cate ? HeroLT::GetPostByCate(*cate) : std::vector<int64_t>{};
        // Only the first post of the piece's category is compared; a piece with no category or no
        // post is skipped.
        if (posts.empty() || posts.front() != position) continue;
        const int64_t level = EquipGemLT::GetEquipLV(piece.id.ObjectID).value_or(0);
        if (level > item->lv_) continue;
        const int64_t colour = functionCommon::GetPropertyColor(piece.id.ObjectID).value_or(0);
        // Level decides before colour: against a worn piece of level 20 and colour 3, level 21
        // with colour 1 wins, level 20 needs colour 4, and level 19 loses whatever its colour.
        // With wornEquipID 0 any piece that got this far is enough.
        if (wornEquipID == 0 || level > wornLevel || (level == wornLevel && colour > wornColour)) return true;
    }
    return false;
}

}  // namespace varo::HeroLogic
