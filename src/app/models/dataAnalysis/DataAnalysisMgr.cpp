#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/ModuleCatalogue.h"

#include "platform/bridge/AnalyticsBridge.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace varo {

DataAnalysisMgr::DataAnalysisMgr(const plat::Record& properties)
    : Manager(properties), brandNewUser_(plat::Settings::shared().getString(kBrandNewUserKey, "yes") == "yes") {}

void DataAnalysisMgr::onEvent(const std::string& eventId, const std::string& value) {
    if (eventId.empty()) return;
    plat::logInfof("DataAnalysisMgr:onEvent {} {}", eventId, value);
    plat::bridge::analyticsEvent(eventId, value);
}

void DataAnalysisMgr::onNewUserEvent(const char* eventId) {
    if (brandNewUser_) onEvent(eventId);
}

void DataAnalysisMgr::Register(const std::string& openid) {
    onNewUserEvent("Register_SDK");
    auto& settings = plat::Settings::shared();
    settings.setString(kOpenIdKey, openid);
    settings.flush();
}

void DataAnalysisMgr::BeforeLogin() { onNewUserEvent("BeforeLogin"); }
void DataAnalysisMgr::LoginPage() { onNewUserEvent("LoginPage"); }
void DataAnalysisMgr::AfterLogin() { onNewUserEvent("AfterLogin"); }
void DataAnalysisMgr::LoginGatewayCheckBefore() { onNewUserEvent("LoginGatewayCheckBefore"); }
void DataAnalysisMgr::LoginGatewayCheckFinish() { onNewUserEvent("LoginGatewayCheckFinish"); }

void DataAnalysisMgr::GatewayCheck() {
    onNewUserEvent("GateWayCheck");
    onEvent("everydaylogin");
}

void DataAnalysisMgr::GatewayCheckFinish() { onNewUserEvent("GatewayCheckFinish"); }

void DataAnalysisMgr::EnterMainSceneFinish() {
    auto& settings = plat::Settings::shared();
    if (brandNewUser_) {
        onEvent("LoginCompletion");
        brandNewUser_ = false;
        settings.setString(kBrandNewUserKey, "no");
    }
    onEvent("DailyLogin");
    settings.flush();
}

void DataAnalysisMgr::firstPaySuccess() {
    auto& settings = plat::Settings::shared();
    if (settings.getString(kFirstPayKey, "no") != "no") return;
    onEvent("FirstPaySuccess");
    settings.setString(kFirstPayKey, "yes");
    settings.flush();
}

namespace {
const ManagerRegistration<DataAnalysisMgr> registration{"DataAnalysisMgr"};
}  // namespace

}  // namespace varo
