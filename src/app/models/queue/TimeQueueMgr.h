#pragma once
// The hub of every time queue: it sends the speed-up and cancel requests,
// hands the server's answers to the owner of the queue's kind, shows the
// alliance-help notice, and carries the queue events (ADD, CHANGE, REMOVE)
// that the owners announce and the screens hear. It keeps no queue of its
// own: the queues live in their owners and are read through QueueLogic.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/Manager.h"
#include "app/command/TimeUpdateCmd.h"
#include "app/component/ModuleEvent.h"

namespace varo {

class QueueOwner;

class TimeQueueMgr : public Manager, public WithModuleEvent {
public:
    explicit TimeQueueMgr(const plat::Record& properties);

    // Sends the speed-up (one item when no count is given) and reports the
    // item use. The caller starts the waiting indicator first.
    void SpeedUp(int64_t timeID, int64_t itemObjectID, std::optional<int64_t> count = std::nullopt);
    // Sends the cancel; the caller has asked the player to confirm.
    void CancelTimeQueue(int64_t timeID);

    // ---- module event (addModuleEventListener) ----
    // A queue of `queueType` was added, changed or removed (`op`:
    // WholeDefine::OperateType ADD, CHANGE or REMOVE); `timeID` 0 stands for
    // the march list as a whole.
    struct QueueChanged {
        std::string op;
        int64_t queueType = 0;
        int64_t timeID = 0;
    };

    // QueueChanged to every listener.
    void dispatchQueueEvent(std::string_view operation, int64_t queueType, int64_t timeID);
    // The same through the program's manager, created on first use.
    static void announce(std::string_view operation, int64_t queueType, int64_t timeID = 0);

    // The owner of a queue type; nullptr for a type without one.
    QueueOwner* ownerOf(int64_t queueType) const;

    // Nothing to clear: the queues live in their owners. Listeners stay, as
    // with every manager: the main scene outlives a new game start, and each
    // view's listening ends with the view.

private:
    void TimeSpeedUpRsp(const TimeUpdateCmd::SpeedUpReply& reply);
    void CancelSpeedUpRsp(const TimeUpdateCmd::CancelReply& reply);
    void AllianceHelpFeedBack(const TimeUpdateCmd::HelpFeedback& reply);

    std::map<int64_t, QueueOwner*> owners_;  // queue type -> owner
};

}  // namespace varo
