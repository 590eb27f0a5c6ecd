#pragma once
// Research in the institute. Until its feature is built only the manager,
// registered under its name, its reset and the research queue (type 3: the
// technology and its present level) exist. The store house hands it every
// technology; one whose record has time left is researching.
#include "app/Manager.h"
#include "app/component/ModuleEvent.h"
#include "app/models/general/StoreHouseOwner.h"
#include "app/models/queue/QueueOwner.h"

namespace varo {

class ResearchInstituteMgr : public Manager, public WithModuleEvent, public StoreHouseOwner, public QueueHolder {
public:
    explicit ResearchInstituteMgr(const plat::Record& properties)
        : Manager(properties),
          WithModuleEvent(this),
          QueueHolder({&research_}, {.offersRemoval = true, .endsOnZero = true}) {}

    // The running research, technology id in `object.ObjectID`.
    TimeQueueBook& researchQueues() { return research_; }

    // A technology with time left starts (ADD) or goes on (CHANGE) with its
    // record; one that was researching and has none left ends (REMOVE).
    void takeStoreEntry(const itemcentercmd::StoreEntry& entry, Source source) override;

    void clearData() override { research_.clear(); }
    void Refresh() override { clearData(); }

private:
    TimeQueueBook research_;
};

}  // namespace varo
