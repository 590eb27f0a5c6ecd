/*
 * Puts the troop squads on the city's content node and keeps them in step with the barracks and
 * the training queues. The constructor subscribes first, then makes one cell per table row and
 * starts the work animation for queues that run already. After that, troop events refresh
 * visibility, while queue events start or stop an animation and refresh visibility too. The
 * content node owns the cells; the map here holds weak references by row key.
 */
#include "app/views/city/squads/ArmyOrderManager.h"

#include "app/Mgr.h"
#include "app/constant/whole/Modules.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "platform/core/Record.h"

namespace varo {

namespace Op = WholeDefine::OperateType;

ArmyOrderManager::ArmyOrderManager(plat::Node& content) : content_(content.weak_from_this()) {
    subs_ += mgr<BarracksMgr>().addModuleEventListener<BarracksMgr::TroopsChanged>([this] { updateView(); });
    subs_ += mgr<TimeQueueMgr>().addModuleEventListener(
        [this](const TimeQueueMgr::QueueChanged& e) { updateTimeQueue(e.op, e.queueType); });
    // A scene that goes without calling destory must not leave listeners
    // that reach squads which are gone.
    subs_ += content.addNodeEventListener([this](plat::NodeEvent e) {
        if (e == plat::NodeEvent::Cleanup) destory();
    });

    auto& barracks = mgr<BarracksMgr>();
    for (int64_t type : ArmyPosConfig::troopTypes()) {
        const int64_t count = barracks.GetIdleCateCount(type);
        for (const ArmyPosConfig::Row& row : ArmyPosConfig::rowsOf(type)) {
            auto cell = CityArmyCell::create(row);
            cell->playNormalAnimation(type);
            cell->setPosition(row.army_pos);
            // A squad lower on the screen is drawn in front: y 355 gives z 9645, y 390 gives 9610.
            content.addChild(cell, kZBase - static_cast<int>(row.army_pos.y));
            cell->setVisible(count > 0);
            squads_[row.key()] = cell;
        }
    }
    // Queues that started before the subscription send no further ADD event, so their animation
    // has to be started here.
    for (int64_t queueType : ArmyPosConfig::squadQueueTypes()) {
        auto running = QueueLogic::GetTimeQueue(queueType);
        if (!running || running->empty()) continue;
        auto squadOf = ArmyPosConfig::squadOfQueue(queueType);
        if (CityArmyCell* cell = squad(squadOf->key)) cell->playAnimation(squadOf->troopType);
    }
}

// Clearing the subscriptions again after an earlier destory does no harm.
ArmyOrderManager::~ArmyOrderManager() { destory(); }

void ArmyOrderManager::destory() { subs_.clear(); }

// Gives null both for an unknown key and for a cell the content node has let go. The raw pointer
// does not keep the cell alive, so use it at once and do not store it.
CityArmyCell* ArmyOrderManager::squad(const std::string& key) const {
    auto it = squads_.find(key);
    if (it == squads_.end()) return nullptr;
    return it->second.lock().get();
}

void ArmyOrderManager::updateView() {
    auto& barracks = mgr<BarracksMgr>();
    for (int64_t type : ArmyPosConfig::troopTypes()) {
        const bool shown = barracks.GetIdleCateCount(type) > 0;
        // All rows of a type share one count, so the three infantry squads appear and vanish
        // together.
        for (const ArmyPosConfig::Row& row : ArmyPosConfig::rowsOf(type))
            if (CityArmyCell* cell = squad(row.key())) cell->setVisible(shown);
    }
}

void ArmyOrderManager::updateTimeQueue(const std::string& type, int64_t queueType) {
    if (type == Op::ADD || type == Op::REMOVE) {
        if (auto squadOf = ArmyPosConfig::squadOfQueue(queueType)) {
            if (CityArmyCell* cell = squad(squadOf->key)) {
                if (type == Op::ADD)
                    cell->playAnimation(squadOf->troopType);
                else
                    cell->stopAnimation();
            }
        }
    }
    // The troops of a training that ends (or of a game that starts afresh)
    // change the idle counts: visibility is read again on every queue event.
    updateView();
}

}  // namespace varo
