#pragma once
// The mail command module: the list in pages, sending a player's mail and
// the king's mail, delete, delete all, mark read, the new-mail count, collect
// one mail's attachments or all of a type, a battle report's record, sharing
// a report and fetching one shared by another player. Every mail reply and
// push is read into the typed mail below; no record outlives a read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/command/MapBlockRow.h"
#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/battle/BattleRecordData.h"
#include "app/command/cmdbase.h"

namespace varo::MailCmd {

// An object id and an amount (the wire's `key` and `value`).
struct Amount {
    int64_t key = 0;
    int64_t value = 0;
    bool operator==(const Amount&) const = default;
};
using Amounts = std::vector<Amount>;

// ---- the battle report ----

struct BatteryDetail {
    int64_t batteryID = 0;
    int64_t lostHP = 0;
};

// Troop counts of an army or of one troop kind in it.
struct TroopTotals {
    int64_t total = 0, death = 0, wounded = 0, survive = 0;
    // Known only for a kind found among the survivors.
    std::optional<int64_t> level;
    bool operator==(const TroopTotals&) const = default;
};

struct BattleArmy {
    int64_t id = 0;  // the owner: a player id, or an object id
    ObjectIdPair heroID;
    std::string name;  // the hero's; empty when no hero led the army
    int64_t exp = 0;
    ObjectIdPair titanID;
    int64_t titanLv = 0;
    int64_t lostHP = 0;
    std::vector<BatteryDetail> batteryDetailPB;
    Amounts troops, death, wounded;
    std::vector<int64_t> levelList;  // in the order of `troops`
    int64_t icon = 0;
    int64_t lv = 0;
    // Derived by the report's composition.
    TroopTotals totalArmy;
    std::vector<std::pair<int64_t, TroopTotals>> totalTroops;  // by troop id, in first-seen order
};

// A side's bonuses, as fractions (0.05 is 5%), in the three forms the
// server has sent over time.
struct TroopBuff {
    int64_t TroopID = 0;
    double AtkBuff = 0, SkyAtkBuff = 0, DefBuff = 0, HPBuff = 0;
};
struct PropertyBuff {
    int64_t armyType = 0, propertyCate = 0;
    double value = 0;
};
struct PropertyValue {
    int64_t addPropertyID = 0;
    double value = 0;
};

struct BattleSide {
    int64_t id = 0;
    std::string name, cityName;
    ObjectIdPair cityID;
    MapPoint pos;
    int64_t power = 0;
    ObjectIdPair heroID;
    std::vector<TroopBuff> troopBuffData;
    std::vector<PropertyBuff> troopsPropertyBuff;
    std::vector<PropertyValue> buffList;
    std::vector<int64_t> skillList;
    // A side with a city: both halves of its id set.
    bool hasCity() const { return cityID.ObjectID != 0 && cityID.PrivateID != 0; }
};

// A report keeps at most this many armies a side and resource rows: a
// body of thousands would be held and laid out row by row.
inline constexpr size_t kMostReportRows = 100;
struct BattleResult {
    bool win = false;
    bool isNPC = false;
    int64_t battleType = 0;
    int64_t armyCate = 0;  // 0: the mail's owner attacked
    MapPoint pos;
    BattleSide atkInfo, defInfo;
    std::vector<BattleArmy> atkArmyList, defArmyList;
    Amounts resourceList;
    int64_t starNum = 0;
    Battle allBattleRecordList;
};

// ---- scouting ----

struct InvestigateArmy {
    int64_t playerID = 0;
    Amounts troop;
    std::vector<int64_t> levelList;
};
struct InvestigateHero {
    ObjectIdPair heroID;
    int64_t lv = 0, state = 0;
};
using InvestigateBuff = PropertyValue;
struct Investigate {
    MapPoint point;
    int64_t invPlayerID = 0;
    bool invData = false;  // the scout got through
    int64_t playerID = 0;  // the scout, in the notice to the scouted player
    ObjectIdPair city;     // the scout's city
    std::vector<InvestigateArmy> armyData;
    int64_t blockCate = 0;
    Amounts resource;
    std::vector<InvestigateHero> heroData;
    std::vector<InvestigateBuff> buffData;
};

// ---- early warnings, reinforcements, joint battles ----

struct MarchArmy {
    Amounts troop;
    std::vector<int64_t> levelList;
};
struct WarnHero {
    ObjectIdPair heroID;
    int64_t lv = 0, star = 0, state = 0;
    bool nameFlag = false;
    std::string nameStr;  // the hero's own name, when nameFlag
};
// A troop kind of the approaching march, summed over its armies.
struct WarnTroop {
    int64_t key = 0, value = 0;
    int64_t level = 0;  // of its first army
    bool operator==(const WarnTroop&) const = default;
};
struct EarlyWarn {
    int64_t playerID = 0;
    ObjectIdPair cityID;
    std::vector<WarnHero> heroData;
    struct March {
        int64_t playerID = 0;
        MapPoint outPoint, targetPoint;
        std::vector<MarchArmy> armyData;
        Amounts resource;
        std::vector<PropertyValue> buffData;
    } armyData;
    // Derived when the mail is made.
    std::vector<WarnTroop> army;
};

// ---- the other parts ----

struct RankInfo {
    int64_t actTitle = 0, ranking = 0;
    Amounts reward;
};
struct GoalReward {
    int64_t actTitle = 0, goal = 0, allianceGoal = 0;
    Amounts reward;
};
struct HeroRelease {
    ObjectIdPair heroID;
    int64_t playerID = 0, bePlayerID = 0, heroLv = 0, star = 0;
    bool nameFlag = false;
    std::string nameStr;
    Amounts item;
};
struct AllianceMessage {
    int64_t opType = 0, playerID = 0, playerIDT = 0, lv = 0;
};
struct Gather {
    int64_t blockID = 0;
    MapPoint pos;
    Amounts resource;
};
struct AllianceDec {
    int64_t atkPlayerID = 0, defPlayerID = 0;
    MapPoint atkPos, defPos;
};
struct DeathTroop {
    Amounts troop, otherTroop;
    std::vector<int64_t> myLevelList, otherLevelList;
};
struct GoldGift {
    int64_t lv = 0;
    Amounts reward;
};
struct Version {
    std::string version, iosDownloadLink, androidDownloadLink;
    Amounts itemList;
};
struct ChangeName {
    int64_t playerID = 0;
    ObjectIdPair heroID;
    std::string oldName, newName;
};
struct ThroneTax {
    bool isTax = false;
    int64_t otherID = 0;
    Amounts itemList;
};
struct Ransom {
    int64_t playerID = 0;
    Amounts item;
};
struct ThroneMedal {
    std::string type;
    int64_t value = 0;
    Amounts itemList;
};

// One mail ("tutorial.Mail"). Every part is there with its defaults when
// the server left it out, but the medal, which is there only when sent.
struct Mail {
    int64_t mailID = 0;
    int64_t mailType = 0;
    int64_t mailStatus = 0;
    std::string title, content;
    int64_t messageType = 0;
    int64_t sender = 0;
    std::string sendTime;
    int64_t attachmentStatus = 0;
    Amounts item;
    std::vector<int64_t> receiver;
    int64_t err = 0;
    BattleResult battleResult;
    Investigate investigate;
    EarlyWarn earlyWarn;
    RankInfo rankInfo;
    HeroRelease heroRelease;
    AllianceMessage allianceMessage;
    Gather gatherData;
    AllianceDec allianceDec;
    DeathTroop deathTroop;
    Amounts equipment;  // the equipment part's `equipData`
    GoldGift getGoldGift;
    GoalReward goalReward;
    Version version;
    ChangeName changeName;
    ThroneTax throneTax;
    Ransom ransom;
    std::optional<ThroneMedal> throneMedalOfHonor;
};

// A list operation's record ("tutorial.MailList").
struct MailList {
    int64_t playerID = 0;
    int64_t start = 0;
    int64_t size = 0;
    int64_t type = 0;
    std::string version;
    std::vector<Mail> mail;
    int64_t err = 0;
};

// Registers the descriptor files of the key "Mail".
void registerallpbfiles();

void sendReqMailList(int64_t playerID, int64_t start, int64_t size, int64_t etype, const std::string& gameVersion);
void sendSendMail(const std::string& title, const std::string& content, int64_t mailType, int64_t messageType,
                  int64_t sender, const std::vector<int64_t>& receivers);
void sendDelMail(int64_t playerID, const std::vector<int64_t>& mailidlist);
void sendDelAllMail(int64_t playerID, int64_t etype);
void sendMakeReadMail(int64_t playerID, const std::vector<int64_t>& mailidlist);
void sendNewMailSize();
void sendGetItemMail(int64_t mailid);
// The king's mail to the kingdom: no receiver, on the throne-war group.
void sendBattleMail(const std::string& title, const std::string& content, int64_t mailType, int64_t messageType,
                    int64_t sender);
void sendGetAllMailReward(int64_t playerID, int64_t etype);
// A report's battle record; a report another player shared names him.
void sendGetMailBattleRecord(int64_t mailid, int64_t sharer = 0);
void sendShareMail(int64_t mailid, int64_t isWin, int64_t enemyPlayerID, const std::string& enemyName);
void sendGetShareMail(int64_t mailid, int64_t playerID);

// The typed mail of a decoded record (also what the campaign's result and
// the fuzz target read).
Mail mailOf(const plat::Record& r);
MailList mailListOf(const plat::Record& r);

std::optional<MailList> readMailList(plat::CommandMessage& message);
std::optional<Mail> readMail(plat::CommandMessage& message);

extern const CmdReply<MailList> MailListBack;
extern const CmdReply<Mail> SendMailBack;
extern const CmdReply<MailList> DelMailBack;
extern const CmdReply<MailList> DelAllMailBack;
extern const CmdReply<MailList> MakeReadBack;
extern const CmdReply<MailList> NewMailSizeBack;
extern const CmdReply<MailList> NewMailPush;
extern const CmdReply<Mail> GetItemMailBack;
extern const CmdReply<Mail> ThroneMailBack;
extern const CmdReply<MailList> GetAllRewardBack;
extern const CmdReply<Mail> BattleRecordBack;
extern const CmdReply<Mail> ShareMailBack;
extern const CmdReply<Mail> GetShareMailBack;

}  // namespace varo::MailCmd
