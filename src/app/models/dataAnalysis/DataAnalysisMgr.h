#pragma once
// The usage reporter: named events for the platform's analytics sinks
// (plat::bridge analytics). The login milestones go out only for a
// brand-new user (one who has not yet entered the main scene on this
// device); the daily ones always. Nothing it does returns anything or
// affects the caller.
#include <cstdint>
#include <optional>
#include <string>

#include "app/Manager.h"

namespace varo {

class GuideRecord;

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

    // The tutorial finished a guide or one of its steps.
    void FinishGuide(int64_t guideId);
    // The tutorial's last step: "TutorialCompletion", then the placement 12.
    void FinishAllGuideStep();
    // The tutorial left a step that holds a token of its guide's record
    // (`tokens`, the running tutorial's own): its settings key
    // ("guideId_" + guide + "_step_" + step) turns "yes" once; no event.
    void DoGuideStep(const GuideRecord& tokens, std::optional<int64_t> guideId, std::optional<int64_t> step,
                     const std::string& token);
    void ArchieveLevel(int64_t level);
    void FinishEmpireTask(int64_t taskId);
    void NextDayLogin();
    // A daily sign-in claimed ("claimwelfare" with the days).
    void WelfareSign(int64_t days);
    // "LotteryGold" for kind 1, "LotteryCoin" for any other.
    void Roulette(int64_t kind);
    void newGuideFightBegin();
    void newGuideFightEnd();
    // An advertising placement; only the Korean edition shows them.
    void showKoreanPlacement(int placement);

    // Reports nothing: the features call them at their moments.
    void ActiveVip() {}
    void AllianceHelp(int64_t) {}
    void CureTroop(int64_t, int64_t) {}
    void ProductTroop(int64_t, int64_t) {}
    void ReliveHero() {}
    void KillPrisoner() {}
    void BuyAndUseItem(int64_t) {}
    void UseItem(int64_t, int64_t) {}
    void ShopBuyItem(int64_t, int64_t) {}
    void RefreshTask(int64_t) {}
    void FinishTask(int64_t) {}
    void Investigate() {}
    void StartAllianceWar() {}
    void SupportTroop(int64_t, int64_t) {}
    void SupportResource(int64_t, int64_t) {}
    void AttackPlayerCity() {}
    void AttackPlayerCamp() {}
    void AttackOtherPlayer() {}
    void EnterAllianceWar() {}
    void AttackMonster(int64_t) {}
    void GatherRescource(int64_t) {}

    bool brandNewUser() const { return brandNewUser_; }
    // Keeps the brand-new state across re-logins of a run.
    void Refresh() override {}

private:
    void onNewUserEvent(const char* eventId);

    bool brandNewUser_ = true;
};

}  // namespace varo
