#pragma once
// The usage reporter: named events for the platform's analytics. For now the
// login milestones of a brand-new user (one who has not yet entered the main
// scene on this device); the other reports grow here. Nothing it does
// returns anything or affects the caller.
#include <cstdint>
#include <string>

#include "app/models/Manager.h"

namespace varo {

class DataAnalysisMgr : public Manager {
public:
    static constexpr const char* kBrandNewUserKey = "BrandNewUser";

    // Brand-new exactly when the setting "BrandNewUser" (default "yes") is "yes".
    explicit DataAnalysisMgr(const plat::Record& properties);

    // Reports one named event; an empty name reports nothing.
    void onEvent(const std::string& eventId, const std::string& value = {});

    void LoginGatewayCheckBefore();
    void LoginGatewayCheckFinish();
    // "GateWayCheck" for a brand-new user, then "everydaylogin" always.
    void GatewayCheck();
    void GatewayCheckFinish();
    // A daily sign-in claimed ("claimwelfare").
    void WelfareSign(int64_t days);
    // An item used ("useitem", the object id and the count).
    void UseItem(int64_t objectID, int64_t count);

    bool brandNewUser() const { return brandNewUser_; }

private:
    void onNewUserEvent(const char* eventId);

    bool brandNewUser_ = true;
};

}  // namespace varo
