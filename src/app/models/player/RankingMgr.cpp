/*
 * Sends requests for ranking slices and keeps the latest answer in ranklist_, keyed by ranking
 * type or extra id. An answer arrives through the reply handler set up in the constructor, has
 * emoji filtered from its names, is filed by keyOf and then announced with RankingChanged. The
 * getters only read the store, so a caller sends a request first and reads after the event.
 */
#include "app/models/player/RankingMgr.h"

#include "app/ModuleCatalogue.h"
#include "app/constant/whole/Rankings.h"
#include "app/models/ManagerSupport.h"
#include "app/util/functionCommon/Text.h"
#include "platform/core/Record.h"

namespace varo {

RankingMgr::RankingMgr(const plat::Record& properties) : Manager(properties), WithModuleEvent(this), WithIDEvent(this) {
    own(addReplyRows({replyRow(RankCmd::RankingListBack, [this](const RankingList& r) { ReqRankListRsp(r); })}));
    RankCmd::registerallpbfiles();
}

void RankingMgr::Refresh() { ranklist_.clear(); }

void RankingMgr::ReqRankingList(int64_t rtype, Range range) { RankCmd::sendReqRankingList(rtype, range); }

void RankingMgr::ReqActivityRankingList(int64_t rtype, Range range, int64_t extraID) {
    RankCmd::sendReqActivityRankingList(rtype, range, extraID);
}

const RankingMgr::Slot* RankingMgr::GetRankSlot(int64_t key) const {
    auto it = ranklist_.find(key);
    return it == ranklist_.end() ? nullptr : &it->second;
}

const RankingMgr::RankingList* RankingMgr::GetRankList(int64_t key) const {
    const Slot* slot = GetRankSlot(key);
    // The pointer leads into ranklist_: a later answer for the same list overwrites the object in
    // place and Refresh destroys it, so look it up again instead of keeping it.
    return slot && slot->list ? &*slot->list : nullptr;
}

const RankingMgr::RankingList* RankingMgr::GetRankList(int64_t eventID, int64_t type) const {
    const Slot* slot = GetRankSlot(eventID);
    if (!slot) return nullptr;
    auto it = slot->byType.find(type);
    return it == slot->byType.end() ? nullptr : &it->second;
}

int64_t RankingMgr::keyOf(const RankingList& reply) {
    if (reply.rankingType == WholeDefine::RankingListType::RL_MvipExpRank_PID_Cross) return reply.rankingType;
    return reply.extraID != 0 ? reply.extraID : reply.rankingType;
}

void RankingMgr::ReqRankListRsp(const RankingList& reply) {
    RankingList stored = reply;
    for (auto& row : stored.rankingList) {
        row.name = functionCommon::filterEmoji(row.name);
        row.allianceName = functionCommon::filterEmoji(row.allianceName);
        row.presidentName = functionCommon::filterEmoji(row.presidentName);
    }
    const int64_t key = keyOf(stored);
    Slot& slot = ranklist_[key];
    // An ordinary type 7 with extraID 5001 lands in slot 5001 under byType[7]; type 0 with that
    // extraID lands in the slot's own list.
    const bool eventList = key == stored.extraID && stored.extraID != 0 && stored.rankingType != 0 &&
                           stored.rankingType != WholeDefine::RankingListType::RL_MvipExpRank_PID_Cross;
    if (eventList)
        slot.byType[stored.rankingType] = std::move(stored);
    else
        slot.list = std::move(stored);
    // Sent after storing, so a listener can read the new answer; for an event list the key is the
    // event id.
    dispatchModuleEvent(RankingChanged{key});
}

namespace {
const ManagerRegistration<RankingMgr> VARO_UNIQUE_NAME(registration){"RankingMgr"};
}  // namespace

}  // namespace varo
