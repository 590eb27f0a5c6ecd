#pragma once
// The record of one of the player's heroes, made for every hero kind before
// any server row and filled from each row the store house delivers: level,
// experience, state, stars, skills and points, talents, worn equipment, the
// custom name, capture and ransom, and the revival countdown. Its requests
// go out with its own id pair.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/command/hero/HeroCmd.h"
#include "app/config/ltable/HeroLT.h"
#include "app/models/general/TimerItem.h"
#include "app/models/hero/TalentItem.h"

namespace varo {

class HeroItem {
public:
    using SkillRecord = HeroLT::SkillState;
    // The hero's skills: the table's list, shared by every hero, until a
    // change makes the hero its own copy.
    class SkillList {
    public:
        using Map = std::map<int64_t, SkillRecord>;
        void reset(const Map& table) {
            table_ = &table;
            own_.reset();
        }
        const Map& get() const { return own_ ? *own_ : *table_; }
        Map& edit() {
            if (!own_) own_ = std::make_unique<Map>(get());
            return *own_;
        }
        Map::const_iterator begin() const { return get().begin(); }
        Map::const_iterator end() const { return get().end(); }
        SkillRecord& operator[](int64_t skillID) { return edit()[skillID]; }

    private:
        static inline const Map kNone{};
        const Map* table_ = &kNone;
        std::unique_ptr<Map> own_;
    };

    explicit HeroItem(ObjectIdPair id);
    HeroItem(const HeroItem&) = delete;
    HeroItem& operator=(const HeroItem&) = delete;

    ObjectIdPair id() const { return {ObjectID_, PrivateID_}; }

    // Fills the record from a store-house hero entry (`objectid`, the row).
    void refreshData(ObjectIdPair objectid, const HeroCmd::HeroRow& row);

    void resetSkillList();
    void SetHeroSkill(const HeroCmd::SkillList& skills);
    const SkillRecord* GetHeroSkill(int64_t skillID) const;
    const config::Row* GetHeroSkillBaseInfo(int64_t skillID, std::optional<int64_t> level = std::nullopt) const;
    struct ExpAndReward {
        double Exp = 0;
        std::optional<HeroLT::AmountMap> Reward;
    };
    ExpAndReward GetUpgradeExpAndReward() const;

    // The hero's post in the city (the current one without an id).
    int64_t GetPosition(std::optional<ObjectIdPair> cityID = std::nullopt) const;
    // Moves the hero between the city's post lists, locally.
    void SetPosition(int64_t position, std::optional<ObjectIdPair> cityID = std::nullopt);
    // Skills of its post, equipment, suits and talents together.
    double GetAllPercentage(int64_t propertyID) const;
    double getTalentBuffValueByID(int64_t propertyID) const;

    void setHeroReliveTimer(const TimeInfo* record);
    int64_t getHeroReliveRemainTime() const;
    void resetHeroStar(int64_t star) { star_ = star; }
    void resetTalentList();
    void setTalentData(const std::vector<HeroCmd::TalentSlot>& slots);
    // By star, lowest first.
    std::vector<const TalentItem*> getTalentList() const;
    const TalentItem* talent(int64_t talentID) const;

    // ---- requests, with the record's own pair ----
    void UpgradeSkill(int64_t skillID) const;
    void UpgradeSkillFull(int64_t skillID) const;
    void ResetSkillPoint() const;
    void BuyUseResetSkillPoint(int64_t shopID) const;
    void AddHeroEXP(std::optional<ObjectIdPair> item, bool buy, std::optional<int64_t> shopID, int64_t count) const;
    void SetCityPosition(int64_t position) const;
    void ReviveHero() const;
    void ReqOtherHeroData(int64_t playerID, int64_t heroObjectID, int64_t heroPrivateID) const;

    int64_t ObjectID_ = 0;
    int64_t PrivateID_ = 0;
    int64_t exp_ = 0;
    int64_t lv_ = 1;
    int64_t state_ = 0;
    int64_t layer_ = 1;
    std::vector<ObjectIdPair> equipSlot_;
    SkillList skillList_;
    int64_t skillPoint_ = 0;
    std::shared_ptr<TimeInfo> reliveTimeInfo_ = std::make_shared<TimeInfo>();
    int64_t star_ = 0;
    using TalentList = std::map<int64_t, std::unique_ptr<TalentItem>>;
    // The talents of the hero's kind, made on first use (most heroes are
    // never looked at, and no row lists their talents).
    TalentList& talents() const;
    mutable TalentList talent_;
    mutable bool talentsPending_ = true;
    std::optional<ObjectIdPair> capturedCityID_;
    std::optional<int64_t> capturedPlayerID_;
    std::optional<bool> nameFlag_;
    std::optional<std::string> nameStr_;
    std::optional<bool> isBlackmail_;
    std::unique_ptr<TimerItem> reLiveTimer;
};

}  // namespace varo
