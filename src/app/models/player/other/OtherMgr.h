#pragma once
// The cache of other players' public records and their cities, keyed by
// player id; the own player is one entry like any other. A reader gets what
// is cached at once, or nothing, and redraws on the cache's events: the
// module event "CHANGE" {PlayerID} per player record, the object event
// (player id, city instance) per city record. A missing player is asked for
// once; the server answers with the two pushes, which may also come unasked.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Manager.h"
#include "app/command/player/OtherCmd.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"

namespace varo {

class OtherMgr : public Manager, public WithModuleEvent, public WithIDEvent {
public:
    // ---- module event (addModuleEventListener) ----
    // The record of player `PlayerID` changed.
    struct PlayerChanged {
        int64_t PlayerID = 0;
    };
    // ---- object event (addObjectIDEventListener / addCateIDEventListener) ----
    // A city record came in: `id` is the owner's player id and the city's
    // instance.
    struct CityChanged {
        ObjectIdPair id;
    };

    using PlayerData = OtherCmd::PlayerData;
    using CityData = OtherCmd::CityData;
    struct CityPoint {
        MapPoint point;
        std::string cityName;
    };
    // A player asked for whose record has not come may be asked again after
    // this many seconds.
    static constexpr double kAskAgainAfter = 30.0;

    // ---- named events (addEventListener) ----
    // A player search was answered.
    struct SearchPlayerInfoSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_search_playerinfo_success;
        int64_t err = 0;
        int64_t playerID = 0;
    };
    // Other players' records came in.
    struct OtherPlayerData {
        static constexpr std::string_view name = ViewEventEnum::event_request_other_player_data;
    };
    // Records of these players, whose heroes may be captives, came in.
    struct HeroBeArrest {
        static constexpr std::string_view name = ViewEventEnum::event_hero_be_arrest;
        std::vector<int64_t> playerIdList;
    };
    // Other players' cities came in.
    struct MiniMapRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_mini_map;
    };

    explicit OtherMgr(const plat::Record& properties);

    // The cached record (shared: a newer push replaces it with a new one);
    // the own player when no id is given. When none is cached, the player is
    // asked for and nothing is returned.
    std::shared_ptr<PlayerData> GetPlayerData(std::optional<int64_t> playerID = std::nullopt);
    // The same without ever asking.
    std::shared_ptr<PlayerData> GetPlayerDataNotRequest(std::optional<int64_t> playerID = std::nullopt) const;
    // A cached city of the player; never asks.
    std::shared_ptr<CityData> GetCityData(int64_t playerID, const ObjectIdPair& cityID) const;
    // The position and name of a cached city of the player (any, when
    // several are); without one the player is asked for and nothing comes.
    std::optional<CityPoint> getCityPoint(int64_t playerID);
    // Asks the server for the player unless asked already. A player whose
    // record did not come is asked again after kAskAgainAfter seconds, or at
    // once when `explicitOpen` (the player's profile opened).
    void reqPlayerByID(int64_t playerID, bool explicitOpen = false);

    // The name of a cached player (the own one by default); "CHANGE" follows.
    void updatePlayerName(const std::string& name, std::optional<int64_t> playerID = std::nullopt);
    // Changes a cached record in place (texts filtered again); "CHANGE"
    // follows. Nothing happens for a player not cached.
    void updatePlayerData(const std::function<void(PlayerData&)>& change,
                          std::optional<int64_t> playerID = std::nullopt);
    // The own alliance is gone: the own record's alliance id becomes 0.
    void SetPlayerAllianceZero();

    // Every record and every asked id go (the server switch keeps listeners).
    void clearData() override;
    // clearData, and every listener of the cache goes.
    void Refresh() override;

private:
    void reqPlayerByIDRsp(const OtherCmd::PersonInfo& reply);
    void reqPlayerDataRsp(const OtherCmd::PlayerList& push);
    void reqCityDataRsp(const OtherCmd::CityList& push);
    int64_t ownId() const;
    void announce(int64_t playerID);

    std::map<int64_t, std::shared_ptr<PlayerData>> playerData_;
    // player id -> city ObjectID -> city PrivateID -> record
    std::map<int64_t, std::map<int64_t, std::map<int64_t, std::shared_ptr<CityData>>>> cityData_;
    std::map<int64_t, double> reqPlayerByID_;  // player id -> device time it was asked
};

}  // namespace varo
