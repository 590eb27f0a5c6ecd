// The tutorial's scripts: the main chain from the first building to the
// first battles, the guides of single features, and the guides that show
// the player where to do an alliance task or what the secretary was asked.
#include <cmath>
#include <random>
#include <string>

#include "app/Mgr.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Sound.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/campaign/PVEMgr.h"
#include "app/models/city/BuildingItem.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/dataAnalysis/DataAnalysisDefine.h"
#include "app/models/gViewEvent.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/functionCommon/GameRules.h"

namespace varo {

namespace {

namespace G = WholeDefine::guideID;

// Checked together with zone 300003 in createPVETwoGuide, to tell whether op_PveTwo still has
// anything to show.
constexpr int64_t kGuideScriptsFirstChapter = 310000;

// A step that carries a report token of its guide, the record's next.
GuideStep guideTokened(GuideRecord& record, int64_t guide, GuideStep s) {
    // Each call takes a token from the record, so the order of calls decides which step gets
    // which. The steps stand in braced lists, which C++ evaluates from left to right, so tokens
    // follow the steps' order. When setStep gives none, event_tokenID stays empty and the step
    // goes without a token.
    if (auto token = record.setStep(guide)) s.event_tokenID = *token;
    return s;
}

// A step whose action reaches the manager that runs it.
GuideStep onManager(GuideStep s, std::function<void(GuideMgr&)> action) {
    // The action gets the manager as an argument because the step may lie in the shared table. A
    // lambda passed here must not capture a manager. An ordinary callback on the same step is left
    // as it is.
    s.managerCallback = std::move(action);
    return s;
}

// The shared table as it is built: setScript as the manager's, tokens
// from the table's own record.
struct GuideTableBuilder {
    // Held by reference, so the builder must not outlive the table it fills. The build functions
    // use it only while they run, and no step keeps it.
    GuideTable& table;
    // A second script for the same guide replaces the first, but tokens already taken for the
    // first stay in the record.
    void setScript(int64_t guideID, GuideScript script) { table.scripts[guideID] = std::move(script); }
    GuideStep tokened(int64_t guide, GuideStep s) { return guideTokened(table.tokens, guide, std::move(s)); }
};

GuideStep scriptDialogue(std::function<void()> cb = {}) {
    GuideStep s;
    s.type = GuideStepType::type_dialogue;
    s.callback = std::move(cb);
    return s;
}
// Leaving out seconds is not the same as passing 0. The first step of op_BuildArmor leaves it out
// and gets kDefaultDelay, while scriptDelay(0) lasts until the next frame. The value is therefore
// passed on as an optional and never replaced by a number here.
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
// A finish need not be the last step. In op_BuildBarrack a wait follows it, so the guide is
// reported finished while its script still has a step to run.
GuideStep scriptFinish(std::function<void()> cb = {}) {
    GuideStep s;
    s.type = GuideStepType::type_sendCmd;
    s.callback = std::move(cb);
    return s;
}
// Only delay has an effect, so scriptShade(3, "selected", 0.5) differs from scriptShade(2) just in
// showing its hole half a second later.
GuideStep scriptShade(int shapeType = 0, std::string animation = {}, std::optional<double> delay = std::nullopt) {
    GuideStep s;
    s.type = GuideStepType::type_shade;
    s.shapeType = shapeType;
    s.animation = std::move(animation);
    s.delay = delay;
    return s;
}
// The optional scale is kept apart from mapScale, so a step can ask for either or both: the ring
// menu's pointers pass true and 2, the building pointers true and no scale.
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
    // The hooks are looked up when the action runs, not when the step is made, because the table
    // may be built before the guide views install them. Without hooks the action does nothing. The
    // name is moved into the closure, which outlives this call.
    return [name = std::move(name)] {
        if (GuideHooks* h = GuideMgr::hooks()) h->runAction(name);
    };
}

std::function<void()> guideScreenActionOn(std::string name, int64_t first, int64_t second = 0) {
    return [name = std::move(name), first, second] {
        if (GuideHooks* h = GuideMgr::hooks()) h->runActionOn(name, first, second);
    };
}

// Without hooks the request is dropped, so no target gets registered through it either.
void guideMoveCity(const ViewEvents::CityGuideMove& move) {
    if (GuideHooks* h = GuideMgr::hooks()) h->moveCity(move);
}
// The slot of the type's lowest- or highest-level building becomes the
// target of the guide's step.
std::function<void()> guideCityTarget(int64_t type, bool lowest, int64_t guide, int64_t step) {
    // The step number must be the position of the pointer step in the same script, as widgets are
    // registered by guide and position. Adding or removing a step before the pointer means
    // changing this number too.
    return [=] { guideMoveCity({type, lowest, guide, step, std::nullopt, {}}); };
}
std::function<void()> guideCityTo(int64_t type, bool lowest) {
    // Guide and step are 0 here: this request only takes the view to the building and names no
    // step as its target. Type and lowest must match those of the guideCityTarget call before it,
    // or the view would go to one building and the pointer to another.
    return [=] { guideMoveCity({type, lowest, 0, 0, std::nullopt, {}}); };
}

// What the help guides' actions drew or chose last; each run chooses again.
struct GuideHelpState {
    int64_t buildCateId = Build_Cate::Build_Castle;
    // The draws count from 1 and the lookups subtract 1, so the starting value must be 1 as well.
    // A 0 would become a huge index once converted to size_t.
    int64_t armsRandom = 1;  // 1..3 into kGuideConstructionUnits
    int64_t random = 1;      // 1..4 into kGuideResBuildings
    int64_t alliance = 0;    // 1: the player is in an alliance
};
GuideHelpState& guideHelp() {
    // One state for the whole process, shared by every manager, unlike the scripts a manager
    // rebuilds for itself. A guide therefore writes its value in an early step and reads it in
    // later steps of the same run.
    static GuideHelpState state;
    return state;
}
// The order gives the draw its meaning: 1 is the barrack, 2 the armoured base, 3 the airport. The
// length must match the argument of guideDraw in the guides that use it, which is 3 here and 4 for
// the resource buildings.
constexpr int64_t kGuideConstructionUnits[] = {Build_Cate::Build_Barrack, Build_Cate::Build_ArmouredBase,
                                               Build_Cate::Build_Airport};
constexpr int64_t kGuideResBuildings[] = {Build_Cate::Build_Farm, Build_Cate::Build_Loggingfield,
                                          Build_Cate::Build_Quarry, Build_Cate::Build_Ore};

// 1 .. n, each a third (a quarter) of the time: a draw of 1 .. 100 n
// divided by 100, rounded up.
int64_t guideDraw(int64_t n) {
    // With n = 3 the draw is 1 to 300: 1 to 100 give 1, 101 to 200 give 2, 201 to 300 give 3. The
    // range starts at 1 because a 0 would round to 0, outside the arrays read with the result.
    std::uniform_int_distribution<int64_t> draw(1, 100 * n);
    return int64_t(std::ceil(double(draw(functionCommon::randomGenerator())) / 100.0));
}
int64_t guideDrawnUnit() { return kGuideConstructionUnits[size_t(guideHelp().armsRandom - 1)]; }
int64_t guideDrawnResource() { return kGuideResBuildings[size_t(guideHelp().random - 1)]; }

// The building type the upgrade guide points at: the first building below
// the castle's level on an open slot, the castle when none is.
int64_t guideUpgradeChoice() {
    // The castle is also the answer when there is no current city or the city has no castle to
    // compare with.
    int64_t chosen = Build_Cate::Build_Castle;
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    if (!city || !city->IsBuildingExist(Build_Cate::Build_Castle)) return chosen;
    const int64_t castle = city->GetBuildingLevel(Build_Cate::Build_Castle).first;
    for (const auto& [type, instances] : city->BuildingList()) {
        // These types are never proposed, however low their level. The castle is left out because
        // it is the fallback and the measure for the others.
        if (type == Build_Cate::Build_Castle || type == Build_Cate::Build_Titan || type == Build_Cate::Build_Prison ||
            type == Build_Cate::Build_HeroCemetery || type == Build_Cate::Build_Gold)
            continue;
        for (const auto& [instance, b] : instances) {
            // With the castle at level 5, a level 5 building is passed over and a level 4 one
            // qualifies. An empty entry is skipped before its level is read.
            if (!b || b->level() >= castle) continue;
            if (b->mapBlock_.blockState == StateDefine::BlockState::BuildingLock) continue;
            // Only the type is returned, and the search stops at the first match in the list's
            // order, not at the lowest level overall. The city move later looks for the
            // lowest-level building of that type itself.
            return type;
        }
    }
    return chosen;
}

// Positions become the labels, as the scripts here keep them alike.
GuideScript guideNumbered(std::vector<GuideStep> steps, int64_t next = 0) {
    // Only labels still at 0 are filled in, so steps copied from an earlier script keep theirs. A
    // caller that wants a different label sets it on the result, as op_UserItem and the finder
    // guides do. Labels do not affect the order in which steps run.
    for (size_t i = 0; i < steps.size(); ++i)
        if (!steps[i].step) steps[i].step = int64_t(i + 1);
    return {std::move(steps), next};
}

// The second argument of guideNumbered links each guide to the next: welcome, farm, barrack, first
// battle, second battle, name change, armour, tank, third battle, end. The last has no link, which
// ends the chain. Screens register their widgets by position, so inserting a step into one of
// these lists shifts the targets of all shades behind it.
void buildMainChain(GuideTableBuilder& g) {
    auto t = [&g](int64_t guide, GuideStep s) { return g.tokened(guide, std::move(s)); };
    g.setScript(G::op_Welcome, guideNumbered({scriptDelay(0.5), scriptDialogue(), scriptFinish()}, G::op_BuildFarm));
    // The shades stand at positions 3 and 5, each behind a wait, so the screen has time to
    // register the widget before the step points at it.
    g.setScript(G::op_BuildFarm, guideNumbered({t(G::op_BuildFarm, scriptDialogue()), scriptWait(),
                                                t(G::op_BuildFarm, scriptShade(3, "selected", 0.5)), scriptWait(),
                                                t(G::op_BuildFarm, scriptShade(2)), scriptWait()},
                                               G::op_BuildBarrack));
    g.setScript(G::op_BuildBarrack, guideNumbered({t(G::op_BuildBarrack, scriptDialogue()), scriptWait(),
                                                   t(G::op_BuildBarrack, scriptShade(3, "selected", 0.5)), scriptWait(),
                                                   t(G::op_BuildBarrack, scriptShade(2)), scriptFinish(), scriptWait()},
                                                  G::op_PveOne));
    // The shades are at positions 3, 5, 8 and 10. The closing wait at 12 must stay last: the event
    // sent when the battle scene closes ends a wait only at the guide's last position.
    g.setScript(G::op_PveOne,
                guideNumbered({scriptDelay(0), t(G::op_PveOne, scriptDialogue()), t(G::op_PveOne, scriptShade(2)),
                               scriptDelay(0.2), t(G::op_PveOne, scriptShade(2)), scriptWait(), scriptDelay(0),
                               t(G::op_PveOne, scriptShade(2)), scriptWait(), t(G::op_PveOne, scriptShade(2)),
                               scriptFinish(), scriptWait()},
                              G::op_PveTwo));
    g.setScript(G::op_PveTwo, guideNumbered({onManager(scriptDelay(0), [](GuideMgr& m) { m.createPVETwoGuide(); })},
                                            G::op_ChangeName));
    // The dialogue's callback opens the window and the wait holds the guide there, so the finish
    // is sent only once that wait has ended.
    g.setScript(
        G::op_ChangeName,
        guideNumbered({scriptDelay(0), t(G::op_ChangeName, scriptDialogue(guideScreenAction("openChangeNameWin"))),
                       scriptWait(), scriptFinish()},
                      G::op_BuildArmor));
    g.setScript(G::op_BuildArmor, guideNumbered({t(G::op_BuildArmor, scriptDelay()), scriptDialogue(), scriptWait(),
                                                 scriptShade(), scriptWait(), scriptShade(), scriptWait()},
                                                G::op_ProductTank));
    // The sound is set by hand, as scriptDelay takes none. The step is a plain zero delay
    // otherwise.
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
void buildTalkGuides(GuideTableBuilder& g) {
    for (int64_t id :
         {G::op_Market, G::op_WarHalls, G::op_Embassy, G::op_HeroExpAltar, G::op_MoreBuild, G::op_Villa_Finish})
        g.setScript(id, guideNumbered({g.tokened(id, scriptDialogue()), scriptFinish()}));
    // Same shape as the guides above, but these carry no report token.
    for (int64_t id : {G::op_ItemView, G::op_Goblin, G::op_Mail})
        g.setScript(id, guideNumbered({scriptDialogue(), scriptFinish()}));
    // The lambda runs on the spot. It is there to set the speaking hero, which scriptDialogue has
    // no argument for.
    g.setScript(G::op_PVE_Equipment, [&g] {
        GuideStep talk = g.tokened(G::op_PVE_Equipment, scriptDialogue(guideScreenAction("buildSmithy")));
        talk.heroid = 10000;
        return guideNumbered({talk, scriptFinish()});
    }());
    g.setScript(G::op_PVE_Tech,
                guideNumbered(
                    {g.tokened(G::op_PVE_Tech, scriptDialogue(guideScreenAction("buildInstitute"))), scriptFinish()}));
    g.setScript(
        G::op_PVE_Money,
        guideNumbered({g.tokened(G::op_PVE_Money, scriptDialogue(guideScreenAction("buildVilla"))), scriptFinish()}));
    // The four delays put the dialogue at position 5. The text key of a dialogue is made from
    // guide and position, so dropping one of them would look up a different line.
    g.setScript(G::op_PveFour,
                guideNumbered({scriptDelay(0), scriptDelay(0), scriptDelay(0), scriptDelay(0),
                               g.tokened(G::op_PveFour, scriptDialogue(guideScreenAction("openBarrier")))}));
}

void buildFeatureGuides(GuideTableBuilder& g) {
    auto t = [&g](int64_t guide, GuideStep s) { return g.tokened(guide, std::move(s)); };
    g.setScript(G::op_AddSkill,
                guideNumbered({scriptDelay(0), t(G::op_AddSkill, scriptDialogue(guideScreenAction("openHeroView"))),
                               scriptDelay(0), t(G::op_AddSkill, scriptShade(2)), scriptWait(),
                               t(G::op_AddSkill, scriptShade(2)), scriptWait(), t(G::op_AddSkill, scriptShade(2)),
                               scriptDelay(0), t(G::op_AddSkill, scriptShade(2)),
                               // Without a quarry the quarry's guide follows.
                               onManager(scriptFinish(), [](GuideMgr& m) {
                                   // With a quarry the guide ends here, as its table script has no
                                   // next guide. Otherwise the open screen is closed first and
                                   // op_BuildStone is linked behind this guide. The link goes to
                                   // this manager's scripts, not to the shared table, so other
                                   // players of the process are unaffected.
                                   if (m.cityHasQuarry()) return;
                                   if (GuideHooks* h = GuideMgr::hooks()) h->runAction("closeView");
                                   m.addNextGuideStep();
                               })}));
    // The finish is sent before the wait and the pointer, so the guide already counts as finished
    // while it still points at its target at position 5.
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
        g.setScript(id, guideNumbered({g.tokened(id, scriptDialogue()), scriptUnforced(), scriptFinish()}));
    g.setScript(G::op_Upgrade_Castle,
                guideNumbered({t(G::op_Upgrade_Castle, scriptDialogue(guideScreenAction("openCastle"))), scriptFinish(),
                               scriptDelay(0.2), t(G::op_Upgrade_Castle, scriptShade(2)),
                               scriptDialogue(guideScreenAction("closeView")), scriptUnforced()}));
    g.setScript(G::op_UserItem, [] {
        GuideScript s = guideNumbered({scriptDialogue(), scriptFinish(), scriptUnforced(), scriptDelay(0.4),
                                       scriptUnforced(), scriptWait(), scriptUnforced()});
        // Index 3 is the delay at position 4. It is given the label 5, which the pointer after it
        // has too, and it still runs fourth.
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
void buildSecretaryGuides(GuideTableBuilder& g) {
    // Every kind other than a dialogue becomes an unforced pointer, so a list passed here may hold
    // only D and U. A guide that needs a wait, such as op_secretary_4_5, is written out instead.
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

// The alliance-task guides: each shows where the task is done. None has a
// finish step, so each runs again whenever its task's "go" is tapped.
void buildAllianceTaskGuides(GuideTableBuilder& g) {
    // A zero delay is used to carry the action, so screens are closed before the following steps
    // move the city or point at anything.
    auto close = [] { return scriptDelay(0, guideScreenAction("closeView")); };
    // Up to the slot of the building to upgrade, pointed at after the move.
    auto upgrade = [&](int64_t guide, std::optional<int64_t> fixed) {
        // The captures are copies because the closure stays in the table long after this function
        // has returned. An empty fixed means the type is chosen anew at each run, from the levels
        // the city has then.
        auto target = [guide, fixed] {
            guideHelp().buildCateId = fixed ? *fixed : guideUpgradeChoice();
            // guideCityTarget only makes an action, and the trailing call runs it at once, now
            // that the type is known. The 5 is the position of the pointer: close, target, move,
            // wait, pointer.
            guideCityTarget(guideHelp().buildCateId, true, guide, 5)();
        };
        // Without a fixed type this reads what the target step stored just before, so the target
        // step has to stay ahead of the move. Both ask for the lowest-level building and so mean
        // the same slot.
        auto move = [fixed] { guideCityTo(fixed ? *fixed : guideHelp().buildCateId, true)(); };
        g.setScript(guide, guideNumbered({close(), scriptDelay(0, target), scriptDelay(0, move), scriptWait(),
                                          scriptUnforced(true, true)}));
    };
    // The one guide of this group whose building is chosen by guideUpgradeChoice; the others
    // always lead to the type given here.
    upgrade(G::op_alliancePay_64000, std::nullopt);
    upgrade(G::op_alliancePay_64001, Build_Cate::Build_Institute);
    upgrade(G::op_alliancePay_64010, Build_Cate::Build_Barrack);
    upgrade(G::op_alliancePay_64011, Build_Cate::Build_ArmouredBase);
    upgrade(G::op_alliancePay_64012, Build_Cate::Build_Airport);
    upgrade(G::op_alliancePay_64017, Build_Cate::Build_Market);
    // The finder on its monsters' or its resources' tab (and kind).
    auto finder = [&](int64_t guide, int64_t tab, int64_t kind) {
        GuideScript s = guideNumbered({scriptDelay(0, guideScreenActionOn("openFinder", tab, kind))});
        // The single step is labelled 2 but remains at position 1. It must be set after
        // guideNumbered, which gave it the label 1.
        s.steps[0].step = 2;
        g.setScript(guide, std::move(s));
    };
    finder(G::op_alliancePay_64002, 0, 0);
    finder(G::op_alliancePay_64005, 1, 0);
    finder(G::op_alliancePay_64006, 1, 1);
    finder(G::op_alliancePay_64007, 1, 2);
    finder(G::op_alliancePay_64008, 1, 3);
    finder(G::op_alliancePay_64009, 1, 4);
    g.setScript(G::op_alliancePay_64003, guideNumbered({scriptDelay(0, guideScreenAction("openHeal"))}));
    g.setScript(G::op_alliancePay_64004, guideNumbered({close(), scriptUnforced(true)}));
    // The target number 6 is the last step's position. The castle is reached first, then opened at
    // position 5, and the pointer comes after that.
    g.setScript(
        G::op_alliancePay_64013,
        guideNumbered(
            {close(), scriptDelay(0, guideCityTarget(Build_Cate::Build_Castle, true, G::op_alliancePay_64013, 6)),
             scriptDelay(0, guideCityTo(Build_Cate::Build_Castle, true)), scriptWait(),
             scriptDelay(0, guideScreenActionOn("openBuilding", Build_Cate::Build_Castle)), scriptUnforced(true)}));
    // The items screen on its speed-up (resources) tab.
    for (auto [guide, itemType] : {std::pair{G::op_alliancePay_64014, int64_t(8)}, {G::op_alliancePay_64015, 7}})
        g.setScript(guide,
                    guideNumbered({close(), scriptWait(), scriptDelay(0, guideScreenActionOn("openBag", itemType)),
                                   scriptUnforced(true)}));
    // The alliance screen scrolled to a menu entry.
    for (auto [guide, entry] :
         {std::pair{G::op_alliancePay_64016, int64_t(8)}, {G::op_alliancePay_64018, 6}, {G::op_alliancePay_64019, 4}})
        g.setScript(
            guide, guideNumbered({close(), scriptWait(), scriptDelay(0, guideScreenActionOn("openAllianceMenu", entry)),
                                  scriptDelay(1.1), scriptWait(), scriptUnforced(true)}));
}

// The secretary's alliance guide, its last line for a player in an alliance
// (1) or not (0); its first step draws the line again.
GuideScript guideSecretaryAlliance(int64_t alliance) {
    GuideStep last = scriptDialogue();
    // The variant selects which of the two closing lines the text key names, 1 or 0.
    last.idx = alliance;
    return guideNumbered({onManager(scriptDelay(0),
                                    [](GuideMgr& m) {
                                        guideHelp().alliance = mgr<AllianceBaseMgr>().GetAllianceID() ? 1 : 0;
                                        m.addNewAlliance();
                                    }),
                          scriptDialogue(), scriptUnforced(), last});
}

// The secretary's guides that take the city view to a building (or a part
// of the ground) and point at it, and at its ring menu.
void buildSecretaryCityGuides(GuideTableBuilder& g) {
    // To the highest-level building of the type, its slot, its ring menu's
    // button and, with `closing`, a last line.
    auto ring = [&](int64_t guide, int64_t type, bool closing) {
        // The target number 4 is the position of the first pointer: target, dialogue with the
        // move, wait, pointer at the slot, wait, pointer at the ring menu. The optional closing
        // line comes last so that it shifts none of these. Here false asks for the highest-level
        // building, in the target and in the move alike.
        std::vector<GuideStep> steps{scriptDelay(0, guideCityTarget(type, false, guide, 4)),
                                     scriptDialogue(guideCityTo(type, false)),
                                     scriptWait(),
                                     scriptUnforced(true, true),
                                     scriptWait(),
                                     scriptUnforced(false, true, 2.f)};
        if (closing) steps.push_back(scriptDialogue());
        g.setScript(guide, guideNumbered(std::move(steps)));
    };
    ring(G::op_secretary_1_1, Build_Cate::Build_Castle, true);
    ring(G::op_secretary_1_4, Build_Cate::Build_Institute, false);
    ring(G::op_secretary_2_1, Build_Cate::Build_Smithy, true);
    ring(G::op_secretary_2_2, Build_Cate::Build_Smithy, true);
    ring(G::op_secretary_2_4, Build_Cate::Build_HeroExpAltar, false);
    ring(G::op_secretary_2_5, Build_Cate::Build_Institute, true);
    // A troop building drawn at every run; the rest of the script is made
    // for the drawn one.
    for (int64_t guide : {G::op_secretary_1_2, G::op_secretary_2_3})
        g.setScript(guide, guideNumbered({scriptDelay(0, [] { guideHelp().armsRandom = guideDraw(3); }),
                                          onManager(scriptDelay(0), [guide](GuideMgr& m) {
                                              // Reads the type drawn by the step before. The 5 is
                                              // the pointer's position in the rebuilt script, not
                                              // in this one of two steps: draw, rebuild, dialogue,
                                              // wait, pointer.
                                              guideCityTarget(guideDrawnUnit(), true, guide, 5)();
                                              if (guide == G::op_secretary_1_2)
                                                  m.addNewSecretary();
                                              else
                                                  m.addNewSecretary_2();
                                          })}));
    // The drawn type is read inside lambdas, when the steps run. Passing guideDrawnResource()
    // straight to guideCityTarget would fix it while the table is built, when random is still 1,
    // and the guide would lead to the farm each time. The lines do not name the building, so the
    // script needs no rebuilding.
    g.setScript(
        G::op_secretary_1_3,
        guideNumbered({scriptDelay(0, [] { guideHelp().random = guideDraw(4); }),
                       scriptDelay(0, [] { guideCityTarget(guideDrawnResource(), true, G::op_secretary_1_3, 5)(); }),
                       scriptDialogue([] { guideCityTo(guideDrawnResource(), true)(); }), scriptWait(),
                       scriptUnforced(true, true), scriptWait(), scriptUnforced(false, true, 2.f), scriptDialogue()}));
    // The ships and the signboards: the city registers them when it is
    // entered.
    auto toWidget = [](std::string name) {
        // A move by widget name: type, guide and step are 0 and no point is given, so the name
        // alone says where to go.
        return [name = std::move(name)] { guideMoveCity({0, true, 0, 0, std::nullopt, name}); };
    };
    g.setScript(G::op_secretary_1_6, guideNumbered({scriptDelay(0, toWidget("panel_ship_2")), scriptWait(),
                                                    scriptDialogue(), scriptUnforced(false, true)}));
    g.setScript(G::op_secretary_4_2, guideNumbered({scriptDelay(0, toWidget("panel_ship_1")), scriptWait(),
                                                    scriptDialogue(), scriptUnforced(false, true)}));
    g.setScript(G::op_secretary_3_6,
                guideNumbered({scriptDelay(0,
                                           [] {
                                               // A move to a fixed point of the ground, with
                                               // neither a building type nor a widget name.
                                               guideMoveCity({0, true, 0, 0, std::pair{1010.f, 2052.f}, {}});
                                           }),
                               scriptWait(), scriptDialogue(), scriptUnforced(false, true), scriptDialogue()}));
    // As the ring guides, the target number 4 is the pointer's position, but there is no ring menu
    // step and the closing line follows directly.
    g.setScript(
        G::op_secretary_4_1,
        guideNumbered({scriptDelay(0, guideCityTarget(Build_Cate::Build_GoblinShop, false, G::op_secretary_4_1, 4)),
                       scriptDialogue(guideCityTo(Build_Cate::Build_GoblinShop, false)), scriptWait(),
                       scriptUnforced(true, true), scriptDialogue()}));
    // Drawn again when it runs: the table holds the line of a player without one.
    g.setScript(G::op_secretary_4_3, guideSecretaryAlliance(0));
}

// The secretary's troop-building guide for the drawn building: its line
// names the building.
GuideScript guideSecretaryUnits(int64_t guide, const GuideScript* current) {
    const int64_t type = guideDrawnUnit();
    std::vector<GuideStep> steps;
    // This runs from the second step of the guide being rebuilt, so the first two steps, the draw
    // and the rebuild, are kept and the new ones start at position 3. A later run finds the same
    // two at the head of the rebuilt script, so the length stays at 8 instead of growing. They are
    // copied because current points into the script about to be replaced.
    if (current)
        for (size_t i = 0; i < 2 && i < current->steps.size(); ++i) steps.push_back(current->steps[i]);
    GuideStep talk = scriptDialogue(guideCityTo(type, true));
    // The building type serves as the variant of the text key, in the first line and the last, so
    // each type of the draw needs its own text for both positions.
    talk.idx = type;
    GuideStep last = scriptDialogue();
    last.idx = type;
    for (GuideStep s :
         {talk, scriptWait(), scriptUnforced(true, true), scriptWait(), scriptUnforced(false, true, 2.f), last})
        steps.push_back(std::move(s));
    (void)guide;
    return guideNumbered(std::move(steps));
}

}  // namespace

void GuideMgr::addNewSecretary() {
    // script() may return the shared table's script or this manager's earlier rebuild; either has
    // the two opening steps. The new script is complete before setScript replaces the old one.
    setScript(G::op_secretary_1_2, guideSecretaryUnits(G::op_secretary_1_2, script(G::op_secretary_1_2)));
}

void GuideMgr::addNewSecretary_2() {
    setScript(G::op_secretary_2_3, guideSecretaryUnits(G::op_secretary_2_3, script(G::op_secretary_2_3)));
}

// Uses the value the guide's first step stored. Before any run that is 0, the line for a player
// without an alliance.
void GuideMgr::addNewAlliance() { setScript(G::op_secretary_4_3, guideSecretaryAlliance(guideHelp().alliance)); }

void GuideMgr::addNewStep() {
    // The new script opens with a dialogue again, as this is called from the dialogue at position
    // 1 of the running guide. What follows starts at position 2.
    std::vector<GuideStep> steps{scriptDialogue()};
    AllianceBaseMgr& alliances = mgr<AllianceBaseMgr>();
    const AllianceBaseMgr::AllianceInfo* alliance =
        alliances.GetAllianceID() ? alliances.cachedAlliance(alliances.GetAllianceID()) : nullptr;
    // Only the alliance already in the cache is consulted; nothing is requested here. If it or its
    // member list is not there, the guide consists of its first line alone.
    if (alliance && alliance->memberlist) {
        for (const auto& member : *alliance->memberlist) {
            // Empty entries are skipped. The search ends at the first president found, so at most
            // one finish step is added. The president gets two steps, line and finish; another
            // member gets three, with the line that opens the world map between them.
            if (!member || member->post != AllianceLogic::PositionNum::AORG_APOS_PRESIDENT) continue;
            // The president learns nothing new; a member is shown the way to
            // the president's city.
            if (member->pid != mgr<PlayerMgr>().GetPlayerid())
                steps.push_back(scriptDialogue(guideScreenAction("openWorld")));
            steps.push_back(scriptFinish());
            break;
        }
    }
    setScript(G::op_Alliance, guideNumbered(std::move(steps)));
}

void GuideMgr::createPVETwoGuide() {
    // The action captures this manager, so steps carrying it belong in this manager's scripts and
    // never in the shared table. It sits at position 1 so that each run rebuilds the guide after
    // the current campaign progress.
    auto rebuild = [this] { createPVETwoGuide(); };
    PVEMgr& pve = mgr<PVEMgr>();
    // Nothing is left to show, so the guide only reports itself finished. The next guide has to be
    // named again because setScript replaces the whole script, link included; without it the main
    // chain would stop here.
    if (pve.isZonePassed(kGuideScriptsFirstChapter, 300003)) {
        setScript(G::op_PveTwo, guideNumbered({scriptDelay(0, rebuild), scriptFinish()}, G::op_ChangeName));
        return;
    }
    // These three open both longer variants, so the steps added below start at position 4. Tokens
    // come from the manager's own record, as the table's is read only, and every rebuild asks for
    // new ones.
    std::vector<GuideStep> steps{
        scriptDelay(0, rebuild), scriptDelay(0),
        guideTokened(tokens_, G::op_PveTwo, scriptDialogue(guideScreenAction("openBarrierUnlessShown")))};
    // Kept in the member so that the choice made here can still be read after the script is built.
    // The early return above leaves it unchanged.
    pveTwoFlag_ = pve.isOpen(300002);
    auto t = [this](GuideStep s) { return guideTokened(tokens_, G::op_PveTwo, std::move(s)); };
    // With the zone not open yet the guide has 15 steps, with shades at 6, 8, 11 and 13. With it
    // open it has 10, with shades at 6 and 8. In both the finish comes just before a last wait
    // whose callback closes the view.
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

// Changes only the link of op_AddSkill and leaves its steps alone, so it can be called while that
// guide is at its last step.
void GuideMgr::addNextGuideStep() { setNextGuide(G::op_AddSkill, G::op_BuildStone); }

const GuideTable& guideTable() {
    // Built on first use, once (the initialisation is thread-safe); nothing
    // in it changes afterwards.
    static const GuideTable table = [] {
        GuideTable t;
        // The builders only create steps and closures. None may ask a manager for the player's
        // state, since the result is shared by every manager for the life of the process; such
        // questions belong in the callbacks.
        GuideTableBuilder guides{t};
        buildMainChain(guides);
        buildTalkGuides(guides);
        buildFeatureGuides(guides);
        buildSecretaryGuides(guides);
        // The alliance's guide: its first line rebuilds the rest after what
        // is known of the player's alliance.
        guides.setScript(G::op_Alliance,
                         guideNumbered({onManager(scriptDialogue(), [](GuideMgr& m) { m.addNewStep(); })}));
        buildAllianceTaskGuides(guides);
        buildSecretaryCityGuides(guides);
        // Must come after all the builders: it marks the last token of each guide, which is known
        // only once every token has been handed out.
        t.tokens.setStepEnd();
        return t;
    }();
    return table;
}

}  // namespace varo
