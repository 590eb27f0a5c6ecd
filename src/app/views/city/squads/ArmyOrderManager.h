#pragma once
// The troop squads of the city square: made once on the city's content node
// when the city scene is built. A squad shows while the player has idle
// troops of its type; the armoured, aircraft and trap squads work while a
// training queue of their type runs. The squads stay on the content node and
// leave with it; the listening ends at destory or, at the latest, when the
// content node is cleaned up.
#include <map>
#include <memory>
#include <string>

#include "app/views/city/squads/CityArmyCell.h"
#include "platform/core/Event.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace varo {

class ArmyOrderManager {
public:
    static constexpr int kZBase = 10000;  // local z: this minus the squad's y

    // Registers the listeners, makes the squads, starts the work of the
    // queues already running.
    explicit ArmyOrderManager(plat::Node& content);
    ~ArmyOrderManager();
    ArmyOrderManager(const ArmyOrderManager&) = delete;
    ArmyOrderManager& operator=(const ArmyOrderManager&) = delete;

    // Ends both listeners (the squads stay on the content node).
    void destory();
    bool listening() const { return !subs_.empty(); }

    // The squad of a key ("2701", "2711", ...), or null once it is gone.
    CityArmyCell* squad(const std::string& key) const;

    // Troop-model event: each squad shows while its type has idle troops.
    void updateView();
    // A queue event's type and queue type: ADD and REMOVE of the three squad queue
    // types start and stop the squad's work.
    void updateTimeQueue(const std::string& type, int64_t queueType);

private:
    std::weak_ptr<plat::Node> content_;
    std::map<std::string, std::weak_ptr<CityArmyCell>> squads_;
    plat::Subscriptions subs_;
};

}  // namespace varo
