#pragma once
// The campaign: vitality, its price, and the chapters the server lists.
#include <cstdint>
#include <vector>

#include "app/Manager.h"
#include "app/command/PVECmd.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"

namespace varo {

using ChapterState = PVECmd::ChapterState;

class PVEMgr : public Manager, public WithModuleEvent, public WithIDEvent {
public:
    explicit PVEMgr(const plat::Record& properties);

    // Asks for the whole campaign state.
    void ReqPVEData();
    // Vitality and money 0, no chapters.
    void clearData() override;
    void Refresh() override { clearData(); }

    int64_t vitality() const { return vitality_; }
    int64_t money() const { return money_; }
    const std::vector<ChapterState>& chapters() const { return chapters_; }
    const std::vector<ChapterState>& exploreChapters() const { return explores_; }

private:
    void ZoneDataRsp(const PVECmd::ChapterList& reply);

    int64_t vitality_ = 0;
    int64_t money_ = 0;
    std::vector<ChapterState> chapters_;
    std::vector<ChapterState> explores_;
};

}  // namespace varo
