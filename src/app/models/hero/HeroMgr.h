#pragma once
// The player's heroes: one record per hero kind of the star table, filled
// from the hero rows the store house delivers; the cache of other players'
// heroes and posts; every hero request, reply and the ransom push.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "app/command/hero/HeroCmd.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/general/StoreHouseOwner.h"
#include "app/models/hero/HeroItem.h"

namespace varo {

class HeroMgr : public Manager, public WithModuleEvent, public WithIDEvent, public StoreHouseOwner {
public:
    // ---- module event (addModuleEventListener) ----
    // The hero changed (`op` CHANGE: after a row or a paid ransom) or is
    // about to rise to `level` (`op` LEVELUP, sent before the row is taken,
    // so the record still holds the old level).
    struct HeroChanged {
        std::string op;
        int64_t ObjectID = 0;
        int64_t PrivateID = 0;
        int64_t level = 0;
    };
    // ---- object event (addObjectIDEventListener) ----
    // A hero's row was taken, or its post changed.
    struct HeroUpdated {
        ObjectIdPair id;
    };

    // ---- named event (addEventListener) ----
    // The server answered a star-up request (`err`, 0 when taken).
    struct StarAnswered {
        static constexpr std::string_view name = "HEROMGR_STAR_ANSWERED_EVENT";
        int64_t err = 0;
    };

    // The server answered a bought skill reset (`err`, 0 when taken).
    struct ResetBuyAnswered {
        static constexpr std::string_view name = "HEROMGR_RESET_BUY_ANSWERED_EVENT";
        int64_t err = 0;
    };

    // The server answered a revival (`err`, 0 when taken).
    struct ReviveAnswered {
        static constexpr std::string_view name = "HEROMGR_REVIVE_ANSWERED_EVENT";
        ObjectIdPair heroID;
        int64_t err = 0;
    };
    // A prisoner's rename was accepted.
    struct OtherHeroNameSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_Otherheroname_success;
        std::string heroName;
    };
    // Another player's hero (`ObjectID`, captured by `playerID`) was renamed.
    struct OtherNameSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_Othername_success;
        std::string heroName;
        int64_t playerID = 0;
        int64_t ObjectID = 0;
    };
    // The hero `heroObjectID` is alive again (from the revival's answer, or
    // from its hero record).
    struct ReliveHeroSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_relive_hero_success;
        ObjectIdPair heroObjectID;
    };
    // Experience was given to a hero.
    struct AddExpSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_add_exp_success;
    };
    // A hero took its new post.
    struct ChangePosSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_change_pos_success;
    };
    // The rename of an own hero was accepted.
    struct HeroNameSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_heroname_success;
        std::string heroName;
    };

    using HeroList = std::map<int64_t, std::unique_ptr<HeroItem>>;
    using OtherHeroes = std::map<int64_t, std::map<int64_t, HeroCmd::HeroDetail>>;

    explicit HeroMgr(const plat::Record& properties);
    ~HeroMgr() override;

    // A game start: every record new and locked again, the other players'
    // cache empty; the listeners stay.
    void Refresh() override;
    void clearData() override;

    // ---- the store house ----
    void takeStoreEntry(const itemcentercmd::StoreEntry& entry, Source source) override;
    void AddData(const itemcentercmd::StoreEntry& entry);
    void UpdateData(const itemcentercmd::StoreEntry& entry);

    // ---- queries ----
    const HeroList& getAllHeroDataList() const { return herolist_; }
    HeroItem* GetHeroItemByID(ObjectIdPair hero) const;
    HeroItem* GetHeroItemByID(int64_t heroObjectID) const;
    std::optional<ObjectIdPair> GetHeroID(int64_t heroObjectID) const;
    int64_t getHeroStarCount(ObjectIdPair hero) const;
    std::vector<const HeroItem*> GetHeroListByState(int64_t state) const;
    // The highest level among the records; 0 without records.
    int64_t GetMaxHeroLV() const;
    // Highest star first, then lowest ObjectID.
    std::vector<const HeroItem*> GetSelfHeroItemList(std::optional<ObjectIdPair> hero = std::nullopt) const;
    // Recruited heroes neither captured nor dead first, then the others,
    // each by star, highest first.
    std::vector<const HeroItem*> getAllHeroDataForStarList() const;
    std::optional<std::string> GetHeroName(ObjectIdPair hero) const;
    // The heroes' bonus to the property, each only where its post lends it.
    double GetPercentage(int64_t propertyID, const std::vector<ObjectIdPair>& heroes) const;
    const HeroCmd::HeroDetail* GetOtherPlayerHeroByID(int64_t playerID, ObjectIdPair hero) const;
    std::optional<std::vector<const HeroCmd::HeroDetail*>> GetOtherPlayerHeroList(
        int64_t playerID, std::optional<ObjectIdPair> hero = std::nullopt) const;
    int64_t GetOtherPlayerHeroPost(int64_t playerID, ObjectIdPair hero) const;
    std::optional<std::string> GetOtherHeroName(int64_t playerID, int64_t heroObjectID) const;
    // The active talents, those gained first.
    std::vector<const TalentItem*> getAllTalent() const;
    const TalentItem* getTalentItemByID(int64_t talentID) const;

    // ---- requests (nothing goes out for a hero without a record) ----
    void UpgradeSkill(int64_t heroObjectID, int64_t heroPrivateID, int64_t skillID);
    void UpgradeSkillFull(int64_t heroObjectID, int64_t heroPrivateID, int64_t skillID);
    void ResetSkillPoint(int64_t heroObjectID, int64_t heroPrivateID);
    void BuyUseResetSkillPoint(int64_t heroObjectID, int64_t heroPrivateID, int64_t shopID);
    void UsePropAddHeroEXP(int64_t heroObjectID, int64_t heroPrivateID, std::optional<ObjectIdPair> item, bool buy,
                           std::optional<int64_t> shopID, int64_t count);
    void SetHeroPosition(int64_t heroObjectID, int64_t heroPrivateID, int64_t position);
    void ReqReviveHero(int64_t heroObjectID, int64_t heroPrivateID);
    void ReqOtherHeroInfo(int64_t playerID, int64_t heroObjectID, int64_t heroPrivateID);
    void ReqOtherHeroList(int64_t playerID);
    void ReqChangeHeroName(ObjectIdPair hero, const std::string& name);
    void ReqChangeOtherHeroName(int64_t index, ObjectIdPair prisonCityID, const std::string& name);
    void updateHeroStar(const HeroItem& hero);
    // Star-ups sent whose answer has not come (a game start forgets them).
    int starUpsOut() const { return starUpsOut_; }
    // Bought skill resets sent and not yet answered.
    int resetBuysOut() const { return resetBuysOut_; }
    // Revivals sent and not yet answered.
    int revivesOut() const { return revivesOut_; }
    void UseActiveSkill(const HeroItem& hero, int64_t talentID);
    // Demands the ransom for the prisoner at `index` of the current city.
    void BlackMailHero(int64_t index);
    void PayRansom(ObjectIdPair hero);

