/*
 * Sends the turntable's requests and folds the replies into one held state that the getters
 * expose. Data, draw and refresh replies share takeReply, which updates the fields that were sent,
 * restarts the countdowns and ends with an event; the record reply has its own path and replaces
 * both record lists at once. A reply with an error code goes to ErrHandle and leaves the held
 * state as it was. Each countdown's TimeInfo is shared between its timer and the getter that reads
 * the time left.
 */
#include "app/models/activity/TurnTableMgr.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/command/activity/ActivityCmd.h"
#include "app/constant/ErrDefine.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "platform/core/Record.h"

namespace varo {

namespace {

using plat::Record;

// Null both for a missing key and for a value that is no array, so callers can tell no list from
// an empty one.
const Record* turntableList(const Record& r, const char* key) {
    const Record* v = plat::entryOf(r, key);
    return v && v->is_array() ? v : nullptr;
}

int64_t turntableWhole(const Record& r, const char* key) { return plat::field<int64_t>(r, key, 0); }

TurnTableMgr::Pair turntablePair(const Record& r) { return {turntableWhole(r, "key"), turntableWhole(r, "value")}; }

std::vector<TurnTableMgr::Pair> turntablePairs(const Record* list) {
    std::vector<TurnTableMgr::Pair> out;
    if (list)
        for (const auto& e : *list) out.push_back(turntablePair(e));
    return out;
}

// Turned round because the getters promise the last sent record first: A, B, C in the reply is
// held as C, B, A. A missing list gives an empty vector.
std::vector<TurnTableMgr::DrawRecord> turntableRecords(const Record& reply, const char* key) {
    std::vector<TurnTableMgr::DrawRecord> out;
    if (const Record* list = turntableList(reply, key))
        for (const auto& e : *list)
            out.push_back({turntableWhole(e, "playerID"), turntableWhole(e, "drawType"),
                           turntablePairs(turntableList(e, "result"))});
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace

TurnTableMgr::TurnTableMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this) {
    namespace ac = ActivityCmd;
    own(addReplyRows({
        replyRow(ac::LuckyDrawListBack, [this](const Record& r) { takeReply(Answer::Data, r); }),
        replyRow(ac::LuckyDrawBack, [this](const Record& r) { takeReply(Answer::Draw, r); }),
        replyRow(ac::LuckyDrawRefreshBack, [this](const Record& r) { takeReply(Answer::Refresh, r); }),
        replyRow(ac::LuckyDrawRecordBack, [this](const Record& r) { getRecordListRsp(r); }),
    }));
    ActivityCmd::registerallpbfiles();
}

void TurnTableMgr::ReqTurntableList() { ActivityCmd::sendGetTurntableList(); }
void TurnTableMgr::ReqStartTurntable(int64_t drawType) { ActivityCmd::sendStartTurntable(drawType); }
void TurnTableMgr::ReqRefreshTurnTable() { ActivityCmd::sendRefreshTurnTable(); }
void TurnTableMgr::ReqGetRecordList() { ActivityCmd::sendGetRecordList(); }

// Nothing is given once the remaining time is 0 or before one was sent, even while drawList still
// holds a wheel.
bool TurnTableMgr::gives(int64_t itemID) const {
    if (getTableRemainTime() <= 0) return false;
    return std::any_of(data_.drawList.begin(), data_.drawList.end(), [&](const Pair& p) { return p.key == itemID; });
}

void TurnTableMgr::takeReply(Answer answer, const plat::Record& reply) {
    const int64_t err = turntableWhole(reply, "err");
    if (err != ErrDefine::Err_None) {
        ErrHandle::Handle(int(err));
        dispatchEvent(TurnTableRefused{answer, err});
        return;
    }
    // Reading with turntableWhole alone would turn a missing count into 0 and wipe the held value;
    // a 0 that was really sent is still stored.
    auto take = [&](const char* key, int64_t& into) {
        if (const Record* v = plat::entryOf(reply, key); v && v->is_number()) into = turntableWhole(reply, key);
    };
    // An empty drawList replaces the held wheel, whereas an empty prizeResult below leaves the
    // last prizes in place.
    if (const Record* list = turntableList(reply, "drawList")) data_.drawList = turntablePairs(list);
    take("totlePrize", data_.totlePrize);
    take("count", data_.count);
    take("RefreshCoin", data_.RefreshCoin);
    take("OneCostGold", data_.OneCostGold);
    take("OneCostCoin", data_.OneCostCoin);
    if (const Record* list = turntableList(reply, "prizeResult"); list && !list->empty()) {
        data_.prizeResult.clear();
        for (const auto& e : *list) {
            const Record* result = plat::entryOf(e, "result");
            data_.prizeResult.push_back({turntableWhole(e, "id"), result ? turntablePair(*result) : Pair{}});
        }
    }
    if (const int64_t refresh = turntableWhole(reply, "refreshTime"); refresh > 0) {
        // Not stop(): it would call the running countdown's callback, which
        // asks for the data, whose answer would restart it and ask again.
        refreshTimer_.removeTime();
        refresh_ = std::make_shared<TimeInfo>();
        refresh_->remaining = refresh;
        refreshTimer_.addStopEventListener([this] { ReqTurntableList(); });
        refreshTimer_.start(refresh_);
    }
    if (const int64_t remaining = turntableWhole(reply, "remainingTime"); remaining > 0) {
        // No stop listener is added to this timer here, so stop() asks for no data, unlike on
        // refreshTimer_.
        endTimer_.stop();
        end_ = std::make_shared<TimeInfo>();
        end_->remaining = remaining;
        endTimer_.start(end_);
    }
    dispatchEvent(TurnTableChanged{answer});
}

void TurnTableMgr::getRecordListRsp(const plat::Record& reply) {
    const int64_t err = turntableWhole(reply, "err");
    if (err != ErrDefine::Err_None) {
        ErrHandle::Handle(int(err));
        return;
    }
    personal_ = turntableRecords(reply, "record");
    all_ = turntableRecords(reply, "recordAll");
    dispatchEvent(RecordsBack{});
}

void TurnTableMgr::Refresh() {
    // removeTime() and not stop(), so that clearing the state does not run the refresh callback
    // and send a request.
    endTimer_.removeTime();
    refreshTimer_.removeTime();
    data_ = {};
    end_.reset();
    refresh_.reset();
    // Back to no value; an empty list would mean that a reply came and held no records.
    personal_.reset();
    all_.reset();
}

namespace {
const ManagerRegistration<TurnTableMgr> VARO_UNIQUE_NAME(registration){"TurnTableMgr"};
// The bool exists to run the lambda during static initialization. That only sets the hook; the
// manager is looked up inside the hook, when it is called.
const bool VARO_UNIQUE_NAME(hooks) = [] {
    functionCommon::setFirstRequestHook("TurnTableMgr:ReqTurntableList",
                                        [] { mgr<TurnTableMgr>().ReqTurntableList(); });
    return true;
}();
}  // namespace

}  // namespace varo
