#pragma once
// The cross-server invasion: the event of this server's pair (who attacks,
// whether it has begun, its countdown), the checks before moving the role to
// the defending server, and the switch itself on the same connection.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Manager.h"
#include "app/command/activity/CountryIntrusionCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace varo {

class TimerItem;

class CountryIntrusionMgr : public Manager, public WithModuleEvent {
public:
    // What the invade button's checks decided.
    enum class CrossCheck { SameServer, HomeServer, HeroInMarch, HeroCaptured, ArmyOut, PrisonConfirm, Go };
    struct CrossCheckInput {
        int64_t defender = 0, current = 0, home = 0;
        std::vector<int64_t> heroStates;  // HeroState of every hero
        bool armiesOut = false, prisoners = false;
    };
    // The heroes decide first (any marching, then any captured), then the
    // armies, then the prison; the order of the hero list never matters.
    static CrossCheck checkCross(const CrossCheckInput& in);

    // ---- named events (addEventListener) ----
    // A list reply came: the activity set screen adds the event's row.
    struct ListRefreshed {
        static constexpr std::string_view name = "COUNTRYINTRUSION_LIST_REFRESHED";
    };
    // The role moved to another server (the chat preview empties).
    struct CrossServiceSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_cross_service_success;
    };
    // The countdown ran out, or the role came home.
    struct CrossServiceEnd {
        static constexpr std::string_view name = ViewEventEnum::event_cross_service_end;
    };
    // A switch was refused or failed: the cover goes and the screens go back
    // to the root (the list is asked again and the tip shown here).
    struct SwitchOver {
        static constexpr std::string_view name = "COUNTRYINTRUSION_SWITCH_OVER";
    };
    // The data of the new server is in: back to the root and the world map.
    struct ToWorld {
        static constexpr std::string_view name = "COUNTRYINTRUSION_TO_WORLD";
    };
    // A switch starts or the role comes home: the cloud cover goes up.
    struct CoverUp {
        static constexpr std::string_view name = "COUNTRYINTRUSION_COVER_UP";
    };
    // The server took the role: the city stops hearing its managers before
    // they are cleared.
    struct Leaving {
        static constexpr std::string_view name = "COUNTRYINTRUSION_LEAVING";
    };
    static constexpr double kToWorldDelay = 0.3;

    // What the screens do around a switch (the cover, the stack, the world
    // map, the city's listeners), as listeners on these events: made with
    // the manager by whoever installed it (the views, when they load).
    using ScreenSide = std::function<plat::Subscriptions(CountryIntrusionMgr&)>;
    static void setScreenSide(ScreenSide make);

    explicit CountryIntrusionMgr(const plat::Record& properties);
    ~CountryIntrusionMgr() override;
    void Refresh() override;

    void RequestServiceListEvent();
    void RequestCrossServiceEvent(int64_t svrID);
    void RequestServiceIDEvent(int64_t unused = 0);
    // The cover up, then the request to move the role to `svrID`.
    void startSwitch(int64_t svrID);

    std::optional<bool> getCountryIntrusionBegin() const { return begin_; }
    bool getRole() const { return isAttackRole_; }
    int64_t getIntrusionSvrID();
    int64_t getDefenSvrID();
    int64_t getRemainingTemp() const { return remaining_ ? *remaining_ : 0; }

    // The invade button: the checks over the live game data, their tip or
    // confirm window, or the switch.
    void btnCallBack();
    // The tip or confirm window of a decision, or the switch to `defender`.
    void showCrossCheck(CrossCheck check, int64_t defender);
    // The input of the checks from the hero, world-map and city managers.
    CrossCheckInput crossCheckInput();

    // Replies as the connection hands them (public for tests that feed them).
    void CrossServiceListRsp(const CountryIntrusionCmd::ServiceList& reply);
    void CrossServiceRsp(const CountryIntrusionCmd::ServiceInfo& reply);
    void ServiceIDRsp(const CountryIntrusionCmd::ServiceInfo& reply);
    void CrossServerStateBackRsp(const CountryIntrusionCmd::SwitchState& push);

    // The last step of a switch: after a short delay the main scene's
    // requests run again and the screens are sent to the world map.
    void acrossServerToWorld();

private:
    void startCountdown(int64_t remaining);
    void stopCountdown();
    void showCrossTip(const std::string& text, const std::string& key);
    void switchOver();

    std::optional<bool> begin_;
    std::optional<int64_t> intrusionSvrID_;
    bool isAttackRole_ = false;
    std::shared_ptr<int64_t> remaining_;
    std::unique_ptr<TimerItem> timer_;
    plat::Subscription homeReady_, toWorld_;
    plat::Subscriptions screenSide_;
};

}  // namespace varo
