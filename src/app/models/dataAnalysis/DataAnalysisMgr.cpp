#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/ModuleCatalogue.h"

#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace varo {

DataAnalysisMgr::DataAnalysisMgr(const plat::Record& properties)
    : Manager(properties), brandNewUser_(plat::Settings::shared().getString(kBrandNewUserKey, "yes") == "yes") {}

void DataAnalysisMgr::onEvent(const std::string& eventId, const std::string& value) {
    if (eventId.empty()) return;
    // The platform bridge has no analytics service yet: the report is the log line.
    plat::logInfof("DataAnalysisMgr:onEvent {} {}", eventId, value);
}

void DataAnalysisMgr::onNewUserEvent(const char* eventId) {
    if (brandNewUser_) onEvent(eventId);
}

void DataAnalysisMgr::LoginGatewayCheckBefore() { onNewUserEvent("LoginGatewayCheckBefore"); }

void DataAnalysisMgr::LoginGatewayCheckFinish() { onNewUserEvent("LoginGatewayCheckFinish"); }

void DataAnalysisMgr::GatewayCheck() {
    onNewUserEvent("GateWayCheck");
    onEvent("everydaylogin");
}

void DataAnalysisMgr::GatewayCheckFinish() { onNewUserEvent("GatewayCheckFinish"); }

void DataAnalysisMgr::WelfareSign(int64_t days) { onEvent("claimwelfare", std::to_string(days)); }

void DataAnalysisMgr::UseItem(int64_t objectID, int64_t count) {
    onEvent("useitem", std::to_string(objectID) + " " + std::to_string(count));
}

namespace {
const ManagerRegistration<DataAnalysisMgr> registration{"DataAnalysisMgr"};
}  // namespace

}  // namespace varo
