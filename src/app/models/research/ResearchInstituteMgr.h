#pragma once
// Research in the institute: one record per technology of the table, filled
// from the store house; the research request and the alliance donation; the
// research queue (type 3), whose entries are the researching technologies'
// own time records.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/Manager.h"
#include "app/command/research/ResearchInstituteCmd.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/models/general/StoreHouseOwner.h"
#include "app/models/queue/QueueOwner.h"
#include "app/models/research/TechnologyItem.h"

namespace varo {

class ResearchInstituteMgr : public Manager,
                             public WithModuleEvent,
                             public WithIDEvent,
                             public StoreHouseOwner,
                             public QueueHolder {
public:
    // ---- module event (addModuleEventListener) ----
    // A technology's row changed it (`op` CHANGE).
    struct TechnologyChanged {
        std::string op;
        int64_t objectid = 0;
        int64_t privateid = 0;
    };

    // ---- named event (addEventListener) ----
    // The server answered a research request (`err`, 0 when taken).
    struct ResearchAnswer {
        static constexpr std::string_view name = "RESEARCHINSTITUTEMGR_RESEARCH_ANSWER_EVENT";
        int64_t err = 0;
    };
    // The server answered an alliance donation (`err`, 0 when taken); the
    // donation's effect follows as the alliance's donation push.
    struct AllianceDonateAnswer {
        static constexpr std::string_view name = "RESEARCHINSTITUTEMGR_ALLIANCE_DONATE_ANSWER_EVENT";
        int64_t err = 0;
    };

    using TechnologyList = std::map<int64_t, std::unique_ptr<TechnologyItem>>;

    explicit ResearchInstituteMgr(const plat::Record& properties);
    ~ResearchInstituteMgr() override;

    // The running research, technology id in `object.ObjectID`.
    TimeQueueBook& researchQueues() { return research_; }
    const TechnologyList& technologylist() const { return technologies(); }
    const TechnologyItem* technology(int64_t id) const;

    // Library and add push: AddData; update push: UpdateData.
    void takeStoreEntry(const itemcentercmd::StoreEntry& entry, Source source) override;
    void AddData(const itemcentercmd::StoreEntry& entry);
    void UpdateData(const itemcentercmd::StoreEntry& entry);

    // A speed-up's newer record, a confirmed cancel.
    void UpdateTimeQueue(const TimeInfo& record) override;
    void RemoveTimeQueue(int64_t timeID, int64_t queueType) override;

    std::map<int64_t, const TechnologyItem*> GetTechnologyListByCate(int64_t cateid) const;
    // 0 for an id outside the table.
    int64_t GetTechnologyLevel(int64_t id) const;
    // The reported technologies' bonus to the property at their levels.
    double GetPercentage(int64_t buffid) const;

    // Sent only for a reported technology of the given instance.
    void ResearchTechnology(int64_t oid, int64_t pid, int64_t researchWay = 0);
    // Research requests sent whose answer has not come; a game start
    // forgets them. The gold buttons hold while one is out.
    int researchesOut() const { return researchesOut_; }
    void getAllianceDonate(int64_t techID, int64_t lv, int64_t donateType, int64_t btnResType);

    // Every record locked at level 0 again, the queue empty (announced);
    // the listeners stay.
    void clearData() override;
    void Refresh() override { clearData(); }

private:
    void init();
    // The records, one for each technology of the table, made on first use:
    // a session that never opens the research screens or reports a
    // technology never makes them.
    TechnologyList& technologies() const;
    // The record of the row's technology; nullptr (logged) for an id outside
    // the table.
    TechnologyItem* recordOf(const itemcentercmd::StoreEntry& entry);
    void SetTimeInfo(TechnologyItem& tech, const TimeInfo& record);
    void ResearchTechnologyRsp(const ResearchInstituteCmd::ResearchReply& reply);
    void RequestAllianceDonateRsp(const ResearchInstituteCmd::DonateReply& reply);

    mutable TechnologyList technologylist_;
    mutable bool technologiesPending_ = true;
    TimeQueueBook research_;
    int researchesOut_ = 0;
};

}  // namespace varo
