#pragma once
// The own player's command module: properties, rename, avatar, the login
// days, push switches and the push token, the daily login records, map
// bookmarks, the enemy list, the device type and account deletion.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command/cmdbase.h"

namespace varo::PlayerCmd {

struct NameReply {
    int64_t err = 0;
    std::string nameStr;
};
struct PlayerProperty {
    std::string name;
};
struct SingleData {
    int64_t key = 0;
    int64_t value = 0;
};
struct AvatarReply {
    int64_t err = 0;
    int64_t avatarID = 0;
};
struct PushEntry {
    int64_t pushType = 0;
    bool state = false;
};
struct PushDataList {
    std::vector<PushEntry> pushDataList;
};
// One reward of a day: an object id and its amount.
struct Reward {
    int64_t key = 0;
    int64_t value = 0;
    bool operator==(const Reward&) const = default;
};
// One daily login series; `dailyRewardList` holds the rewards of day 1, 2, ...
struct DailyLoginInfo {
    int64_t id = 0;
    int64_t days = 0;
    std::vector<std::vector<Reward>> dailyRewardList;
    bool checked = false;
    bool claimed = false;
    int64_t err = 0;  // the check-in answer only
};
struct DailyData {
    std::vector<DailyLoginInfo> dailyLoginInfoList;
};
// A bookmark: a tile of the kingdom map and the player's note.
struct Site {
    int64_t x = 0;
    int64_t y = 0;
    std::string remark;
    bool operator==(const Site&) const = default;
};
struct CollectSites {
    int64_t err = 0;
    std::vector<Site> siteList;
};
struct PersonList {
    std::vector<int64_t> playerListID;
    int64_t err = 0;  // a removal's answer: 0 when the server removed the player
};

// Registers the descriptor files of the key "Player".
void registerallpbfiles();

void sendPlayerProperty();
std::optional<PlayerProperty> readPlayerProperty(plat::CommandMessage& message);
void sendChangeName(const std::string& name);
std::optional<NameReply> readChangeName(plat::CommandMessage& message);
std::optional<SingleData> readSerialLoginDays(plat::CommandMessage& message);
void sendSetIcon(int64_t avatarID);
std::optional<AvatarReply> readSetIcon(plat::CommandMessage& message);
void sendGetPushData();
void sendSetPushData(int64_t pushType, bool state);
std::optional<PushDataList> readPushData(plat::CommandMessage& message);
// The push token with its push category, the device language and the
// channel id.
void sendTokenStr(const std::string& token, int64_t cate, const std::string& language, int64_t channel);
void sendGetDailyLoginData();
std::optional<DailyData> readDailyData(plat::CommandMessage& message);
void sendLoginCheckIn(int64_t cate);
std::optional<DailyLoginInfo> readDailyInfoData(plat::CommandMessage& message);
void sendCollectSetDinate(int64_t x, int64_t y, const std::string& remark);
std::optional<CollectSites> readCollectSetDinate(plat::CommandMessage& message);
void sendCollectGetDinate();
std::optional<CollectSites> readCollectGetDinate(plat::CommandMessage& message);
void sendCollectRemoveDinate(int64_t x, int64_t y);
std::optional<CollectSites> readCollectRemoveDinate(plat::CommandMessage& message);
void sendEnemyGetRes();
std::optional<PersonList> readEnemyGetRes(plat::CommandMessage& message);
void sendEnemyRemoveRes(int64_t playerID);
std::optional<PersonList> readEnemyRemoveRes(plat::CommandMessage& message);
// The device type of the player: 1 Android, 2 iOS, 0 any other platform.
void sendDeviceType(int64_t playerid, int64_t deviceType);
void sendDeleteAccount();
std::optional<SingleData> readDeleteAccount(plat::CommandMessage& message);

extern const CmdReply<PlayerProperty> PlayerPropertyBack;
extern const CmdReply<NameReply> ChangeNameBack;
extern const CmdReply<SingleData> LoginDaysPush;
extern const CmdReply<AvatarReply> SetIconBack;
extern const CmdReply<PushDataList> GetPushDataBack;
extern const CmdReply<PushDataList> SetPushDataBack;
extern const CmdReply<DailyData> DailyLoginDataBack;
extern const CmdReply<DailyLoginInfo> DailyCheckInBack;
extern const CmdReply<CollectSites> CollectSetBack;
extern const CmdReply<CollectSites> CollectGetBack;
extern const CmdReply<CollectSites> CollectRemoveBack;
extern const CmdReply<PersonList> EnemyGetBack;
extern const CmdReply<PersonList> EnemyRemoveBack;
extern const CmdReply<SingleData> DeleteAccountBack;

}  // namespace varo::PlayerCmd
