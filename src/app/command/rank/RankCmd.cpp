/*
 * Requests a slice of a ranking list and converts the answer into rows, the own rank and reward
 * tiers. Both send functions use the same command pair and message type, so plain and event lists
 * come back through one reply object and one reader. listOf builds the result, running rowOf on
 * each row, which in turn uses heraldry for two fields that may come as text or as a number.
 */
#include "app/command/rank/RankCmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::RankCmd {

namespace {

using plat::field;
namespace gc = globalcmd;

constexpr const char* kRankingListPB = "tutorial.RankingListPB";

// Gives text whichever way the value was sent: the string "1203" and the number 1203 both yield
// "1203". A number that does not convert becomes "0", while a missing key or a value of another
// kind yields empty text. The contains check comes first so that the lookup is reached only for a
// key that exists.
std::string heraldry(const plat::Record& r, const char* key) {
    if (!r.is_object() || !r.contains(key)) return {};
    const auto& v = r[key];
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number()) return std::to_string(plat::numberAs<int64_t>(v).value_or(0));
    return {};
}

Row rowOf(const plat::Record& r) {
    Row row;
    row.id = wholeField(r, "id");
    row.ranking = wholeField(r, "ranking");
    // Kept as a double because win-rate lists send fractions; 0.75 would be lost in a whole
    // number.
    row.score = field<double>(r, "score", 0);
    row.name = plat::textField(r, "name");
    row.icon = wholeField(r, "icon");
    row.kingdom = wholeField(r, "kingdom");
    row.orignSvrID = wholeField(r, "orignSvrID");
    row.cityx = wholeField(r, "cityx");
    row.cityy = wholeField(r, "cityy");
    row.allianceTag = plat::textField(r, "allianceTag");
    row.allianceName = plat::textField(r, "allianceName");
    row.presidentName = plat::textField(r, "presidentName");
    row.allHeraldryBottom = heraldry(r, "allHeraldryBottom");
    row.allHeraldryTop = heraldry(r, "allHeraldryTop");
    row.allianceHeadCount = wholeField(r, "allianceHeadCount");
    row.allianceTechnologyLv = wholeField(r, "allianceTechnologyLv");
    row.isAutoJoin = field<bool>(r, "isAutoJoin", false);
    row.allianceKill = wholeField(r, "allianceKill");
    row.allianceGiftLv = wholeField(r, "allianceGiftLv");
    row.allianceLanguage = plat::textField(r, "allianceLanguage");
    row.pos = wholeField(r, "pos");
    return row;
}

RankingList listOf(const plat::Record& b) {
    RankingList out;
    out.rankingType = wholeField(b, "rankingType");
    out.extraID = wholeField(b, "extraID");
    out.myRanking = wholeField(b, "myRanking");
    for (const auto& r : listField(b, "rankingList")) out.rankingList.push_back(rowOf(r));
    for (const auto& t : listField(b, "rankingRewardInfo")) {
        // The tier starts with its ranking and an empty list, which the inner loop fills before
        // the tier is moved into the result.
        RewardTier tier{wholeField(t, "ranking"), {}};
        for (const auto& w : listField(t, "rewardList"))
            tier.rewardList.push_back({wholeField(w, "key"), wholeField(w, "value")});
        out.rankingRewardInfo.push_back(std::move(tier));
    }
    return out;
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("Rank"); }

// Both ends are included, so the default Range of 0 to 99 asks for 100 rows, and the next block is
// 100 to 199.
void sendReqRankingList(int64_t rtype, Range range) {
    CmdPB::sendpbtable(gc::CMD_RANK_MODULE, gc::CTS_REQUEST_RANKING_LIST,
                       {{"rankingType", rtype}, {"start", range.start}, {"stop", range.stop}}, kRankingListPB);
}

// Differs from the plain request by extraID alone. Since both answers arrive under one command,
// rankingType and extraID in the result are what tell the lists apart.
void sendReqActivityRankingList(int64_t rtype, Range range, int64_t id) {
    CmdPB::sendpbtable(gc::CMD_RANK_MODULE, gc::CTS_REQUEST_RANKING_LIST,
                       {{"rankingType", rtype}, {"start", range.start}, {"stop", range.stop}, {"extraID", id}},
                       kRankingListPB);
}

std::optional<RankingList> readReqRankingList(plat::CommandMessage& message) {
    return CmdPB::readbody(kRankingListPB, message, listOf);
}

constinit const CmdReply<RankingList> RankingListBack{gc::CMD_RANK_MODULE, gc::STC_REQUEST_RANKING_LIST_BACK,
                                                      readReqRankingList};

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead({CmdPB::aheadBody(RankingListBack, kRankingListPB)});
}  // namespace

}  // namespace varo::RankCmd
