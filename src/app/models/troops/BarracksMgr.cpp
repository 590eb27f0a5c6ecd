/*
 * Sends the player's troop requests to the server and turns its replies, pushes and store entries
 * into the local state of units, levels, queues and armies. A request changes no unit count; that
 * state moves when a reply row registered in the constructor, or another manager, calls in, and
 * events then tell the listeners. A running training is held twice under its timer id, in a queue
 * book for the countdown and in producing_ for the units, and the two have to stay in step. Troop
 * records are built on the first lookup through troops() and thrown away by Refresh().
 */
#include "app/models/troops/BarracksMgr.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/StateDefine.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Sound.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/alliance/embassy/EmbassyMgr.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

namespace Op = WholeDefine::OperateType;

// A function-local static, so troopsOf() can return a reference for an unknown category that stays
// valid after the call.
const std::map<int64_t, TroopItem>& noTroops() {
    static const std::map<int64_t, TroopItem> none;
    return none;
}

// The queue's record as its book keeps it: a copy of the server's record,
// filed under `timeID`.
QueueEntry entryOf(int64_t timeID, const TimeInfo& timeInfo, const TroopAmounts& troop, const ObjectIdPair& city) {
    QueueEntry e;
    *e.timeInfo = timeInfo;
    // Fills in the id only when the server's record carries none: a record with timer id 0 listed
    // under 7 is filed as 7, while a non-zero id is left alone.
    if (e.timeInfo->timeID == 0) e.timeInfo->timeID = timeID;
    e.cityID = city.ObjectID;
    e.units = troop;
    return e;
}

// Drops the queues of `book` that `keep` does not name, announcing each.
void dropOmitted(TimeQueueBook& book, const std::set<int64_t>& keep) {
    // Collected first and removed afterwards, because removing inside forEach would change the
    // book while it is being walked. The type is noted here too, since the record is gone once the
    // announcement needs it. With 5, 7 and 9 in the book and {5, 9} to keep, only 7 is dropped.
    std::vector<std::pair<int64_t, int64_t>> omitted;  // (timer id, queue type)
    book.forEach([&](const QueueEntry& e) {
        if (!keep.count(e.timeID())) omitted.emplace_back(e.timeID(), e.timeInfo->queueCate);
    });
    for (const auto& [timeID, type] : omitted) {
        book.remove(timeID);
        TimeQueueMgr::announce(Op::REMOVE, type, timeID);
    }
}

}  // namespace

// Bases are constructed before members, so the three book addresses handed to QueueHolder point at
// objects that do not exist yet; the base constructor may store them but not use them.
BarracksMgr::BarracksMgr(const plat::Record& properties)
    : Item(properties),
      WithModuleEvent(this),
      WithIDEvent(this),
      QueueHolder({&training_, &traps_, &cure_}, {.offersRemoval = true, .endsOnZero = false}) {
    publishTroopIntensify(&intensify_);
    Refresh();
    // The handlers capture this, so the rows must not outlive the manager; that is why they are
    // handed to own() and not left registered on their own.
    own(addReplyRows({
        replyRow(TroopCmd::ProductTroopBack, [this](const TroopCmd::ErrReply& r) { productTroopRsp(r); }),
        replyRow(TroopCmd::ProductInfoBack, [this](const TroopCmd::ProductList& r) { reqTroopProductInfoRsp(r); }),
        replyRow(TroopCmd::ProductFinishPush, [this](const TroopCmd::ProductFinish& r) { productTroopFinishRsp(r); }),
        replyRow(TroopCmd::CureTroopBack, [this](const TroopCmd::ErrReply& r) { cureTroopRsp(r); }),
        replyRow(TroopCmd::CureFinishPush, [this](const TroopCmd::CureFinish& r) { cureTroopFinishRsp(r); }),
        replyRow(TroopCmd::CureListBack, [this](const TroopCmd::CureList& r) { reqTroopCureListRsp(r); }),
        replyRow(TroopCmd::UnlockTroopBack, [this](const TroopCmd::ErrReply& r) { reqUnlockTroopRsp(r); }),
        replyRow(TroopCmd::IntensiveTroopBack, [this](const TroopCmd::ErrReply& r) { intensiveTroopRsp(r); }),
        replyRow(TroopCmd::ResetIntensiveTroopBack, [this](const TroopCmd::ErrReply& r) { resetIntensiveTroopRsp(r); }),
        replyRow(TroopCmd::DismissTroopBack, [this](const TroopCmd::ErrReply& r) { dismissTroopRsp(r); }),
        replyRow(TroopCmd::UpdateTroopCenterPush, [this](const TroopCmd::TroopCenter& r) { updateTroopCenterRsp(r); }),
    }));
    TroopCmd::registerallpbfiles();
}

