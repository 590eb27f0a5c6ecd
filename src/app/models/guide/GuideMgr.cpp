/*
 * Runs the tutorial as chained guides, each a script of steps counted from 1. doGuide is the hub:
 * it clears what the last step left, records guide and position, then hands the step to the hooks,
 * a delay, a wait or the server. doNextStep moves on within a script, doNextGuide along the chain,
 * and ExitGuide ends the run. Screens take part by registering widgets, which pointer steps look
 * up, and by module events, which end waits. Finished flags come from the server's list and from
 * FinishGuide; the start methods do nothing until that list has arrived.
 */
#include "app/models/guide/GuideMgr.h"

#include <algorithm>
#include <span>

#include "app/ModuleCatalogue.h"

#include "app/Mgr.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/whole/Guide.h"
#include "app/models/ManagerSupport.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/campaign/PVEMgr.h"
#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/dataAnalysis/DataAnalysisDefine.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/dataAnalysis/dorvikFunction.h"
#include "app/util/I18n.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"
#include "platform/engine/Node.h"

namespace varo {

namespace {

namespace G = WholeDefine::guideID;

// One pointer for the whole process, not owned here. It may be null, so callers check it, and
// steps then run without any display.
GuideHooks* gGuideHooks = nullptr;

// Guides whose wait ends at once while the city is shown: the city has
// nothing left to announce for them.
constexpr int64_t kCityShownWaits[] = {G::op_alliancePay_64003, G::op_alliancePay_64013, G::op_alliancePay_64014,
                                       G::op_alliancePay_64015, G::op_alliancePay_64016, G::op_alliancePay_64018,
                                       G::op_alliancePay_64019};
// Guides whose pointer ends at once while the world map is shown.
constexpr int64_t kWorldSkippedPointers[] = {G::op_alliancePay_64002, G::op_alliancePay_64004, G::op_alliancePay_64005,
                                             G::op_alliancePay_64006, G::op_alliancePay_64007, G::op_alliancePay_64008,
                                             G::op_alliancePay_64009};

bool guideListHas(std::span<const int64_t> list, int64_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

const std::map<int64_t, int64_t>& guideBuildingIDs() {
    static const std::map<int64_t, int64_t> table{
        {G::op_BuildFarm, 21000},     {G::op_BuildStone, 21002},   {G::op_BuildBarrack, 20002},
        {G::op_BuildAcademy, 20009},  {G::op_BuildArmor, 20017},   {G::op_BuildForge, 20007},
        {G::op_BuildAirfield, 20018}, {G::op_Loggingfield, 21001}, {G::op_Storehouse, 20008}};
    return table;
}

}  // namespace

GuideMgr::GuideMgr(const plat::Record& properties)
    : Manager(properties), WithModuleEvent(this), tokens_(guideTable().tokens) {
    own(addReplyRows({replyRow(
        GuideCmd::RequestGuideListBack, [this](const GuideCmd::GuideList& r) { GuideDataRsp(r); },
        firstDataUndecoded("GuideMgr"))}));
    GuideCmd::registerallpbfiles();
    // A wait ends on a ready announcement of its guide; "last" only at the
    // guide's last position.
    waitListen_ = addModuleEventListener([this](const GuideFinished& e) {
        if (!wait_ || e.guideID != wait_->guideID) return;
        if (e.last) {
            const GuideScript* s = script(curGuideID_);
            if (!s || curStep_ != int64_t(s->steps.size())) return;
        }
        endWait(true);
    });
    buildListen_ = addModuleEventListener([this](const BuildFinished& e) {
        if (wait_ && e.guideID == wait_->guideID) endWait(true);
    });
}

// Takes down only the layers, which sit in the scene and are not this object's children. No
// callback runs and no step follows.
GuideMgr::~GuideMgr() {
    if (wait_ && wait_->layer) wait_->layer->removeFromParent();
    if (delay_ && delay_->layer) delay_->layer->removeFromParent();
}

void GuideMgr::setHooks(GuideHooks* hooks) { gGuideHooks = hooks; }
GuideHooks* GuideMgr::hooks() { return gGuideHooks; }

// A script set on this manager hides the shared one of the same guide. The pointer leads into a
// map, so replacing the script changes what it points to.
const GuideScript* GuideMgr::script(int64_t guideID) const {
    if (auto it = scripts_.find(guideID); it != scripts_.end()) return &it->second;
    const auto& shared = guideTable().scripts;
    auto it = shared.find(guideID);
    return it == shared.end() ? nullptr : &it->second;
}

void GuideMgr::setScript(int64_t guideID, GuideScript script) { scripts_[guideID] = std::move(script); }

void GuideMgr::setNextGuide(int64_t guideID, int64_t next) {
    auto it = scripts_.find(guideID);
    if (it == scripts_.end()) {
        // Copies the shared script before changing it, so the shared table keeps its own next
        // guide. A guide with no script gets an empty one: doGuide cannot run it, but doNextGuide
        // can still follow its link.
        const GuideScript* shared = script(guideID);
        it = scripts_.emplace(guideID, shared ? *shared : GuideScript{}).first;
    }
    it->second.nextGuide = next;
}

// Position 0 is read as 1: guide 7 at position 0 with idx 2 gives "guide_dialogue_step_7_1_2", and
// without idx "guide_dialogue_step_7_1".
std::string GuideMgr::dialogueKey(int64_t guideID, int64_t position, std::optional<int64_t> idx) {
    std::string key = "guide_dialogue_step_" + std::to_string(guideID) + "_" + std::to_string(position ? position : 1);
    if (idx) key += "_" + std::to_string(*idx);
    return key;
}

// ---- running ----

void GuideMgr::StartGuide() {
    // Before the server's finish list is in, a guide the player finished
    // long ago would run again.
    if (!listReceived_) return;
    if (GuideIsFinish(G::op_Welcome)) {
        // The finished guide is made current without running it, because doNextGuide takes its
        // starting point from the current guide.
        curGuideID_ = G::op_Welcome;
        curStep_ = 1;
        doNextGuide();
        return;
    }
    doGuide(G::op_Welcome, 1);
}

void GuideMgr::StartTriggerGuide(int64_t guideID, bool force) {
    plat::logInfof("GuideMgr: guide {} asked to start (force {})", guideID, force);
    // `force` lifts only the check for a running fight below; a missing finish list or a guide
    // already in progress refuses the start either way.
    if (!listReceived_ || InGuide()) return;
    if (!force && mgr<FightMgr>().isFightViewRunning()) return;
    if (GuideIsFinish(guideID)) {
        curGuideID_ = guideID;
        curStep_ = 1;
        doNextGuide();
        return;
    }
    doGuide(guideID, 1);
}

// Leaves the finished flags alone, so a guide left halfway can be started again. Zeroing the guide
// and step first also makes a delayed callback that compares them with its own drop out.
void GuideMgr::ExitGuide() {
    curGuideID_ = 0;
    curStep_ = 0;
    pendingTarget_.cancel();
    // A step that ends the guide takes down a wait or delay still up with it,
    // so that nothing goes on swallowing the player's taps.
    endWait(false);
    if (delay_) {
        if (delay_->layer) delay_->layer->removeFromParent();
        delay_.reset();
    }
}

// Reports the current step when it has a token, then picks what follows: the next position, else
// the next guide, else the end. In a script of three steps, position 3 finds no fourth and goes on
// to nextGuide. Running off the end does not mark the guide finished; FinishGuide does that.
void GuideMgr::doNextStep() {
    if (!InGuide()) return;
    const GuideScript* s = script(curGuideID_);
    if (s && curStep_ >= 1 && curStep_ <= int64_t(s->steps.size())) {
        const GuideStep& current = s->steps[size_t(curStep_ - 1)];
        if (!current.event_tokenID.empty())
            mgr<DataAnalysisMgr>().DoGuideStep(tokens_, curGuideID_, curStep_, current.event_tokenID);
    }
    if (s && curStep_ + 1 <= int64_t(s->steps.size())) {
        doGuide(curGuideID_, curStep_ + 1);
        return;
    }
    if (s && s->nextGuide) {
        doNextGuide();
        return;
    }
    ExitGuide();
}

void GuideMgr::doNextGuide() {
    // Finished guides of the chain are passed over; the first unfinished one
    // runs. The walk stops at a guide already seen, so that a chain that
    // loops cannot hang the game.
    std::vector<int64_t> seen;
    while (InGuide()) {
        const GuideScript* s = script(curGuideID_);
        const int64_t next = s ? s->nextGuide : 0;
        // With every guide finished, a loop A to B to A started at A records B, then A, then meets
        // B again and exits.
        if (!next || std::find(seen.begin(), seen.end(), next) != seen.end()) {
            ExitGuide();
            return;
        }
        seen.push_back(next);
        if (GuideIsFinish(next)) {
            curGuideID_ = next;
            curStep_ = 1;
            continue;
        }
        doGuide(next, 1);
        return;
    }
}

// Serves as a test for whether the target is on the scene now. The lock is dropped on return, so
// the raw pointer keeps nothing alive and should not be stored.
plat::Node* GuideMgr::liveWidget(int64_t guideID, int64_t position) const {
    const GuideWidget* w = guideWidget(guideID, position);
    if (!w) return nullptr;
    auto node = w->widget.lock();
    if (!node || !node->isRunning()) return nullptr;
    return node.get();
}

void GuideMgr::doGuide(int64_t guideID, int64_t position) {
    // A step that follows another leaves nothing of the last one behind.
    pendingTarget_.cancel();
    // Passing false matters: true would run the old wait's callback and call doNextStep in the
    // middle of this step's start.
    endWait(false);
    if (delay_) {
        if (delay_->layer) delay_->layer->removeFromParent();
        delay_.reset();
    }
    const GuideScript* s = script(guideID);
    if (!s || position < 1 || position > int64_t(s->steps.size())) {
        ExitGuide();
        return;
    }
    // Set before the step runs, since pointAtTarget, runDelay and runWait read the guide and
    // position from these fields.
    curGuideID_ = guideID;
    curStep_ = position;
    // Copied: a step's action may replace the script it belongs to.
    GuideStep step = s->steps[size_t(position - 1)];
    // Folds both actions into one callback, so the code below handles a single function. `first`
    // takes the old callback before the assignment replaces it, and the manager's action runs
    // after it.
    if (step.managerCallback)
        step.callback = [this, first = step.callback, action = std::move(step.managerCallback)] {
            if (first) first();
            action(*this);
        };
    // The partner's register record goes to its configured host only (none:
    // nothing is sent), at the first step of the whole tutorial.
    if (guideID == G::op_Welcome && position == 1) dorvikFunction::pushRegisterData();
    GuideHooks* h = hooks();
    if (!step.sound.empty() && h) h->playSound(step.sound);
    switch (step.type) {
        case GuideStepType::type_dialogue: {
            const std::string text = i18nText(dialogueKey(guideID, position, step.idx));
            const bool onScene = guideID == G::op_GetMailReward;
            // Returns without advancing: the guide stays at this step until doNextStep is called.
            if (h) h->popDialogue(text, step.heroid, step.callback, onScene);
            return;
        }
        case GuideStepType::type_shade:
        case GuideStepType::type_unforced:
            pointAtTarget(step, false);
            return;
        case GuideStepType::type_delay:
            runDelay(step);
            return;
        case GuideStepType::type_wait: {
            const bool cityShown = h ? h->inMainCity() : true;
            // Without hooks the city counts as shown, so the listed waits are passed over then
            // too. A skipped wait goes straight to doNextStep and its callback does not run.
            bool skip = cityShown && guideListHas(kCityShownWaits, guideID);
            const bool earlyScreen = guideID == G::op_BuildFarm || (guideID == G::op_BuildBarrack && position == 2) ||
                                     (guideID == G::op_PveTwo && position == 5) ||
                                     (guideID == G::op_BuildArmor && position == 3);
            // The screen opened before the wait began: its announcement passed.
            if (earlyScreen && liveWidget(guideID, position + 1)) skip = true;
            if (skip) {
                doNextStep();
                return;
            }
            runWait(step);
            return;
        }
        case GuideStepType::type_sendCmd:
            if (step.callback) step.callback();
            FinishGuide(guideID);
            // Must come before doNextStep, because it tests the current guide and step, which
            // doNextStep changes.
            DidNeedPush();
            doNextStep();
            return;
        default:
            // Reserved and unknown types: the guide stays at the step.
            return;
    }
}

void GuideMgr::pointAtTarget(const GuideStep& step, bool deferred) {
    const int64_t guideID = curGuideID_, position = curStep_;
    const GuideWidget* registered = guideWidget(guideID, position);
    auto widget = registered ? registered->widget.lock() : nullptr;
    // A screen registers while it is being built, before it is on the
    // scene: its target gets one frame to arrive there.
    if (widget && !widget->isRunning() && !deferred) {
        // The step is captured by value, as the caller's copy is gone by the next frame. The
        // second try passes `deferred` as true, so a target still off the scene is not waited for
        // again.
        pendingTarget_ = plat::sharedScheduler().performWithDelay(
            [this, guideID, position, step] {
                if (curGuideID_ == guideID && curStep_ == position) pointAtTarget(step, true);
            },
            0);
        return;
    }
    if (!widget || !widget->isRunning()) {
        // Without a target the rest of this guide is dropped, and the chain goes on from its next
        // guide without marking this one finished.
        doNextGuide();
        return;
    }
    GuideHooks* h = hooks();
    if (step.type == GuideStepType::type_shade) {
        if (h) h->addShade(*widget, registered->action, step);
        return;
    }
    const bool cityShown = h ? h->inMainCity() : true;
    // Only unforced pointers get this far; a shade step has returned above, whichever scene is
    // shown.
    if (!cityShown && guideListHas(kWorldSkippedPointers, guideID)) {
        doNextStep();
        return;
    }
    if (h) h->addUnforced(*widget, step);
}

void GuideMgr::runDelay(const GuideStep& step) {
    const double seconds = step.time.value_or(kDefaultDelay);
    Delay d;
    if (GuideHooks* h = hooks()) d.layer = h->addBlocker(true);
    const int64_t guide = curGuideID_, position = curStep_;
    auto callback = step.callback;
    d.timer = plat::sharedScheduler().performWithDelay(
        [this, guide, position, callback] {
            auto layer = delay_ ? delay_->layer : nullptr;
            // Emptied before the callback and doNextStep, because the step that follows may store
            // a delay of its own here. The layer is copied out first so that it can still be
            // removed.
            delay_.reset();
            if (layer) layer->removeFromParent();
            if (curGuideID_ != guide || curStep_ != position) return;
            if (callback) callback();
            doNextStep();
        },
        seconds);
    delay_ = std::move(d);
}

void GuideMgr::runWait(const GuideStep& step) {
    Wait w;
    // The announcements are matched against this id, so one for another guide leaves the wait
    // standing.
    w.guideID = curGuideID_;
    w.callback = step.callback;
    if (GuideHooks* h = hooks()) w.layer = h->addBlocker(false);
    // A wait nobody ends (a refused construction, a screen that never
    // opens) leaves the guide after a while, unfinished, so that the layer
    // that swallows every touch does not stay up for good.
    w.timeout = plat::sharedScheduler().performWithDelay(
        [this] {
            plat::logInfof("GuideMgr: guide {} waited {} s at step {}; it ends unfinished", curGuideID_, kWaitTimeout,
                           curStep_);
            ExitGuide();
        },
        kWaitTimeout);
    wait_ = std::move(w);
}

// With `advance` the wait's callback runs and the guide moves on; without it the wait just
// disappears. The wait is moved out and wait_ emptied first, because the callback or the next step
// may begin a new wait, which a later reset would wipe out.
void GuideMgr::endWait(bool advance) {
    if (!wait_) return;
    Wait w = std::move(*wait_);
    wait_.reset();
    w.timeout.cancel();
    if (w.layer) w.layer->removeFromParent();
    if (!advance) return;
    if (w.callback) w.callback();
    doNextStep();
}

void GuideMgr::DidNeedPush() {
    if (curGuideID_ != G::op_Finish_Guide || curStep_ != 2) return;
    // After a second, when the guide has ended: the prompt never shows
    // during a guide.
    endTimer_ = plat::sharedScheduler().performWithDelay(
        [] {
            if (GuideHooks* h = hooks()) h->tutorialFinished();
        },
        1.0);
    mgr<DataAnalysisMgr>().FinishAllGuideStep();
}

// A guide the server has not mentioned counts as unfinished, which is why the start methods wait
// for the list.
bool GuideMgr::GuideIsFinish(int64_t guideID) const {
    auto it = steps_.find(guideID);
    return it != steps_.end() && it->second;
}

// Gives 0 when no guide is running or the running one has no entry in the table.
int64_t GuideMgr::getCurGuideBuildingID() const {
    auto it = guideBuildingIDs().find(curGuideID_);
    return it == guideBuildingIDs().end() ? 0 : it->second;
}

GuideMgr::GuideTroop GuideMgr::getCurGuideTroop() const {
    switch (curGuideID_) {
        case G::op_ProductTroop:
            return {80001, 20};
        case G::op_ProductTank:
            return {80003, 5};
        case G::op_ProductPlane:
            return {80005, 1};
        default:
            return {};
    }
}

// Starts the guide tied to a won zone, unless another guide is running. Winning 300006 starts
// op_BuildAirfield only while the city has no Build_Airport; 300004 names no building and starts
// op_AddSkill directly. With no current city the building counts as missing, so the guide starts.
void GuideMgr::zoneWon(int64_t zoneID) {
    struct ZoneGuide {
        int64_t zone, guide, missing;  // missing: 0 for no building condition
    };
    static constexpr ZoneGuide kZoneGuides[] = {
        {300004, G::op_AddSkill, 0},
        {300006, G::op_BuildAirfield, Build_Cate::Build_Airport},
        {300008, G::op_PVE_ClaimReward, 0},
        {300010, G::op_PVE_Equipment, Build_Cate::Build_Smithy},
        {300012, G::op_PVE_Tech, Build_Cate::Build_Institute},
        {300014, G::op_PVE_Money, Build_Cate::Build_Villa},
    };
    if (InGuide()) return;
    for (const ZoneGuide& z : kZoneGuides) {
        if (z.zone != zoneID) continue;
        if (z.missing) {
            const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
            if (city && city->IsBuildingExist(z.missing)) return;
        }
        // Forced, so a fight view that is still running does not refuse the guide.
        StartTriggerGuide(z.guide, true);
        return;
    }
}

bool GuideMgr::cityHasQuarry() const {
    const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    return city && city->GetBuildingLevel(Build_Cate::Build_Quarry).first > 0;
}

// Asks PVEMgr once and keeps the answer until clearData, so a zone that opens in between does not
// change it.
bool GuideMgr::getPVETwoFlag() {
    if (!pveTwoFlag_) pveTwoFlag_ = mgr<PVEMgr>().isOpen(300002);
    return *pveTwoFlag_;
}

// ---- server state ----

void GuideMgr::RequestGuideData() { GuideCmd::sendRequestGuideList(); }

void GuideMgr::GuideDataRsp(const GuideCmd::GuideList& reply) {
    // Set before the entries are applied: ResetData announces finished guides, and a listener that
    // answers by starting a guide would otherwise be refused.
    listReceived_ = true;
    for (const auto& e : reply.stepstate) ResetData(e.step, e.state);
    sendInitNotice("GuideMgr");
}

// Announces only a change to finished. A first entry of false is stored silently, and a repeated
// true does nothing. The announcement also reaches this manager's own listener and may end a wait
// for that guide.
void GuideMgr::ResetData(int64_t guideID, bool finished) {
    auto it = steps_.find(guideID);
    if (it != steps_.end() && it->second == finished) return;
    steps_[guideID] = finished;
    if (finished) dispatchModuleEvent(GuideFinished{guideID});
}

void GuideMgr::FinishGuide(int64_t guideID) {
    // Recorded here at once, without waiting for the server's answer and without an announcement.
    // When a later list reports the guide as finished, ResetData finds no change and stays silent.
    steps_[guideID] = true;
    if (guideID == G::op_ChangeHero)
        GuideCmd::sendFinishGhangeHero();
    else
        GuideCmd::sendFinishStep({guideID});
    mgr<DataAnalysisMgr>().FinishGuide(guideID);
}

// ---- the pointer marker ----

void GuideMgr::CheckGuide(int64_t guideID, plat::Node* widget, bool needHide, bool addToParent, bool flag) {
    // A finished guide gets no new marker; one already shown is not removed here.
    if (!widget || GuideIsFinish(guideID)) return;
    if (GuideHooks* h = hooks()) h->addMarker(*widget, guideID, needHide, addToParent, flag);
}

// Allows a guide once those before it in the order are finished. With only op_BuildThirdIn done,
// op_ProductTroop may start and op_ResearchTechnology may not. A finished guide still gives true
// while its predecessors are finished, and one outside the list gives false.
bool GuideMgr::CanStartGuide(int64_t guideID) const {
    static constexpr int64_t kGuideOrder[] = {G::op_BuildThirdIn, G::op_ProductTroop, G::op_ResearchTechnology,
                                              G::op_MergeEquip, G::op_GetGift};
    for (int64_t id : kGuideOrder) {
        if (id == guideID) return true;
        if (!GuideIsFinish(id)) return false;
    }
    return false;
}

// ---- the widget registry ----

void GuideMgr::SetGuideWidget(int64_t guideId, int64_t step, plat::Node* widget,
                              std::function<void(plat::Node&)> action, bool hide) {
    // A hidden screen changes nothing: an earlier registration for this step stays in place.
    if (hide) return;
    if (!widget) {
        // The empty entry holds an expired pointer, so guideWidget reports it as not registered.
        guideWidgets_[{guideId, step}] = {};
        return;
    }
    // Held weakly, so the registry does not keep a closed screen's node alive. The node must be
    // owned by a shared_ptr, or the weak pointer is empty from the start.
    guideWidgets_[{guideId, step}] = {widget->weak_from_this(), std::move(action)};
}

// The result points into the registry and holds good until clearData; a new registration for the
// same step overwrites what it points to.
const GuideMgr::GuideWidget* GuideMgr::guideWidget(int64_t guideId, int64_t step) const {
    auto it = guideWidgets_.find({guideId, step});
    if (it == guideWidgets_.end() || it->second.widget.expired()) return nullptr;
    return &it->second;
}

// Drops what belongs to the player's session; scripts set through setScript or setNextGuide stay.
// Clearing listReceived_ blocks new starts until the next list arrives.
void GuideMgr::clearData() {
    steps_.clear();
    guideWidgets_.clear();
    pveTwoFlag_.reset();
    listReceived_ = false;
}

namespace {
const ManagerRegistration<GuideMgr> VARO_UNIQUE_NAME(registration){"GuideMgr"};
}  // namespace

}  // namespace varo
