/*
 * Sends the main screen's first data requests in timed steps, so that they do not all go out at
 * once. RequestMainSceneData runs step 0 directly and sets a timer for each later one; runStep
 * walks the step's batch and runRequest looks up the hook registered under each call's name. Hooks
 * must therefore be set through setFirstRequestHook before their step comes up, or the request is
 * only logged. The hook table and the schedule live for the whole program, and the schedule's
 * generation number tells steps of a current run from those of a replaced one.
 */
#include "app/models/MainSceneRequests.h"

#include <exception>
#include <map>

#include "app/Mgr.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/activity/CountryIntrusionMgr.h"
#include "app/models/activity/NewhandActMgr.h"
#include "app/models/activity/RouletteMgr.h"
#include "app/models/activity/TurnTableMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/alliance/embassy/EmbassyMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/chests/ChestsMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/invasion/ZergInvadeMgr.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/marchskin/MarchAppearanceMgr.h"
#include "app/models/player/CommentMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/task/TaskMgr.h"
#include "app/models/techcard/ScienceCardMgr.h"
#include "app/models/titan/TaiTanMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace varo::functionCommon {
namespace {

// Made on first use, so a hook can be registered during static initialisation whatever order the
// source files are initialised in. The key is the full call text, such as "ShopMgr:InitShop", and
// must match the batch entry letter for letter.
std::map<std::string, std::function<void()>>& hooks() {
    static std::map<std::string, std::function<void()>> h;
    return h;
}

// Each timer carries the generation it was started under. If a run has number 1 and a new call
// raises it to 2, a step still holding 1 returns without sending anything.
struct Schedule {
    uint64_t generation = 0;
    plat::Subscriptions timers;
};

Schedule& schedule() {
    static Schedule s;
    return s;
}

// The alliance science list only means something inside an alliance.
bool inAlliance() { return mgr<AllianceBaseMgr>().GetAllianceID() != 0; }

// The bunker request names the current city, which must be known.
bool cityKnown() { return mgr<CityMgr>().GetCurrentCityItem() != nullptr; }

// A request of the manager of type T: the manager is made first.
template <class T>
FirstRequest ask(const char* call) {
    // The text serves as hook key and log name alike; nothing is called by it directly. Making the
    // manager is put off until the request runs, so building the batch table creates none.
    return {[] { mgr<T>(); }, call};
}

// The conditions come first, so a skipped request does not create its manager. The manager is then
// made before the hook is looked up, so a hook registered while it is being made is still found.
void runRequest(const FirstRequest& r) {
    // These comparisons rely on the exact call texts of the batch table; a text renamed there
    // alone would lose its condition.
    if (r.call == "AllianceExtMgr:getAllianceScienceList" && !inAlliance()) {
        plat::logInfo("functionCommon:RequestMainSceneData: no alliance, no alliance science list");
        return;
    }
    // Logged as an error, unlike the missing alliance above, which is an ordinary state for a
    // player.
    if (r.call == "CityMgr:GetProtectTroopInfo" && !cityKnown()) {
        plat::logError("functionCommon:RequestMainSceneData: the current city is not known; no bunker request");
        return;
    }
    r.manager();
    auto hook = hooks().find(r.call);
    if (hook == hooks().end()) {
        plat::logInfof("functionCommon:RequestMainSceneData: {} is not built yet", r.call);
        return;
    }
    hook->second();
}

void runStep(size_t step, uint64_t generation) {
    if (generation != schedule().generation) return;  // a later call took over
    // The step is a plain index into the batch table and must be below its size.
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

// The delays are in seconds from the call of RequestMainSceneData, not from the step before, so
// the last batch goes out after 2.2 s. The position in the list is the step number. Step 0 runs at
// once without its delay being read, so the batch placed first is the immediate one.
const std::vector<MainSceneBatch>& mainSceneBatches() {
    static const std::vector<MainSceneBatch> batches = {
        {0.0, {ask<ShopMgr>("ShopMgr:InitShop"), ask<AllianceBaseMgr>("AllianceBaseMgr:Init")}},
        {0.2, {ask<RechargeMgr>("RechargeMgr:ReqRechargeList"), ask<ActivityMgr>("ActivityMgr:RequestGameNotice")}},
        {0.4,
         {ask<TaiTanMgr>("TaiTanMgr:RequestAllTaiTan"), ask<PlayerMgr>("PlayerMgr:RequestDailyLoginData"),
          ask<AllianceExtMgr>("AllianceExtMgr:GetAllianceHelpList")}},
        {0.6,
         {ask<AllianceExtMgr>("AllianceExtMgr:ReqAllianceGiftList"), ask<CommentMgr>("CommentMgr:ReqBlackList"),
          ask<ChatMgr>("ChatMgr:GetChatCache"), ask<EmbassyMgr>("EmbassyMgr:RequestEmbassyList")}},
        {0.8,
         {ask<ActivityMgr>("ActivityMgr:RequestData(Solo_Player)"),
          ask<ActivityMgr>("ActivityMgr:RequestData(Solo_Alliance)"),
          ask<ActivityMgr>("ActivityMgr:RequestData(Comment_Star)")}},
        {1.0,
         {ask<PlayerMgr>("PlayerMgr:GetPsuhData"), ask<RouletteMgr>("RouletteMgr:RequestRouletteList"),
          ask<RechargeMgr>("RechargeMgr:ReqMonthCardData"), ask<RouletteMgr>("RouletteMgr:SlotMachineData")}},
        {1.2,
         {ask<CityMgr>("CityMgr:GetProtectTroopInfo"), ask<ShopMgr>("ShopMgr:GetGrowUpPlanContent"),
          ask<TaskMgr>("TaskMgr:requestIftarData")}},
        {1.4,
         {ask<BarracksMgr>("BarracksMgr:Init"), ask<CityMgr>("CityMgr:GetCabinetData"),
          ask<AllianceExtMgr>("AllianceExtMgr:GetAllianceRequestHelpList"),
          ask<CountryIntrusionMgr>("CountryIntrusionMgr:RequestServiceListEvent"),
          ask<CountryIntrusionMgr>("CountryIntrusionMgr:RequestServiceIDEvent")}},
        {1.6,
         {ask<EquipCardMgr>("EquipCardMgr:ReqMergeEquipList"), ask<TurnTableMgr>("TurnTableMgr:ReqTurntableList"),
          ask<AllianceExtMgr>("AllianceExtMgr:GetAlliancePay")}},
        {1.8,
         {ask<ChestsMgr>("ChestsMgr:ReqChestsData"), ask<ShopMgr>("ShopMgr:GetCityGrowPlan"),
          ask<AllianceExtMgr>("AllianceExtMgr:getAllianceScienceList")}},
        {2.0,
         {ask<ChestsMgr>("ChestsMgr:ReqRequestMVipData"), ask<NewhandActMgr>("NewhandActMgr:ReuqstNewPlayerActData"),
          ask<ScienceCardMgr>("ScienceCardMgr:RequestScienceCardLotteryInfo"),
          ask<MarchAppearanceMgr>("MarchAppearanceMgr:ReqAppearanceData"),
          ask<ZergInvadeMgr>("ZergInvadeMgr:RequestZergInvadeData")}},
        {2.2, {ask<MailMgr>("MailMgr:ReqMailList(3)")}},
    };
    return batches;
}

void RequestMainSceneData() {
    Schedule& s = schedule();
    auto& scheduler = plat::sharedScheduler();
    // The timers of an earlier schedule end here.
    s.timers.clear();
    // Raised before step 0 runs, and kept in a local copy. If a request of step 0 starts a new
    // schedule or cancels this one, the loop below still adds its timers, but they hold the old
    // number and do nothing when they fire.
    const uint64_t generation = ++s.generation;
    runStep(0, generation);
    // All timers start now: a slow step does not move the later ones.
    for (size_t step = 1; step < mainSceneBatches().size(); ++step)
        s.timers += scheduler.performWithDelay([step, generation] { runStep(step, generation); },
                                               mainSceneBatches()[step].delay);
}

void cancelMainSceneRequests() {
    Schedule& s = schedule();
    // Clearing the timers alone would not be enough when this is called from within step 0, which
    // has yet to start its timers; the new number makes those void.
    ++s.generation;
    s.timers.clear();
}

// A second hook for the same call replaces the first, and an empty function removes it. Steps look
// hooks up as they run, so a change also affects steps still waiting.
void setFirstRequestHook(const std::string& call, std::function<void()> request) {
    if (request)
        hooks()[call] = std::move(request);
    else
        hooks().erase(call);
}

void clearFirstRequestHooks() { hooks().clear(); }

// Runs the hook directly, outside any schedule: the alliance and city conditions of runRequest are
// not applied, the manager is not made first, and an exception from the hook reaches the caller.
void askByName(const std::string& call) {
    auto hook = hooks().find(call);
    if (hook == hooks().end()) {
        plat::logInfof("functionCommon: {} is not built yet", call);
        return;
    }
    hook->second();
}

}  // namespace varo::functionCommon
