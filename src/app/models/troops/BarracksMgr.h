#pragma once
// The player's own troops: one TroopItem per troop kind of the troop table
// with its counts by state, unlock, level and intensify state; the running
// army training, trap building and healing (and titan repair) queues with
// their countdowns; the troops in training; and the ledger of the troops a
// march screen is picking. It sends every troop request and mirrors what
// the server reports: it never changes a count, level or queue on its own.
// It exists from the start of play so that its reply handlers are
// registered before the first data arrives.
#include <array>
#include <map>
#include <optional>
#include <string_view>

#include "app/command/troops/TroopCmd.h"
#include "app/command/troops/TroopData.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/config/ltable/TroopIntensify.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/Item.h"
#include "app/models/general/StoreHouseOwner.h"
#include "app/models/queue/QueueOwner.h"
#include "app/models/troops/TroopItem.h"

namespace varo {

class BarracksMgr : public Item,
                    public WithModuleEvent,
                    public WithIDEvent,
                    public QueueHolder,
                    public StoreHouseOwner {
public:
    // ---- named events (addEventListener) ----
    // A healing or titan repair was accepted.
    struct TroopCureBack {
        static constexpr std::string_view name = ViewEventEnum::event_troop_cure_back;
    };
    // The barracks' list changed.
    struct BarracksRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_refresh_barracks;
    };
    // A troop unlock or upgrade was answered.
    struct TroopLevelUp {
        static constexpr std::string_view name = ViewEventEnum::evetn_troop_level_up;
    };
    // An intensify raised these bonuses (shown as rising texts).
    struct TroopIntensivePopAddValue {
        static constexpr std::string_view name = ViewEventEnum::event_Troop_Intensive_Pop_Add_Value;
        std::vector<IntensifyEntry> popList;
    };
    // Each answer to a heal request, after the model handled it, with its
    // error code (0: accepted): a healing screen keeps its pay buttons off
    // from the tap until the answer comes.
    struct CureAnswered {
        static constexpr std::string_view name = "BARRACKSMGR_CURE_ANSWERED_EVENT";
        int64_t err = 0;
    };

    explicit BarracksMgr(const plat::Record& properties);
    ~BarracksMgr() override;

    // Back to a fresh game: every troop kind present, locked, at level 1
    // with no troops and no intensify data; no queues. The listeners and the
    // march ledger stay.
    void Refresh() override;
    // Asks for the running trainings and then the healings.
    void Init();

    // ---- requests (the city is the current one; with none, nothing is sent) ----
    // Only for an unlocked kind.
    void ProductTroop(int64_t troopid, int64_t count, int64_t proMode);
    void DismissTroop(int64_t troopid, int64_t count);
    // Unlocks a locked kind, upgrades an unlocked one.
    void ReqUnlockTroop(int64_t troopid);
    // (troop id, units to heal) in order, zero counts included.
    void CureTroop(const TroopAmounts& cureList, int64_t proMode);
    void CureTaiTan(const ObjectIdPair& taitanID, int64_t lv);
    void IntensiveTroop(int64_t troopID, bool isAuto, int64_t count);
    void ResetIntensiveTroop(int64_t troopID);
    void ReqTroopProductInfo();
    void ReqTroopCureList();
    // Trainings sent whose answer has not come; each answer, accepted or
    // refused, is announced with the module event TrainingAnswered.
    int trainingsOut() const { return trainingsOut_; }

    // ---- module events (addModuleEventListener) ----
    // The troops changed: a kind's level or intensify (`troopID`), or the
    // counts of the current city (`troopID` 0).
    struct TroopsChanged {
        int64_t troopID = 0;
    };
    // A training was answered, accepted or refused.
    struct TrainingAnswered {};
    // ---- object event (addObjectIDEventListener / addCateIDEventListener) ----
    // An intensify reset of the kind `id.ObjectID` was answered, either way.
    struct ResetAnswered {
        ObjectIdPair id;
    };

    // ---- queries ----
    // The kind's item; nullptr for an id that is no troop of the table.
    const TroopItem* GetTroopItem(int64_t troopid) const;
    // The kind's level; nothing without an item (callers then take 1).
    std::optional<int64_t> GetTroopLevel(int64_t troopid) const;
    // True when unlocked.
    bool CheckTroopLock(int64_t troopid) const;
    // The unlocked ids in their order, then the locked ones.
    std::vector<int64_t> sortTroopIdByUnlock(const std::vector<int64_t>& idList) const;
    // The live flat intensify bonus of a property (345: the power).
    double getIntensiveBuffAddValue(int64_t troopID, int64_t key) const { return intensify_.bonus(troopID, key); }
    // Idle units of an unlocked kind; 0 for a locked kind, and 0 with a log
    // line for an id that is no troop.
    int64_t GetIdleTroopCount(int64_t troopid) const;
    // Idle units over the unlocked kinds of the category (ARMY by default).
    int64_t GetIdleTroopTotalCount(int64_t armytype = kArmy) const;
    // Idle units over every kind of the category, locked ones too.
    int64_t GetTroopTotalCount(int64_t armytype = kArmy) const;
    // Idle units of the kinds of one troop type (270 infantry; 274 traps).
    int64_t GetIdleCateCount(int64_t cate = 270) const;
    double GetTroopPopulationTotalCount(int64_t armytype = kArmy) const;
    // (troop id, idle units) of the kinds with idle units, in `armyIDs` when
    // given; highest id first.
    std::vector<TroopCount> GetTroopCountInfo(int64_t armytype = kArmy,
                                              const std::optional<std::vector<int64_t>>& armyIDs = {}) const;
    // The population in training of the category.
    double getProductingPopNumByCate(int64_t cate) const;
    // Food per hour that the own troops eat, after the upkeep reduction.
    int64_t GetTroopUpKeep() const;
    double GetReduceUpKeepPercentage() const;

