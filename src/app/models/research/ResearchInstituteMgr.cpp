/*
 * Holds one record per technology in the table and turns store-house rows and timer replies into
 * level, state and running research. An arriving timer record goes through SetTimeInfo, which
 * keeps the technology and the queue book on the same shared time object and announces the change.
 * Records are made when a query or a store-house row first needs them; walks that can do without
 * them read the list as it is. The levels reached feed the bonus sums that the buff manager asks
 * for.
 */
#include "app/models/research/ResearchInstituteMgr.h"

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/TechnologyLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Sound.h"
#include "app/models/ErrHandle.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "platform/core/Log.h"

namespace varo {

namespace {
namespace OperateType = WholeDefine::OperateType;
namespace QueueType = WholeDefine::QueueType;
namespace Sound = WholeDefine::Sound;
}  // namespace

ResearchInstituteMgr::ResearchInstituteMgr(const plat::Record& properties)
    : Manager(properties),
      WithModuleEvent(this),
      WithIDEvent(this),
      QueueHolder({&research_}, {.offersRemoval = true, .endsOnZero = true}) {
    init();
    using namespace ResearchInstituteCmd;
    own(addReplyRows({
        replyRow(ResearchTechnologyBack, [this](const ResearchReply& r) { ResearchTechnologyRsp(r); }),
        // The finished level comes as a store-house update.
        replyRow(ResearchTechnologyFinish, [](const ResearchReply&) {}),
        replyRow(AllianceDonateBack, [this](const DonateReply& r) { RequestAllianceDonateRsp(r); }),
    }));
    ResearchInstituteCmd::registerallpbfiles();
    // The bound function finds the manager anew, so it never outlives it.
    mgr<BuffMgr>().bindBonusSource(BonusSource::Research, [](int64_t addid, const HeroIdList&) {
        return mgr<ResearchInstituteMgr>().GetPercentage(addid);
    });
}

// The records go without touching the queue book's announcements: the
// queue views may be gone already.
ResearchInstituteMgr::~ResearchInstituteMgr() = default;

void ResearchInstituteMgr::init() {
    technologylist_.clear();
    technologiesPending_ = true;
}

// Fills the list on the first call after init and afterwards returns it as it is. Queries use it
// too, so the filling happens behind a const call.
ResearchInstituteMgr::TechnologyList& ResearchInstituteMgr::technologies() const {
    if (technologiesPending_) {
        technologiesPending_ = false;
        for (int64_t id : TechnologyLT::TechnologyIDList()) technologylist_[id] = std::make_unique<TechnologyItem>(id);
    }
    return technologylist_;
}

// The timer ids are copied out first because clearing the book drops them. The book is emptied
// before the first REMOVE goes out, so a listener that looks there finds no research left.
void ResearchInstituteMgr::clearData() {
    researchesOut_ = 0;
    std::vector<int64_t> running;
    research_.forEach([&](const QueueEntry& e) { running.push_back(e.timeID()); });
    research_.clear();
    for (int64_t timeID : running) TimeQueueMgr::announce(OperateType::REMOVE, QueueType::TechProQue, timeID);
    init();
}

const TechnologyItem* ResearchInstituteMgr::technology(int64_t id) const {
    auto it = technologies().find(id);
    return it == technologylist_.end() ? nullptr : it->second.get();
}

// ---- the store house ----

void ResearchInstituteMgr::takeStoreEntry(const itemcentercmd::StoreEntry& entry, Source source) {
    if (source == Source::UpdatePush)
        UpdateData(entry);
    else
        AddData(entry);
}

TechnologyItem* ResearchInstituteMgr::recordOf(const itemcentercmd::StoreEntry& entry) {
    auto it = technologies().find(entry.objectid.ObjectID);
    if (it != technologylist_.end()) return it->second.get();
    plat::logWarnf("ResearchInstituteMgr: technology {} is not in the table; its row is skipped",
                   entry.objectid.ObjectID);
    return nullptr;
}

// Takes over a row with no sound and no TechnologyChanged, though a running timer is still
// announced as a queue. The instance id that ResearchTechnology checks is set here and not in
// UpdateData.
void ResearchInstituteMgr::AddData(const itemcentercmd::StoreEntry& entry) {
    TechnologyItem* found = recordOf(entry);
    if (!found) return;
    TechnologyItem& tech = *found;
    tech.PrivateID_ = entry.objectid.PrivateID;
    tech.lv_ = entry.technologyData.lv;
    tech.state_ = entry.technologyData.state;
    tech.UnLock_ = true;
    SetTimeInfo(tech, entry.technologyData.timeInfo);
}

void ResearchInstituteMgr::UpdateData(const itemcentercmd::StoreEntry& entry) {
    TechnologyItem* found = recordOf(entry);
    if (!found) return;
    TechnologyItem& tech = *found;
    using StateDefine::TechnologyState::Researching;
    tech.lv_ = entry.technologyData.lv;
    // Needs the old state, so it stands before the assignment: the sound marks a move out of
    // Researching, not every push.
    if (tech.state_ == Researching && entry.technologyData.state != Researching) Feedback::playSound(Sound::TimeOver);
    tech.state_ = entry.technologyData.state;
    tech.UnLock_ = true;
    SetTimeInfo(tech, entry.technologyData.timeInfo);
    dispatchModuleEvent(TechnologyChanged{std::string(OperateType::CHANGE), tech.ObjectID_, tech.PrivateID_});
}

// Moves a technology from its old timer to the record's. With timer 7 running and timer 9 arriving
// with 60 seconds left, 7 leaves the book without an event of its own, 9 is put in, and listeners
// get one CHANGE for 9. Had nothing been running, it would be an ADD.
void ResearchInstituteMgr::SetTimeInfo(TechnologyItem& tech, const TimeInfo& record) {
    const bool wasRunning = tech.running();
    const int64_t oldID = tech.timeInfo_->timeID;
    TimeInfo next = record;
    // A technology's record names no queue type of its own.
    next.queueCate = QueueType::TechProQue;
    // No time left or no timer id means that no research runs. REMOVE is sent only if there was a
    // timer before, so rows of idle technologies stay quiet.
    if (next.remaining <= 0 || next.timeID == 0) {
        if (oldID > 0) research_.remove(oldID);
        tech.timeInfo_ = std::make_shared<TimeInfo>(next);
        if (oldID > 0) TimeQueueMgr::announce(OperateType::REMOVE, QueueType::TechProQue, oldID);
        return;
    }
    if (oldID > 0 && oldID != next.timeID) research_.remove(oldID);
    QueueEntry queue;
    *queue.timeInfo = next;
    queue.object = {tech.ObjectID_, 0};
    queue.level = tech.lv_;
    // Research belongs to the player, not to one city.
    queue.cityID = 0;
    research_.put(std::move(queue));
    // Reads the pointer back from the book: for a known timer, put keeps the object already there,
    // and that is the one being counted down. A separate copy would miss the countdown.
    tech.timeInfo_ = research_.find(next.timeID)->timeInfo;
    TimeQueueMgr::announce(wasRunning ? OperateType::CHANGE : OperateType::ADD, QueueType::TechProQue, next.timeID);
}

// Records not made yet have no countdown, and are locked at level 0: the
// walks below leave them out alike.
void ResearchInstituteMgr::UpdateTimeQueue(const TimeInfo& record) {
    // The base version changes only the book: for an ended timer it would drop the queue and leave
    // the technology holding the old record. It therefore serves only timers that no technology
    // has.
    bool taken = false;
    for (auto& [id, tech] : technologylist_)
        if (tech->timeInfo_->timeID == record.timeID && record.timeID != 0) {
            SetTimeInfo(*tech, record);
            taken = true;
        }
    if (!taken) QueueHolder::UpdateTimeQueue(record);
}

void ResearchInstituteMgr::RemoveTimeQueue(int64_t timeID, int64_t queueType) {
    bool taken = false;
    // An idle technology can hold timer id 0, so without the test against 0 a call with that id
    // would match all of those at once.
    for (auto& [id, tech] : technologylist_)
        if (tech->timeInfo_->timeID == timeID && timeID != 0) {
            TimeInfo none;
            none.queueCate = QueueType::TechProQue;
            SetTimeInfo(*tech, none);
            taken = true;
        }
    if (!taken) QueueHolder::RemoveTimeQueue(timeID, queueType);
}

// ---- queries ----

std::map<int64_t, const TechnologyItem*> ResearchInstituteMgr::GetTechnologyListByCate(int64_t cateid) const {
    // The records stay the manager's; clearData destroys them, so a caller must not keep these
    // pointers beyond it.
    std::map<int64_t, const TechnologyItem*> out;
    for (const auto& [id, tech] : technologies())
        if (ItemLibClassify::GetCateIDOID(id) == cateid) out[id] = tech.get();
    return out;
}

int64_t ResearchInstituteMgr::GetTechnologyLevel(int64_t id) const {
    const TechnologyItem* tech = technology(id);
    return tech ? tech->lv_ : 0;
}

// Adds up what the technologies give for one buff: 5 from one and 3 from another make 8. Each
// counts with the table's result for its present level alone. Before the list is filled the sum is
// 0.
double ResearchInstituteMgr::GetPercentage(int64_t buffid) const {
    double total = 0;
    for (const auto& [id, tech] : technologylist_) {
        if (!tech->UnLock_ || tech->lv_ <= 0) continue;
        const auto result = TechnologyLT::GetResult(ItemLibClassify::GetCateIDOID(id), id, tech->lv_);
        if (!result) continue;
        auto it = result->find(buffid);
        if (it != result->end()) total += it->second;
    }
    return total;
}

// ---- requests ----

void ResearchInstituteMgr::ResearchTechnology(int64_t oid, int64_t pid, int64_t researchWay) {
    const TechnologyItem* tech = technology(oid);
    if (!tech || !tech->UnLock_) {
        plat::logInfof("ResearchInstituteMgr: technology {} is not reported; no research sent", oid);
        return;
    }
    if (tech->PrivateID_ != pid) {
        plat::logInfof("ResearchInstituteMgr: technology {} has instance {}, not {}; no research sent", oid,
                       tech->PrivateID_, pid);
        return;
    }
    ++researchesOut_;
    tech->Research(researchWay);
}

void ResearchInstituteMgr::getAllianceDonate(int64_t techID, int64_t lv, int64_t donateType, int64_t btnResType) {
    // The donation's message belongs to the alliance feature, whose manager
    // registers it.
    mgr<AllianceExtMgr>();
    ResearchInstituteCmd::sendAllianceDonate(techID, lv, donateType, btnResType);
}

void ResearchInstituteMgr::ResearchTechnologyRsp(const ResearchInstituteCmd::ResearchReply& reply) {
    // clearData may have set the count to 0 while a reply was still on its way; the test keeps it
    // from going below.
    if (researchesOut_ > 0) --researchesOut_;
    // Sent on failure too, and after the count went down, so a listener sees the new count.
    dispatchEvent(ResearchAnswer{reply.err});
    if (reply.err == ErrDefine::Err_None)
        gViewEvent().dispatchEvent(ViewEvents::TechUnlock{});
    else
        ErrHandle::Handle(static_cast<int>(reply.err));
}

void ResearchInstituteMgr::RequestAllianceDonateRsp(const ResearchInstituteCmd::DonateReply& reply) {
    // A failure is handled first; the answer event follows in either case.
    if (reply.err != ErrDefine::Err_None) ErrHandle::Handle(static_cast<int>(reply.err));
    dispatchEvent(AllianceDonateAnswer{reply.err});
}

namespace {
const ManagerRegistration<ResearchInstituteMgr> VARO_UNIQUE_NAME(registration){"ResearchInstituteMgr"};
}  // namespace

}  // namespace varo
