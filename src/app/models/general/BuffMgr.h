#pragma once
// The player's timed buffs as the server last listed them.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "app/component/ModuleEvent.h"
#include "app/models/Manager.h"

namespace varo {

struct BuffRecord {
    int64_t timeID = 0;
    int64_t remaining = 0;  // seconds
    int64_t buffType = 0;
    std::vector<std::pair<int64_t, double>> addProperty;  // (addPropertyID, value)
};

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
    void BuffListRsp(const plat::Record& body);

    std::map<int64_t, BuffRecord> bufflist_;
};

}  // namespace varo
