/*
 * Handles the campaign: chapter data, vitality purchases, zone battles and star rewards. Requests
 * go out either without a body, as a small record, or, for a battle, through a direct body writer;
 * replies are decoded by CmdPB::readbody and shaped by the converters below. A battle is answered
 * twice: ZoneBattleBack brings an error code and the zone, while ZoneBattleResultPush brings the
 * outcome, the loot and the replay. A handler must therefore not take the first as a win.
 */
#include "app/command/campaign/PVECmd.h"

#include "platform/core/Record.h"

#include "app/command/BodyFields.h"
#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/WorldMap.h"

namespace varo::PVECmd {

namespace {

using plat::Record;
namespace gc = globalcmd;

constexpr const char* kChapterListPB = "tutorial.ChapterListPB";
constexpr const char* kArmyPB = "tutorial.ArmyPB";
constexpr const char* kSingleDataPB = "tutorial.SingleDataPB";
constexpr const char* kCrossReward = "tutorial.CrossReward";
constexpr const char* kSpecialReward = "tutorial.SpecialReward";
constexpr const char* kMail = "tutorial.Mail";

bool flag(const Record& r, const char* key) { return plat::field<bool>(r, key, false); }

// A list and not a map, so order and repeated keys survive: {1, 5}, {1, 3} stays two pairs.
KeyValueList pairsOf(const Record& list) {
    KeyValueList out;
    for (const auto& e : list) out.emplace_back(wholeField(e, "key"), wholeField(e, "value"));
    return out;
}

// Filled by position: `open` and `cross` are both bool and the ids and counts are all integers, so
// a changed order would compile and mix up values.
ZoneState zoneOf(const Record& z) {
    return {wholeField(z, "zoneID"),
            flag(z, "open"),
            flag(z, "cross"),
            wholeField(z, "starNum"),
            wholeField(z, "remainNum"),
            wholeField(z, "monsterID"),
            pairsOf(listField(z, "rewardList")),
            pairsOf(listField(z, "troopList"))};
}

// Works on a mail body: the outcome sits in its nested battleResult, and the replay one level
// deeper in allBattleRecordList.
ZoneBattleResult zoneResultOf(const Record& r) {
    ZoneBattleResult out;
    out.mailID = wholeField(r, "mailID");
    // A missing battleResult becomes an empty object, so the reads below still have an object to
    // work on and `win` comes out false. The object is a named local because `armies` may refer
    // into it.
    const Record result = r.is_object() && r.contains("battleResult") ? r["battleResult"] : Record::object();
    out.win = flag(result, "win");
    out.starNum = wholeField(result, "starNum");
    out.resourceList = pairsOf(listField(result, "resourceList"));
    const Record& armies = listField(result, "defArmyList");
    // The zone is taken from the id of the first defending army. Without defending armies zoneID
    // keeps its default, so a handler cannot count on it.
    if (!armies.empty()) out.zoneID = wholeField(armies[0], "id");
    const Record all =
        result.is_object() && result.contains("allBattleRecordList") ? result["allBattleRecordList"] : Record::object();
    out.battle = BattleRecordRead::newerFormOf(all);
    // The whole body is kept as well, so the mail's other fields stay available to the handler.
    out.mail = r;
    return out;
}

// Reads just two fields of an ArmyPB, the message type that also carries the request.
BattleBack battleBackOf(const Record& r) { return {wholeField(r, "err"), wholeField(r, "zoneID")}; }
Result resultOf(const Record& r) { return {wholeField(r, "value")}; }

// Used for the rows of a chapter's crossRewardList and for the claim reply, so a claim can update
// the matching row by chapterID and starNum.
StarClaim starClaimOf(const Record& r) {
    return {wholeField(r, "err"), wholeField(r, "chapterID"), wholeField(r, "starNum"), flag(r, "isClaim")};
}

FullStarClaim fullStarOf(const Record& r) {
    return {wholeField(r, "err"), wholeField(r, "zoneID"), flag(r, "isClaim")};
}

// Chapters and explore chapters have the same shape and share this code; only the list they end up
// in tells them apart.
std::vector<ChapterRecord> chaptersOf(const Record& list) {
    std::vector<ChapterRecord> out;
    for (const auto& c : list) {
        ChapterRecord s{wholeField(c, "chapterID"), flag(c, "open"), flag(c, "cross"), {}, {}};
        for (const auto& z : listField(c, "zoneList")) s.zoneList.push_back(zoneOf(z));
        for (const auto& r : listField(c, "crossRewardList")) s.crossRewardList.push_back(starClaimOf(r));
        out.push_back(std::move(s));
    }
    return out;
}

ChapterList chapterListOf(const Record& body) {
    ChapterList out;
    out.vitality = wholeField(body, "vitality");
    out.timeInfo = timeInfoField(recordField(body, "timeInfo"));
    out.money = wholeField(body, "money");
    out.chapterList = chaptersOf(listField(body, "chapterList"));
    out.exploreList = chaptersOf(listField(body, "exploreList"));
    for (const auto& r : listField(body, "fullStarRewardList")) out.fullStarRewardList.push_back(fullStarOf(r));
    return out;
}

}  // namespace

void registerallpbfiles() {
    CmdPB::registerpbformodule("PVE");
    CmdPB::registerpbformodule("Mail");
}

void sendPVEData() { CmdPB::sendcmdcallback(gc::CMD_GAME_ZONEBATTLE, gc::CTS_REQUEST_ZONEDATA, nullptr); }

void sendBuyvitality() { CmdPB::sendcmdcallback(gc::CMD_GAME_ZONEBATTLE, gc::CTS_BUY_VITALITY, nullptr); }

// Writes the battle request field by field. The sweep and the ordinary fight are the same command
// and differ only in isSweep.
void sendZoneBattle(int64_t chapterID, int64_t zoneID, bool isSweep, const ObjectIdPair& heroID,
                    const KeyValueList& troop, const std::optional<ObjectIdPair>& titanID) {
    // Written with no record: the troops are a list.
    static const plat::pb::WriteFields army(kArmyPB,
                                            {"heroID", "troop", "cate", "titanID", "chapterID", "zoneID", "isSweep"});
    // The names' positions are the numbers used below: 0 is heroID, 4 is chapterID, 6 is isSweep.
    // Inserting a name in the middle means renumbering the writes after it. Being static, both
    // tables are built once, on the first call.
    static const plat::pb::WriteFields single("tutorial.SingleDataPB", {"key", "value"});
    // The writer callback captures the arguments by reference, so it must not be kept beyond this
    // call.
    CmdPB::sendpbbody(gc::CMD_GAME_ZONEBATTLE, gc::CTS_REQUEST_ZONE_BATTLE, army, [&](plat::pb::BodyWriter& w) {
        bodyfields::writeObjectId(w, 0, heroID);
        bodyfields::writeKeyValues(w, 1, single, troop);
        w.whole(2, WholeDefine::BattleQueue_Cate::BattleQueue_PVE);
        // Without a titan, field 3 is not written at all, which differs from sending an empty id.
        if (titanID) bodyfields::writeObjectId(w, 3, *titanID);
        w.whole(4, chapterID);
        w.whole(5, zoneID);
        w.truth(6, isSweep);
    });
}

void SendGetReward(int64_t chapterID, int64_t starNum) {
    CmdPB::sendpbtable(gc::CMD_GAME_ZONEBATTLE, gc::CTS_CLAIM_CHAPTER_REWARD_NEW,
                       Record{{"chapterID", chapterID}, {"starNum", starNum}}, kCrossReward);
}

void SendGetChapterTabReward(std::optional<int64_t> index) {
    // Without an index nothing is sent, so no reply follows and the caller should not wait for
    // one. The test is for presence: an index of 0 is sent. The index travels as zoneID.
    if (!index) return;
    CmdPB::sendpbtable(gc::CMD_GAME_ZONEBATTLE, gc::CTS_CLAIM_FULLSTAR_REWARD, Record{{"zoneID", *index}},
                       kSpecialReward);
}

std::optional<ChapterList> readChapterListPB(plat::CommandMessage& message) {
    return CmdPB::readbody(kChapterListPB, message, chapterListOf);
}

std::optional<BattleBack> ReadBattleRsp(plat::CommandMessage& message) {
    return CmdPB::readbody(kArmyPB, message, battleBackOf);
}

std::optional<Result> readBuyvitality(plat::CommandMessage& message) {
    return CmdPB::readbody(kSingleDataPB, message, resultOf);
}

std::optional<StarClaim> ReqRewardByStar(plat::CommandMessage& message) {
    return CmdPB::readbody(kCrossReward, message, starClaimOf);
}

std::optional<FullStarClaim> readSpecialRewardRsp(plat::CommandMessage& message) {
    return CmdPB::readbody(kSpecialReward, message, fullStarOf);
}

// Decoded as a mail, which is why the result has a mailID and can be tied to the stored report.
std::optional<ZoneBattleResult> ReadBattleResultRsp(plat::CommandMessage& message) {
    return CmdPB::readbody(kMail, message, zoneResultOf);
}

// The only reply here that is also decoded ahead. constinit matters for that, as `decodedAhead`
// reads this constant during dynamic initialisation.
constinit const CmdReply<ChapterList> ZoneDataBack{gc::CMD_GAME_ZONEBATTLE, gc::STC_REQUEST_ZONEDATA_BACK,
                                                   readChapterListPB};
constinit const CmdReply<BattleBack> ZoneBattleBack{gc::CMD_GAME_ZONEBATTLE, gc::STC_REQUEST_ZONE_BATTLE_BACK,
                                                    ReadBattleRsp};
constinit const CmdReply<Result> BuyVitalityBack{gc::CMD_GAME_ZONEBATTLE, gc::STC_BUY_VITALITY_BACK, readBuyvitality};
constinit const CmdReply<StarClaim> ChapterRewardBack{gc::CMD_GAME_ZONEBATTLE, gc::STC_CLAIM_CHAPTER_REWARD_NEW_BACK,
                                                      ReqRewardByStar};
constinit const CmdReply<FullStarClaim> FullStarRewardBack{gc::CMD_GAME_ZONEBATTLE, gc::STC_CLAIM_FULLSTAR_REWARD_BACK,
                                                           readSpecialRewardRsp};
// This one follows no send function directly: it brings the outcome of sendZoneBattle separately
// from ZoneBattleBack, so handle it without assuming that the battle screen is still waiting.
constinit const CmdReply<ZoneBattleResult> ZoneBattleResultPush{gc::CMD_GAME_ZONEBATTLE, gc::STC_SEND_ZONEBATTLE_RESULT,
                                                                ReadBattleResultRsp};

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead({CmdPB::aheadBody(ZoneDataBack, kChapterListPB)});
}  // namespace

}  // namespace varo::PVECmd
