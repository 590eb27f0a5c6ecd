/*
 * Declares alliance feature traffic in three matching layers. A send function takes plain values
 * and returns nothing, so its outcome is learned from a later message. A read function turns one
 * message into a typed value or nullopt, and a CmdReply constant carries that value's type to
 * whoever handles the reply. Several replies share a type, such as Board for loading, posting and
 * deleting, so the constant, not the value, tells what happened. Test the optional first, then err
 * where the type has one.
 */
#pragma once
// The alliance feature command module: every alliance request that is not a
// membership operation (badge, gifts, loyalty, message board, shop and its
// wish marks, help, declared battles, resource aid, member cities, rally
// slots, welfare, science, fortress shop) and the neighbour list. Plain
// paired send and read functions without state.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/command/alliance/AllianceBaseCmd.h"
#include "app/command/cmdbase.h"

namespace varo::AllianceLogicCmd {

// Equality compares both members, so {5, 10} and {5, 12} differ although the key is the same; a
// search by item must compare `key` alone.
struct KeyValue {
    int64_t key = 0;
    int64_t value = 0;
    bool operator==(const KeyValue&) const = default;
};

// The answers whose only field read is the error code.
struct Answer {
    // Starts at 0, so a value whose err was not filled looks the same as one that brought 0.
    int64_t err = 0;
};

struct Neighbors {
    int64_t err = 0;
    std::vector<int64_t> playerListID;
};

struct GiftRow {
    int64_t index = 0;
    // The type permits a gift with no reward rows, so check for an empty list before taking the
    // gift item from the first row.
    std::vector<KeyValue> reward;  // the first `key` is the gift item
    TimeInfo timeInfo;
};
// There is no err here: a read that yields nothing is nullopt, while an empty giftList is a list
// without gifts.
struct GiftList {
    std::vector<GiftRow> giftList;
    int64_t lv = 0;
    int64_t exp = 0;
};

// A member currency's new total; also the fortress-coin push.
struct Currency {
    int64_t err = 0;
    // A total, not a gain: it replaces the amount held. With 100 held and 20 earned the value is
    // 120; adding it would give 220.
    KeyValue data;
};

// `index` starts at 0, which lies outside the numbering from 1, so a row still at 0 has not been
// given its place yet.
struct BoardMessage {
    int64_t messageID = 0;
    int64_t playerID = 0;
    std::string playerName;
    std::string content;
    int64_t interval = 0;
    int64_t index = 0;  // the position on its board, 1 first (kept by the manager)
};
struct Board {
    int64_t err = 0;
    // sendGetMessageBoard accepts an alliance id, so compare this one with the board on display
    // before merging rows into it.
    int64_t allianceID = 0;
    std::vector<BoardMessage> messageList;
};

// Marks are grouped by item, not by player: {7, {11, 12}} says players 11 and 12 marked item 7.
// Finding one player's marks means scanning each row's playerList.
struct Mark {
    int64_t shopID = 0;
    std::vector<int64_t> playerList;
};
// The two lists are separate, so a lookup by item must cope with an item that has no Mark row.
struct Shop {
    int64_t err = 0;
    std::vector<KeyValue> shopItemList;
    std::vector<Mark> favesMarkList;
};

// playerID and timeID must stay the first two members: sendAcceptHelp takes rows written as
// {playerID, timeID}, which leaves the rest 0. Both are int64_t, so swapping them would still
// compile and name another request.
struct HelpRow {
    int64_t playerID = 0;
    int64_t timeID = 0;
    int64_t type = 0;
    int64_t helpTime = 0;
    int64_t maxTime = 0;
};
struct HelpList {
    std::vector<HelpRow> helpList;
};

struct DeclareSide {
    int64_t playerID = 0;
    MapPoint point;
    ObjectIdPair city;
    int64_t blockCate = 0;
    int64_t blockID = 0;
};
// A row does not say which side it belongs to; that has to come from the Rally holding it.
struct Army {
    int64_t playerID = 0;
    int64_t troopCount = 0;
    TimeInfo timeInfo;
};
struct Rally {
    int64_t declareID = 0;
    TimeInfo timeInfo;
    DeclareSide atkData, defData;
    std::vector<Army> armyList;
    int64_t maxArmyCount = 0;
    int64_t maxCapacity = 0;
};
// Rally has no direction flag, so code that merges the two lists must note which one a row came
// from.
struct Declares {
    std::vector<Rally> declareList, beDeclareList;
};

// `remaining` is one number for the whole row, not one for each id in resourceIDList.
struct ResourceHelp {
    int64_t playerID = 0;
    std::vector<int64_t> resourceIDList;
    int64_t remaining = 0;
};
struct ResourceList {
    int64_t err = 0;
    std::vector<ResourceHelp> resourceHelpList;
};

struct MemberCity {
    int64_t playerID = 0;
    ObjectIdPair city;
};
struct SupportList {
    std::vector<MemberCity> list;
};

// Totals and ranks both start at 0, so an unfilled rank reads as 0 and not as a place in a
// ranking.
struct BattleInfo {
    int64_t AllianceID = 0;
    int64_t Attack = 0, CityDestroy = 0, BattleWin = 0, BattleLost = 0, PowerRank = 0, TroopKilledRank = 0,
            CityDestroyRank = 0, AttackRank = 0, BattleWinRank = 0, RatioRank = 0;
};

struct WelfareReward {
    int64_t index = 0;
    bool isGet = false;
};
struct WelfareTrack {
    int64_t count = 0;  // members logged in, activeness or loyalty points
    std::vector<WelfareReward> reward;
};
// The three flags correspond to the three tracks of Welfare. The box has a single reward where a
// track has a list.
struct WelfareBox {
    bool isCompleteActiveness = false, isCompleteLogin = false, isCompleteLoyal = false;
    WelfareReward reward;
};
struct Welfare {
    int64_t err = 0;
    // An empty optional means the part is absent, which differs from a track whose count is 0.
    // Test each one before use, and do not take an absent track as progress lost.
    std::optional<WelfareTrack> loginWelfarePB, activenessPB, loyalPB;
    std::optional<WelfareBox> boxReward;
};
// Covers activeness alone, so it cannot stand in for a whole Welfare: login, loyalty and box state
// have to be kept from elsewhere.
struct Activeness {
    int64_t err = 0;
    int64_t activenessPoint = 0;
    std::vector<WelfareReward> reward;
};

// Unlike the `timeInfo` of gifts and rallies, which is a TimeInfo, the science types use this
// smaller record under the same member name.
struct DonateTime {
    int64_t curLeftTime = 0;
    bool isMaxTime = false;
};
// Serves both as a row of TechnologyList and as a whole reply, so err exists on the row and on the
// list; for a list reply, look at the list's own err first.
struct Technology {
    int64_t err = 0;
    int64_t technologyID = 0;
    int64_t lv = 0;
    int64_t curExp = 0;
    int64_t state = 0;
    std::vector<KeyValue> donatePB;
    bool isBuffActive = false;
    DonateTime timeInfo;
};
struct TechnologyList {
    int64_t err = 0;
    std::vector<Technology> aTechnologyList;
    DonateTime timeInfo;
};

// Also used both as a shop row and as the answer to a purchase, where its err stands for the whole
// reply.
struct FortressItem {
    int64_t err = 0;
    int64_t shopID = 0;
    int64_t count = 0;
};
struct FortressShop {
    int64_t err = 0;
    std::vector<FortressItem> shopItemList;
};

// A welfare claim's body for the kind (WholeDefine::alliancePayType): the
// three tracks a list of one reward, anything else the full box's one.
plat::Record payRewardMessage(int64_t index, int64_t rewardType);

void registerallpbfiles();

void sendSetAllianceBadge(int64_t playerid, int64_t topUrl, int64_t bottomUrl);
void sendReqAllianceGiftList();
void sendReqGetAllianceGift(int64_t playerID, int64_t index);
void sendUseAllianceLoyalty();
void sendGetMessageBoard(int64_t aid, int64_t begin);
// The player comes first here, while sendGetMessageBoard starts with the alliance. All ids are
// int64_t, so a swapped pair compiles without complaint.
void sendAllianceMessage(int64_t playerid, int64_t aid, const std::string& content);
void sendRemoveAllianceMessage(int64_t playerid, int64_t messageid);
void sendGetAllianceStore(int64_t playerid);
// Marking and unmarking are separate requests, not a toggle, so the caller has to know the current
// state.
void sendMarkFavorite(int64_t playerid, int64_t key);
void sendCancleMarkFavorite(int64_t playerid, int64_t key);
void sendBuyShopItem(int64_t playerid, int64_t itemkey, int64_t count);
void sendRequestHelp(int64_t playerid, int64_t timeid, int64_t type);
// Rows as {playerID, timeID}.
void sendAcceptHelp(const std::vector<HelpRow>& list);
void sendGetHelpList();
void sendGetRequestHelpList();
void sendGetAllianceBattleDeclare(int64_t aid);
void sendGetResList();
void sendPlayerRequestResList(int64_t playerID, const std::vector<int64_t>& reslist);
void sendGetSupportList();
void sendRequestAllianceBattleInfo(int64_t aid);
void sendGetNeighbor();
void sendOpenHelpSlot();
void sendAlliancePay();
// rewardType decides the body's shape (see payRewardMessage). A value outside the three tracks is
// written as the box claim, so pass only defined kinds.
void sendAlliancePayReward(int64_t index, int64_t rewardType);
void sendAllianceScienceList();
void sendAllianceScienceCoolTime();
// The matching reader returns one Technology, not a list, despite the name; readAllianceDonateList
// does the same.
void sendAllianceActivityList(int64_t techID, int64_t lv, int64_t type);
// Takes no player id, unlike sendBuyShopItem, so the first argument here is the item.
void sendFortressShopItem(int64_t shopID, int64_t count);
void sendFortressShopList();
// Building on the map; the replies come back to the world map.
void sendCreateTurret(int64_t allianceID, const MapPoint& point, int64_t costType);
void sendCreateChamber(int64_t allianceID, const MapPoint& point);

// The readers take the message by mutable reference because reading moves its position; give each
// message to one reader, once.
std::optional<AllianceBaseCmd::Reply> readGSetAllianceBadge(plat::CommandMessage& m);
std::optional<GiftList> readReqAllianceGift(plat::CommandMessage& m);
std::optional<Answer> readReqGetAllianceGift(plat::CommandMessage& m);
std::optional<Currency> readAddAllianceLoyalty(plat::CommandMessage& m);
std::optional<Currency> readUseAllianceLoyalty(plat::CommandMessage& m);
std::optional<Answer> readGetAllianceFund(plat::CommandMessage& m);
std::optional<Board> readGetMessageBoard(plat::CommandMessage& m);
std::optional<Board> readAllianceMessageBack(plat::CommandMessage& m);
std::optional<Board> readRemoveAllianceMessage(plat::CommandMessage& m);
// Answer has no room for the text, so a handler that wants the new message has to load the board
// with sendGetMessageBoard.
std::optional<Answer> readNotifyNewMessage(plat::CommandMessage& m);
std::optional<Shop> readGetAllianceStore(plat::CommandMessage& m);
std::optional<Shop> readMarkFavoriteBack(plat::CommandMessage& m);
std::optional<Shop> readBuyShopItemBack(plat::CommandMessage& m);
std::optional<Answer> readRequestHelpBack(plat::CommandMessage& m);
std::optional<HelpList> readGetHelpList(plat::CommandMessage& m);
std::optional<HelpList> readGetRequestHelpList(plat::CommandMessage& m);
std::optional<Declares> readGetAllianceBattleDeclare(plat::CommandMessage& m);
std::optional<ResourceList> readGetResList(plat::CommandMessage& m);
std::optional<ResourceList> readPlayerRequestResList(plat::CommandMessage& m);
std::optional<SupportList> readGetSupportList(plat::CommandMessage& m);
std::optional<BattleInfo> readRequestAllianceBattleInfo(plat::CommandMessage& m);
std::optional<Neighbors> readGetNeighbor(plat::CommandMessage& m);
std::optional<Answer> readOpenHelpSlot(plat::CommandMessage& m);
std::optional<Welfare> readAlliancePay(plat::CommandMessage& m);
std::optional<Welfare> readAlliancePayNotice(plat::CommandMessage& m);
std::optional<Welfare> readAlliancePayReward(plat::CommandMessage& m);
std::optional<Activeness> readAllianceActivityPoint(plat::CommandMessage& m);
std::optional<TechnologyList> readAllianceScienceList(plat::CommandMessage& m);
std::optional<Technology> readAllianceDonateList(plat::CommandMessage& m);
// Returns the same type as the full science list. Check which reply it came from before replacing
// the technologies held, since an empty list here need not mean there are none.
std::optional<TechnologyList> readAllianceScienceCoolTime(plat::CommandMessage& m);
std::optional<Technology> readAllianceActivityList(plat::CommandMessage& m);
std::optional<FortressItem> readFortressShopItemBack(plat::CommandMessage& m);
std::optional<FortressShop> readFortressShopListBack(plat::CommandMessage& m);
std::optional<Currency> readFortressShopCoinRsp(plat::CommandMessage& m);

// `extern` makes these declarations of single shared objects. A definition with another payload
// type is rejected wherever this header is included, which keeps handler and reader types in step.
extern const CmdReply<Neighbors> GetNeighborBack;
extern const CmdReply<GiftList> AllianceGiftDataBack;
extern const CmdReply<Answer> GetAllianceGiftBack;
// The constants named Push or Notice have no send function of their own above, so their handlers
// must not assume that a request is pending.
extern const CmdReply<Currency> AddAllianceLoyaltyPush;
extern const CmdReply<Currency> UseAllianceLoyaltyBack;
extern const CmdReply<AllianceBaseCmd::Reply> SetAllianceBadgeBack;
extern const CmdReply<Answer> AddAllianceFundPush;
extern const CmdReply<Board> LoadMessageBoardBack;
extern const CmdReply<Board> LeaveMessageBack;
extern const CmdReply<Board> DelMessageBack;
extern const CmdReply<Answer> NewMessageNotice;
extern const CmdReply<Shop> RequestAllianceShopBack;
extern const CmdReply<Shop> MarkFeavesShopItemBack;
extern const CmdReply<Shop> CancelFeavesShopItemBack;
extern const CmdReply<Shop> GetAllianceShopItemBack;
extern const CmdReply<Answer> RequestHelpBack;
extern const CmdReply<HelpList> HelpListBack;
extern const CmdReply<HelpList> RequestHelpListBack;
extern const CmdReply<Declares> DeclareBattleDataBack;
extern const CmdReply<SupportList> SupportListBack;
extern const CmdReply<Answer> OpenHelpSlotBack;
extern const CmdReply<BattleInfo> BattleInfoBack;
extern const CmdReply<Welfare> WelfareDataBack;
extern const CmdReply<Welfare> WelfareDataNotice;
extern const CmdReply<Welfare> WelfareRewardBack;
extern const CmdReply<Activeness> ActivenessPush;
extern const CmdReply<ResourceList> ResourceHelpListBack;
extern const CmdReply<ResourceList> AddResourceHelpBack;
extern const CmdReply<TechnologyList> TechnologyListBack;
extern const CmdReply<Technology> TechnologyDonatePush;
extern const CmdReply<TechnologyList> DonateCoolTimeBack;
extern const CmdReply<Technology> ActiveTechnologyBack;
extern const CmdReply<FortressItem> FortressShopItemBack;
extern const CmdReply<FortressShop> FortressShopListBack;
extern const CmdReply<Currency> FortressCoinPush;

}  // namespace varo::AllianceLogicCmd
