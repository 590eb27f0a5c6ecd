#pragma once
// The player's timed buffs as the server last listed them.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "app/command/BuffCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/models/Manager.h"

namespace varo {

using BuffRecord = BuffCmd::Buff;

class BuffMgr : public Manager, public WithModuleEvent {
public:
    explicit BuffMgr(const plat::Record& properties);

    // Asks for the whole buff list.
    void ReqBuffList();
    // Empties the buff list.
    void clearData() override;
    void Refresh() override { clearData(); }

    // The held buffs by the `timeID` of their timers.
    const std::map<int64_t, BuffRecord>& bufflist() const { return bufflist_; }

private:
    void BuffListRsp(const BuffCmd::BuffList& reply);

    std::map<int64_t, BuffRecord> bufflist_;
};

}  // namespace varo
