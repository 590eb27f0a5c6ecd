#pragma once
// The usage reporter: named events for the platform's analytics sinks
// (plat::bridge analytics). The login milestones go out only for a
// brand-new user (one who has not yet entered the main scene on this
// device); the daily ones always. Nothing it does returns anything or
// affects the caller.
#include <string>

#include "app/models/Manager.h"

namespace varo {

class DataAnalysisMgr : public Manager {
public:
    static constexpr const char* kBrandNewUserKey = "BrandNewUser";
    static constexpr const char* kOpenIdKey = "global_open_id";
    static constexpr const char* kFirstPayKey = "firstPaySuccess";

    // Brand-new exactly when the setting "BrandNewUser" (default "yes") is "yes".
    explicit DataAnalysisMgr(const plat::Record& properties);

    // Reports one named event; an empty name reports nothing.
    void onEvent(const std::string& eventId, const std::string& value = {});

    // A platform account logged in; its id is kept for the server list.
    void Register(const std::string& openid);
    void BeforeLogin();
    void LoginPage();
    void AfterLogin();
    void LoginGatewayCheckBefore();
    void LoginGatewayCheckFinish();
    // "GateWayCheck" for a brand-new user, then "everydaylogin" always.
    void GatewayCheck();
    void GatewayCheckFinish();
    // The main scene is reached: "LoginCompletion" the first time on the
    // device, "DailyLogin" always.
    void EnterMainSceneFinish();
    // The first payment on the device, once the purchase server confirmed it.
    void firstPaySuccess();

    bool brandNewUser() const { return brandNewUser_; }
    // Keeps the brand-new state across re-logins of a run.
    void Refresh() override {}

private:
    void onNewUserEvent(const char* eventId);

    bool brandNewUser_ = true;
};

}  // namespace varo
