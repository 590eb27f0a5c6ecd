#include "app/models/MainSceneRequests.h"

#include <exception>
#include <map>

#include "app/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/city/CityMgr.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace varo::functionCommon {
namespace {

std::map<std::string, std::function<void()>>& hooks() {
    static std::map<std::string, std::function<void()>> h;
    return h;
}

struct Schedule {
    uint64_t generation = 0;
    plat::Subscriptions timers;
};

Schedule& schedule() {
    static Schedule s;
    return s;
}

// The alliance science list only means something inside an alliance.
bool inAlliance() {
    ModuleMgr& m = gModuleMgr();
    return m.knowsMgr("AllianceBaseMgr") && m.sharedMgr<AllianceBaseMgr>("AllianceBaseMgr").GetAllianceID() != 0;
}

// The bunker request names the current city, which must be known.
bool cityKnown() {
    ModuleMgr& m = gModuleMgr();
    return m.knowsMgr("CityMgr") && m.sharedMgr<CityMgr>("CityMgr").GetCurrentCityItem() != nullptr;
}

void runRequest(const FirstRequest& r) {
    ModuleMgr& m = gModuleMgr();
    if (r.call == "AllianceExtMgr:getAllianceScienceList" && !inAlliance()) {
        plat::logInfo("functionCommon:RequestMainSceneData: no alliance, no alliance science list");
        return;
    }
    if (r.call == "CityMgr:GetProtectTroopInfo" && !cityKnown()) {
        plat::logError("functionCommon:RequestMainSceneData: the current city is not known; no bunker request");
        return;
    }
    if (m.knowsMgr(r.manager)) m.sharedMgr(r.manager);
    auto hook = hooks().find(r.call);
    if (hook == hooks().end()) {
        plat::logInfof("functionCommon:RequestMainSceneData: {} is not built yet", r.call);
        return;
    }
    hook->second();
}

void runStep(size_t step, uint64_t generation) {
    if (generation != schedule().generation) return;  // a later call took over
    const auto& batch = mainSceneBatches()[step];
    std::string calls;
    for (const auto& call : batch.calls) calls += (calls.empty() ? "" : ", ") + call.call;
    plat::logInfof("functionCommon:RequestMainSceneData step {}: {}", step, calls);
    for (const auto& call : batch.calls) {
        // One request that fails must not keep the others of its step from going out.
        try {
            runRequest(call);
        } catch (const std::exception& e) {
            plat::logErrorf("functionCommon:RequestMainSceneData: {} failed: {}", call.call, e.what());
        }
    }
}

}  // namespace

const std::vector<MainSceneBatch>& mainSceneBatches() {
    auto r = [](const char* manager, const char* call) { return FirstRequest{manager, call}; };
    static const std::vector<MainSceneBatch> batches = {
        {0.0, {r("ShopMgr", "ShopMgr:InitShop"), r("AllianceBaseMgr", "AllianceBaseMgr:Init")}},
        {0.2, {r("RechargeMgr", "RechargeMgr:ReqRechargeList"), r("ActivityMgr", "ActivityMgr:RequestGameNotice")}},
        {0.4,
         {r("TaiTanMgr", "TaiTanMgr:RequestAllTaiTan"), r("PlayerMgr", "PlayerMgr:RequestDailyLoginData"),
          r("AllianceExtMgr", "AllianceExtMgr:GetAllianceHelpList")}},
        {0.6,
         {r("AllianceExtMgr", "AllianceExtMgr:ReqAllianceGiftList"), r("CommentMgr", "CommentMgr:ReqBlackList"),
          r("ChatMgr", "ChatMgr:GetChatCache"), r("EmbassyMgr", "EmbassyMgr:RequestEmbassyList")}},
        {0.8,
         {r("ActivityMgr", "ActivityMgr:RequestData(Solo_Player)"),
          r("ActivityMgr", "ActivityMgr:RequestData(Solo_Alliance)"),
          r("ActivityMgr", "ActivityMgr:RequestData(Comment_Star)")}},
        {1.0,
         {r("PlayerMgr", "PlayerMgr:GetPsuhData"), r("RouletteMgr", "RouletteMgr:RequestRouletteList"),
          r("RechargeMgr", "RechargeMgr:ReqMonthCardData"), r("RouletteMgr", "RouletteMgr:SlotMachineData")}},
        {1.2,
         {r("CityMgr", "CityMgr:GetProtectTroopInfo"), r("ShopMgr", "ShopMgr:GetGrowUpPlanContent"),
          r("TaskMgr", "TaskMgr:requestIftarData")}},
        {1.4,
         {r("BarracksMgr", "BarracksMgr:Init"), r("CityMgr", "CityMgr:GetCabinetData"),
          r("AllianceExtMgr", "AllianceExtMgr:GetAllianceRequestHelpList"),
          r("CountryIntrusionMgr", "CountryIntrusionMgr:RequestServiceListEvent"),
          r("CountryIntrusionMgr", "CountryIntrusionMgr:RequestServiceIDEvent")}},
        {1.6,
         {r("EquipCardMgr", "EquipCardMgr:ReqMergeEquipList"), r("TurnTableMgr", "TurnTableMgr:ReqTurntableList"),
          r("AllianceExtMgr", "AllianceExtMgr:GetAlliancePay")}},
        {1.8,
         {r("ChestsMgr", "ChestsMgr:ReqChestsData"), r("ShopMgr", "ShopMgr:GetCityGrowPlan"),
          r("AllianceExtMgr", "AllianceExtMgr:getAllianceScienceList")}},
        {2.0,
         {r("ChestsMgr", "ChestsMgr:ReqRequestMVipData"), r("NewhandActMgr", "NewhandActMgr:ReuqstNewPlayerActData"),
          r("ScienceCardMgr", "ScienceCardMgr:RequestScienceCardLotteryInfo"),
          r("MarchAppearanceMgr", "MarchAppearanceMgr:ReqAppearanceData"),
          r("ZergInvadeMgr", "ZergInvadeMgr:RequestZergInvadeData")}},
        {2.2, {r("MailMgr", "MailMgr:ReqMailList(3)")}},
    };
    return batches;
}

void RequestMainSceneData() {
    Schedule& s = schedule();
    auto& scheduler = plat::sharedScheduler();
    // The timers of an earlier schedule end here.
    s.timers.clear();
    const uint64_t generation = ++s.generation;
    runStep(0, generation);
    // All timers start now: a slow step does not move the later ones.
    for (size_t step = 1; step < mainSceneBatches().size(); ++step)
        s.timers += scheduler.performWithDelay([step, generation] { runStep(step, generation); },
                                               mainSceneBatches()[step].delay);
}

void cancelMainSceneRequests() {
    Schedule& s = schedule();
    ++s.generation;
    s.timers.clear();
}

void setFirstRequestHook(const std::string& call, std::function<void()> request) {
    if (request)
        hooks()[call] = std::move(request);
    else
        hooks().erase(call);
}

void clearFirstRequestHooks() { hooks().clear(); }

}  // namespace varo::functionCommon