BarracksMgr::~BarracksMgr() {
    // Withdraws the book only while it is still the published one. If another manager has
    // published its own in the meantime, clearing here would take that one away.
    if (liveTroopIntensify() == &intensify_) publishTroopIntensify(nullptr);
}

void BarracksMgr::Refresh() {
    resetPending_.reset();
    training_.clear();
    traps_.clear();
    cure_.clear();
    producing_.clear();
    armyList_.clear();
    intensify_.clear();
    // Destroys the troop records, so a pointer from GetTroopItem() or a reference to a record in
    // troopsOf() must not be kept across a refresh.
    trooplist_.clear();
    // Has to go with the clear above: without it troops() would take the emptied map for a
    // finished one and every troop lookup would fail.
    troopsPending_ = true;
    // Arms the start-of-play notice again; both lists must be answered anew before it is sent.
    isinit_ = true;
    initstates_ = {false, false};
    trainingsOut_ = 0;
}

// The two answers may arrive in either order, since InitCompleteNotice() waits for both. Leaving
// out one request would hold the notice back.
void BarracksMgr::Init() {
    ReqTroopProductInfo();
    ReqTroopCureList();
}

// The request text serves the log line only. An empty result tells the caller to stop before it
// sends or counts anything.
std::optional<ObjectIdPair> BarracksMgr::currentCity(const char* request) const {
    // The id outlives the cities' records (a new load clears them): only a
    // city that is there is named.
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    if (!city) {
        plat::logWarnf("BarracksMgr: {} with no current city is not sent", request);
        return std::nullopt;
    }
    return city->id();
}

// ---- requests ----

void BarracksMgr::ProductTroop(int64_t troopid, int64_t count, int64_t proMode) {
    const TroopItem* item = GetTroopItem(troopid);
    if (!item || !item->isUnlocked()) {
        plat::logWarnf("BarracksMgr: troop {} ({}) is locked; no training sent", DescriptionLT::GetName(troopid),
                       troopid);
        return;
    }
    auto city = currentCity("a training");
    if (!city) return;
    item->Product(count, *city, proMode);
    // Counted only after the send, so the early returns above leave no answer to wait for. Two
    // trainings in a row make 2, and the first answer brings it back to 1.
    ++trainingsOut_;
    // Recorded when the request goes out, whether or not the server then accepts it.
    mgr<DataAnalysisMgr>().ProductTroop(troopid, count);
}

void BarracksMgr::DismissTroop(int64_t troopid, int64_t count) {
    const TroopItem* item = GetTroopItem(troopid);
    if (!item || !item->isUnlocked()) return;
    auto city = currentCity("a dismissal");
    if (!city) return;
    item->Dismiss(count, *city);
}

void BarracksMgr::ReqUnlockTroop(int64_t troopid) { TroopCmd::sendUnlockTroop(troopid); }

