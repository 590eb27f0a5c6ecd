/*
 * Turns calls from the game's features into named events and hands them to the analytics bridge
 * through onEvent, which drops empty names. Login milestones pass through onNewUserEvent first,
 * and it lets them out only while brandNewUser_ is true. That flag is read from the settings at
 * construction and cleared by EnterMainSceneFinish, so milestones must be reported before the main
 * scene is reached. Marks that must survive a restart are kept in the settings store.
 */
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/ModuleCatalogue.h"

#include "app/models/dataAnalysis/DataAnalysisDefine.h"
#include "app/util/functionCommon/Language.h"
#include "platform/bridge/AnalyticsBridge.h"
#include "platform/core/Log.h"
#include "platform/store/Settings.h"

namespace varo {

// The flag is a snapshot: later gating reads brandNewUser_, not the setting. A stored value other
// than "yes" counts as an existing user.
DataAnalysisMgr::DataAnalysisMgr(const plat::Record& properties)
    : Manager(properties), brandNewUser_(plat::Settings::shared().getString(kBrandNewUserKey, "yes") == "yes") {}

void DataAnalysisMgr::onEvent(const std::string& eventId, const std::string& value) {
    if (eventId.empty()) return;
    plat::logInfof("DataAnalysisMgr:onEvent {} {}", eventId, value);
    plat::bridge::analyticsEvent(eventId, value);
}

// The text becomes a std::string on the way to onEvent, so eventId must not be null; the callers
// here pass literals.
void DataAnalysisMgr::onNewUserEvent(const char* eventId) {
    if (brandNewUser_) onEvent(eventId);
}

// The id is stored for returning users too; only the event depends on the brand-new state.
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

// "LoginCompletion" goes out once: the flag stops it for the rest of the run, and the flushed "no"
// stops it after a restart. A second call in the same run reports "DailyLogin" alone.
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

// The event goes out before the mark is stored, so a run that ends between the two repeats the
// event at the next payment instead of losing it.
void DataAnalysisMgr::firstPaySuccess() {
    auto& settings = plat::Settings::shared();
    if (settings.getString(kFirstPayKey, "no") != "no") return;
    onEvent("FirstPaySuccess");
    settings.setString(kFirstPayKey, "yes");
    settings.flush();
}

void DataAnalysisMgr::FinishGuide(int64_t guideId) { onEvent("finish_guide_" + std::to_string(guideId)); }

void DataAnalysisMgr::FinishAllGuideStep() {
    onEvent("TutorialCompletion");
    showKoreanPlacement(12);
}

void DataAnalysisMgr::DoGuideStep(const GuideRecord& tokens, std::optional<int64_t> guideId,
                                  std::optional<int64_t> step, const std::string& token) {
    // Both optionals are tested before guideId is dereferenced for the token check.
    if (!guideId || !step || !tokens.hasToken(*guideId, token)) return;
    auto& settings = plat::Settings::shared();
    // Guide 3, step 2 gives the key "guideId_3_step_2".
    const std::string key = "guideId_" + std::to_string(*guideId) + "_step_" + std::to_string(*step);
    if (settings.getString(key, "no") != "no") return;
    settings.setString(key, "yes");
    settings.flush();
}

void DataAnalysisMgr::ArchieveLevel(int64_t level) { onEvent("ArchieveLevel" + std::to_string(level)); }
void DataAnalysisMgr::FinishEmpireTask(int64_t taskId) { onEvent("EmpireTask " + std::to_string(taskId)); }
void DataAnalysisMgr::NextDayLogin() { onEvent("next_day_login"); }
void DataAnalysisMgr::WelfareSign(int64_t days) { onEvent("claimwelfare", std::to_string(days)); }
void DataAnalysisMgr::Roulette(int64_t kind) { onEvent("LotteryAction", kind == 1 ? "LotteryGold" : "LotteryCoin"); }
void DataAnalysisMgr::newGuideFightBegin() { onEvent("RookieBattleBegin"); }
void DataAnalysisMgr::newGuideFightEnd() { onEvent("RookieBattleEnd"); }

void DataAnalysisMgr::showKoreanPlacement(int placement) {
    if (functionCommon::isKoreanLanguageVersion()) plat::bridge::analyticsAdPlacement(placement);
}

namespace {
const ManagerRegistration<DataAnalysisMgr> VARO_UNIQUE_NAME(registration){"DataAnalysisMgr"};
}  // namespace

}  // namespace varo
