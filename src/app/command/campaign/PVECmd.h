#pragma once
// The campaign command module: the campaign state, the zone battle, the
// vitality purchase and the two reward claims.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/command/MapBlockRow.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/command/battle/BattleRecordData.h"
#include "app/command/cmdbase.h"

namespace varo::PVECmd {

// One zone as the server reports it; a table row gives only its id.
struct ZoneState {
    int64_t zoneID = 0;
    bool open = false;
    bool cross = false;
    int64_t starNum = 0;
    int64_t remainNum = 0;
    int64_t monsterID = 0;
    KeyValueList rewardList;
    KeyValueList troopList;
};

// A chapter's star reward claimed or answered: its threshold and state.
struct StarClaim {
    int64_t err = 0;
    int64_t chapterID = 0;
    int64_t starNum = 0;
    bool isClaim = false;
};

// A full-star reward's state; `zoneID` is its index.
struct FullStarClaim {
    int64_t err = 0;
    int64_t zoneID = 0;
    bool isClaim = false;
};

struct ChapterRecord {
    int64_t chapterID = 0;
    bool open = false;
    bool cross = false;
    std::vector<ZoneState> zoneList;
    std::vector<StarClaim> crossRewardList;
};

struct ChapterList {
    int64_t vitality = 0;
    TimeInfo timeInfo;  // `remaining`: seconds to the next vitality point
    int64_t money = 0;  // the price of the next vitality purchase
    std::vector<ChapterRecord> chapterList;
    std::vector<ChapterRecord> exploreList;
    std::vector<FullStarClaim> fullStarRewardList;
};

struct BattleBack {
    int64_t err = 0;
    int64_t zoneID = 0;
};

struct Result {
    int64_t value = 0;  // the result code
};

// A zone battle's result as its battle-report mail tells it.
struct ZoneBattleResult {
    int64_t mailID = 0;
    bool win = false;
    int64_t starNum = 0;  // as reported: 0 on a win counts three
    int64_t zoneID = 0;   // the first defender army's id
    KeyValueList resourceList;
    Battle battle;                               // the newer form
    plat::Record mail = plat::Record::object();  // the whole mail, for the report
};

// Registers the descriptor files of the key "PVE" and, until a mail module
// does, those of "Mail" that the battle result push needs.
void registerallpbfiles();

void sendPVEData();
void sendBuyvitality();
void sendZoneBattle(int64_t chapterID, int64_t zoneID, bool isSweep, const ObjectIdPair& heroID,
                    const KeyValueList& troop, const std::optional<ObjectIdPair>& titanID);
void SendGetReward(int64_t chapterID, int64_t starNum);
// Sends nothing without an index.
void SendGetChapterTabReward(std::optional<int64_t> index);

std::optional<ChapterList> readChapterListPB(plat::CommandMessage& message);
std::optional<BattleBack> ReadBattleRsp(plat::CommandMessage& message);
std::optional<Result> readBuyvitality(plat::CommandMessage& message);
std::optional<StarClaim> ReqRewardByStar(plat::CommandMessage& message);
std::optional<FullStarClaim> readSpecialRewardRsp(plat::CommandMessage& message);
std::optional<ZoneBattleResult> ReadBattleResultRsp(plat::CommandMessage& message);

extern const CmdReply<ChapterList> ZoneDataBack;
extern const CmdReply<BattleBack> ZoneBattleBack;
extern const CmdReply<Result> BuyVitalityBack;
extern const CmdReply<StarClaim> ChapterRewardBack;
extern const CmdReply<FullStarClaim> FullStarRewardBack;
extern const CmdReply<ZoneBattleResult> ZoneBattleResultPush;

}  // namespace varo::PVECmd