void BarracksMgr::CureTroop(const TroopAmounts& cureList, int64_t proMode) {
    auto city = currentCity("a healing");
    if (!city) return;
    TroopCmd::sendCureTroop(cureList, *city, proMode);
    // One record per kind in the list, made at sending time and not when the healing is accepted.
    for (const auto& [id, count] : cureList) mgr<DataAnalysisMgr>().CureTroop(id, count);
}

void BarracksMgr::CureTaiTan(const ObjectIdPair& taitanID, int64_t lv) {
    auto city = currentCity("a titan repair");
    if (!city) return;
    // A titan goes out as a list with a single entry, its object id with a count of 1, and the
    // production mode is fixed to resources. The full id pair and the level travel beside it.
    TroopCmd::sendRepairTaiTan({{taitanID.ObjectID, 1}}, *city, WholeDefine::ProductionMode::PM_Resources, taitanID,
                               lv);
}

void BarracksMgr::IntensiveTroop(int64_t troopID, bool isAuto, int64_t count) {
    TroopCmd::intensiveTroop(troopID, isAuto, count);
}
void BarracksMgr::ResetIntensiveTroop(int64_t troopID) {
    if (resetPending_) {
        plat::logInfof("BarracksMgr: a reset of troop {} waits for the answer to the last one", troopID);
        return;
    }
    // The kind is remembered because the answer's handler takes the troop id from here, not from
    // the reply. It is set before the send, so the wait already holds when the request leaves.
    resetPending_ = troopID;
    TroopCmd::resetIntensiveTroop(troopID);
}
void BarracksMgr::ReqTroopProductInfo() { TroopCmd::sendReqProductInfo(); }
void BarracksMgr::ReqTroopCureList() { TroopCmd::sendReqCureList(); }

// ---- queries ----

std::map<int64_t, std::map<int64_t, TroopItem>>& BarracksMgr::troops() const {
    // A const query may end up building the table here, which is why the map and the flag are
    // mutable.
    if (!troopsPending_) return trooplist_;
    troopsPending_ = false;
    // Both categories get a list even when the table has no kind for one of them, so a lookup
    // finds an empty list and not a missing one.
    trooplist_[kArmy];
    trooplist_[kTrapArmy];
    for (int64_t id : TroopLT::TroopIDList()) {
        const int64_t cate = ItemLibClassify::GetCateIDOID(id);
        // Ids of other categories get no record, so GetTroopItem() gives nullptr for them.
        if (cate != kArmy && cate != kTrapArmy) continue;
        trooplist_[cate].emplace(id, TroopItem(id));
    }
    return trooplist_;
}

const std::map<int64_t, TroopItem>& BarracksMgr::troopsOf(int64_t cate) const {
    const auto& lists = troops();
    auto it = lists.find(cate);
    return it == lists.end() ? noTroops() : it->second;
}

TroopItem* BarracksMgr::troopItem(int64_t troopid) {
    // Reuses the const lookup. Casting const away is allowed here because the records are
    // non-const objects in a mutable map, and this overload is called on a non-const manager.
    return const_cast<TroopItem*>(static_cast<const BarracksMgr*>(this)->GetTroopItem(troopid));
}

const TroopItem* BarracksMgr::GetTroopItem(int64_t troopid) const {
    // The category is worked out from the id first, then the id is looked up in that category's
    // list; an id of a foreign category ends in the shared empty map.
    const auto& list = troopsOf(ItemLibClassify::GetCateIDOID(troopid));
    auto it = list.find(troopid);
    return it == list.end() ? nullptr : &it->second;
}

std::optional<int64_t> BarracksMgr::GetTroopLevel(int64_t troopid) const {
    const TroopItem* item = GetTroopItem(troopid);
    if (!item) return std::nullopt;
    return item->getTroopLevel();
}

bool BarracksMgr::CheckTroopLock(int64_t troopid) const {
    const TroopItem* item = GetTroopItem(troopid);
    return item && item->isUnlocked();
}

