#pragma once
// The ranking lists: the server computes every list; the manager asks for a
// slice of one and keeps the last answer of each list until the next answer
// for it or the next game start. Plain lists are held under their ranking
// type, event lists under their event id (and, inside, their ranking type);
// other features read the stored answers directly.
#include <cstdint>
#include <map>
#include <optional>

#include "app/Manager.h"
#include "app/command/rank/RankCmd.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"

namespace varo {

class RankingMgr : public Manager, public WithModuleEvent, public WithIDEvent {
public:
    // ---- module event (addModuleEventListener) ----
    // The ranking list kept under `rankingType` (its key) came in.
    struct RankingChanged {
        int64_t rankingType = 0;
    };

    using RankingList = RankCmd::RankingList;
    using Range = RankCmd::Range;

    // What is held under one key: a list of its own, and for an event id the
    // event's lists by ranking type.
    struct Slot {
        std::optional<RankingList> list;
        std::map<int64_t, RankingList> byType;
    };

    explicit RankingMgr(const plat::Record& properties);

    // Empties every list.
    void Refresh() override;

    // Positions 0 to 99 unless given.
    void ReqRankingList(int64_t rtype, Range range = {0, 99});
    // Positions 0 to 9 unless given.
    void ReqActivityRankingList(int64_t rtype, Range range, int64_t extraID);
    void ReqActivityRankingList(int64_t rtype, int64_t extraID) { ReqActivityRankingList(rtype, {0, 9}, extraID); }

    // The list held under the key (a ranking type, or an event id whose list
    // came without a type); none when nothing is held.
    const RankingList* GetRankList(int64_t key) const;
    // The event's list of that type; none when nothing is held.
    const RankingList* GetRankList(int64_t eventID, int64_t type) const;
    // Everything held under the key; none when nothing is.
    const Slot* GetRankSlot(int64_t key) const;

    // The store key of an answer: its ranking type, or its event id for an
    // event list (the cross-server M-VIP list stays under its type).
    static int64_t keyOf(const RankingList& reply);

    // Answers as the connection hands them (public for tests that feed them).
    void ReqRankListRsp(const RankingList& reply);

private:
    std::map<int64_t, Slot> ranklist_;
};

}  // namespace varo
