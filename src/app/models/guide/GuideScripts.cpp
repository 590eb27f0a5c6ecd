// The tutorial's scripts: the main chain from the first building to the
// first battles, and the guides of single features.
#include <string>

#include "app/Mgr.h"
#include "app/constant/WholeDefine.h"
#include "app/models/campaign/PVEMgr.h"
#include "app/models/dataAnalysis/DataAnalysisDefine.h"
#include "app/models/guide/GuideMgr.h"

namespace varo {

namespace {

namespace G = WholeDefine::guideID;

constexpr int64_t kGuideScriptsFirstChapter = 310000;

// A step that carries a report token of its guide.
GuideStep guideTokened(int64_t guide, GuideStep s) {
    if (auto token = GuideRecord::shared().setStep(guide)) s.event_tokenID = *token;
    return s;
}

GuideStep scriptDialogue(std::function<void()> cb = {}) {
    GuideStep s;
    s.type = GuideStepType::type_dialogue;
    s.callback = std::move(cb);
    return s;
}
GuideStep scriptDelay(std::optional<double> seconds = std::nullopt, std::function<void()> cb = {}) {
    GuideStep s;
    s.type = GuideStepType::type_delay;
    s.time = seconds;
    s.callback = std::move(cb);
    return s;
}
GuideStep scriptWait(std::function<void()> cb = {}) {
    GuideStep s;
    s.type = GuideStepType::type_wait;
    s.callback = std::move(cb);
    return s;
}
GuideStep scriptFinish(std::function<void()> cb = {}) {
    GuideStep s;
    s.type = GuideStepType::type_sendCmd;
    s.callback = std::move(cb);
    return s;
}
GuideStep scriptShade(int shapeType = 0, std::string animation = {}, std::optional<double> delay = std::nullopt) {
    GuideStep s;
    s.type = GuideStepType::type_shade;
    s.shapeType = shapeType;
    s.animation = std::move(animation);
    s.delay = delay;
    return s;
}
GuideStep scriptUnforced(bool addToParent = false, bool mapScale = false, std::optional<float> scale = std::nullopt) {
    GuideStep s;
    s.type = GuideStepType::type_unforced;
    s.addToParent = addToParent;
    s.mapScale = mapScale;
    s.scale = scale;
    return s;
}

// A script action that reaches screens.
std::function<void()> guideScreenAction(std::string name) {
    return [name = std::move(name)] {
        if (GuideHooks* h = GuideMgr::hooks()) h->runAction(name);
    };
}

// Positions become the labels, as the scripts here keep them alike.
GuideScript guideNumbered(std::vector<GuideStep> steps, int64_t next = 0) {
    for (size_t i = 0; i < steps.size(); ++i)
        if (!steps[i].step) steps[i].step = int64_t(i + 1);
    return {std::move(steps), next};
}

void buildMainChain(GuideMgr& g) {
    auto t = [](int64_t guide, GuideStep s) { return guideTokened(guide, std::move(s)); };
    g.setScript(G::op_Welcome, guideNumbered({scriptDelay(0.5), scriptDialogue(), scriptFinish()}, G::op_BuildFarm));
    g.setScript(G::op_BuildFarm, guideNumbered({t(G::op_BuildFarm, scriptDialogue()), scriptWait(),
                                                t(G::op_BuildFarm, scriptShade(3, "selected", 0.5)), scriptWait(),
                                                t(G::op_BuildFarm, scriptShade(2)), scriptWait()},
                                               G::op_BuildBarrack));
    g.setScript(G::op_BuildBarrack, guideNumbered({t(G::op_BuildBarrack, scriptDialogue()), scriptWait(),
                                                   t(G::op_BuildBarrack, scriptShade(3, "selected", 0.5)), scriptWait(),
                                                   t(G::op_BuildBarrack, scriptShade(2)), scriptFinish(), scriptWait()},
                                                  G::op_PveOne));
    g.setScript(G::op_PveOne,
                guideNumbered({scriptDelay(0), t(G::op_PveOne, scriptDialogue()), t(G::op_PveOne, scriptShade(2)),
                               scriptDelay(0.2), t(G::op_PveOne, scriptShade(2)), scriptWait(), scriptDelay(0),
                               t(G::op_PveOne, scriptShade(2)), scriptWait(), t(G::op_PveOne, scriptShade(2)),
                               scriptFinish(), scriptWait()},
                              G::op_PveTwo));
    g.setScript(G::op_PveTwo, guideNumbered({scriptDelay(0, [&g] { g.createPVETwoGuide(); })}, G::op_ChangeName));
    g.setScript(
        G::op_ChangeName,
        guideNumbered({scriptDelay(0), t(G::op_ChangeName, scriptDialogue(guideScreenAction("openChangeNameWin"))),
                       scriptWait(), scriptFinish()},
                      G::op_BuildArmor));
    g.setScript(G::op_BuildArmor, guideNumbered({t(G::op_BuildArmor, scriptDelay()), scriptDialogue(), scriptWait(),
                                                 scriptShade(), scriptWait(), scriptShade(), scriptWait()},
                                                G::op_ProductTank));
    GuideStep perfect = scriptDelay(0);
    perfect.sound = std::string(WholeDefine::Sound::Perfect);
    g.setScript(G::op_ProductTank,
                guideNumbered({perfect, scriptWait(), t(G::op_ProductTank, scriptShade(3, "selected", 0.5)),
                               scriptWait(), t(G::op_ProductTank, scriptShade(2)), scriptWait(), scriptShade(),
                               scriptDelay(0), scriptFinish(guideScreenAction("closeView"))},
                              G::op_PveThree));
    g.setScript(G::op_PveThree,
                guideNumbered({scriptDelay(0), scriptDelay(0),
                               t(G::op_PveThree, scriptDialogue(guideScreenAction("openBarrier"))), scriptFinish()},
                              G::op_Finish_Guide));
    g.setScript(G::op_Finish_Guide, guideNumbered({scriptDelay(0.5), scriptFinish()}));
}

// The guides of one dialogue and a finish.
void buildTalkGuides(GuideMgr& g) {
    for (int64_t id :
         {G::op_Market, G::op_WarHalls, G::op_Embassy, G::op_HeroExpAltar, G::op_MoreBuild, G::op_Villa_Finish})
        g.setScript(id, guideNumbered({guideTokened(id, scriptDialogue()), scriptFinish()}));
    for (int64_t id : {G::op_ItemView, G::op_Goblin, G::op_Mail})
        g.setScript(id, guideNumbered({scriptDialogue(), scriptFinish()}));
    g.setScript(G::op_PVE_Equipment, [] {
        GuideStep talk = guideTokened(G::op_PVE_Equipment, scriptDialogue(guideScreenAction("buildSmithy")));
        talk.heroid = 10000;
        return guideNumbered({talk, scriptFinish()});
    }());
    g.setScript(G::op_PVE_Tech,
                guideNumbered({guideTokened(G::op_PVE_Tech, scriptDialogue(guideScreenAction("buildInstitute"))),
                               scriptFinish()}));
    g.setScript(G::op_PVE_Money,
                guideNumbered(
                    {guideTokened(G::op_PVE_Money, scriptDialogue(guideScreenAction("buildVilla"))), scriptFinish()}));
    g.setScript(G::op_PveFour,
                guideNumbered({scriptDelay(0), scriptDelay(0), scriptDelay(0), scriptDelay(0),
                               guideTokened(G::op_PveFour, scriptDialogue(guideScreenAction("openBarrier")))}));
}

void buildFeatureGuides(GuideMgr& g) {
    auto t = [](int64_t guide, GuideStep s) { return guideTokened(guide, std::move(s)); };
    g.setScript(G::op_AddSkill,
                guideNumbered({scriptDelay(0), t(G::op_AddSkill, scriptDialogue(guideScreenAction("openHeroView"))),
                               scriptDelay(0), t(G::op_AddSkill, scriptShade(2)), scriptWait(),
                               t(G::op_AddSkill, scriptShade(2)), scriptWait(), t(G::op_AddSkill, scriptShade(2)),
                               scriptDelay(0), t(G::op_AddSkill, scriptShade(2)),
                               // Without a quarry the quarry's guide follows.
                               scriptFinish([&g] {
                                   if (g.cityHasQuarry()) return;
                                   if (GuideHooks* h = GuideMgr::hooks()) h->runAction("closeView");
                                   g.addNextGuideStep();
                               })}));
    g.setScript(G::op_BuildStone,
                guideNumbered({scriptDelay(0), t(G::op_BuildStone, scriptDialogue(guideScreenAction("buildQuarry"))),
                               scriptFinish(), scriptWait(), scriptUnforced()}));
    g.setScript(
        G::op_BuildAirfield,
        guideNumbered({scriptDelay(0), t(G::op_BuildAirfield, scriptDialogue(guideScreenAction("buildAirfield"))),
                       scriptFinish(), scriptWait(), scriptUnforced()}));
    g.setScript(G::op_GetMailReward, guideNumbered({scriptDialogue(), scriptUnforced(), scriptDelay(0.2),
                                                    scriptUnforced(), scriptFinish()}));
    g.setScript(G::op_PVE_ClaimReward,
                guideNumbered({t(G::op_PVE_ClaimReward, scriptDialogue(guideScreenAction("closeView"))), scriptFinish(),
                               scriptDelay(0), t(G::op_PVE_ClaimReward, scriptShade(2))}));
    g.setScript(G::op_Expedition,
                guideNumbered({t(G::op_Expedition, scriptDialogue()), scriptUnforced(), scriptFinish()}));
    for (int64_t id : {G::op_WarHalls_Finish, G::op_HeroExpAltar_Finish})
        g.setScript(id, guideNumbered({guideTokened(id, scriptDialogue()), scriptUnforced(), scriptFinish()}));
    g.setScript(G::op_Upgrade_Castle,
                guideNumbered({t(G::op_Upgrade_Castle, scriptDialogue(guideScreenAction("openCastle"))), scriptFinish(),
                               scriptDelay(0.2), t(G::op_Upgrade_Castle, scriptShade(2)),
                               scriptDialogue(guideScreenAction("closeView")), scriptUnforced()}));
    g.setScript(G::op_UserItem, [] {
        GuideScript s = guideNumbered({scriptDialogue(), scriptFinish(), scriptUnforced(), scriptDelay(0.4),
                                       scriptUnforced(), scriptWait(), scriptUnforced()});
        s.steps[3].step = 5;
        return s;
    }());
    g.setScript(G::op_ResearchTechnology, guideNumbered({scriptDialogue(), scriptDelay(0), scriptFinish(),
                                                         t(G::op_ResearchTechnology, scriptUnforced()), scriptDelay(0),
                                                         t(G::op_ResearchTechnology, scriptUnforced()), scriptDelay(0),
                                                         t(G::op_ResearchTechnology, scriptUnforced())}));
    g.setScript(G::op_soldierLevelUp,
                guideNumbered({scriptDialogue(guideScreenAction("openBarrack")), scriptFinish(), scriptDelay(0.5),
                               scriptDelay(0), scriptUnforced(), scriptWait(), scriptDelay(0), scriptUnforced(true)}));
}

// The secretary's guides that point at the main screen's own widgets. They
// have no finish step: the server never hears of them and each can run
// again whenever it is asked.
void buildSecretaryGuides(GuideMgr& g) {
    auto talkAndPoint = [](std::vector<int> kinds) {
        std::vector<GuideStep> steps;
        for (int k : kinds) steps.push_back(k == GuideStepType::type_dialogue ? scriptDialogue() : scriptUnforced());
        return guideNumbered(std::move(steps));
    };
    constexpr int D = GuideStepType::type_dialogue, U = GuideStepType::type_unforced;
    g.setScript(G::op_secretary_1_5, talkAndPoint({D, U}));
    g.setScript(G::op_secretary_2_6, talkAndPoint({D, U, D, U}));
    g.setScript(G::op_secretary_3_1, talkAndPoint({D, U, D}));
    g.setScript(G::op_secretary_3_2, talkAndPoint({D, U, D, U}));
    g.setScript(G::op_secretary_3_3, talkAndPoint({D, U, D}));
    // As 3_2; its further wait and pointer have no screen that serves them
    // and would hold the game, so the guide ends after its fourth step.
    g.setScript(G::op_secretary_3_4, talkAndPoint({D, U, D, U}));
    g.setScript(G::op_secretary_3_5, talkAndPoint({D, U, D}));
    g.setScript(G::op_secretary_4_4, talkAndPoint({D, U, D}));
    g.setScript(G::op_secretary_4_6, talkAndPoint({D, U, D, U}));
    g.setScript(G::op_secretary_4_5, guideNumbered({scriptDialogue(), scriptUnforced(), scriptDialogue(),
                                                    scriptUnforced(), scriptWait(), scriptUnforced()}));
}

}  // namespace

void GuideMgr::createPVETwoGuide() {
    auto rebuild = [this] { createPVETwoGuide(); };
    PVEMgr& pve = mgr<PVEMgr>();
    if (pve.isZonePassed(kGuideScriptsFirstChapter, 300003)) {
        setScript(G::op_PveTwo, guideNumbered({scriptDelay(0, rebuild), scriptFinish()}, G::op_ChangeName));
        return;
    }
    std::vector<GuideStep> steps{
        scriptDelay(0, rebuild), scriptDelay(0),
        guideTokened(G::op_PveTwo, scriptDialogue(guideScreenAction("openBarrierUnlessShown")))};
    pveTwoFlag_ = pve.isOpen(300002);
    auto t = [](GuideStep s) { return guideTokened(G::op_PveTwo, std::move(s)); };
    if (!*pveTwoFlag_) {
        for (GuideStep s : {scriptDelay(0), scriptWait(), t(scriptShade(2)), scriptWait(), t(scriptShade(2)),
                            scriptWait(), scriptDelay(0), t(scriptShade(2)), scriptWait(), t(scriptShade(2)),
                            scriptFinish(), scriptWait(guideScreenAction("closeView"))})
            steps.push_back(std::move(s));
    } else {
        for (GuideStep s : {scriptDelay(0), scriptWait(), t(scriptShade(2)), scriptWait(), t(scriptShade(2)),
                            scriptFinish(), scriptWait(guideScreenAction("closeView"))})
            steps.push_back(std::move(s));
    }
    setScript(G::op_PveTwo, guideNumbered(std::move(steps), G::op_ChangeName));
}

void GuideMgr::addNextGuideStep() { setNextGuide(G::op_AddSkill, G::op_BuildStone); }

void buildGuideScripts(GuideMgr& guides) {
    buildMainChain(guides);
    buildTalkGuides(guides);
    buildFeatureGuides(guides);
    buildSecretaryGuides(guides);
}

}  // namespace varo