    // Every kind of a category (ARMY, TRAP_ARMY) by id; empty for another.
    const std::map<int64_t, TroopItem>& troopsOf(int64_t cate) const;

    // ---- data from other managers ----
    // A troop kind of the store house: unlocked at its level and intensify
    // state (gains announced only for an update push).
    void takeStoreEntry(const itemcentercmd::StoreEntry& entry, Source source) override;
    // Every count replaced from the troops by state of the current city.
    void UpdateData(const std::vector<TroopStateGroup>& troopData);
    // The armies of the current city as last pushed (their upkeep counts).
    const std::vector<CityArmy>& armyList() const { return armyList_; }
    // A cancelled queue leaves the troops in training with its record.
    void RemoveTimeQueue(int64_t timeID, int64_t queueType) override;

    // ---- the march ledger ----
    // Opens a new ledger with the population limit.
    void setMaxMarchPopNum(double num);
    // Sets (not adds) the troops picked of one kind. Without an open ledger
    // the ledger calls do nothing (logged) and the queries give 0.
    void addTroopToMarch(int64_t troopID, int64_t troopNum);
    double getMarchReaminPopulationNum() const;
    int64_t getMarchTroopNumByTroopID(int64_t troopID);
    void setMarchDataNil();
    bool marchLedgerOpen() const { return ledger_.has_value(); }

    // ---- the queues ----
    // Army training (types 2, 11, 12), trap building (4) and healing or
    // titan repair (13, 14, 15, 17), each with its city and its units.
    TimeQueueBook& trainingQueues() { return training_; }
    TimeQueueBook& trapQueues() { return traps_; }
    TimeQueueBook& cureQueues() { return cure_; }
    const TimeQueueBook& trainingQueues() const { return training_; }
    const TimeQueueBook& trapQueues() const { return traps_; }
    const TimeQueueBook& cureQueues() const { return cure_; }
    // Timer id -> the units of that training (army or trap).
    const std::map<int64_t, TroopAmounts>& producingTroop() const { return producing_; }

    TroopIntensifyBook& intensify() { return intensify_; }

    // ---- the intensify reset in flight ----
    // A reset costs gold: while one awaits its answer no other is sent, so a
    // second tap cannot pay twice. The answer (either way) ends the wait and
    // dispatches ResetAnswered; a refresh ends it too.
    bool intensiveResetPending() const { return resetPending_.has_value(); }

    static constexpr int64_t kArmy = 2602;
    static constexpr int64_t kTrapArmy = 2603;

private:
    TroopItem* troopItem(int64_t troopid);
    void setLevelAndIntensify(const itemcentercmd::StoreEntry& entry, bool isPop);
    std::optional<ObjectIdPair> currentCity(const char* request) const;

    void productTroopRsp(const TroopCmd::ErrReply& reply);
    void reqTroopProductInfoRsp(const TroopCmd::ProductList& reply);
    void productTroopFinishRsp(const TroopCmd::ProductFinish& reply);
    void cureTroopRsp(const TroopCmd::ErrReply& reply);
    void cureTroopFinishRsp(const TroopCmd::CureFinish& reply);
    void reqTroopCureListRsp(const TroopCmd::CureList& reply);
    void reqUnlockTroopRsp(const TroopCmd::ErrReply& reply);
    void intensiveTroopRsp(const TroopCmd::ErrReply& reply);
    void resetIntensiveTroopRsp(const TroopCmd::ErrReply& reply);
    void dismissTroopRsp(const TroopCmd::ErrReply& reply);
    void updateTroopCenterRsp(const TroopCmd::TroopCenter& reply);
    // Index 0 the training list, 1 the healing list: the first time both are
    // in after a refresh, the start-of-play notice.
    void InitCompleteNotice(size_t index);

    // The records of every troop kind and trap of the table, by category,
    // made on first use: the refresh of every login makes none.
    std::map<int64_t, std::map<int64_t, TroopItem>>& troops() const;

    mutable std::map<int64_t, std::map<int64_t, TroopItem>> trooplist_;
    mutable bool troopsPending_ = true;
    TroopIntensifyBook intensify_;
    TimeQueueBook training_;
    TimeQueueBook traps_;
    TimeQueueBook cure_;
    std::map<int64_t, TroopAmounts> producing_;
    std::vector<CityArmy> armyList_;
    bool isinit_ = true;
    int trainingsOut_ = 0;
    std::optional<int64_t> resetPending_;  // the kind whose reset awaits its answer
    std::array<bool, 2> initstates_{};

    struct MarchEntry {
        int64_t Num = 0;
        double SinglePop = 0;
        double totalPop = 0;
    };
    struct MarchLedger {
        double maxMarchPopNum = 0;
        std::map<int64_t, MarchEntry> marchTroopList;
        double curMarchPopulation = 0;
    };
    std::optional<MarchLedger> ledger_;
};

}  // namespace varo
