/*
 * Keeps one hero's record current and derives its bonuses. Construction takes the skill table's
 * list and marks the talents as not made yet; refreshData then overwrites the fields from a row,
 * rebuilding skills and talents and restarting or ending the revival countdown. GetAllPercentage
 * adds up skills, equipment, suits and talents for the hero's post, which is not stored here but
 * searched for in the city's lists. The request methods only hand their arguments to HeroCmd and
 * leave the record as it is.
 */
#include "app/models/hero/HeroItem.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/constant/whole/Heroes.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroEquipment.h"
#include "app/models/hero/HeroMgr.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

bool worn(ObjectIdPair slot) { return slot.ObjectID != 0 && slot.PrivateID != 0; }

CityItem* cityOf(std::optional<ObjectIdPair> cityID) {
    CityMgr& cities = mgr<CityMgr>();
    return cityID ? cities.GetCityItemByCityID(*cityID) : cities.GetCurrentCityItem();
}

}  // namespace

HeroItem::HeroItem(ObjectIdPair id) : ObjectID_(id.ObjectID), PrivateID_(id.PrivateID) {
    resetSkillList();
    resetTalentList();
    HeroCmd::registerallpbfiles();
}

void HeroItem::refreshData(ObjectIdPair objectid, const HeroCmd::HeroRow& row) {
    // PrivateID_ is set first because the revival event that may be sent further down carries
    // id(). ObjectID_ keeps its constructed value, which picks the skill and talent tables.
    PrivateID_ = objectid.PrivateID;
    const auto& base = row.baseProperty;
    exp_ = base.exp;
    layer_ = base.layer;
    lv_ = base.lv;
    state_ = base.state;
    equipSlot_ = row.equipSlot;
    SetHeroSkill(row.skillList);
    capturedCityID_ = base.capturedCityID;
    capturedPlayerID_ = base.capturedPlayerID;
    nameFlag_ = row.heroName.flag != 0;
    nameStr_ = row.heroName.nameStr;
    star_ = base.star;
    isBlackmail_ = base.isBlackmail;
    setHeroReliveTimer(&base.reviveTime);
    setTalentData(row.skillSoltDataList);
}

void HeroItem::resetSkillList() { skillList_.reset(HeroLT::GetHeroSkillList(ObjectID_)); }

void HeroItem::SetHeroSkill(const HeroCmd::SkillList& skills) {
    // Starting again from the table drops the levels of an earlier row, so a skill absent from
    // this row falls back to its table state.
    resetSkillList();
    for (const auto& entry : skills.skillData) {
        // The check has to come before operator[], which would insert a blank record for an
        // unknown key.
        if (!skillList_.get().contains(entry.key)) {
            plat::logInfof("HeroItem: hero {} has skill {} that the skill table lacks; skipped", ObjectID_, entry.key);
            continue;
        }
        SkillRecord& skill = skillList_[entry.key];
        skill.lv_ = entry.value;
        skill.UnLock_ = true;
    }
    skillPoint_ = skills.skillPoint;
}

const HeroItem::SkillRecord* HeroItem::GetHeroSkill(int64_t skillID) const {
    auto it = skillList_.get().find(skillID);
    return it == skillList_.get().end() ? nullptr : &it->second;
}

const config::Row* HeroItem::GetHeroSkillBaseInfo(int64_t skillID, std::optional<int64_t> level) const {
    if (!level) {
        const SkillRecord* skill = GetHeroSkill(skillID);
        level = skill ? skill->lv_ : 0;
    }
    return HeroLT::GetHeroSkill(skillID, *level);
}

HeroItem::ExpAndReward HeroItem::GetUpgradeExpAndReward() const {
    return {HeroLT::GetHeroExp(lv_), HeroLT::GetHeroReward(lv_)};
}

// Searches the post lists and returns the first that holds this hero's id pair. No city and no
// matching list both give Civilian, so callers cannot tell the two apart.
int64_t HeroItem::GetPosition(std::optional<ObjectIdPair> cityID) const {
    const CityItem* city = cityOf(cityID);
    if (!city) return WholeDefine::City_Position::Civilian;
    const ObjectIdPair me = id();
    for (const auto& [position, heroes] : city->positionList_)
        if (std::find(heroes.begin(), heroes.end(), me) != heroes.end()) return position;
    return WholeDefine::City_Position::Civilian;
}

void HeroItem::SetPosition(int64_t position, std::optional<ObjectIdPair> cityID) {
    CityItem* city = cityOf(cityID);
    if (!city) return;
    const ObjectIdPair me = id();
    // For a hero in no list this is Civilian, whose list may be missing or lack the hero; hence
    // the two checks before erasing. Setting the post it already has moves it to the end of that
    // list.
    const int64_t old = GetPosition(cityID);
    auto list = city->positionList_.find(old);
    if (list != city->positionList_.end()) {
        auto it = std::find(list->second.begin(), list->second.end(), me);
        if (it != list->second.end()) list->second.erase(it);
    }
    city->positionList_[position].push_back(me);
}