private:
    void initHeroList();
    void refreshFrom(HeroItem& hero, const itemcentercmd::StoreEntry& entry);
    void sendSkillRaise(int64_t heroObjectID, int64_t skillID, bool full);
    void showSkillToast(int64_t skillID, int64_t level);

    void UpgradeSkillRsp(const HeroCmd::HeroReply& reply);
    void ResetSkillPointRsp(const HeroCmd::HeroReply& reply);
    void BuyUseResetSkillPointRsp(const HeroCmd::HeroReply& reply);
    void AddHeroEXPRsp(const HeroCmd::AddExpReply& reply);
    void SetHeroPositionRsp(const HeroCmd::PostReply& reply);
    void ReviveHeroRsp(const HeroCmd::ReviveReply& reply);
    void ReqOtherHeroRsp(const HeroCmd::HeroDetail& reply);
    void ReqOtherHeroListDataRsp(const HeroCmd::HeroDetailList& reply);
    void ChangeHeroNameRsp(const HeroCmd::NameReply& reply);
    void ChangeOtherHeroNameRsp(const HeroCmd::NameReply& reply);
    void UpDateHeroStarRsp(const HeroCmd::HeroReply& reply);
    void UseActiveSkillRsp(const HeroCmd::HeroReply& reply);
    void BlackMailHeroRsp(const HeroCmd::BlackMailReply& reply);
    void SyncBeBlackMailHeroRsp(const HeroCmd::BlackMailReply& push);
    void PayRansomRsp(const HeroCmd::BlackMailReply& reply);

    HeroList herolist_;
    OtherHeroes otherHeroList_;
    std::map<int64_t, std::map<int64_t, int64_t>> otherHeroPostList_;
    // A skill raise whose answer named no level: the skill and its level at
    // the request, so the toast shows the level a later row brings.
    struct SkillRaise {
        int64_t skillID = 0;
        int64_t levelAtRequest = 0;
        bool answered = false;
    };
    std::map<int64_t, SkillRaise> skillRaises_;
    int starUpsOut_ = 0;
    int resetBuysOut_ = 0;
    int revivesOut_ = 0;
};

}  // namespace varo
