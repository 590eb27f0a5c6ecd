#pragma once
// The view of one building on its slot of the city scene: the model for its
// level (grey while locked), the construction effect and the speed-up badge
// while it is built, upgraded or demolished, its idle or work look, the idle
// or heal bubble, the gold mine's collect alert, the name plate, and the
// tap highlight and glow. A small state machine driven by the building's
// block state decides what runs; the city scene calls `changeState` on every
// CHANGE of the building and `eventDestroy` when it goes. Listening to the
// city, the queues and the troops ends with the view (or `removeEvent`).
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/constant/whole/WorldMap.h"
#include "platform/core/StateMachine.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Layout.h"

namespace plat {
class Armature;
}

namespace varo {

class BuildingItem;
class BuildSpeedShakeLayer;

// What the city scene gives every building view.
struct BuildingViewRecord {
    BuildingItem* building = nullptr;  // of the current city
    bool bEffect = false;              // just added by a push
    float maxScale = 1.3f;
    float minScale = 0.6f;
    plat::Node* target = nullptr;  // the scene's content node
};

class BuildingsLayer : public plat::ui::Layout {
public:
    using Ptr = std::shared_ptr<BuildingsLayer>;
    static Ptr create(const BuildingViewRecord& record);
    ~BuildingsLayer() override;

    // The view states.
    static constexpr const char* kNone = "none";
    static constexpr const char* kNormal = "normal";
    static constexpr const char* kLocking = "islocking";
    static constexpr const char* kBuilding = "isbuilding";
    static constexpr const char* kDemolishing = "demolishing";

    // ---- what the city scene calls ----
    // Re-reads the building from the current city and moves the state
    // machine from its block state; nothing when the city lost it.
    void changeState();
    // From any state: off the scene (its cleanup runs), with the sound.
    void eventDestroy();
    // The city's own block state is Fired, or is not; nothing here.
    virtual void eventFire() {}
    virtual void eventReset() {}
    void setNameVisible(bool visible);
    // One flash over the model.
    void buildingHighLight();
    // The pulsing glow on and off (while the ring menu stands).
    void startFadeAction();
    void stopFadeAction();
    // The view's own listeners (around a server switch).
    void addEvent();
    void removeEvent();

    // ---- what subclasses and tests read ----
    int64_t buildID() const { return buildID_; }
    int64_t privateID() const { return privateID_; }
    // The record as last read; null once the city lost it.
    BuildingItem* buildingData() const { return building_; }
    const std::string& viewState() const { return fsm_.current(); }
    int64_t levelShown() const { return level_; }
    // The name plate's level text (the titan building's: its highest titan).
    plat::Node* levelLabel() const { return nameLevel_; }
    int64_t blockState() const { return blockState_; }
    // The model's name (the layout and picture names) as last built.
    const std::string& modelName() const { return modelName_; }
    plat::Node* model() const { return model_.get(); }
    plat::Node* speedLayer() const;
    plat::Node* bubble() const { return bubble_.get(); }
    size_t effectCount() const { return effects_.size(); }
    bool hasGreyCopy() const { return !greyCopies_.empty(); }
    size_t greyCopyCount() const { return greyCopies_.size(); }
    const std::vector<plat::Node*>& idlePlaceholders() const { return idlePlaceholders_; }
    const std::vector<plat::Node*>& workPlaceholders() const { return workPlaceholders_; }
    bool hasGoldAlert() const { return goldAlert_ != nullptr; }
    bool hasWorkArmature() const { return workArmature_ != nullptr; }
    bool titanRising() const { return titanRising_; }
    bool titanWorking() const { return titanWorking_; }
    bool workStartPending() const { return workStart_.active(); }
    // How many model listeners the view holds now.
    size_t listenerCount() const;
    // The sheets the view holds (released at its cleanup).
    const std::set<std::string>& heldSheets() const { return sheets_; }

    // Where the building's model stands in the view, by type.
    static plat::Vec2 modelOffset(int64_t type);
    // The queue type whose running queue gives the work look; 0: none.
    static int64_t workQueueType(int64_t type);
    // The gold a mine must hold before it shows its alert and a tap collects.
    static constexpr int64_t kGoldCollectThreshold = WholeDefine::GetGoldCount;

