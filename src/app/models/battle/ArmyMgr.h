#pragma once
// The player's armies by army id.
#include <cstdint>
#include <map>

#include "app/Manager.h"
#include "app/command/ArmyCmd.h"
#include "app/command/ArmyData.h"
#include "app/component/ModuleEvent.h"

namespace varo {

class ArmyMgr : public Manager, public WithModuleEvent {
public:
    explicit ArmyMgr(const plat::Record& properties);

    void ReqArmyList();
    // Empties the army list; its listeners stay (they end with their views).
    void Refresh() override;
    // The server-switch reset: the armies belong to the server left behind.
    void clearData() override { armies_.clear(); }

    const std::map<int64_t, ArmyData>& GetArmyList() const { return armies_; }

private:
    void ReqArmyListRsp(const ArmyCmd::ArmyList& reply);

    std::map<int64_t, ArmyData> armies_;
};

}  // namespace varo
