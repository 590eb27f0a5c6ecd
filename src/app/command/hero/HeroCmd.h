#pragma once
// The hero command module: the requests on the player's heroes (skills,
// skill points, experience, revival, names, stars, talents, posts), the
// questions about other players' heroes, the ransoms, and the hero row the
// server describes a hero by (in the store house and in those answers).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/command/cmdbase.h"
#include "platform/core/RecordFwd.h"

namespace varo::HeroCmd {

// ---- the hero row ----

struct HeroBaseProperty {
    int64_t exp = 0;
    int64_t layer = 0;
    int64_t lv = 0;
    int64_t state = 0;
    int64_t star = 0;
    ObjectIdPair capturedCityID;
    int64_t capturedPlayerID = 0;
    bool isBlackmail = false;
    TimeInfo reviveTime;  // empty when the hero is not waiting for revival
};
struct HeroName {
    int64_t flag = 0;
    std::string nameStr;
};
struct SkillEntry {
    int64_t key = 0;    // the skill id
    int64_t value = 0;  // its level
    bool operator==(const SkillEntry&) const = default;
};
struct SkillList {
    std::vector<SkillEntry> skillData;
    int64_t skillPoint = 0;
};
struct TalentBuff {
    int64_t buffID = 0;  // the property
    double value = 0;
};
// A talent the hero has gained: its id, use or cool-down, and bonuses.
struct TalentSlot {
    int64_t index = 0;
    TimeInfo timeInfo;
    bool hasBattleData = false;  // the slot carried a bonus list
    std::vector<TalentBuff> buffList;
};
struct HeroRow {
    HeroBaseProperty baseProperty;
    HeroName heroName;
    std::vector<ObjectIdPair> equipSlot;  // by slot 1 to 6, in order; zeros: empty
    SkillList skillList;
    std::vector<TalentSlot> skillSoltDataList;
};
HeroRow heroRowOf(const plat::Record& row);

// A piece of another player's equipment.
struct EquipRow {
    ObjectIdPair equipID;
    int64_t lv = 0;
    std::vector<ObjectIdPair> belongList;
    struct Gem {
        int64_t index = 0;
        int64_t gemID = 0;
    };
    std::vector<Gem> gemSlot;
};

// ---- replies ----

// The answer to a skill, skill-point, star or talent request.
struct HeroReply {
    ObjectIdPair Object;
    SkillList skillList;
    int64_t shopID = 0;
    std::vector<TalentSlot> skillSoltDataList;
    int64_t err = 0;
};
struct AddExpReply {
    ObjectIdPair heroID;
    ObjectIdPair propID;
    bool buy = false;
    int64_t shopID = 0;
    int64_t count = 0;
    int64_t err = 0;
};
struct ReviveReply {
    ObjectIdPair heroID;
    int64_t err = 0;
};
// One hero of another player (also an element of the list answer, without
// `playerID` and `post`).
struct HeroDetail {
    int64_t playerID = 0;
    ObjectIdPair heroID;
    HeroRow heroData;
    std::vector<EquipRow> equipData;
    int64_t post = 0;
};
struct HeroPostEntry {
    ObjectIdPair heroID;
    int64_t position = 0;
};
struct HeroDetailList {
    int64_t playerID = 0;
    std::vector<HeroDetail> heroList;
    std::vector<HeroPostEntry> heroPostList;
};
struct PostReply {
    ObjectIdPair heroID;
    int64_t position = 0;
    int64_t err = 0;
};
struct NameReply {
    int64_t err = 0;
    std::optional<std::string> nameStr;  // absent when the reply names none
};
// A ransom demanded or paid, or the push that a captor demands one.
struct BlackMailReply {
    int64_t index = 0;
    ObjectIdPair cityID;
    int64_t err = 0;
    ObjectIdPair heroID;
    int64_t playerID = 0;
};

// Registers the descriptor files of the key "Hero".
void registerallpbfiles();

// ---- requests ----

void sendUpgradeSkill(int64_t heroObjectID, int64_t heroPrivateID, int64_t skillID);
void sendUpgradeSkillFull(int64_t heroObjectID, int64_t heroPrivateID, int64_t skillID);
void sendResetSkillPoint(int64_t heroObjectID, int64_t heroPrivateID);
void sendBuyUseResetSkillPoint(int64_t heroObjectID, int64_t heroPrivateID, int64_t shopID);
// Absent values are left out of the body.
void sendAddHeroEXP(ObjectIdPair hero, std::optional<ObjectIdPair> item, bool buy, std::optional<int64_t> shopID,
                    int64_t count);
void sendReviveHero(ObjectIdPair hero);
void sendReqOtherHeroData(int64_t playerID, ObjectIdPair hero);
void sendReqOtherHeroListData(int64_t playerID);
void sendSetHeroPosition(ObjectIdPair hero, int64_t position);
void sendChangeHeroName(ObjectIdPair hero, const std::string& name);
void sendChangeOtherHeroName(int64_t index, ObjectIdPair cityID, const std::string& name);
void sendUpDateHeroStar(ObjectIdPair hero);
void sendUseActiveSkill(ObjectIdPair hero, int64_t talentID);
void sendBlackMailHero(ObjectIdPair cityID, int64_t index);
void sendPayRansomHero(ObjectIdPair hero);

// ---- replies and the push ----

std::optional<HeroReply> readUpgradeSkill(plat::CommandMessage& message);
std::optional<HeroReply> readResetSkillPoint(plat::CommandMessage& message);
std::optional<HeroReply> readBuyUseResetSkillPoint(plat::CommandMessage& message);
std::optional<AddExpReply> readAddHeroEXP(plat::CommandMessage& message);
std::optional<ReviveReply> readReviveHero(plat::CommandMessage& message);
std::optional<HeroDetail> readReqOtherHeroData(plat::CommandMessage& message);
std::optional<HeroDetailList> readReqOtherHeroListData(plat::CommandMessage& message);
std::optional<PostReply> readSetHeroPosition(plat::CommandMessage& message);
std::optional<NameReply> readChangeHeroName(plat::CommandMessage& message);
std::optional<NameReply> readChangeOtherHeroName(plat::CommandMessage& message);
std::optional<HeroReply> readUpDateHeroStar(plat::CommandMessage& message);
std::optional<HeroReply> readUseActiveSkill(plat::CommandMessage& message);
std::optional<BlackMailReply> readBlackailHeroPB(plat::CommandMessage& message);

extern const CmdReply<HeroReply> UpgradeSkillBack;
extern const CmdReply<HeroReply> UpgradeSkillFullBack;
extern const CmdReply<HeroReply> ResetSkillPointBack;
extern const CmdReply<HeroReply> BuyUseResetSkillPointBack;
extern const CmdReply<AddExpReply> AddHeroEXPBack;
extern const CmdReply<ReviveReply> ReviveHeroBack;
extern const CmdReply<HeroDetail> OtherHeroDataBack;
extern const CmdReply<HeroDetailList> OtherHeroListDataBack;
extern const CmdReply<PostReply> SetHeroPositionBack;  // of the city command
extern const CmdReply<NameReply> ChangeHeroNameBack;
extern const CmdReply<NameReply> ChangeOtherHeroNameBack;
extern const CmdReply<HeroReply> UpDateHeroStarBack;
extern const CmdReply<HeroReply> UseActiveSkillBack;
extern const CmdReply<BlackMailReply> BlackMailHeroBack;
extern const CmdReply<BlackMailReply> BeBlackMailed;  // a push
extern const CmdReply<BlackMailReply> PayRansomBack;

}  // namespace varo::HeroCmd
