#pragma once
// The tutorial: its guides, run one at a time step by step over the widgets
// that other screens register, and their finished states as the server
// keeps them.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Manager.h"
#include "app/command/guide/GuideCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/models/dataAnalysis/DataAnalysisDefine.h"
#include "platform/core/Subscription.h"

namespace plat {
class Node;
}

namespace varo {

namespace ViewEvents {
struct CityGuideMove;
}

class GuideMgr;

namespace GuideStepType {
inline constexpr int type_dialogue = 1;
inline constexpr int type_shade = 2;
inline constexpr int type_delay = 3;
inline constexpr int type_wait = 4;
inline constexpr int type_doFuc = 5;  // reserved: no script has one, nothing runs
inline constexpr int type_sendCmd = 6;
inline constexpr int type_showhero = 7;  // reserved, as type_doFuc
inline constexpr int type_unforced = 8;
}  // namespace GuideStepType

// One step of a guide; every field but type is optional.
struct GuideStep {
    int64_t step = 0;  // a label only: the engine counts positions
    int type = 0;
    std::optional<double> time;      // delay: absent 0.1 s, 0 the next frame
    std::function<void()> callback;  // dialogue, delay, wait, sendCmd
    // As callback, given the manager that runs the step: the tutorial's own
    // scripts are built once and shared by every manager.
    std::function<void(GuideMgr&)> managerCallback;
    std::string event_tokenID;  // usage-report token; empty for none
    std::string sound;
    int64_t heroid = 0;           // dialogue: that hero's avatar speaks
    std::optional<int64_t> idx;   // dialogue: the text key's variant
    int shapeType = 0;            // shade: carried, changes nothing
    std::string animation;        // shade: carried, changes nothing
    std::optional<double> delay;  // shade: seconds before the hole shows
    std::string animate;          // unforced: the highlight's armature
    bool addToParent = false;
    std::optional<float> scale;
    bool mapScale = false;
};

struct GuideScript {
    std::vector<GuideStep> steps;  // positions 1..n
    int64_t nextGuide = 0;         // 0: none
};

// What the tutorial asks of the screens it shows itself on: the overlays,
// the city flag, the actions that open and close screens and sounds. The
// guide views install it when they load; without it (model tests) steps
// that would show something advance on their own as the test drives them.
class GuideHooks {
public:
    virtual ~GuideHooks() = default;
    // A dialogue; onRunningScene puts it over the running scene rather than
    // the main layer.
    virtual void popDialogue(const std::string& text, int64_t heroid, std::function<void()> callback,
                             bool onRunningScene) = 0;
    virtual void addShade(plat::Node& widget, std::function<void(plat::Node&)> action, const GuideStep& step) = 0;
    virtual void addUnforced(plat::Node& widget, const GuideStep& step) = 0;
    // The dark layer that takes every touch while a delay or a wait runs;
    // the engine removes it when the step ends.
    virtual std::shared_ptr<plat::Node> addBlocker(bool onMainLayer) = 0;
    // Whether the city (not the world map) is shown.
    virtual bool inMainCity() const = 0;
    // A script action that reaches screens ("closeView", "openBarrier",
    // "openChangeNameWin", ...).
    virtual void runAction(const std::string& name) = 0;
    // An action with its numbers (a tab, a menu entry, an item type).
    virtual void runActionOn(const std::string& name, int64_t first, int64_t second) {
        (void)name, (void)first, (void)second;
    }
    // Where a guide takes the city view (ViewEvents::CityGuideMove).
    virtual void moveCity(const ViewEvents::CityGuideMove& move) { (void)move; }
    // The pointer marker on a widget of a guide not finished yet.
    virtual void addMarker(plat::Node& widget, int64_t guideID, bool needHide, bool addToParent, bool flag) {
        (void)widget, (void)guideID, (void)needHide, (void)addToParent, (void)flag;
    }
    virtual void playSound(const std::string& key) = 0;
    // The end of the tutorial: the push permission (or the to-do prompt).
    virtual void tutorialFinished() = 0;
};

class GuideMgr : public Manager, public WithModuleEvent {
public:
    // ---- module events (addModuleEventListener) ----
    // A ready announcement: a screen registered its widgets for the guide
    // (or the player did what its step waits for); the engine sends it too
    // when the server reports the guide finished. last: the battle scene
    // closed, which ends only a wait at the guide's last position.
    struct GuideFinished {
        int64_t guideID = 0;
        bool last = false;
    };
    // CityMgr: the server accepted the construction a guide waits for.
    struct BuildFinished {
        int64_t guideID = 0;
    };

    static constexpr double kWaitTimeout = 15;
    static constexpr double kDefaultDelay = 0.1;

    explicit GuideMgr(const plat::Record& properties);
    ~GuideMgr() override;

    static void setHooks(GuideHooks* hooks);
    static GuideHooks* hooks();

    // ---- the scripts ----
    // Null when the guide has none.
    const GuideScript* script(int64_t guideID) const;
    void setScript(int64_t guideID, GuideScript script);
    void setNextGuide(int64_t guideID, int64_t next);