std::vector<int64_t> BarracksMgr::sortTroopIdByUnlock(const std::vector<int64_t>& idList) const {
    // Two passes instead of a sort keep the given order within each group: 3, 1, 2 with only 1 and
    // 2 unlocked becomes 1, 2, 3. Repeated ids stay repeated.
    std::vector<int64_t> sorted;
    for (int64_t id : idList)
        if (CheckTroopLock(id)) sorted.push_back(id);
    for (int64_t id : idList)
        if (!CheckTroopLock(id)) sorted.push_back(id);
    return sorted;
}

int64_t BarracksMgr::GetIdleTroopCount(int64_t troopid) const {
    const TroopItem* item = GetTroopItem(troopid);
    if (!item) {
        plat::logWarnf("BarracksMgr: no troop {}; it has no idle units", troopid);
        return 0;
    }
    return item->isUnlocked() ? item->stateCount(StateDefine::TroopState::Troop_Idle) : 0;
}

int64_t BarracksMgr::GetIdleTroopTotalCount(int64_t armytype) const {
    int64_t total = 0;
    for (const auto& [id, item] : troopsOf(armytype))
        if (item.isUnlocked()) total += item.stateCount(StateDefine::TroopState::Troop_Idle);
    return total;
}

int64_t BarracksMgr::GetTroopTotalCount(int64_t armytype) const {
    int64_t total = 0;
    for (const auto& [id, item] : troopsOf(armytype)) total += item.stateCount(StateDefine::TroopState::Troop_Idle);
    return total;
}

int64_t BarracksMgr::GetIdleCateCount(int64_t cate) const {
    constexpr int64_t kTrapType = 274;
    int64_t total = 0;
    // Type 274 is looked for among the traps and every other type among the army, so a type that
    // matches no army kind simply sums to 0.
    for (const auto& [id, item] : troopsOf(cate == kTrapType ? kTrapArmy : kArmy))
        if (TroopLT::GetTroopCate(id) == cate) total += item.stateCount(StateDefine::TroopState::Troop_Idle);
    return total;
}

double BarracksMgr::GetTroopPopulationTotalCount(int64_t armytype) const {
    // Summed as a double because the population of one unit may be a fraction: 100 idle units at
    // 1.5 and 20 at 2 give 190.
    double total = 0;
    for (const auto& [id, item] : troopsOf(armytype))
        if (int64_t idle = item.stateCount(StateDefine::TroopState::Troop_Idle))
            total += idle * TroopLT::GetPopulation(id);
    return total;
}

std::vector<TroopCount> BarracksMgr::GetTroopCountInfo(int64_t armytype,
                                                       const std::optional<std::vector<int64_t>>& armyIDs) const {
    std::vector<TroopCount> list;
    for (const auto& [id, item] : troopsOf(armytype)) {
        const int64_t idle = item.stateCount(StateDefine::TroopState::Troop_Idle);
        if (idle <= 0) continue;
        // Without armyIDs there is no filter, whereas an empty list given on purpose lets no kind
        // through.
        if (armyIDs && std::find(armyIDs->begin(), armyIDs->end(), id) == armyIDs->end()) continue;
        list.push_back({id, idle, 0});
    }
    // The map yields ids in ascending order, so this turns the list round to highest first.
    std::sort(list.begin(), list.end(), [](const TroopCount& a, const TroopCount& b) { return a.troopID > b.troopID; });
    return list;
}

double BarracksMgr::getProductingPopNumByCate(int64_t cate) const {
    // Goes over the units of each running training, army and trap alike, and filters by the
    // category of each troop id. Two army trainings of 100 units at population 1 and 50 at
    // population 2 give 200.
    double total = 0;
    for (const auto& [timeID, troop] : producing_)
        for (const auto& [id, amount] : troop)
            if (ItemLibClassify::GetCateIDOID(id) == cate) total += TroopLT::GetPopulation(id) * amount;
    return total;
}

