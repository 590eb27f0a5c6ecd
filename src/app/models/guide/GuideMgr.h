#pragma once
// The tutorial's step states as the server keeps them.
#include <cstdint>
#include <map>

#include "app/command/GuideCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/models/Manager.h"

namespace varo {

class GuideMgr : public Manager, public WithModuleEvent {
public:
    explicit GuideMgr(const plat::Record& properties);

    // Asks for the tutorial step states.
    void RequestGuideData();
    void ResetData(int64_t step, bool state) { steps_[step] = state; }
    // Empties the tutorial steps.
    void clearData() override {
        steps_.clear();
        curGuideID_ = 0;
    }
    void Refresh() override { clearData(); }

    // Guide id -> finished.
    const std::map<int64_t, bool>& steps() const { return steps_; }

    // The guide running now, 0 for none (set by the tutorial when it starts
    // one); windows that would stand in its way close themselves meanwhile.
    void setCurGuideID(int64_t id) { curGuideID_ = id; }
    int64_t curGuideID() const { return curGuideID_; }
    bool InGuide() const { return curGuideID_ != 0; }

private:
    void GuideDataRsp(const GuideCmd::GuideList& reply);

    std::map<int64_t, bool> steps_;
    int64_t curGuideID_ = 0;
};

}  // namespace varo