    // Stands in for the building animation table (MainAnimations): attaches
    // the frame animation of (type, placeholder tag) to the placeholder and
    // says whether it had one. Empty: the table itself (tests bind their own).
    using AnimationHook = std::function<bool(int64_t type, plat::Node& placeholder)>;
    static void setAnimationHook(AnimationHook hook);

protected:
    friend plat::NodeMaker;
    BuildingsLayer() = default;
    virtual void init(const BuildingViewRecord& record);

    // ---- steps a subclass may redefine ----
    virtual void initWidget();
    virtual void setBuildingView();
    virtual void initBuildingName();
    virtual void initAnimation();
    virtual void playAnimation();
    virtual void playWorkAnimation();
    virtual void stopWorkAnimation();
    virtual void startWorkAnimation();
    virtual void playIdleAnimation();
    virtual void stopIdleAnimation();
    virtual void setSpeedLayer();
    virtual void removeSpeedLayer();
    virtual void onReset_();
    virtual void onBuild_();
    virtual void onDemolish_();
    virtual void onDestroy_();
    virtual void onLock_();
    // A CHANGE that leaves level, block state and model as they were: the
    // model stays; the turret redraws its bubble from the pushed HP.
    virtual void onUnchanged_() {}
    void onCleanup() override;

    // Shared pieces of the looks.
    void loadAnimationAsset();
    void showTitan();
    void hideIdlePlaceholders();
    void setLevelLabel();
    // A bubble of the frame, growing to the end scale (the cycle of every
    // building's bubble); replaces an earlier one.
    void makeBubble(const std::string& frame, float endScale);
    bool isCleaningUp() const { return cleaningUp_; }
    plat::Node* modelImage() const { return buildingImage_; }

    BuildingViewRecord record_;

private:
    void initStateMachine();
    void initLastingEffect();
    void loadModel();
    void playBuildAnimation();
    void removeBuildAnimation();
    void updateTimeQueue(const std::string& type, int64_t queueType);
    void refreshResource(int64_t objectID, int64_t privateID);
    void updateTreatInfo();
    void BuildingLevelChange(int64_t level);
    void showLvGift(int64_t level);
    // The castle's guide check, a moment after its construction shows.
    void addGuide();
    static constexpr double kGuideCheckDelay = 0.3;
    void holdSheet(const std::string& sheet);
    bool rereadBuilding();

    BuildingItem* building_ = nullptr;
    int64_t buildID_ = 0;
    int64_t privateID_ = 0;
    int64_t level_ = 0;
    int64_t blockState_ = 0;
    std::string modelName_;
    plat::StateMachine fsm_{"BuildingsLayer"};
    bool creating_ = false;

    plat::Node::Ptr model_;
    plat::Node* buildingImage_ = nullptr;   // "building"
    plat::Node* buildingImage0_ = nullptr;  // "building_0" (titan)
    plat::Node* jianzao_ = nullptr;
    plat::Node* imgJianzao_ = nullptr;
    plat::Node* chijiu_ = nullptr;
    plat::Node* titanFigure_ = nullptr;  // "img_taitan"
    plat::Node* titanBase_ = nullptr;    // "img_tiebi"
    std::vector<plat::Node*> idlePlaceholders_;
    std::vector<plat::Node*> workPlaceholders_;
    std::vector<plat::Node::Ptr> effects_;
    std::vector<plat::Node::Ptr> greyCopies_;
    std::shared_ptr<BuildSpeedShakeLayer> speedLayer_;
    plat::Node::Ptr bubble_;
    std::shared_ptr<plat::Armature> goldAlert_;
    std::shared_ptr<plat::Armature> workArmature_;
    plat::Node::Ptr namePlate_;
    plat::Node* nameLevel_ = nullptr;
    plat::Node::Ptr glow_;
    bool titanRising_ = false;
    bool titanWorking_ = false;
    plat::Subscription workStart_;
    plat::Subscription guideCheck_;
    bool cleaningUp_ = false;
    bool nameVisible_ = false;

    plat::Subscription queueListener_;
    plat::Subscription cityListener_;
    plat::Subscription troopListener_;
    plat::Subscriptions titanListeners_;
    std::set<std::string> sheets_;
};

}  // namespace varo