double BarracksMgr::GetReduceUpKeepPercentage() const {
    // Every own hero counts; the hero list joins once the heroes are held.
    return mgr<BuffMgr>().GetAdditionPercentageByAllHeroList(PropertyAdditionID::ReduceUpKeep);
}

int64_t BarracksMgr::GetTroopUpKeep() const {
    double total = 0;
    for (const auto& [id, item] : troopsOf(kArmy)) {
        const int64_t level = item.getTroopLevel();
        if (level <= 0) continue;
        // From the records only idle and bunker units are taken; units in armies are added from
        // armyList_ below.
        const int64_t units = item.stateCount(StateDefine::TroopState::Troop_Idle) +
                              item.stateCount(StateDefine::TroopState::Troop_Bunker);
        if (units) total += units * TroopLT::GetUpKeep(id, level);
    }
    for (const CityArmy& army : armyList_)
        for (const TroopStateGroup& group : army.troopData) {
            // Injured and healing units of an army cost no upkeep. The others are charged at the
            // level the army itself reports, not at the level of the troop record.
            if (group.state == StateDefine::TroopState::Troop_Injured ||
                group.state == StateDefine::TroopState::Troop_Cure)
                continue;
            for (const TroopCount& t : group.troopData)
                if (t.count) total += t.count * TroopLT::GetUpKeep(t.troopID, t.lv);
        }
    // The allies' troops that arrived in the current city's embassy eat too.
    total += mgr<EmbassyMgr>().GetReinforceTroopUpKeep();
    // The reduction is a fraction and covers the allies' share as well: a total of 1000 with 0.2
    // leaves 800.
    const double upkeep = total * (1 - GetReduceUpKeepPercentage());
    // Rounds up to whole food. The small subtraction absorbs floating-point noise: 900.0000000001
    // gives 900 and not 901, while 900.2 still gives 901.
    return static_cast<int64_t>(std::ceil(upkeep - 1e-9));
}

// ---- data from other managers ----

void BarracksMgr::takeStoreEntry(const itemcentercmd::StoreEntry& entry, Source source) {
    setLevelAndIntensify(entry, source == Source::UpdatePush);
}

void BarracksMgr::setLevelAndIntensify(const itemcentercmd::StoreEntry& entry, bool isPop) {
    const int64_t troopID = entry.objectid.ObjectID;
    TroopItem* item = troopItem(troopID);
    if (!item) {
        plat::logWarnf("BarracksMgr: the store house names troop {}, which the troop table lacks", troopID);
        return;
    }
    const auto& data = entry.troopData;
    // An entry in the store house is what makes a kind unlocked. Nothing here locks it again; only
    // a refresh does, by dropping the records.
    item->setUnlocked(true);
    item->setTroopLevel(data.lv);
    const auto gains =
        item->setIntensiveData({data.intensiveLv, data.intensiveExp, data.intensiveBuff, data.intensivePower}, isPop);
    // The same bonus and power go into the live book that the lookups read. Updating only the
    // record would leave getIntensiveBuffAddValue() on the old values.
    intensify_.set(troopID, {data.intensiveBuff, data.intensivePower});
    if (!gains.empty()) {
        Feedback::playSound(WholeDefine::Sound::EQUIP_GEMS);
        dispatchEvent(TroopIntensivePopAddValue{gains});
    }
    // Sent last, so listeners that read back find the level, the record and the live book already
    // updated.
    dispatchModuleEvent(TroopsChanged{troopID});
}

