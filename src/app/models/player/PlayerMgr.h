#pragma once
// The own player: who the player is (id, name, home and current kingdom),
// the count of every goods id through the item store, the object events by
// which headers, resource bars and cost rows follow those counts (listeners
// of a pair and of a category), and the small per-player services: push
// switches and the push token, the daily login records, map bookmarks, the
// enemy list, the device type and account deletion.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/player/PlayerCmd.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/Item.h"

namespace varo {

class PlayerMgr : public Item, public WithIDEvent, public WithModuleEvent {
public:
    // ---- object event (addObjectIDEventListener / addCateIDEventListener) ----
    // The player's count of the goods `id` changed (see dispatchIDEvent).
    struct GoodsChanged {
        ObjectIdPair id;
    };

    // A daily check-in was refused (`cate` as the answer names it, `err`);
    // its tip is shown already.
    struct DailyCheckInRefused {
        static constexpr std::string_view name = "PLAYERMGR_DAILY_CHECKIN_REFUSED_EVENT";
        int64_t cate = 0;
        int64_t err = 0;
    };
    // The player was renamed.
    struct PlayerNameSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_playername_success;
        std::string PlayerName;
    };
    // The push switches were set.
    struct PushSetBack {
        static constexpr std::string_view name = ViewEventEnum::event_push_set_back;
    };
    // One daily-login record (`cate`) came in.
    struct DailyLoginDataSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_dailylogindata_success;
        int64_t cate = 0;
    };
    // The map bookmarks changed.
    struct CollectRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_collect;
    };
    // A map bookmark was removed.
    struct CollectDeleteRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_collect_delete;
    };
    // The server refused a bookmark's removal; the row marked for it
    // is unmarked, so that a later removal does not take it off the list. Our
    // own event: the server's table of view events has no name for it.
    struct CollectDeleteRefused {
        static constexpr std::string_view name = "event_refresh_collect_delete_refused";
        int64_t err = 0;
    };
    // The enemy list came in.
    struct EnemyRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_Enemy;
    };
    // An enemy's removal was answered (`err`, 0 when done).
    struct EnemyDeleteRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_Enemy_delete;
        int64_t err = 0;
    };

    using DailyLoginInfo = PlayerCmd::DailyLoginInfo;
    using Site = PlayerCmd::Site;

    // 9999: no player has entered the game yet.
    static constexpr int64_t kNoPlayer = 9999;
    // The settings key of the accepted terms, cleared when the account goes.
    static constexpr const char* kTermsKey = "termsperinfoprotocol";

    explicit PlayerMgr(const plat::Record& properties);

    // ---- identity and kingdoms ----

    // At every game start: keeps the player id (also in global().playerid)
    // and sends the device type.
    void SetPayerid(int64_t pid);
    int64_t GetPlayerid() const { return playerid_; }
    const std::string& GetName() const { return name_; }
    // Sets the current and the home kingdom to the zone while no current
    // kingdom is set; a later call changes nothing until the next Refresh.
    void SetKingdom(int64_t zone);
    // Remembers whether the last gateway check passed.
    void LoginGatewayCheckFinish(bool passed);
    // The kingdom of a cross-server invasion; 0 changes nothing.
    void SetIntrusionKingdom(int64_t zone);
    // Back home from a cross-server switch.
    void recoveryKingdom();
    // The current kingdom; while none is set it becomes the home kingdom.
    int64_t GetKingdom();
    int64_t GetOldKingdom() const { return oldkingdom_.value_or(0); }
    // True while the player is on another kingdom than the home one.
    bool isinvadeKingdom();
    // The player's level: the castle's level, 1 without a city or castle.
    int64_t GetKingdomLevel() const;

    // ---- goods ----

    // The player's count of a goods id over all its instances, rounded up
    // (city resources grow by fractions); 0 when none.
    int64_t GetGoodsCount(int64_t objectID) const;
    bool ObjectEnough(int64_t objectID, double value) const {
        return value <= static_cast<double>(GetGoodsCount(objectID));
    }
    // GoodsChanged, the object event of a goods change: instance 0 for an id that is its
    // own category (gold, the resources), else the pair's instance; heard by
    // the listeners of the pair, then by those of its category.
    void dispatchIDEvent(const ObjectIdPair& objectid);
    // The avatar index (the count of goods 349) and its picture file.
    int64_t GetIcon() const { return GetGoodsCount(349); }
    std::string GetIconPng() const;

    // ---- requests (the effect follows with the reply) ----

    void PlayerProperty();
    void ChangeName(const std::string& name);
    void SetIcon(int64_t iconID);
    void GetPsuhData();
    void SetPsuhData(int64_t pushType, bool state);
    // Sends the push token with the device language and the channel id.
    void SetToken();
    void RequestDailyLoginData();
    void RequestGetDailyLoginReward(int64_t cate);
    void RequestSetCollect(int64_t x, int64_t y, const std::string& remark);
    void RequestGetCollect();
    void RequestRemoveCollect(int64_t x, int64_t y);
    void RequestGetEnemy();
    void RequestRemoveEnemy(int64_t playerID);
    void sendDeviceType();
    void deleteAccount();

    // ---- stored state ----

    // False for a push type never reported.
    bool GetPushState(int64_t pushType) const;
    // The record of a series; before it arrives an empty one (0 days, not
    // checked), kept until the real one replaces it.
    const DailyLoginInfo& GetDailyLoginData(int64_t cate);
    bool IsDailyLoginDataBack() const { return dailyLoginDataIsBack_; }
    bool CheckCanCheckIn(int64_t cate) { return !GetDailyLoginData(cate).checked; }
    int64_t GetSerialLoginDays();
    int64_t slogindays() const { return slogindays_; }
    // The bookmarks; empty before the first list.
    const std::vector<Site>& GetDtatList() const;
    const std::vector<int64_t>& GetEnemyDatatList() const { return enemyList_; }
    void setMainCityViewType(int64_t value) { mainCityViewType_ = value; }
    int64_t getMainCityViewType() const { return mainCityViewType_; }
    // Ends the program.
    void exitGame();

    // At every game start and logout: no player (9999), no current kingdom,
    // no push states or daily records, gateway flag down. The name, home
    // kingdom, bookmarks, enemies and the listeners of live views stay.
    void Refresh() override;

    int64_t playerid_ = kNoPlayer;
    int64_t kingdom_ = 0;
    std::optional<int64_t> oldkingdom_;
    bool isLoginGateway = false;