    // ---- running ----
    // The main chain, from its first unfinished guide.
    void StartGuide();
    // One guide (a trigger); nothing while a guide runs, nor during a
    // battle view unless force.
    void StartTriggerGuide(int64_t guideID, bool force = false);
    void doNextStep();
    void ExitGuide();
    bool InGuide() const { return curGuideID_ != 0; }
    int64_t getCurGuideID() const { return curGuideID_; }
    int64_t getCurStep() const { return curStep_; }
    int64_t curGuideID() const { return curGuideID_; }
    // Tests and the campaign mark a guide as running without its steps.
    void setCurGuideID(int64_t id) {
        curGuideID_ = id;
        curStep_ = id ? 1 : 0;
    }
    bool GuideIsFinish(int64_t guideID) const;
    // The building type the running guide builds; 0 for none.
    int64_t getCurGuideBuildingID() const;
    struct GuideTroop {
        int64_t troopsID = 0;
        int64_t count = 0;
    };
    GuideTroop getCurGuideTroop() const;
    bool getPVETwoFlag();
    // A campaign zone won: its guide starts (even over a battle view) when
    // no guide runs and the city lacks the building it leads to.
    void zoneWon(int64_t zoneID);
    // A wait step is up (for tests and the journeys).
    bool waiting() const { return wait_.has_value(); }

    // The text key of a dialogue step.
    static std::string dialogueKey(int64_t guideID, int64_t position, std::optional<int64_t> idx);

    // ---- server state ----
    void RequestGuideData();
    void ResetData(int64_t guideID, bool finished);
    // The sendCmd step: finished at once, no reply awaited.
    void FinishGuide(int64_t guideID);
    // Guide id -> finished.
    const std::map<int64_t, bool>& steps() const { return steps_; }
    // The usage-report tokens this manager's scripts carry: the tutorial's
    // own, then those its rebuilt scripts took. Kept for the manager's life
    // (a reconnect keeps it), never shared with another manager.
    const GuideRecord& tokens() const { return tokens_; }
    bool listReceived() const { return listReceived_; }

    // ---- script edits ----
    void createPVETwoGuide();
    void addNextGuideStep();
    bool cityHasQuarry() const;
    // The alliance guide's later steps, after what the client knows of the
    // player's alliance and its president.
    void addNewStep();
    // The secretary's troop-building guides redrawn: their later steps name
    // the drawn building.
    void addNewSecretary();
    void addNewSecretary_2();
    // The secretary's alliance guide with its last line for a player in an
    // alliance (1) or not (0).
    void addNewAlliance();

    // ---- the pointer marker ----
    // Puts the marker on the widget unless the guide is finished.
    void CheckGuide(int64_t guideID, plat::Node* widget, bool needHide = false, bool addToParent = false,
                    bool flag = false);
    // Whether the guide comes before every unfinished guide of the order the
    // marker follows.
    bool CanStartGuide(int64_t guideID) const;

    // ---- the widget registry ----
    struct GuideWidget {
        std::weak_ptr<plat::Node> widget;
        std::function<void(plat::Node&)> action;
    };
    // The widget a step (by position) points at and the action a tap on it
    // runs; with hide nothing changes; without a widget the target is
    // marked missing.
    void SetGuideWidget(int64_t guideId, int64_t step, plat::Node* widget, std::function<void(plat::Node&)> action = {},
                        bool hide = false);
    // Null when the step has no record.
    const GuideWidget* guideWidget(int64_t guideId, int64_t step) const;

    void clearData() override;
    void Refresh() override { clearData(); }

private:
    void GuideDataRsp(const GuideCmd::GuideList& reply);
    void doGuide(int64_t guideID, int64_t position);
    void doNextGuide();
    // The live widget registered for the step, or null.
    plat::Node* liveWidget(int64_t guideID, int64_t position) const;
    // A shade or unforced step: its overlay over the live target, or the
    // chain when the target is missing.
    void pointAtTarget(const GuideStep& step, bool deferred);
    void runWait(const GuideStep& step);
    void endWait(bool advance);
    void runDelay(const GuideStep& step);
    void DidNeedPush();

    std::map<int64_t, bool> steps_;
    int64_t curGuideID_ = 0;
    int64_t curStep_ = 0;
    std::map<std::pair<int64_t, int64_t>, GuideWidget> guideWidgets_;
    // This manager's scripts where they differ from the tutorial's own
    // (guideTable): those its steps rebuilt and those set by hand.
    std::map<int64_t, GuideScript> scripts_;
    GuideRecord tokens_;
    std::optional<bool> pveTwoFlag_;
    // The server's finish list came in since the last clear.
    bool listReceived_ = false;

    struct Wait {
        int64_t guideID = 0;
        std::function<void()> callback;
        std::shared_ptr<plat::Node> layer;
        plat::Subscription timeout;
    };
    std::optional<Wait> wait_;
    struct Delay {
        std::shared_ptr<plat::Node> layer;
        plat::Subscription timer;
    };
    std::optional<Delay> delay_;
    plat::Subscription waitListen_, buildListen_, endTimer_, pendingTarget_;
};

// The scripts of the tutorial as every manager starts with them, built once
// for the process: fixed data, whose steps reach the manager that runs them
// through managerCallback. tokens: the usage-report tokens they carry, the
// last of each guide marked; read only, as every manager copies it.
struct GuideTable {
    std::map<int64_t, GuideScript> scripts;
    GuideRecord tokens;
};
const GuideTable& guideTable();

}  // namespace varo
