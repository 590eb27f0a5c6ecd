/*
 * Spreads the main scene's opening batches over 2.2 seconds. A fixed table pairs each delay with
 * the calls due at that time; the first batch runs at once and each later one gets its own timer.
 * Running a batch joins the names of its calls into one log line.
 */
#include "app/util/MainSceneRequests.h"

#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace varo::functionCommon {
namespace {
void runBatch(size_t step) {
    // The index is not checked here, so step has to be below the size of the table.
    const auto& batch = mainSceneBatches()[step];
    std::string calls;
    // The separator is left out while the string is empty, so step 0 reads "ShopMgr:InitShop,
    // AllianceBaseMgr:Init".
    for (const auto& call : batch.calls) calls += (calls.empty() ? "" : ", ") + call;
    plat::logInfof("functionCommon:RequestMainSceneData step {}: {}", step, calls);
}
}  // namespace

const std::vector<MainSceneBatch>& mainSceneBatches() {
    // Delays count from the call of RequestMainSceneData, not from the batch before. The table is
    // built once and lives as long as the program, so a timer that fires later can still look up
    // its batch by index.
    static const std::vector<MainSceneBatch> batches = {
        {0.0, {"ShopMgr:InitShop", "AllianceBaseMgr:Init"}},
        {0.2, {"RechargeMgr:ReqRechargeList", "ActivityMgr:RequestGameNotice"}},
        {0.4, {"TaiTanMgr:RequestAllTaiTan", "PlayerMgr:RequestDailyLoginData", "AllianceExtMgr:GetAllianceHelpList"}},
        {0.6,
         {"AllianceExtMgr:ReqAllianceGiftList", "CommentMgr:ReqBlackList", "ChatMgr:GetChatCache",
          "EmbassyMgr:RequestEmbassyList"}},
        {0.8,
         {"ActivityMgr:RequestData(Solo_Player)", "ActivityMgr:RequestData(Solo_Alliance)",
          "ActivityMgr:RequestData(Comment_Star)"}},
        {1.0,
         {"PlayerMgr:GetPsuhData", "RouletteMgr:RequestRouletteList", "RechargeMgr:ReqMonthCardData",
          "RouletteMgr:SlotMachineData"}},
        {1.2, {"CityMgr:GetProtectTroopInfo", "ShopMgr:GetGrowUpPlanContent", "TaskMgr:requestIftarData"}},
        {1.4,
         {"BarracksMgr:Init", "CityMgr:GetCabinetData", "AllianceExtMgr:GetAllianceRequestHelpList",
          "CountryIntrusionMgr:RequestServiceListEvent", "CountryIntrusionMgr:RequestServiceIDEvent"}},
        {1.6, {"EquipCardMgr:ReqMergeEquipList", "TurnTableMgr:ReqTurntableList", "AllianceExtMgr:GetAlliancePay"}},
        {1.8, {"ChestsMgr:ReqChestsData", "ShopMgr:GetCityGrowPlan", "AllianceExtMgr:getAllianceScienceList"}},
        {2.0,
         {"ChestsMgr:ReqRequestMVipData", "NewhandActMgr:ReuqstNewPlayerActData",
          "ScienceCardMgr:RequestScienceCardLotteryInfo", "MarchAppearanceMgr:ReqAppearanceData",
          "ZergInvadeMgr:RequestZergInvadeData"}},
        {2.2, {"MailMgr:ReqMailList(3)"}},
    };
    return batches;
}

void RequestMainSceneData() {
    // Batch 0 runs before this function returns and its delay is not read. The timers below copy
    // step by value, because the loop variable is gone when they fire.
    runBatch(0);
    // All timers start now: a slow step does not move the later ones. The
    // batches reach the managers through the registry: they need no owner.
    for (size_t step = 1; step < mainSceneBatches().size(); ++step)
        plat::sharedScheduler().performWithDelay([step] { runBatch(step); }, mainSceneBatches()[step].delay).detach();
}

}  // namespace varo::functionCommon