// Replaces and does not merge: the records are reset first, so a kind or state the new data leaves
// out does not keep its old count.
void BarracksMgr::UpdateData(const std::vector<TroopStateGroup>& troopData) {
    // Records not made yet hold no counts to clear.
    for (auto& [cate, list] : trooplist_)
        for (auto& [id, item] : list) item.init();
    for (const TroopStateGroup& group : troopData)
        for (const TroopCount& t : group.troopData) {
            // Titans may appear among the counts but have no troop record, so they are passed over
            // before the lookup would log them as unknown.
            if (ItemLibClassify::GetCateIDOID(t.troopID) == objectCateID::TAITAN) continue;
            TroopItem* item = troopItem(t.troopID);
            if (!item) {
                plat::logWarnf("BarracksMgr: troop counts name troop {}, which the troop table lacks", t.troopID);
                continue;
            }
            item->setStateCount(group.state, t.count);
        }
    // One event with troop id 0 for the whole update, sent when every count is in place.
    dispatchModuleEvent(TroopsChanged{});
}

void BarracksMgr::RemoveTimeQueue(int64_t timeID, int64_t queueType) {
    // Goes first, so that whatever the base call sets off finds the units already gone. Healing
    // timers have no entry here, and erasing them does nothing.
    producing_.erase(timeID);
    QueueHolder::RemoveTimeQueue(timeID, queueType);
}

// ---- the march ledger ----

void BarracksMgr::setMaxMarchPopNum(double num) { ledger_ = MarchLedger{num, {}, 0}; }

void BarracksMgr::addTroopToMarch(int64_t troopID, int64_t troopNum) {
    if (!ledger_) {
        plat::logWarnf("BarracksMgr: troop {} picked with no march open; ignored", troopID);
        return;
    }
    const double single = TroopLT::GetPopulation(troopID);
    ledger_->marchTroopList[troopID] = {troopNum, single, troopNum * single};
    // Added up afresh instead of adjusted, because a repeated pick replaces its entry. 100 units
    // at population 1 and 50 at 2 make 200; setting the first kind to 30 then makes 130.
    ledger_->curMarchPopulation = 0;
    for (const auto& [id, e] : ledger_->marchTroopList) ledger_->curMarchPopulation += e.totalPop;
}

double BarracksMgr::getMarchReaminPopulationNum() const {
    if (!ledger_) return 0;
    // Goes below zero when more is picked than the limit, as addTroopToMarch() does not compare
    // against it. A limit of 500 with 130 picked leaves 370.
    return ledger_->maxMarchPopNum - ledger_->curMarchPopulation;
}

int64_t BarracksMgr::getMarchTroopNumByTroopID(int64_t troopID) {
    if (!ledger_) return 0;
    // Asking about a kind not picked yet enters it with 0 units, which is why this query is not
    // const. The march total stays right, since that entry adds no population, and an existing
    // pick is left as it is.
    auto [it, added] = ledger_->marchTroopList.try_emplace(troopID, MarchEntry{0, TroopLT::GetPopulation(troopID), 0});
    return it->second.Num;
}

void BarracksMgr::setMarchDataNil() { ledger_.reset(); }

// ---- replies and pushes ----

void BarracksMgr::productTroopRsp(const TroopCmd::ErrReply& reply) {
    if (reply.err != 0) ErrHandle::Handle(static_cast<int>(reply.err));
    // The training screens hold their gold button until this answer.
    if (trainingsOut_ > 0) --trainingsOut_;
    dispatchModuleEvent(TrainingAnswered{});
}