double HeroItem::GetAllPercentage(int64_t propertyID) const {
    double total = 0;
    const int64_t position = GetPosition();
    for (const auto& [skillID, skill] : skillList_) {
        // A skill counts only if its category at this level equals the hero's post in the current
        // city.
        if (HeroLT::GetHeroSkillCate(skillID, skill.lv_) != position) continue;
        if (auto result = HeroLT::GetHeroSkillResult(skillID, skill.lv_)) {
            auto it = result->find(propertyID);
            if (it != result->end()) total += it->second;
        }
    }
    std::map<int64_t, int64_t> suitCounts;
    for (const ObjectIdPair& slot : equipSlot_) {
        if (!worn(slot)) continue;
        if (auto props = HeroEquipment::properties(slot)) {
            auto it = props->find(propertyID);
            if (it != props->end()) total += it->second;
        }
        // Pieces are only counted here, since a suit's bonus depends on the number worn: three
        // pieces of one suit lead to a single lookup with count 3, not three lookups.
        if (auto suit = EquipGemLT::GetSuitAddProperty(slot.ObjectID)) ++suitCounts[*suit];
    }
    for (const auto& [suit, count] : suitCounts) {
        const auto bonus = EquipGemLT::GetSuitAddPropertyBy(count, suit);
        auto it = bonus.find(propertyID);
        if (it != bonus.end()) total += it->second;
    }
    return total + getTalentBuffValueByID(propertyID);
}

double HeroItem::getTalentBuffValueByID(int64_t propertyID) const {
    // Talents not made yet have no bonus and are left out alike.
    double total = 0;
    for (const auto& [id, talent] : talent_) total += talent->getBuffValueByBuffID(propertyID);
    return total;
}

void HeroItem::setHeroReliveTimer(const TimeInfo* record) {
    // The revival event is sent only when a countdown was there before: interval 30 followed by 0
    // sends it once, and a second 0 sends nothing because reLiveTimer is null by then.
    const bool hadCountdown = reLiveTimer != nullptr;
    if (reLiveTimer) reLiveTimer->removeTime();
    if (record && record->interval > 0) {
        reliveTimeInfo_ = std::make_shared<TimeInfo>(*record);
        reLiveTimer = std::make_unique<TimerItem>();
        reLiveTimer->start(reliveTimeInfo_);
        return;
    }
    reliveTimeInfo_ = std::make_shared<TimeInfo>();
    if (!hadCountdown) return;
    reLiveTimer.reset();
    mgr<HeroMgr>().dispatchEvent(HeroMgr::ReliveHeroSuccess{id()});
}

int64_t HeroItem::getHeroReliveRemainTime() const { return reliveTimeInfo_ ? reliveTimeInfo_->remaining : 0; }

// Destroys the TalentItem objects, so pointers from getTalentList or talent() are dead afterwards;
// each refreshData call does this.
void HeroItem::resetTalentList() {
    talent_.clear();
    talentsPending_ = true;
}

HeroItem::TalentList& HeroItem::talents() const {
    if (!talentsPending_) return talent_;
    // Cleared before the lookup, so a kind without a talent table keeps an empty list and is not
    // looked up again until the next reset.
    talentsPending_ = false;
    if (const auto* table = HeroLT::getHeroTalent(ObjectID_))
        for (const auto& [key, t] : *table) talent_[t.talentID] = std::make_unique<TalentItem>(t.talentID, t.star);
    return talent_;
}

void HeroItem::setTalentData(const std::vector<HeroCmd::TalentSlot>& slots) {
    resetTalentList();
    if (slots.empty()) return;
    TalentList& list = talents();
    for (const auto& slot : slots) {
        // slot.index is matched against talent ids; slots with no such talent are passed over, and
        // talents without a slot stay as the table made them.
        auto it = list.find(slot.index);
        if (it == list.end()) continue;
        it->second->SetTimeInfo(slot.timeInfo);
        it->second->SetTalentData(slot.buffList);
        it->second->activation_ = true;
    }
}

std::vector<const TalentItem*> HeroItem::getTalentList() const {
    std::vector<const TalentItem*> out;
    for (const auto& [id, t] : talents()) out.push_back(t.get());
    std::stable_sort(out.begin(), out.end(),
                     [](const TalentItem* a, const TalentItem* b) { return a->star_ < b->star_; });
    return out;
}

const TalentItem* HeroItem::talent(int64_t talentID) const {
    auto it = talents().find(talentID);
    return it == talent_.end() ? nullptr : it->second.get();
}

void HeroItem::UpgradeSkill(int64_t skillID) const { HeroCmd::sendUpgradeSkill(ObjectID_, PrivateID_, skillID); }
void HeroItem::UpgradeSkillFull(int64_t skillID) const {
    HeroCmd::sendUpgradeSkillFull(ObjectID_, PrivateID_, skillID);
}
void HeroItem::ResetSkillPoint() const { HeroCmd::sendResetSkillPoint(ObjectID_, PrivateID_); }
void HeroItem::BuyUseResetSkillPoint(int64_t shopID) const {
    HeroCmd::sendBuyUseResetSkillPoint(ObjectID_, PrivateID_, shopID);
}
void HeroItem::AddHeroEXP(std::optional<ObjectIdPair> item, bool buy, std::optional<int64_t> shopID,
                          int64_t count) const {
    HeroCmd::sendAddHeroEXP(id(), item, buy, shopID, count);
}
// Sends a request only; SetPosition is what changes the local post lists.
void HeroItem::SetCityPosition(int64_t position) const { HeroCmd::sendSetHeroPosition(id(), position); }
void HeroItem::ReviveHero() const { HeroCmd::sendReviveHero(id()); }
// Unlike the other requests, this one sends the pair from its arguments rather than the record's
// own.
void HeroItem::ReqOtherHeroData(int64_t playerID, int64_t heroObjectID, int64_t heroPrivateID) const {
    HeroCmd::sendReqOtherHeroData(playerID, {heroObjectID, heroPrivateID});
}

}  // namespace varo
