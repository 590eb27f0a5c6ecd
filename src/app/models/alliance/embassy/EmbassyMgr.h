#pragma once
// The embassy: the reinforcements other players sent to the own cities, one
// record per city as the server last reported it (a reply replaces the
// city's record whole). It asks for the record, asks that one player's
// reinforcements leave, and sums the upkeep of those that have arrived for
// the troop upkeep. Screens hear `EmbassyChanged` for the city stored.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/Manager.h"
#include "app/command/alliance/EmbassyCmd.h"
#include "app/component/ModuleEvent.h"

namespace varo {

class EmbassyMgr : public Manager, public WithModuleEvent {
public:
    explicit EmbassyMgr(const plat::Record& properties);

    // ---- module event (addModuleEventListener) ----
    // The embassy record of `cityid` was stored (`type` CHANGE).
    struct EmbassyChanged {
        std::string type;
        ObjectIdPair cityid;
    };

    using EmbassyData = std::vector<EmbassyCmd::EmbassyDetail>;

    void RequestEmbassyList();
    void DisbandEmbassyArmy(int64_t playerID);
    void UpdataEmbassyData(const ObjectIdPair& cityID, EmbassyData embassyData);
    // The stored record of the city, or null.
    const EmbassyData* GetEmbassyData(const ObjectIdPair& cityID) const;
    // The record of the current city, or null.
    const EmbassyData* GetCurrentEmbassyData() const;
    // Units x upkeep at their level over the arrived reinforcements of the
    // current city, before the upkeep reduction and the rounding.
    double GetReinforceTroopUpKeep() const;

    void Refresh() override;

private:
    void EmbassyListRsp(const EmbassyCmd::EmbassyList& reply);
    void disbandEmbassyArmyRsp(const EmbassyCmd::EmbassyList& reply);

    std::map<int64_t, std::map<int64_t, EmbassyData>> embassy_;
};

// The room a reinforcement entry takes: units x population at the troop's
// default level (0 for an unknown troop).
int64_t embassyPopulation(const EmbassyCmd::EmbassyDetail& entry);

}  // namespace varo
