/*
 * Carries alliance traffic other than the membership operations: gifts, loyalty, message board,
 * shops, mutual help, rallies, welfare, technology and buildings. Requests go out through send
 * functions, which pair a command and action with a body and its protobuf type, or with no body at
 * all. Replies come back through read functions, which hand CmdPB::readbody a type name and one of
 * the converters at the top that turn a loose record into a typed struct. The constants near the
 * end tie a command and reply action to its read function. Nothing is remembered between calls
 * except constant field tables, so pairing replies with requests is left to the callers.
 */
#include "app/command/alliance/AllianceLogicCmd.h"

#include "platform/core/Record.h"

#include "app/ModuleCatalogue.h"
#include "app/command/CmdPB.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"
#include "app/constant/whole/Alliance.h"
#include "platform/pb/PbWriter.h"

namespace varo::AllianceLogicCmd {

namespace {

using plat::field;
using plat::Record;
namespace gc = globalcmd;

// Full protobuf type names, package included; change the text only together with the message
// definition, since a type is found by its exact name. One name can serve both directions:
// kBoardPB encodes the load, leave and delete requests and decodes their replies.
constexpr const char* kBasePB = "tutorial.AllianceBasePB";
constexpr const char* kGiftListPB = "tutorial.AllianceGiftListPB";
constexpr const char* kGiftPB = "tutorial.AllianceGiftPB";
constexpr const char* kLoyaltyPB = "tutorial.LoyaltyDataPB";
constexpr const char* kFundPB = "tutorial.FundDataPB";
constexpr const char* kBoardPB = "tutorial.AllianceMessageBoardPB";
constexpr const char* kShopPB = "tutorial.AllianceShopPB";
constexpr const char* kRequestHelpPB = "tutorial.AllianceRequestHelpPB";
constexpr const char* kHelpListPB = "tutorial.AllianceHelpListPB";
constexpr const char* kDeclarePB = "tutorial.DeclareBattleListDB";
// The two resource types are not interchangeable: a player's request goes out as kResHelpPB, but
// both its reply and the list reply are decoded as kResListPB.
constexpr const char* kResHelpPB = "tutorial.ResourceHelpPB";
constexpr const char* kResListPB = "tutorial.ResourceHelpListPB";
constexpr const char* kSupportPB = "tutorial.AllianceSupportListPB";
constexpr const char* kBattleInfoPB = "tutorial.AllianceBattleInfoPB";
constexpr const char* kPersonListPB = "tutorial.PersonListPB";
constexpr const char* kOpenHelpPB = "tutorial.OpenAllianceHelpPB";
constexpr const char* kWelfarePB = "tutorial.AllianceWelfarePB";
constexpr const char* kActivenessPB = "tutorial.AllianceActivenessPB";
constexpr const char* kTechListPB = "tutorial.AllianceTechnologyListPB";
constexpr const char* kTechPB = "tutorial.AllianceTechnologyPB";
constexpr const char* kFortressItemPB = "tutorial.FotressShopItemPB";
constexpr const char* kFortressShopPB = "tutorial.FortressShopPB";
constexpr const char* kCoinPB = "tutorial.FortressCoinDataPB";

// False covers three cases besides a real false: a record that is not an object, an absent key,
// and a value that is not a boolean. A number 1 under the key therefore reads as false. The object
// test comes before find, and r.end() stands for "not found" in both branches, so one comparison
// below handles them.
bool flag(const Record& r, const char* key) {
    auto it = r.is_object() ? r.find(key) : r.end();
    return it != r.end() && it->is_boolean() && it->get<bool>();
}

KeyValue keyValueOf(const Record& r) { return {wholeField(r, "key"), wholeField(r, "value")}; }
// Order and repeats are kept, nothing is summed: entries {key 5, value 2} and {key 5, value 1}
// give two pairs, not one with value 3.
std::vector<KeyValue> keyValuesOf(const Record& r, const char* key) {
    std::vector<KeyValue> out;
    for (const auto& e : listField(r, key)) out.push_back(keyValueOf(e));
    return out;
}
// Entries that are not integers are dropped without notice, so the result can be shorter than the
// list and its positions need not match: [7, "x", 9] gives {7, 9}.
std::vector<int64_t> idsOf(const Record& r, const char* key) {
    std::vector<int64_t> out;
    for (const auto& e : listField(r, key))
        if (e.is_number_integer()) out.push_back(e.get<int64_t>());
    return out;
}

// Keeps the result code alone. Replies decoded through this lose whatever else their body holds,
// so a handler that needs another field needs a converter and struct of its own.
Answer answerOf(const Record& b) { return {wholeField(b, "err")}; }

GiftList giftsOf(const Record& b) {
    // Filled by position: the empty braces hold the place of giftList until the loop fills it,
    // then come lv and exp. Board, Shop and Rally below are built the same way, so a change in the
    // member order of these structs must be followed here.
    GiftList out{{}, wholeField(b, "lv"), wholeField(b, "exp")};
    for (const auto& g : listField(b, "giftList"))
        out.giftList.push_back(
            {wholeField(g, "index"), keyValuesOf(g, "reward"), timeInfoField(recordField(g, "timeInfo"))});
    return out;
}

// Two currencies share one struct. The key and value pair sits under loyaltyData here and under
// fortressCoinData in coinOf, so each converter fits only its own message type.
Currency loyaltyOf(const Record& b) { return {wholeField(b, "err"), keyValueOf(recordField(b, "loyaltyData"))}; }
Currency coinOf(const Record& b) { return {wholeField(b, "err"), keyValueOf(recordField(b, "fortressCoinData"))}; }

Board boardOf(const Record& b) {
    Board out{wholeField(b, "err"), wholeField(b, "allianceID"), {}};
    // The sixth value of a row is a constant 0, not a field of the message; the five before it are
    // read by name and placed by position.
    for (const auto& m : listField(b, "messageList"))
        out.messageList.push_back({wholeField(m, "messageID"), wholeField(m, "playerID"),
                                   plat::textField(m, "playerName"), plat::textField(m, "content"),
                                   wholeField(m, "interval"), 0});
    return out;
}

// Four replies end here: the shop request, marking, unmarking and buying. Goods are plain key and
// value pairs, while a favourites entry ties one shopID to the list of players under it.
Shop shopOf(const Record& b) {
    Shop out{wholeField(b, "err"), keyValuesOf(b, "shopItemList"), {}};
    for (const auto& m : listField(b, "favesMarkList"))
        out.favesMarkList.push_back({wholeField(m, "shopID"), idsOf(m, "playerList")});
    return out;
}

// Serves both help list replies, which share a message type; only the reply action tells which of
// the two lists this is. No err is read, so a caller cannot tell a refusal from an empty list by
// this struct.
HelpList helpsOf(const Record& b) {
    HelpList out;
    for (const auto& h : listField(b, "helpList"))
        out.helpList.push_back({wholeField(h, "playerID"), wholeField(h, "timeID"), wholeField(h, "type"),
                                wholeField(h, "helpTime"), wholeField(h, "maxTime")});
    return out;
}

// Called once for atkData and once for defData, so attacker and defender have the same fields and
// a field added here appears on both sides.
DeclareSide sideOf(const Record& r) {
    return {wholeField(r, "playerID"), mapPointField(recordField(r, "point")), objectIdField(recordField(r, "city")),
            wholeField(r, "blockCate"), wholeField(r, "blockID")};
}
std::vector<Rally> ralliesOf(const Record& b, const char* key) {
    std::vector<Rally> out;
    for (const auto& r : listField(b, key)) {
        // The empty braces keep armyList's place between the two sides and the two limits; the
        // loop below fills it.
        Rally rally{wholeField(r, "declareID"),
                    timeInfoField(recordField(r, "timeInfo")),
                    sideOf(recordField(r, "atkData")),
                    sideOf(recordField(r, "defData")),
                    {},
                    wholeField(r, "maxArmyCount"),
                    wholeField(r, "maxCapacity")};
        // An army has a timeInfo of its own, read from the entry a; the one read above from r
        // belongs to the rally as a whole.
        for (const auto& a : listField(r, "armyList"))
            rally.armyList.push_back(
                {wholeField(a, "playerID"), wholeField(a, "troopCount"), timeInfoField(recordField(a, "timeInfo"))});
        // Moved so that the army vector is handed over rather than copied; rally is not used again
        // in this pass.
        out.push_back(std::move(rally));
    }
    return out;
}
// Both members have the same type, so swapping the two calls would still compile and would
// silently exchange the rallies of declareList with those of beDeclareList.
Declares declaresOf(const Record& b) { return {ralliesOf(b, "declareList"), ralliesOf(b, "beDeclareList")}; }

// Used for the list reply and for the reply to adding a request, so a handler of either gets a
// list of players, each with the resource ids asked for and a remaining figure.
ResourceList resourcesOf(const Record& b) {
    ResourceList out{wholeField(b, "err"), {}};
    for (const auto& r : listField(b, "resourceHelpList"))
        out.resourceHelpList.push_back(
            {wholeField(r, "playerID"), idsOf(r, "resourceIDList"), wholeField(r, "remaining")});
    return out;
}

SupportList supportOf(const Record& b) {
    SupportList out;
    for (const auto& c : listField(b, "list"))
        out.list.push_back({wholeField(c, "playerID"), objectIdField(recordField(c, "city"))});
    return out;
}

BattleInfo battleInfoOf(const Record& b) {
    // Eleven values of one type matched by position alone: a swapped pair compiles and shows up
    // only as wrong figures. The keys start with capitals, unlike those of the other messages
    // here, and are looked up by exact text.
    return {wholeField(b, "AllianceID"),      wholeField(b, "Attack"),          wholeField(b, "CityDestroy"),
            wholeField(b, "BattleWin"),       wholeField(b, "BattleLost"),      wholeField(b, "PowerRank"),
            wholeField(b, "TroopKilledRank"), wholeField(b, "CityDestroyRank"), wholeField(b, "AttackRank"),
            wholeField(b, "BattleWinRank"),   wholeField(b, "RatioRank")};
}

// Despite its name, playerListID is a list of ids, read with idsOf and so subject to its dropping
// of entries that are not integers.
Neighbors neighborsOf(const Record& b) { return {wholeField(b, "err"), idsOf(b, "playerListID")}; }

// Takes the record that holds the reward list, not the list itself. That lets it read a welfare
// track nested in a body as well as the whole activeness body, where the list sits at the top
// level.
std::vector<WelfareReward> rewardsOf(const Record& r) {
    std::vector<WelfareReward> out;
    for (const auto& e : listField(r, "reward")) out.push_back({wholeField(e, "index"), flag(e, "isGet")});
    return out;
}
// An empty result means the message brought no such track, which is different from a track that is
// present with a count of 0 and no rewards. The count's key is a parameter because the tracks name
// it differently: loginMemberCount, activenessPoint and loyalPoint.
std::optional<WelfareTrack> trackOf(const Record& b, const char* group, const char* count) {
    // The presence test must come before b[group]: b is const, so indexing cannot add a missing
    // key.
    if (!b.is_object() || !b.contains(group) || !b[group].is_object()) return std::nullopt;
    const Record& g = b[group];
    return WelfareTrack{wholeField(g, count), rewardsOf(g)};
}
// Decodes the answer to the data request, the update notice and the answer to a reward claim. A
// part absent from the message stays empty, so a handler should merge only the parts that are set
// and not read an empty one as zero progress.
Welfare welfareOf(const Record& b) {
    Welfare out;
    out.err = wholeField(b, "err");
    out.loginWelfarePB = trackOf(b, "loginWelfarePB", "loginMemberCount");
    out.activenessPB = trackOf(b, "activenessPB", "activenessPoint");
    out.loyalPB = trackOf(b, "loyalPB", "loyalPoint");
    // The box is shaped unlike the tracks, so trackOf does not fit it: it has three completion
    // flags in place of a count, and its reward is a single record, not a list.
    if (b.contains("boxReward") && b["boxReward"].is_object()) {
        const Record& g = b["boxReward"];
        const Record& reward = recordField(g, "reward");
        out.boxReward = WelfareBox{flag(g, "isCompleteActiveness"),
                                   flag(g, "isCompleteLogin"),
                                   flag(g, "isCompleteLoyal"),
                                   {wholeField(reward, "index"), flag(reward, "isGet")}};
    }
    return out;
}
Activeness activenessOf(const Record& b) {
    return {wholeField(b, "err"), wholeField(b, "activenessPoint"), rewardsOf(b)};
}

DonateTime donateTimeOf(const Record& r) { return {wholeField(r, "curLeftTime"), flag(r, "isMaxTime")}; }
// Reads a technology both as an entry of the full list and as the whole body of the donate push
// and the activation reply. That is why err is read here even when the enclosing list has an err
// of its own.
Technology technologyOf(const Record& t) {
    return {wholeField(t, "err"),    wholeField(t, "technologyID"),
            wholeField(t, "lv"),     wholeField(t, "curExp"),
            wholeField(t, "state"),  keyValuesOf(t, "donatePB"),
            flag(t, "isBuffActive"), donateTimeOf(recordField(t, "timeInfo"))};
}
// The list carries a timeInfo at its top level, separate from the one technologyOf reads inside an
// entry. Both go through donateTimeOf but come from different records.
TechnologyList technologiesOf(const Record& b) {
    TechnologyList out{wholeField(b, "err"), {}, donateTimeOf(recordField(b, "timeInfo"))};
    for (const auto& t : listField(b, "aTechnologyList")) out.aTechnologyList.push_back(technologyOf(t));
    return out;
}

// Doubles as the decoder of the purchase reply and of one row in the shop list, so a change to its
// fields affects both.
FortressItem fortressItemOf(const Record& b) {
    return {wholeField(b, "err"), wholeField(b, "shopID"), wholeField(b, "count")};
}
FortressShop fortressShopOf(const Record& b) {
    FortressShop out{wholeField(b, "err"), {}};
    for (const auto& r : listField(b, "shopItemList")) out.shopItemList.push_back(fortressItemOf(r));
    return out;
}

// For small bodies given as a record of named fields. The two requests that take a list of any
// length from the caller, sendAcceptHelp and sendPlayerRequestResList, go through
// CmdPB::sendpbbody instead.
void send(int cmd, int action, const Record& body, const char* type) { CmdPB::sendpbtable(cmd, action, body, type); }
// A request without a body: no protobuf block at all.
void sendEmpty(int cmd, int action) { CmdPB::sendcmdcallback(cmd, action, nullptr); }

}  // namespace

// The type names used here come from three registrations: the alliance module's own, the list
// message named by kPersonListPB, and the world map's, which covers the types in sendCreateTurret
// and sendCreateChamber.
void registerallpbfiles() {
    CmdPB::registerpbformodule("AllianceLogic");
    // The neighbour list is the players' own list message.
    CmdPB::registerfiles({"PlayInfoPB.pb"});
    // The turret and chamber building messages are the world map's.
    CmdPB::registerpbformodule("WorldMap");
}

// Puts the claimed index where welfareOf would find that reward in a reply. With index 3,
// payattend_type gives loginWelfarePB holding a reward list with the one entry {index 3}; the
// activeness and loyalty types do the same under their own keys.
plat::Record payRewardMessage(int64_t index, int64_t rewardType) {
    namespace pay = WholeDefine::alliancePayType;
    // Nested braces build records in these bodies, so the list of one is spelled out with
    // Record::array; the three tracks need a list even for a single claim.
    const Record oneReward = {{"reward", Record::array({{{"index", index}}})}};
    if (rewardType == pay::payActivety_type) return {{"activenessPB", oneReward}};
    if (rewardType == pay::payattend_type) return {{"loginWelfarePB", oneReward}};
    if (rewardType == pay::paySience_type) return {{"loyalPB", oneReward}};
    // Reached by every rewardType other than the three above, an unknown one included, so such a
    // value claims the box. Index 3 gives boxReward with reward as the plain record {index 3},
    // with no list around it.
    return {{"boxReward", {{"reward", {{"index", index}}}}}};
}

void sendSetAllianceBadge(int64_t playerid, int64_t topUrl, int64_t bottomUrl) {
    send(gc::CMD_ALLIANCE_MODULE, gc::CTS_SET_ALLIANCE_BADGE,
         {{"cid", playerid}, {"topUrl", topUrl}, {"bottomUrl", bottomUrl}}, kBasePB);
}
void sendReqAllianceGiftList() { sendEmpty(gc::CMD_ALLIANCE_MEMBER_MODULE, gc::CTS_ALLIANCE_GIFT_DATA); }
void sendReqGetAllianceGift(int64_t playerID, int64_t index) {
    send(gc::CMD_ALLIANCE_MEMBER_MODULE, gc::CTS_GET_ALLIANCE_GIFT, {{"playerID", playerID}, {"index", index}},
         kGiftPB);
}
void sendUseAllianceLoyalty() { sendEmpty(gc::CMD_ALLIANCE_MEMBER_MODULE, gc::CTS_USE_ALLIANCE_LOYALTY); }
// The page size is fixed at 10 and the caller moves only begin: a begin of 20 is sent as begin 20,
// size 10. Code that steps through the board has to count on this size.
void sendGetMessageBoard(int64_t aid, int64_t begin) {
    send(gc::CMD_ALLIANCE_MODULE, gc::CTS_LOAD_ALLIANCE_MESSAGE_BOARD,
         {{"allianceID", aid}, {"begin", begin}, {"size", 10}}, kBoardPB);
}
void sendAllianceMessage(int64_t playerid, int64_t aid, const std::string& content) {
    send(gc::CMD_ALLIANCE_MODULE, gc::CTS_LEAVE_A_ALLIANCE_MESSAGE,
         {{"playerID", playerid}, {"allianceID", aid}, {"content", content}}, kBoardPB);
}
// The id travels inside messageList, as a single entry with messageID alone, the same list that
// boardOf reads from a reply.
void sendRemoveAllianceMessage(int64_t playerid, int64_t messageid) {
    send(gc::CMD_ALLIANCE_MODULE, gc::CTS_DEL_ALLIANCE_MESSAGE,
         {{"playerID", playerid}, {"messageList", Record::array({{{"messageID", messageid}}})}}, kBoardPB);
}
void sendGetAllianceStore(int64_t playerid) {
    send(gc::CMD_ALLIANCE_MODULE, gc::CTS_REQUEST_ALLIANCE_SHOP, {{"playerID", playerid}}, kShopPB);
}
// The item carries only its key. Buying uses the same item record with a value added, so the
// action, not the body, tells marking and unmarking apart.
void sendMarkFavorite(int64_t playerid, int64_t key) {
    send(gc::CMD_ALLIANCE_MODULE, gc::CTS_MARK_FEAVES_SHOP_ITEM, {{"playerID", playerid}, {"item", {{"key", key}}}},
         kShopPB);
}
void sendCancleMarkFavorite(int64_t playerid, int64_t key) {
    send(gc::CMD_ALLIANCE_MODULE, gc::CTS_CANCEL_FEAVES_SHOP_ITEM_MARKER,
         {{"playerID", playerid}, {"item", {{"key", key}}}}, kShopPB);
}
// The count goes in the item's value: key 12 and count 3 are sent as item {key 12, value 3}. The
// count is passed on as given, so zero or negative amounts have to be stopped by the caller.
void sendBuyShopItem(int64_t playerid, int64_t itemkey, int64_t count) {
    send(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_SHOP_ITEM,
         {{"playerID", playerid}, {"item", {{"key", itemkey}, {"value", count}}}}, kShopPB);
}
void sendRequestHelp(int64_t playerid, int64_t timeid, int64_t type) {
    send(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_REQUEST_HELP,
         {{"playerID", playerid}, {"timeID", timeid}, {"type", type}}, kRequestHelpPB);
}
// Only playerID and timeID of a row are sent; its type and times stay behind. An empty list still
// sends the command, with no rows written.
void sendAcceptHelp(const std::vector<HelpRow>& list) {
    // Written with no record: "help all" lists every request of the alliance.
    static const plat::pb::WriteFields helps(kHelpListPB, {"helpList"});
    // The order of names here fixes the numbers used below: 0 is playerID and 1 is timeID. Both
    // tables are static, built on the first call and reused, so their contents cannot depend on
    // the arguments.
    static const plat::pb::WriteFields row("tutorial.AllianceHelpRowPB", {"playerID", "timeID"});
    // The callback holds list by reference, so it is valid only while this call runs.
    CmdPB::sendpbbody(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_ACCEPT_HELP, helps, [&](plat::pb::BodyWriter& w) {
        for (const auto& h : list) {
            // The 0 refers to helpList in the outer table, while the numbers after it refer to the
            // row's table. Each open needs its close, or the next row would start inside this one.
            w.open(0, row);
            w.whole(0, h.playerID);
            w.whole(1, h.timeID);
            w.close();
        }
    });
}
void sendGetHelpList() { sendEmpty(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_HELP_LIST); }
void sendGetRequestHelpList() { sendEmpty(gc::CMD_ALLIANCE_MODULE, gc::CTS_ALLIANCE_REQUEST_HELP_LIST); }
void sendGetAllianceBattleDeclare(int64_t aid) {
    send(gc::CMD_ALLIANCE_MODULE, gc::CTS_ALLIANCE_DECLARE_BATTLE_DATA, {{"aid", aid}}, kDeclarePB);
}
void sendGetResList() { sendEmpty(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_RESOURCEHELP_LIST); }
// Answered with the resource list type, not with the type sent here. The numbers in the callback
// are positions in the table: 0 is playerID, 1 is resourceIDList.
void sendPlayerRequestResList(int64_t playerID, const std::vector<int64_t>& reslist) {
    static const plat::pb::WriteFields help(kResHelpPB, {"playerID", "resourceIDList"});
    CmdPB::sendpbbody(gc::CMD_ALLIANCE_MODULE, gc::CTS_ADD_RESOURCEHELP, help, [&](plat::pb::BodyWriter& w) {
        w.whole(0, playerID);
        w.list(1, reslist);
    });
}
void sendGetSupportList() { sendEmpty(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_ALLIANCE_SUPPORT_LIST); }
void sendRequestAllianceBattleInfo(int64_t aid) {
    send(gc::CMD_ALLIANCE_MODULE, gc::CTS_REQUEST_ALLIANCE_BATTLEINFO, {{"AllianceID", aid}}, kBattleInfoPB);
}
void sendGetNeighbor() { sendEmpty(gc::CMD_GAME_ALLIANCE, gc::CTS_GET_NEIGHBOR); }
void sendOpenHelpSlot() { sendEmpty(gc::CMD_ALLIANCE_MEMBER_MODULE, gc::CTS_OPEN_ALLIANCE_HELP); }
void sendAlliancePay() { sendEmpty(gc::CMD_ALLIANCE_MEMBER_MODULE, gc::CTS_REQUEST_WELFARE_DATA); }
void sendAlliancePayReward(int64_t index, int64_t rewardType) {
    send(gc::CMD_ALLIANCE_MEMBER_MODULE, gc::CTS_REQUEST_WRLFARE_REWARD, payRewardMessage(index, rewardType),
         kWelfarePB);
}
void sendAllianceScienceList() { sendEmpty(gc::CMD_ALLIANCE_MODULE, gc::CTS_REQUEST_ALLIANCE_TECHNOLOGY); }
// The reply to this is a whole technology list, decoded like the reply to sendAllianceScienceList,
// though the two travel on different commands.
void sendAllianceScienceCoolTime() { sendEmpty(gc::CMD_ALLIANCE_MEMBER_MODULE, gc::CTS_ELIMINATE_DONATE_COOL_TIME); }
void sendAllianceActivityList(int64_t techID, int64_t lv, int64_t type) {
    send(gc::CMD_ALLIANCE_MEMBER_MODULE, gc::CTS_ACTIVE_ALLIANCE_TECHNOLOGY,
         {{"technologyID", techID}, {"lv", lv}, {"activeBuffType", type}}, kTechPB);
}
void sendFortressShopItem(int64_t shopID, int64_t count) {
    send(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_FORTRESS_SHOP_ITEM, {{"shopID", shopID}, {"count", count}},
         kFortressItemPB);
}
void sendFortressShopList() { sendEmpty(gc::CMD_ALLIANCE_MODULE, gc::CTS_GET_FORTRESS_SHOP_LIST); }

// The alliance id goes out as owner, and the point through mapPointRecord, the counterpart of the
// mapPointField used when reading. Unlike the chamber below, a turret also names a costType.
void sendCreateTurret(int64_t allianceID, const MapPoint& point, int64_t costType) {
    send(gc::CMD_ALLIANCE_MODULE, gc::CTS_ALLIANCE_CREATE_TURRET,
         {{"owner", allianceID}, {"point", mapPointRecord(point)}, {"costType", costType}}, "tutorial.TurretDataPB");
}
void sendCreateChamber(int64_t allianceID, const MapPoint& point) {
    send(gc::CMD_ALLIANCE_MODULE, gc::CTS_ALLIANCE_CREATE_SUPERRESOURCE,
         {{"owner", allianceID}, {"point", mapPointRecord(point)}}, "tutorial.SuperResourceDataPB");
}

// The badge request is encoded with the membership message type, so its reply is left to that
// module's reader and arrives as its Reply struct.
std::optional<AllianceBaseCmd::Reply> readGSetAllianceBadge(plat::CommandMessage& m) {
    return AllianceBaseCmd::readAllianceBasePB(m);
}
// From here on a read function differs from its neighbours only in type name and converter. The
// two belong together: converters look fields up by name, so one paired with a foreign type can
// still compile.
std::optional<GiftList> readReqAllianceGift(plat::CommandMessage& m) {
    return CmdPB::readbody(kGiftListPB, m, giftsOf);
}
std::optional<Answer> readReqGetAllianceGift(plat::CommandMessage& m) { return CmdPB::readbody(kGiftPB, m, answerOf); }
std::optional<Currency> readAddAllianceLoyalty(plat::CommandMessage& m) {
    return CmdPB::readbody(kLoyaltyPB, m, loyaltyOf);
}
std::optional<Currency> readUseAllianceLoyalty(plat::CommandMessage& m) {
    return CmdPB::readbody(kLoyaltyPB, m, loyaltyOf);
}
// Only err survives, so an amount carried by the push does not reach the handler.
std::optional<Answer> readGetAllianceFund(plat::CommandMessage& m) { return CmdPB::readbody(kFundPB, m, answerOf); }
std::optional<Board> readGetMessageBoard(plat::CommandMessage& m) { return CmdPB::readbody(kBoardPB, m, boardOf); }
std::optional<Board> readAllianceMessageBack(plat::CommandMessage& m) { return CmdPB::readbody(kBoardPB, m, boardOf); }
std::optional<Board> readRemoveAllianceMessage(plat::CommandMessage& m) {
    return CmdPB::readbody(kBoardPB, m, boardOf);
}
// The notice's handler ignores its body.
std::optional<Answer> readNotifyNewMessage(plat::CommandMessage&) { return Answer{}; }
std::optional<Shop> readGetAllianceStore(plat::CommandMessage& m) { return CmdPB::readbody(kShopPB, m, shopOf); }
// Used by two reply constants, marking and unmarking; a handler that must know which one happened
// has to go by the constant it is attached to.
std::optional<Shop> readMarkFavoriteBack(plat::CommandMessage& m) { return CmdPB::readbody(kShopPB, m, shopOf); }
std::optional<Shop> readBuyShopItemBack(plat::CommandMessage& m) { return CmdPB::readbody(kShopPB, m, shopOf); }
std::optional<Answer> readRequestHelpBack(plat::CommandMessage& m) {
    return CmdPB::readbody(kRequestHelpPB, m, answerOf);
}
std::optional<HelpList> readGetHelpList(plat::CommandMessage& m) { return CmdPB::readbody(kHelpListPB, m, helpsOf); }
std::optional<HelpList> readGetRequestHelpList(plat::CommandMessage& m) {
    return CmdPB::readbody(kHelpListPB, m, helpsOf);
}
std::optional<Declares> readGetAllianceBattleDeclare(plat::CommandMessage& m) {
    return CmdPB::readbody(kDeclarePB, m, declaresOf);
}
std::optional<ResourceList> readGetResList(plat::CommandMessage& m) {
    return CmdPB::readbody(kResListPB, m, resourcesOf);
}
std::optional<ResourceList> readPlayerRequestResList(plat::CommandMessage& m) {
    return CmdPB::readbody(kResListPB, m, resourcesOf);
}
std::optional<SupportList> readGetSupportList(plat::CommandMessage& m) {
    return CmdPB::readbody(kSupportPB, m, supportOf);
}
std::optional<BattleInfo> readRequestAllianceBattleInfo(plat::CommandMessage& m) {
    return CmdPB::readbody(kBattleInfoPB, m, battleInfoOf);
}
std::optional<Neighbors> readGetNeighbor(plat::CommandMessage& m) {
    return CmdPB::readbody(kPersonListPB, m, neighborsOf);
}
std::optional<Answer> readOpenHelpSlot(plat::CommandMessage& m) { return CmdPB::readbody(kOpenHelpPB, m, answerOf); }
std::optional<Welfare> readAlliancePay(plat::CommandMessage& m) { return CmdPB::readbody(kWelfarePB, m, welfareOf); }
std::optional<Welfare> readAlliancePayNotice(plat::CommandMessage& m) {
    return CmdPB::readbody(kWelfarePB, m, welfareOf);
}
std::optional<Welfare> readAlliancePayReward(plat::CommandMessage& m) {
    return CmdPB::readbody(kWelfarePB, m, welfareOf);
}
std::optional<Activeness> readAllianceActivityPoint(plat::CommandMessage& m) {
    return CmdPB::readbody(kActivenessPB, m, activenessOf);
}
std::optional<TechnologyList> readAllianceScienceList(plat::CommandMessage& m) {
    return CmdPB::readbody(kTechListPB, m, technologiesOf);
}
std::optional<Technology> readAllianceDonateList(plat::CommandMessage& m) {
    return CmdPB::readbody(kTechPB, m, technologyOf);
}
std::optional<TechnologyList> readAllianceScienceCoolTime(plat::CommandMessage& m) {
    return CmdPB::readbody(kTechListPB, m, technologiesOf);
}
std::optional<Technology> readAllianceActivityList(plat::CommandMessage& m) {
    return CmdPB::readbody(kTechPB, m, technologyOf);
}
std::optional<FortressItem> readFortressShopItemBack(plat::CommandMessage& m) {
    return CmdPB::readbody(kFortressItemPB, m, fortressItemOf);
}
std::optional<FortressShop> readFortressShopListBack(plat::CommandMessage& m) {
    return CmdPB::readbody(kFortressShopPB, m, fortressShopOf);
}
std::optional<Currency> readFortressShopCoinRsp(plat::CommandMessage& m) { return CmdPB::readbody(kCoinPB, m, coinOf); }

// constinit makes the compiler reject any of these that would need code to run at startup, so
// other static initialisers can use them in any order. A reply sits under the same command as its
// request: a mismatch between the two command modules would leave the reply bound to the wrong
// pair.
constinit const CmdReply<Neighbors> GetNeighborBack{gc::CMD_GAME_ALLIANCE, gc::STC_GET_NEIGHBOR_BACK, readGetNeighbor};
constinit const CmdReply<GiftList> AllianceGiftDataBack{gc::CMD_ALLIANCE_MEMBER_MODULE, gc::STC_ALLIANCE_GIFT_DATA_BACK,
                                                        readReqAllianceGift};
constinit const CmdReply<Answer> GetAllianceGiftBack{gc::CMD_ALLIANCE_MEMBER_MODULE, gc::STC_GET_ALLIANCE_GIFT_BACK,
                                                     readReqGetAllianceGift};
constinit const CmdReply<Currency> AddAllianceLoyaltyPush{gc::CMD_ALLIANCE_MEMBER_MODULE,
                                                          gc::STC_ADD_ALLIANCE_LOYALTY_BACK, readAddAllianceLoyalty};
constinit const CmdReply<Currency> UseAllianceLoyaltyBack{gc::CMD_ALLIANCE_MEMBER_MODULE,
                                                          gc::STC_USE_ALLIANCE_LOYALTY_BACK, readUseAllianceLoyalty};
constinit const CmdReply<AllianceBaseCmd::Reply> SetAllianceBadgeBack{
    gc::CMD_ALLIANCE_MODULE, gc::STC_SET_ALLIANCE_BADGE_BACK, readGSetAllianceBadge};
constinit const CmdReply<Answer> AddAllianceFundPush{gc::CMD_ALLIANCE_MODULE, gc::STC_ADD_ALLIANCE_FUND_BACK,
                                                     readGetAllianceFund};
constinit const CmdReply<Board> LoadMessageBoardBack{gc::CMD_ALLIANCE_MODULE, gc::STC_LOAD_ALLIANCE_MESSAGE_BOARD_BACK,
                                                     readGetMessageBoard};
constinit const CmdReply<Board> LeaveMessageBack{gc::CMD_ALLIANCE_MODULE, gc::STC_LEAVE_A_ALLIANCE_MESSAGE_BACK,
                                                 readAllianceMessageBack};
constinit const CmdReply<Board> DelMessageBack{gc::CMD_ALLIANCE_MODULE, gc::STC_DEL_ALLIANCE_MESSAGE_BACK,
                                               readRemoveAllianceMessage};
constinit const CmdReply<Answer> NewMessageNotice{gc::CMD_ALLIANCE_MODULE, gc::STC_NOTICE_NEW_ALLIANCE_MESSAGE,
                                                  readNotifyNewMessage};
constinit const CmdReply<Shop> RequestAllianceShopBack{gc::CMD_ALLIANCE_MODULE, gc::STC_REQUEST_ALIIANCE_SHOP_BACK,
                                                       readGetAllianceStore};
constinit const CmdReply<Shop> MarkFeavesShopItemBack{gc::CMD_ALLIANCE_MODULE, gc::STC_MARK_FEAVES_SHOP_ITEM_BACK,
                                                      readMarkFavoriteBack};
constinit const CmdReply<Shop> CancelFeavesShopItemBack{
    gc::CMD_ALLIANCE_MODULE, gc::STC_CANCEL_FEAVES_SHOP_ITEM_MARKER_BACK, readMarkFavoriteBack};
constinit const CmdReply<Shop> GetAllianceShopItemBack{gc::CMD_ALLIANCE_MODULE, gc::STC_GET_ALLIANCE_SHOP_ITEM_BACK,
                                                       readBuyShopItemBack};
constinit const CmdReply<Answer> RequestHelpBack{gc::CMD_ALLIANCE_MODULE, gc::STC_GET_ALLIANCE_REQUEST_HELP_BACK,
                                                 readRequestHelpBack};
constinit const CmdReply<HelpList> HelpListBack{gc::CMD_ALLIANCE_MODULE, gc::STC_GET_ALLIANCE_HELP_LIST_BACK,
                                                readGetHelpList};
constinit const CmdReply<HelpList> RequestHelpListBack{gc::CMD_ALLIANCE_MODULE, gc::STC_ALLIANCE_REQUEST_HELP_LIST_BACK,
                                                       readGetRequestHelpList};
constinit const CmdReply<Declares> DeclareBattleDataBack{
    gc::CMD_ALLIANCE_MODULE, gc::STC_ALLIANCE_DECLARE_BATTLE_DATA_BACK, readGetAllianceBattleDeclare};
constinit const CmdReply<SupportList> SupportListBack{gc::CMD_ALLIANCE_MODULE, gc::STC_GET_ALLIANCE_SUPPORT_LIST_BACK,
                                                      readGetSupportList};
constinit const CmdReply<Answer> OpenHelpSlotBack{gc::CMD_ALLIANCE_MEMBER_MODULE, gc::STC_OPEN_ALLIANCE_HELP_BACK,
                                                  readOpenHelpSlot};
constinit const CmdReply<BattleInfo> BattleInfoBack{gc::CMD_ALLIANCE_MODULE, gc::STC_REQUEST_ALLIANCE_BATTLEINFO_BACK,
                                                    readRequestAllianceBattleInfo};
constinit const CmdReply<Welfare> WelfareDataBack{gc::CMD_ALLIANCE_MEMBER_MODULE, gc::STC_REQUEST_WELFARE_DATA_BACK,
                                                  readAlliancePay};
// Same struct and converter as WelfareDataBack, but no send function here asks for it: it arrives
// on its own action whenever the server updates the data.
constinit const CmdReply<Welfare> WelfareDataNotice{gc::CMD_ALLIANCE_MEMBER_MODULE, gc::STC_UPDATE_WELFARE_DATA,
                                                    readAlliancePayNotice};
constinit const CmdReply<Welfare> WelfareRewardBack{gc::CMD_ALLIANCE_MEMBER_MODULE, gc::STC_REQUEST_WRLFARE_REWARD_BACK,
                                                    readAlliancePayReward};
constinit const CmdReply<Activeness> ActivenessPush{gc::CMD_ALLIANCE_MEMBER_MODULE,
                                                    gc::STC_ADD_ALLIANCE_ACTIVENESS_BACK, readAllianceActivityPoint};
constinit const CmdReply<ResourceList> ResourceHelpListBack{gc::CMD_ALLIANCE_MODULE, gc::STC_GET_RESOURCEHELP_LIST_BACK,
                                                            readGetResList};
constinit const CmdReply<ResourceList> AddResourceHelpBack{gc::CMD_ALLIANCE_MODULE, gc::STC_ADD_RESOURCEHELP_BACK,
                                                           readPlayerRequestResList};
constinit const CmdReply<TechnologyList> TechnologyListBack{
    gc::CMD_ALLIANCE_MODULE, gc::STC_REQUEST_ALLIANCE_TECHNOLOGY_BACK, readAllianceScienceList};
// Brings one technology rather than the list, so a handler has to find the entry by technologyID
// and replace it.
constinit const CmdReply<Technology> TechnologyDonatePush{
    gc::CMD_ALLIANCE_MODULE, gc::STC_ALLIANCE_TECHNOLOGY_DONATE_BACK, readAllianceDonateList};
constinit const CmdReply<TechnologyList> DonateCoolTimeBack{
    gc::CMD_ALLIANCE_MEMBER_MODULE, gc::STC_ELIMINATE_DONATE_COOL_TIME_BACK, readAllianceScienceCoolTime};
constinit const CmdReply<Technology> ActiveTechnologyBack{
    gc::CMD_ALLIANCE_MEMBER_MODULE, gc::STC_ACTIVE_ALLIANCE_TECHNOLOGY_BACK, readAllianceActivityList};
constinit const CmdReply<FortressItem> FortressShopItemBack{
    gc::CMD_ALLIANCE_MODULE, gc::STC_GET_FORTRESS_SHOP_ITEM_BACK, readFortressShopItemBack};
constinit const CmdReply<FortressShop> FortressShopListBack{
    gc::CMD_ALLIANCE_MODULE, gc::STC_GET_FORTRESS_SHOP_LIST_BACK, readFortressShopListBack};
constinit const CmdReply<Currency> FortressCoinPush{gc::CMD_ALLIANCE_MEMBER_MODULE, gc::STC_ADD_FORTRESS_COIN_BACK,
                                                    readFortressShopCoinRsp};

namespace {
// Defined at namespace scope so that the module's name is registered without a call from
// elsewhere; the unnamed namespace keeps the object local to this source.
const ModuleRegistration VARO_UNIQUE_NAME(registration){"app.command.AllianceLogicCmd"};
}  // namespace

}  // namespace varo::AllianceLogicCmd
