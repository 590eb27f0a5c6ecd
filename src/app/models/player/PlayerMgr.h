#pragma once
// The player's own profile. For now only what the login chain sets: the
// kingdom (server zone) the player is on and the result of the last gateway
// check; the rest of the profile grows here.
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

#include "app/models/Item.h"

namespace varo {

class PlayerMgr : public Item {
public:
    // 9999: no player has entered the game yet.
    static constexpr int64_t kNoPlayer = 9999;

    explicit PlayerMgr(const plat::Record& properties);

    // Sets the current and the home kingdom to the zone while no kingdom is
    // set; a later call changes nothing until the next Refresh.
    void SetKingdom(int64_t zone);
    // Remembers whether the last gateway check passed.
    void LoginGatewayCheckFinish(bool passed);

    // At every game start: keeps the player id (also in global().playerid)
    // and sends the device type.
    void SetPayerid(int64_t pid);
    // Asks the server for the player's properties.
    void PlayerProperty();
    // Sends the push token with the device language and the channel id.
    void SetToken();
    void sendDeviceType();

    // Current kingdom cleared and gateway flag reset; the home kingdom stays.
    void Refresh() override;

    // True while the current kingdom differs from the home kingdom (a
    // cross-server invasion).
    bool isinvadeKingdom() const { return kingdom_ != 0 && oldkingdom_ && kingdom_ != *oldkingdom_; }
    // The player's count of a goods id, rounded up; 0 when none.
    int64_t GetGoodsCount(int64_t goodsID) const {
        auto it = goods_.find(goodsID);
        return it == goods_.end() ? 0 : static_cast<int64_t>(std::ceil(it->second));
    }
    // Sets a countable goods value as the server reports it.
    void SetGoodsCount(int64_t goodsID, double count) { goods_[goodsID] = count; }

    int64_t playerid_ = kNoPlayer;
    int64_t kingdom_ = 0;
    std::optional<int64_t> oldkingdom_;
    bool isLoginGateway = false;

private:
    std::map<int64_t, double> goods_;
};

}  // namespace varo