void BarracksMgr::reqTroopProductInfoRsp(const TroopCmd::ProductList& reply) {
    // The list is the server's whole list: a queue it no longer names has
    // ended or gone.
    producing_.clear();
    // All trainings are entered before the first announcement below, so a listener called early
    // already finds the units of the whole list.
    for (const auto& r : reply.troopProductList) producing_[r.timeID] = r.troop;
    std::set<int64_t> armyKept, trapKept;
    for (const auto& r : reply.troopProductList) {
        // Stays 0 when the training names no army or trap kind, or no units at all. Otherwise the
        // last such kind decides which book the queue belongs to.
        int64_t cate = 0;
        for (const auto& [id, amount] : r.troop) {
            const int64_t c = ItemLibClassify::GetCateIDOID(id);
            if (c == kArmy || c == kTrapArmy) cate = c;
        }
        if (cate == 0) {
            plat::logWarnf("BarracksMgr: training {} of no troop category skipped", r.timeID);
            // Takes back what the first loop entered. The id joins neither kept set, so a copy
            // still in a book is dropped below as well.
            producing_.erase(r.timeID);
            continue;
        }
        TimeQueueBook& book = cate == kArmy ? training_ : traps_;
        (cate == kArmy ? armyKept : trapKept).insert(r.timeID);
        // The result tells a new queue from a known one and so picks the announcement. With 5 and
        // 7 in the book and a reply naming 7 and 8, 7 is announced as changed, 8 as added and 5,
        // further down, as removed.
        const bool added = book.put(entryOf(r.timeID, r.timeInfo, r.troop, r.city));
        TimeQueueMgr::announce(added ? Op::ADD : Op::CHANGE, r.timeInfo.queueCate, r.timeID);
    }
    // Each book is compared with its own set, and only after the whole reply has been read. An
    // empty reply therefore empties both books.
    dropOmitted(training_, armyKept);
    dropOmitted(traps_, trapKept);
    InitCompleteNotice(0);
}

void BarracksMgr::reqTroopCureListRsp(const TroopCmd::CureList& reply) {
    std::set<int64_t> kept;
    for (const auto& r : reply.cureTroopList) {
        // Unlike in the training list, the timer id is taken from the time record itself.
        const int64_t timeID = r.timeInfo.timeID;
        kept.insert(timeID);
        const bool added = cure_.put(entryOf(timeID, r.timeInfo, r.troop, r.city));
        TimeQueueMgr::announce(added ? Op::ADD : Op::CHANGE, r.timeInfo.queueCate, timeID);
    }
    dropOmitted(cure_, kept);
    InitCompleteNotice(1);
}

void BarracksMgr::InitCompleteNotice(size_t index) {
    initstates_[index] = true;
    if (isinit_ && initstates_[0] && initstates_[1]) {
        // Cleared before the notice goes out, so lists that are asked for again later do not send
        // it twice. Only a refresh sets it again.
        isinit_ = false;
        sendInitNotice("BarracksMgr");
    }
}

void BarracksMgr::productTroopFinishRsp(const TroopCmd::ProductFinish& reply) {
    int64_t queueType = 0;  // none when the queue was not held
    // The id is all this handler takes from the push, so both books are searched. No idle count
    // rises here: finished units show up when UpdateData() brings new counts.
    for (TimeQueueBook* book : {&training_, &traps_}) {
        if (const QueueEntry* e = book->find(reply.timeID)) {
            // Read before the removal, because the entry belongs to the book and the pointer is no
            // longer valid afterwards.
            queueType = e->timeInfo->queueCate;
            book->remove(reply.timeID);
            break;
        }
    }
    producing_.erase(reply.timeID);
    // Announced even when neither book held the queue, then with type 0.
    TimeQueueMgr::announce(Op::REMOVE, queueType, reply.timeID);
}

void BarracksMgr::cureTroopFinishRsp(const TroopCmd::CureFinish& reply) {
    cure_.remove(reply.timeInfo.timeID);
    // The push brings its own time record, so the queue type is known without looking the entry up
    // first.
    TimeQueueMgr::announce(Op::REMOVE, reply.timeInfo.queueCate, reply.timeInfo.timeID);
}

void BarracksMgr::cureTroopRsp(const TroopCmd::ErrReply& reply) {
    if (reply.err != 0)
        ErrHandle::Handle(static_cast<int>(reply.err));
    else
        dispatchEvent(TroopCureBack{});
    // Runs for both outcomes, and before CureAnswered, so a screen reacting to the answer is no
    // longer waiting.
    Feedback::stopWaiting();
    dispatchEvent(CureAnswered{reply.err});
}

