#pragma once
// Research in the institute. Until its feature is built only the manager,
// registered under its name, its reset and the research queue (type 3: the
// technology and its present level) exist.
#include "app/component/ModuleEvent.h"
#include "app/models/Manager.h"
#include "app/models/queue/QueueOwner.h"

namespace varo {

class ResearchInstituteMgr : public Manager, public WithModuleEvent, public QueueHolder {
public:
    explicit ResearchInstituteMgr(const plat::Record& properties)
        : Manager(properties),
          WithModuleEvent(this),
          QueueHolder({&research_}, {.offersRemoval = true, .endsOnZero = true}) {}

    // The running research, technology id in `object.ObjectID`.
    TimeQueueBook& researchQueues() { return research_; }

    void clearData() override { research_.clear(); }
    void Refresh() override {
        clearData();
        removeAllModuleEventListeners();
    }

private:
    TimeQueueBook research_;
};

}  // namespace varo
