/*
 * Caches other players' records and cities and asks the server for players that are missing. A
 * request's direct reply only reports the outcome; the data itself arrives in separate pushes,
 * which fill the caches and then dispatch events. Readers therefore take what is there, possibly
 * nothing, and look again after an event. The times of past requests are kept per player, so
 * repeated lookups do not flood the server.
 */
#include "app/models/player/other/OtherMgr.h"

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/ManagerSupport.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/functionCommon/Text.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Record.h"

namespace varo {

namespace {

void filterTexts(OtherMgr::PlayerData& p) {
    p.playerName = functionCommon::filterEmoji(p.playerName);
    p.allianceName = functionCommon::filterEmoji(p.allianceName);
    p.allianceTay = functionCommon::filterEmoji(p.allianceTay);
}

}  // namespace

OtherMgr::OtherMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this), WithIDEvent(this) {
    using namespace OtherCmd;
    own(addReplyRows({
        replyRow(GetPlayerByIDBack, [this](const PersonInfo& r) { reqPlayerByIDRsp(r); }),
        replyRow(PlayerDataPush, [this](const PlayerList& r) { reqPlayerDataRsp(r); }),
        replyRow(CityDataPush, [this](const CityList& r) { reqCityDataRsp(r); }),
    }));
    registerallpbfiles();
}

int64_t OtherMgr::ownId() const { return mgr<PlayerMgr>().GetPlayerid(); }

std::shared_ptr<OtherMgr::PlayerData> OtherMgr::GetPlayerData(std::optional<int64_t> playerID) {
    const int64_t id = playerID.value_or(ownId());
    // Looked up before asking, so a first call returns null even though it sends the request; the
    // record is there for a later call, once the push has come.
    auto found = GetPlayerDataNotRequest(id);
    if (!found) reqPlayerByID(id);
    return found;
}

// Callers share the cached object: a change by updatePlayerData shows through a pointer they hold,
// but a push stores a new object and leaves the held one at its old values.
std::shared_ptr<OtherMgr::PlayerData> OtherMgr::GetPlayerDataNotRequest(std::optional<int64_t> playerID) const {
    auto it = playerData_.find(playerID.value_or(ownId()));
    return it == playerData_.end() ? nullptr : it->second;
}

// Descends by player, then ObjectID, then PrivateID, using find so that a lookup adds no empty
// levels to the cache.
std::shared_ptr<OtherMgr::CityData> OtherMgr::GetCityData(int64_t playerID, const ObjectIdPair& cityID) const {
    auto player = cityData_.find(playerID);
    if (player == cityData_.end()) return nullptr;
    auto kind = player->second.find(cityID.ObjectID);
    if (kind == player->second.end()) return nullptr;
    auto city = kind->second.find(cityID.PrivateID);
    return city == kind->second.end() ? nullptr : city->second;
}

std::optional<OtherMgr::CityPoint> OtherMgr::getCityPoint(int64_t playerID) {
    auto player = cityData_.find(playerID);
    // Returns the first city met in the nested loops; further cities of the player are not
    // considered.
    if (player != cityData_.end())
        for (const auto& [kind, cities] : player->second)
            for (const auto& [instance, city] : cities) return CityPoint{city->point, city->cityName};
    reqPlayerByID(playerID);
    return std::nullopt;
}

void OtherMgr::reqPlayerByID(int64_t playerID, bool explicitOpen) {
    const double now = plat::FrameLoop::shared().wallTime();
    auto asked = reqPlayerByID_.find(playerID);
    // A player not asked for since the last clear skips these checks, so one request goes out even
    // if a push has already stored the record.
    if (asked != reqPlayerByID_.end()) {
        // A cached record stays current through the pushes; one that never
        // came is asked for again, but not on every redraw.
        if (playerData_.count(playerID)) return;
        // An explicit open skips this wait but not the cached-record check above. The wait counts
        // from the last request sent, since a call that returns here does not renew the time.
        if (!explicitOpen && now - asked->second < kAskAgainAfter) return;
    }
    reqPlayerByID_[playerID] = now;
    OtherCmd::sendGetPlayerByID(playerID);
}

void OtherMgr::announce(int64_t playerID) { dispatchModuleEvent(PlayerChanged{playerID}); }

void OtherMgr::updatePlayerName(const std::string& name, std::optional<int64_t> playerID) {
    updatePlayerData([&](PlayerData& p) { p.playerName = name; }, playerID);
}

void OtherMgr::updatePlayerData(const std::function<void(PlayerData&)>& change, std::optional<int64_t> playerID) {
    const int64_t id = playerID.value_or(ownId());
    auto record = GetPlayerDataNotRequest(id);
    // A change to a player who is not cached is dropped, and no request is made for the record.
    if (!record) return;
    change(*record);
    // Runs after the change, so texts set by the caller are filtered just like those from a push.
    filterTexts(*record);
    announce(id);
}

void OtherMgr::SetPlayerAllianceZero() {
    // Writes to the cached record directly, so no PlayerChanged goes out.
    if (auto own = GetPlayerDataNotRequest()) own->aid = 0;
}

void OtherMgr::clearData() {
    playerData_.clear();
    cityData_.clear();
    // The request times must go with the records: a leftover time would hold back a fresh request
    // for the emptied cache until kAskAgainAfter had passed.
    reqPlayerByID_.clear();
}

void OtherMgr::Refresh() { clearData(); }

void OtherMgr::reqPlayerByIDRsp(const OtherCmd::PersonInfo& reply) {
    dispatchEvent(SearchPlayerInfoSuccess{reply.err, reply.playerID});
}

void OtherMgr::reqPlayerDataRsp(const OtherCmd::PlayerList& push) {
    std::vector<int64_t> ids;
    for (const PlayerData& record : push.listData) {
        auto stored = std::make_shared<PlayerData>(record);
        filterTexts(*stored);
        // Stored before announce, so a listener finds the new record. If a push holds a player
        // twice, the later record stays and the id is listed twice.
        playerData_[record.playerID] = std::move(stored);
        ids.push_back(record.playerID);
        announce(record.playerID);
    }
    // These two follow the loop, when the whole push is stored.
    dispatchEvent(OtherPlayerData{});
    dispatchEvent(HeroBeArrest{std::move(ids)});
}

void OtherMgr::reqCityDataRsp(const OtherCmd::CityList& push) {
    std::vector<int64_t> ids;
    for (const CityData& record : push.listData) {
        auto stored = std::make_shared<CityData>(record);
        stored->cityName = functionCommon::filterEmoji(stored->cityName);
        // The index operators create missing levels, so a player's first city needs no
        // preparation, and the player's other cities stay.
        cityData_[record.playerID][record.cityID.ObjectID][record.cityID.PrivateID] = std::move(stored);
        ids.push_back(record.playerID);
        // The event is addressed by player id and PrivateID; the ObjectID is not part of it.
        dispatchObjectIDEvent(CityChanged{{record.playerID, record.cityID.PrivateID}});
    }
    dispatchEvent(MiniMapRefresh{});
    // A player with two cities in the push appears twice in these ids.
    dispatchEvent(HeroBeArrest{std::move(ids)});
}

namespace {
const ManagerRegistration<OtherMgr> VARO_UNIQUE_NAME(registration){"OtherMgr"};
}  // namespace

}  // namespace varo
