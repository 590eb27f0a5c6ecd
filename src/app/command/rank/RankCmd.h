#pragma once
// The ranking command module: the request for a slice of one ranking list
// (plain, or an event's list with the event id) and its answer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/cmdbase.h"

namespace varo::RankCmd {

// One row; which fields a list fills depends on its kind (player, alliance,
// event or member rows). Missing fields read as the defaults.
struct Row {
    int64_t id = 0;  // a player id, or an alliance id in alliance rows
    int64_t ranking = 0;
    double score = 0;  // in the win-rate lists a fraction between 0 and 1
    std::string name;
    int64_t icon = 0;
    int64_t kingdom = 0;
    int64_t orignSvrID = 0;
    int64_t cityx = 0, cityy = 0;
    std::string allianceTag;
    std::string allianceName;
    std::string presidentName;
    std::string allHeraldryBottom, allHeraldryTop;  // numbers written as text
    int64_t allianceHeadCount = 0;
    int64_t allianceTechnologyLv = 0;
    bool isAutoJoin = false;
    int64_t allianceKill = 0;
    int64_t allianceGiftLv = 0;
    std::string allianceLanguage;
    int64_t pos = 0;
};

struct Reward {
    int64_t key = 0;  // object id
    int64_t value = 0;
};
struct RewardTier {
    int64_t ranking = 0;
    std::vector<Reward> rewardList;
};

struct RankingList {
    int64_t rankingType = 0;
    int64_t extraID = 0;
    int64_t myRanking = 0;  // 0: not ranked
    std::vector<Row> rankingList;
    std::vector<RewardTier> rankingRewardInfo;
};

// Positions of the first and the last row wanted, both included.
struct Range {
    int64_t start = 0;
    int64_t stop = 99;
};

// Registers the descriptor files of the key "Rank".
void registerallpbfiles();

void sendReqRankingList(int64_t rtype, Range range);
void sendReqActivityRankingList(int64_t rtype, Range range, int64_t id);
std::optional<RankingList> readReqRankingList(plat::CommandMessage& message);

extern const CmdReply<RankingList> RankingListBack;

}  // namespace varo::RankCmd
