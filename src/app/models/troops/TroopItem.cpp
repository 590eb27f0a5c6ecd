/*
 * Holds the last reported state of one troop kind and works out what a number of its units cost.
 * Setters store what an update brings; setTroopLevel also loads the unit costs of that level,
 * which GetTroopCond then scales by count and by the training reduction. That reduction is
 * gathered from hero posts and other bonuses, chosen by the kind's training building. Training and
 * dismissal are only sent as requests and change no count here.
 */
#include "app/models/troops/TroopItem.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/command/troops/TroopCmd.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/whole/Heroes.h"
#include "app/constant/whole/Troops.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/troops/BarracksLogic.h"

namespace varo {

namespace {

struct KeyBonus {
    std::vector<int64_t> posts;
    int64_t property;
};

// The hero posts and the property that lower the training cost of each
// training building.
KeyBonus keyBonus(const std::string& key) {
    using namespace WholeDefine::City_Position;
    using namespace PropertyAdditionID;
    if (key == "Barrack") return {{Commander, Vindicator}, ReduceInfantryTrain};
    if (key == "Armor") return {{Commander, Vindicator}, ReduceCavalryTrain};
    if (key == "Plane") return {{Commander, Vindicator}, ReduceRangedTrain};
    // Any key other than the three above lands here, "Defense" included: one post and the trap
    // property.
    return {{Vindicator}, ReduceTrapTrain};
}

// A level without a table row becomes an empty map, so it adds no cost entries.
TroopItem::AmountMap orEmpty(std::optional<TroopItem::AmountMap> m) {
    return m ? std::move(*m) : TroopItem::AmountMap{};
}

}  // namespace

TroopItem::TroopItem(int64_t troopID) : objectID_(troopID), troopKey_(BarracksLogic::GetTrapTroopList(troopID)) {
    TroopCmd::registerallpbfiles();
    init();
}

// A state with no count reads 0, so no zero is stored: every troop of every
// barracks manager made would hold six.
void TroopItem::init() { stateCount_.clear(); }

// Looks up with find, since operator[] would insert a zero for each state asked about.
int64_t TroopItem::stateCount(int64_t state) const {
    auto it = stateCount_.find(state);
    return it == stateCount_.end() ? 0 : it->second;
}

void TroopItem::setStateCount(int64_t state, int64_t count) { stateCount_[state] = count; }

void TroopItem::setTroopLevel(int64_t level) {
    level_ = level;
    // Marks the cached costs as usable. Until then GetTroopCond reads the table at the stored
    // level, which starts at 1.
    levelSet_ = true;
    recruitCond_ = orEmpty(TroopLT::GetRecruitCond(objectID_, level));
    cureCond_ = orEmpty(TroopLT::GetCureCond(objectID_, level));
}

int64_t TroopItem::getTroopLevel() const {
    auto [elite, eliteLevel] = TroopLT::isEliteTroop(objectID_);
    return elite ? eliteLevel : level_;
}

std::vector<IntensifyEntry> TroopItem::setIntensiveData(const IntensifyData& data, bool isPop) {
    intensiveLv_ = data.intensiveLv;
    intensiveExp_ = data.intensiveExp;
    std::vector<IntensifyEntry> gains;
    if (isPop) {
        // Must run before intensiveBuff_ is overwritten below. A bonus going from 5 to 8 yields a
        // gain of 3, one not held before counts from 0, and one that fell or stayed equal yields
        // nothing.
        for (const IntensifyEntry& now : data.intensiveBuff) {
            double before = 0;
            for (const IntensifyEntry& old : intensiveBuff_)
                if (old.buffID == now.buffID && old.type == now.type) {
                    before = old.value;
                    break;
                }
            if (now.value - before > 0) gains.push_back({now.buffID, now.type, now.value - before});
        }
    }
    intensiveBuff_ = data.intensiveBuff;
    intensivePower_ = data.intensivePower;
    return gains;
}

double TroopItem::getIntensiveBuffValueByID(int64_t id, int64_t mType) const {
    for (const IntensifyEntry& e : intensiveBuff_)
        if (e.buffID == id && e.type == mType) return e.value;
    // The power is used only when the list has no entry for the key and type.
    return id == TroopIntensifyBook::kPowerKey ? intensivePower_ : 0;
}

double TroopItem::getTroopIntensiveBuffLevel(int64_t buffID, int64_t mType) const {
    // A bonus of 12 with a step of 3 gives level 4. The quotient is not rounded.
    const double step = TroopLT::getIntensiveBuffAddValueByBuffID(objectID_, buffID, mType);
    // A bonus the table does not step counts no steps.
    return step == 0 ? 0 : getIntensiveBuffValueByID(buffID, mType) / step;
}

std::vector<IntensifyEntry> TroopItem::getIntensiveSkillList() const {
    using namespace WholeDefine::intensiveBuffKey;
    std::vector<IntensifyEntry> skills;
    for (const IntensifyEntry& e : intensiveBuff_) {
        const int64_t id = e.buffID;
        // Filters on the property alone, so these four are left out whatever their type.
        if (id == Load || id == HP || id == GroundAttack || id == SkyAttack) continue;
        skills.push_back(e);
    }
    return skills;
}

double TroopItem::trainReduction() const {
    const KeyBonus bonus = keyBonus(troopKey_);
    const BuffMgr& buffs = mgr<BuffMgr>();
    double reduction = 0;
    // Each post is asked for on its own and the results add up, then the bonus not tied to posts
    // is added. The sum is a fraction: 0.2 means 20 percent off.
    for (int64_t post : bonus.posts)
        reduction += buffs.GetAdditionPercentageHeroidList(bonus.property, BarracksLogic::CityHeroesAt({post}));
    return reduction + buffs.GetAdditionPercentage(bonus.property);
}

TroopItem::Cond TroopItem::GetTroopCond(double count, std::optional<double> addition) const {
    Cond cond;
    // A passed 0 counts as given and means no reduction; only an absent value triggers the lookup.
    cond.reduction = addition ? *addition : trainReduction();
    const AmountMap recruit = levelSet_ ? recruitCond_ : orEmpty(TroopLT::GetRecruitCond(objectID_, level_));
    const AmountMap cure = levelSet_ ? cureCond_ : orEmpty(TroopLT::GetCureCond(objectID_, level_));
    // With 100 per unit, 10 units and a reduction of 0.2, training costs 100 * 10 * 0.8 = 800.
    // Healing at 30 per unit stays 300.
    for (const auto& [id, amount] : recruit) cond.recruit[id] = amount * count * (1 - cond.reduction);
    for (const auto& [id, amount] : cure) cond.cure[id] = amount * count;
    // The time is read from the table on each call, even when the costs are cached, and the
    // reduction does not touch it.
    cond.time = TroopLT::GetRecruitTime(objectID_, level_) * count;
    return cond;
}

void TroopItem::Product(int64_t count, const ObjectIdPair& city, int64_t proMode) const {
    TroopCmd::sendReqTroopProduct({{objectID_, count}}, city, proMode);
}

void TroopItem::Dismiss(int64_t count, const ObjectIdPair& city) const {
    TroopCmd::sendDismissTroop({{objectID_, count}}, city);
}

}  // namespace varo
