#pragma once
// The cross-server invasion's screen: the two kingdoms of the pair, the
// start and end of the event with the running countdown, a help row, and the
// invade button (the attacker's, once the event has begun) at the bottom.
// It stays open under the cloud cover during a switch, and sends the player
// to the world map once the new server's data is in.
#include <cstdint>
#include <memory>
#include <string>

#include "app/controllers/SimpleControllerBase.h"
#include "platform/core/Subscription.h"

namespace plat {
class Label;
}
namespace plat::ui {
class ListView;
}

namespace varo {

class UIPushButton;

class CountryIntrusionController : public SimpleControllerBase {
public:
    friend plat::NodeMaker;
    static constexpr float kPanelWidth = 600, kPanelHeight = 370, kDownHeight = 130;

    static std::shared_ptr<CountryIntrusionController> create();
    // A kingdom's name from the server list; a kingdom the list lacks by its
    // number.
    static std::string kingdomName(int64_t svrID);

    // Shows the manager's state again (begun or not, role, servers, time).
    void refreshView();
    bool refreshing() const { return refresh_.active(); }
    UIPushButton* invadeButton() const { return btn_intrusion_; }

protected:
    void onCleanup() override;

private:
    CountryIntrusionController() = default;
    void init();
    void buildPanel();
    void buildDown();
    void tick();
    void invade();

    plat::ui::ListView* list_ = nullptr;
    plat::Label* lab_attack_name_ = nullptr;
    plat::Label* lab_defense_name_ = nullptr;
    plat::Label* lab_start_time_ = nullptr;
    plat::Label* lab_end_time_ = nullptr;
    UIPushButton* btn_intrusion_ = nullptr;
    plat::Subscription refresh_, end_, ready_;
};

}  // namespace varo