private:
    void PlayerPropertyRsp(const PlayerCmd::PlayerProperty& reply);
    void ChangeNameRsp(const PlayerCmd::NameReply& reply);
    void SetIconBack(const PlayerCmd::AvatarReply& reply);
    void PushDataBack(const PlayerCmd::PushDataList& reply);
    void DailyLoginDataBack(const PlayerCmd::DailyData& reply);
    void DailyLoginRewardBack(const PlayerCmd::DailyLoginInfo& reply);
    void storeDailyLogin(const DailyLoginInfo& record);
    void CollectSetBack(const PlayerCmd::CollectSites& reply);
    void CollectGetBack(const PlayerCmd::CollectSites& reply);
    void CollectRemoveBack(const PlayerCmd::CollectSites& reply);
    void EnemyGetBack(const PlayerCmd::PersonList& reply);
    void DeleteAccountBack(const PlayerCmd::SingleData& reply);

    std::string name_;
    int64_t slogindays_ = 0;
    std::map<int64_t, bool> pushData_;
    std::map<int64_t, DailyLoginInfo> dailyLoginData_;
    bool dailyLoginDataIsBack_ = false;
    std::optional<std::vector<Site>> msgListSite_;
    std::vector<int64_t> enemyList_;
    int64_t mainCityViewType_ = 0;
};

}  // namespace varo
