/*
 * Sends the own player's requests and reads the answers and pushes that belong to them. A send
 * function either passes a small table with its message type name or issues just a command pair; a
 * read function hands readbody a type name and a converter from the first part of the code.
 * Several commands share one converter, so a change to singleOf, pushOf, dailyInfoOf, sitesOf or
 * personsOf reaches more than one result. The reply objects bind each command pair to its reader,
 * and a static initializer at the end lists them all for decoding ahead.
 */
#include "app/command/player/PlayerCmd.h"

#include "platform/core/Record.h"

#include "app/command/CmdPB.h"
#include "app/command/DecodeAhead.h"
#include "app/command/RecordFields.h"
#include "app/constant/globalcmd.h"

namespace varo::PlayerCmd {

namespace {

using globalcmd::CMD_GAME_INIT;
using globalcmd::CMD_NOTITY_MODULE;
using plat::field;

constexpr const char* kNamePB = "tutorial.NamePB";
constexpr const char* kPlayInfoPB = "tutorial.PlayInfoPB";
constexpr const char* kSingleDataPB = "tutorial.SingleDataPB";
constexpr const char* kAvatarPB = "tutorial.AvatarPB";
// One switch and the list of switches are separate message types: sendSetPushData sends the first,
// while both push answers are read as the second.
constexpr const char* kPushDataPB = "tutorial.PushDataPB";
constexpr const char* kPushDataList = "tutorial.PushDataList";
constexpr const char* kDailyPB = "tutorial.DailyPB";
constexpr const char* kDailyLoginInfoPB = "tutorial.DailyLoginInfoPB";
constexpr const char* kSitePB = "tutorial.SitePB";
constexpr const char* kCollectSitePB = "tutorial.CollectSitePB";
constexpr const char* kPersonListPB = "tutorial.PersonListPB";

// The braces fill the struct by position, here and in the converters below, so reordering members
// in the header changes which value lands where.
NameReply nameOf(const plat::Record& b) { return {field<int64_t>(b, "err", 0), plat::textField(b, "nameStr")}; }
// Only the name is taken from this body; anything else in it is left out of the result.
PlayerProperty propertyOf(const plat::Record& b) { return {plat::textField(b, "name")}; }
// A general pair whose meaning depends on the command: it serves the login-days push as well as
// the answer to an account deletion.
SingleData singleOf(const plat::Record& b) { return {field<int64_t>(b, "key", 0), field<int64_t>(b, "value", 0)}; }
AvatarReply avatarOf(const plat::Record& b) { return {field<int64_t>(b, "err", 0), field<int64_t>(b, "avatarID", 0)}; }

PushDataList pushOf(const plat::Record& b) {
    PushDataList out;
    // The order of the entries is kept, and an entry without a state counts as switched off.
    for (const auto& e : listField(b, "pushDataList"))
        out.pushDataList.push_back({field<int64_t>(e, "pushType", 0), field<bool>(e, "state", false)});
    return out;
}

// Reads one series, both as an element of the list in dailyOf and as the whole body of a check-in
// answer, which is why err is read here too.
DailyLoginInfo dailyInfoOf(const plat::Record& b) {
    DailyLoginInfo out;
    out.id = field<int64_t>(b, "id", 0);
    out.days = field<int64_t>(b, "days", 0);
    for (const auto& day : listField(b, "dailyRewardList")) {
        std::vector<Reward> rewards;
        for (const auto& r : listField(day, "rewardList"))
            rewards.push_back({field<int64_t>(r, "key", 0), field<int64_t>(r, "value", 0)});
        // A day is appended even when it has no rewards, so index 0 stays day 1. Days with 2, 0
        // and 1 rewards give inner lists of sizes 2, 0 and 1; skipping the empty one would move
        // the rewards of day 3 to day 2. The inner list is built afresh for each day, so moving it
        // out here leaves nothing behind for the next.
        out.dailyRewardList.push_back(std::move(rewards));
    }
    out.checked = field<bool>(b, "checked", false);
    out.claimed = field<bool>(b, "claimed", false);
    out.err = field<int64_t>(b, "err", 0);
    return out;
}

DailyData dailyOf(const plat::Record& b) {
    DailyData out;
    for (const auto& e : listField(b, "dailyLoginInfoList")) out.dailyLoginInfoList.push_back(dailyInfoOf(e));
    return out;
}

CollectSites sitesOf(const plat::Record& b) {
    // The error code is taken before any site is read, so an answer with an error and no sites
    // keeps its code beside an empty list.
    CollectSites out{field<int64_t>(b, "err", 0), {}};
    for (const auto& s : listField(b, "siteList")) {
        // The coordinates sit in a nested pos record while the remark belongs to the site itself;
        // the bookmark requests below nest them the same way.
        const plat::Record& pos = recordField(s, "pos");
        out.siteList.push_back(
            {field<int64_t>(pos, "x", 0), field<int64_t>(pos, "y", 0), plat::textField(s, "remark")});
    }
    return out;
}

PersonList personsOf(const plat::Record& b) {
    PersonList out;
    // Entries that are not whole numbers are dropped before the conversion, so a list of 7, "x"
    // and 9 gives 7 and 9, and the result can be shorter than the list received.
    for (const auto& id : listField(b, "playerListID"))
        if (id.is_number_integer()) out.playerListID.push_back(id.get<int64_t>());
    out.err = plat::field<int64_t>(b, "err", 0);
    return out;
}

}  // namespace

void registerallpbfiles() { CmdPB::registerpbformodule("Player"); }

// Issues just the command pair, with no table to fill; the answer is read through
// PlayerPropertyBack.
void sendPlayerProperty() { CmdPB::sendcmdcallback(CMD_GAME_INIT, globalcmd::CTS_PLAYER_PROPERTY, nullptr); }

std::optional<PlayerProperty> readPlayerProperty(plat::CommandMessage& message) {
    return CmdPB::readbody(kPlayInfoPB, message, propertyOf);
}

// Request and answer share one message type: the request fills nameStr alone, and the answer is
// read for err as well.
void sendChangeName(const std::string& name) {
    CmdPB::sendpbtable(CMD_GAME_INIT, globalcmd::CTS_PLAYER_NAME_CHANGE, {{"nameStr", name}}, kNamePB);
}

std::optional<NameReply> readChangeName(plat::CommandMessage& message) {
    return CmdPB::readbody(kNamePB, message, nameOf);
}

std::optional<SingleData> readSerialLoginDays(plat::CommandMessage& message) {
    return CmdPB::readbody(kSingleDataPB, message, singleOf);
}

void sendSetIcon(int64_t avatarID) {
    CmdPB::sendpbtable(CMD_GAME_INIT, globalcmd::CTS_SET_PLAYER_ICON, {{"avatarID", avatarID}}, kAvatarPB);
}

std::optional<AvatarReply> readSetIcon(plat::CommandMessage& message) {
    return CmdPB::readbody(kAvatarPB, message, avatarOf);
}

void sendGetPushData() { CmdPB::sendcmdcallback(CMD_NOTITY_MODULE, globalcmd::CTS_GET_PUSHDATA, nullptr); }

// Changes one switch per call, but the answer is read as a list by readPushData, the same reader
// that serves sendGetPushData.
void sendSetPushData(int64_t pushType, bool state) {
    CmdPB::sendpbtable(CMD_NOTITY_MODULE, globalcmd::CTS_SET_PUSHDATA, {{"pushType", pushType}, {"state", state}},
                       kPushDataPB);
}

std::optional<PushDataList> readPushData(plat::CommandMessage& message) {
    return CmdPB::readbody(kPushDataList, message, pushOf);
}

// The channel goes out under the key Type, with a capital T; the spelling of the keys belongs to
// the message, so renaming a parameter must not change them.
void sendTokenStr(const std::string& token, int64_t cate, const std::string& language, int64_t channel) {
    CmdPB::sendpbtable(CMD_NOTITY_MODULE, globalcmd::CTS_SAVE_TOKEN,
                       {{"tokenStr", token}, {"cate", cate}, {"language", language}, {"Type", channel}},
                       "tutorial.TokenPB");
}

void sendGetDailyLoginData() {
    CmdPB::sendcmdcallback(CMD_GAME_INIT, globalcmd::CTS_REQUEST_DAILY_LOGIN_INFO, nullptr);
}

std::optional<DailyData> readDailyData(plat::CommandMessage& message) {
    return CmdPB::readbody(kDailyPB, message, dailyOf);
}

// Despite its name, the argument goes out as id, the field that identifies a series in
// DailyLoginInfo. The message type is the one the answer uses, with only this field filled.
void sendLoginCheckIn(int64_t cate) {
    CmdPB::sendpbtable(CMD_GAME_INIT, globalcmd::CTS_DAILY_LOGIN_CHECK_IN, {{"id", cate}}, kDailyLoginInfoPB);
}

std::optional<DailyLoginInfo> readDailyInfoData(plat::CommandMessage& message) {
    return CmdPB::readbody(kDailyLoginInfoPB, message, dailyInfoOf);
}

// The tile is nested under pos: x 120, y 45 and the note "gold" go out as pos with x 120 and y 45,
// next to remark "gold". A flat x and y would not match what sitesOf reads back.
void sendCollectSetDinate(int64_t x, int64_t y, const std::string& remark) {
    CmdPB::sendpbtable(CMD_GAME_INIT, globalcmd::CTS_SET_COLLECT_SITE,
                       {{"pos", {{"x", x}, {"y", y}}}, {"remark", remark}}, kSitePB);
}

std::optional<CollectSites> readCollectSetDinate(plat::CommandMessage& message) {
    return CmdPB::readbody(kCollectSitePB, message, sitesOf);
}

void sendCollectGetDinate() { CmdPB::sendcmdcallback(CMD_GAME_INIT, globalcmd::CTS_GET_COLLECT_SITE_LIST, nullptr); }

std::optional<CollectSites> readCollectGetDinate(plat::CommandMessage& message) {
    return CmdPB::readbody(kCollectSitePB, message, sitesOf);
}

// Carries the tile alone, without a remark. The answer has the same shape as those for setting and
// listing, so a caller handles err and siteList alike in all three cases.
void sendCollectRemoveDinate(int64_t x, int64_t y) {
    CmdPB::sendpbtable(CMD_GAME_INIT, globalcmd::CTS_REMOVE_COLLECT_SITE, {{"pos", {{"x", x}, {"y", y}}}}, kSitePB);
}

std::optional<CollectSites> readCollectRemoveDinate(plat::CommandMessage& message) {
    return CmdPB::readbody(kCollectSitePB, message, sitesOf);
}

void sendEnemyGetRes() { CmdPB::sendcmdcallback(CMD_GAME_INIT, globalcmd::CTS_GET_ENEMYLIST, nullptr); }

std::optional<PersonList> readEnemyGetRes(plat::CommandMessage& message) {
    return CmdPB::readbody(kPersonListPB, message, personsOf);
}

// The inner braces wrap the single id in a list, because playerListID holds a list in this message
// type, as personsOf shows when it reads the answer.
void sendEnemyRemoveRes(int64_t playerID) {
    CmdPB::sendpbtable(CMD_GAME_INIT, globalcmd::CTS_DEL_ENEMY, {{"playerListID", {playerID}}}, kPersonListPB);
}

std::optional<PersonList> readEnemyRemoveRes(plat::CommandMessage& message) {
    return CmdPB::readbody(kPersonListPB, message, personsOf);
}

// Reuses the general pair, with the player as key and the device type as value: player 5001 on iOS
// goes out as key 5001, value 2.
void sendDeviceType(int64_t playerid, int64_t deviceType) {
    CmdPB::sendpbtable(CMD_GAME_INIT, globalcmd::CTS_SAVE_GAMETYPE, {{"key", playerid}, {"value", deviceType}},
                       kSingleDataPB);
}

void sendDeleteAccount() { CmdPB::sendcmdcallback(CMD_GAME_INIT, globalcmd::CTS_DELACCOUNT, nullptr); }

std::optional<SingleData> readDeleteAccount(plat::CommandMessage& message) {
    return CmdPB::readbody(kSingleDataPB, message, singleOf);
}

// A new reply that is to be decoded ahead needs three matching places: the extern declaration in
// the header, an object here, and an entry in the list at the end with the type name its reader
// uses. Initialization is constant, so the objects exist before that list is built.
constinit const CmdReply<PlayerProperty> PlayerPropertyBack{CMD_GAME_INIT, globalcmd::STC_PLAYER_PROPERTY_BACK,
                                                            readPlayerProperty};
constinit const CmdReply<NameReply> ChangeNameBack{CMD_GAME_INIT, globalcmd::STC_PLAYER_NAME_CHANGE_BACK,
                                                   readChangeName};
constinit const CmdReply<SingleData> LoginDaysPush{CMD_GAME_INIT, globalcmd::STC_LOGIN_DAYS, readSerialLoginDays};
constinit const CmdReply<AvatarReply> SetIconBack{CMD_GAME_INIT, globalcmd::STC_SET_PLAYER_ICON_BACK, readSetIcon};
constinit const CmdReply<PushDataList> GetPushDataBack{CMD_NOTITY_MODULE, globalcmd::STC_GET_PUSHDATA_BACK,
                                                       readPushData};
// Shares its reader with the reply above, so only the command number tells the two answers apart.
constinit const CmdReply<PushDataList> SetPushDataBack{CMD_NOTITY_MODULE, globalcmd::STC_SET_PUSHDATA_BACK,
                                                       readPushData};
constinit const CmdReply<DailyData> DailyLoginDataBack{CMD_GAME_INIT, globalcmd::STC_REQUEST_DAILY_LOGIN_INFO_BACK,
                                                       readDailyData};
constinit const CmdReply<DailyLoginInfo> DailyCheckInBack{CMD_GAME_INIT, globalcmd::STC_DAILY_LOGIN_CHECK_IN_BACK,
                                                          readDailyInfoData};
constinit const CmdReply<CollectSites> CollectSetBack{CMD_GAME_INIT, globalcmd::STC_SET_COLLECT_SITE_BACK,
                                                      readCollectSetDinate};
constinit const CmdReply<CollectSites> CollectGetBack{CMD_GAME_INIT, globalcmd::STC_GET_COLLECT_SITE_LIST_BACK,
                                                      readCollectGetDinate};
constinit const CmdReply<CollectSites> CollectRemoveBack{CMD_GAME_INIT, globalcmd::STC_REMOVE_COLLECT_SITE_BACK,
                                                         readCollectRemoveDinate};
constinit const CmdReply<PersonList> EnemyGetBack{CMD_GAME_INIT, globalcmd::STC_GET_ENEMYLIST_BACK, readEnemyGetRes};
constinit const CmdReply<PersonList> EnemyRemoveBack{CMD_GAME_INIT, globalcmd::STC_DEL_ENEMY_BACK, readEnemyRemoveRes};
constinit const CmdReply<SingleData> DeleteAccountBack{CMD_GAME_INIT, globalcmd::STC_DELACCOUNT_BACK,
                                                       readDeleteAccount};

namespace {
// Large bodies of these replies are decoded on the network thread.
const bool decodedAhead = CmdPB::decodeAhead(
    {CmdPB::aheadBody(PlayerPropertyBack, kPlayInfoPB), CmdPB::aheadBody(ChangeNameBack, kNamePB),
     CmdPB::aheadBody(LoginDaysPush, kSingleDataPB), CmdPB::aheadBody(SetIconBack, kAvatarPB),
     CmdPB::aheadBody(GetPushDataBack, kPushDataList), CmdPB::aheadBody(SetPushDataBack, kPushDataList),
     CmdPB::aheadBody(DailyLoginDataBack, kDailyPB), CmdPB::aheadBody(DailyCheckInBack, kDailyLoginInfoPB),
     CmdPB::aheadBody(CollectSetBack, kCollectSitePB), CmdPB::aheadBody(CollectGetBack, kCollectSitePB),
     CmdPB::aheadBody(CollectRemoveBack, kCollectSitePB), CmdPB::aheadBody(EnemyGetBack, kPersonListPB),
     CmdPB::aheadBody(EnemyRemoveBack, kPersonListPB), CmdPB::aheadBody(DeleteAccountBack, kSingleDataPB)});
}  // namespace

}  // namespace varo::PlayerCmd