void BarracksMgr::dismissTroopRsp(const TroopCmd::ErrReply& reply) {
    // An accepted dismissal needs nothing here, as the lowered counts come in through
    // UpdateData(). Only a refusal shows its error and has the barracks refreshed.
    if (reply.err == 0) return;
    ErrHandle::Handle(static_cast<int>(reply.err));
    dispatchEvent(BarracksRefresh{});
}

void BarracksMgr::reqUnlockTroopRsp(const TroopCmd::ErrReply& reply) {
    if (reply.err != 0) ErrHandle::Handle(static_cast<int>(reply.err));
    mgr<GuideMgr>().dispatchModuleEvent(GuideMgr::GuideFinished{WholeDefine::guideID::op_soldierLevelUp});
    // Says only that the answer came; the new level itself arrives as a store entry through
    // takeStoreEntry().
    dispatchEvent(TroopLevelUp{});
}

void BarracksMgr::intensiveTroopRsp(const TroopCmd::ErrReply& reply) {
    // Success needs no step, since the new intensify state comes as a store entry. The reset
    // answer shares this error handling.
    if (reply.err != 0) ErrHandle::Handle(static_cast<int>(reply.err));
}

void BarracksMgr::resetIntensiveTroopRsp(const TroopCmd::ErrReply& reply) {
    // Read before the wait is cleared; it is 0 when a refresh has already ended the wait.
    const int64_t troopID = resetPending_.value_or(0);
    // Cleared before the event below, so a listener that asks for another reset at once is not
    // turned away by the old wait.
    resetPending_.reset();
    intensiveTroopRsp(reply);
    dispatchObjectIDEvent(ResetAnswered{{troopID, 0}});
}

void BarracksMgr::updateTroopCenterRsp(const TroopCmd::TroopCenter& reply) {
    // The city keeps its troops as sent; the model counts those of the
    // current city, so another city's push leaves them as they are.
    CityMgr& cities = mgr<CityMgr>();
    // Any city that is held gets its troops, current or not; an unknown city is passed over.
    if (CityItem* city = cities.GetCityItemByCityID(reply.cityID)) city->troopDate_ = reply.troopData;
    const CityItem* current = cities.GetCurrentCityItem();
    if (current && current->id() == reply.cityID) {
        // Set before UpdateData(), because that call announces the change and a listener asking
        // for the upkeep reads this list.
        armyList_ = reply.armyList;
        UpdateData(reply.troopData);
        // Reinforcements arriving or leaving change the city's troops: the
        // embassy record is asked for again.
        mgr<EmbassyMgr>().RequestEmbassyList();
    } else {
        plat::logInfof("BarracksMgr: troop centre of city {} ({}), not the current one", reply.cityID.ObjectID,
                       reply.cityID.PrivateID);
    }
    // Sent for every push, since the troops stored with a city may have changed even when it is
    // not the current one.
    cities.dispatchEvent(CityMgr::BunkerStateRefresh{});
}

namespace {
const ManagerRegistration<BarracksMgr> VARO_UNIQUE_NAME(registration){"BarracksMgr"};

// The main scene's schedule asks for the running trainings and healings.
const bool VARO_UNIQUE_NAME(firstRequests) = [] {
    // The manager is looked up inside the hook, when the main scene runs it, and not here during
    // static initialisation. The constant exists only to get the hook set at program start.
    functionCommon::setFirstRequestHook("BarracksMgr:Init", [] { mgr<BarracksMgr>().Init(); });
    return true;
}();

// The troop lookups read the live intensify book: making the manager
// publishes it.
const bool VARO_UNIQUE_NAME(intensifyMaker) = [] {
    // The result is dropped on purpose; the call matters because it makes the manager, whose
    // constructor publishes the book.
    setTroopIntensifyMaker([] { mgr<BarracksMgr>(); });
    return true;
}();
}  // namespace

}  // namespace varo
