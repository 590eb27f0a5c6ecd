#pragma once
// The player's own city: the ground laid out by "changjing.csb" in a
// zoomable scroll view, one view per building on its slot, kept in step
// with the city manager's building pushes; taps on slots and buildings
// (the build picker, the ring menu, the home screens); the fire overlay and
// alarm while the city burns; and the camera moves the building screens
// and the tutorial ask for (CityCamera). The main layer makes one and holds
// it at z 0.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/kit/city/CityCamera.h"
#include "app/models/gViewEvent.h"
#include "app/views/city/CitySlotTable.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat::ui {
class ScrollNode;
}
namespace plat {
class ParticleSystem;
}

namespace varo {

class ArmyOrderManager;
class BuildingItem;
class CityMenus;
class PeopleList;
class CityRing;
class MainAnimations;
class MainScreen;

class MainCityLayer : public plat::Node, public CityCamera {
public:
    // From this castle level the outer area under "panel_lock" is open.
    static constexpr int64_t Unlock_EmptyBlock_LV = 33;
    // The empty-slot search covers slot indexes up to these.
    static constexpr int kSearchTopLocked = 41;
    static constexpr int kSearchTopOpen = 46;
    static constexpr float scaleMin = 0.6f;
    static constexpr int kRingZOrder = 100002;
    static constexpr const char* kShieldName = "MainCityLayer:mapMoveToTag";
    static constexpr const char* kLayoutFile = "changjing.csb";

    // `mainLayer` may be null (the city alone, in a test or a bench): the
    // touch shield then goes on the city itself.
    static std::shared_ptr<MainCityLayer> create(MainScreen* mainLayer);
    ~MainCityLayer() override;

    // ---- the camera the building screens use ----
    void moveToBuildPos(int slotTag, int buildingType) override;
    void moveToUpgradePos(int64_t objectID, int64_t privateID) override;
    void moveBack(std::function<void()> done = {}) override;
    void addBuildingLayer(int slotTag, int buildingType) override;

    // ---- listeners (the main layer drops and adds them around a server switch) ----
    void addCityEvent();
    void removeCityEvent();
    void addBuildEvent();
    void removeBuildEvent();

    // ---- buildings on their slots ----
    void updateBuildingData(const std::string& op, ObjectIdPair id);
    void addNewBuilding(int64_t objID, int64_t priID, bool bEffect);
    void blockLockClick();
    std::optional<int64_t> getTagByBuildingID(ObjectIdPair id);
    void setBuildingNameVisable(bool visible);

    // ---- taps ----
    void btnGroundCheck(plat::Node& button);
    bool checkGoldCount(const BuildingItem& building) const;
    void mapMoveToOpen(const ViewEvents::CityOpenBuilding& event);
    void openBuildingLayer(int64_t objID, int64_t priID, const plat::Record& param, int index);
    void mapMoveToEmptyBlock(const ViewEvents::CityMoveToEmptyBlock& event);
    void stopLightAction();

    // ---- fire ----
    void setCityState();
    void addSceneFire();
    void removeSceneFire();
    // Alarm sounds played since the scene was made.
    int alarmsPlayed() const { return alarmsPlayed_; }

    // ---- camera ----
    // Glides the ground point to the view's centre; the duration used.
    double moveToPos(float posX, float posY, std::optional<double> moveTime = std::nullopt,
                     std::function<void()> callback = {}, bool notDisp = false);
    // The glide onto a slot; nothing (and no glide) for an unknown tag.
    std::optional<double> mapMoveToTag(std::optional<int64_t> posTag, std::function<void()> callback = {},
                                       bool notDisp = false);
    void setMapScale(float scale, bool isAction);
    float getZoomScale() const;
    bool isMoving() const { return moving_; }
    float scaleMax() const { return scaleMax_; }

    // ---- tutorial ----
    // The slot tag of the lowest- or highest-level building of the type: -1
    // when the city has none, nothing when it has no slot here.
    std::optional<int64_t> getTagByBuildCate(int64_t type, bool lowest);
    void moveToBuildingByBuildCate(int64_t type, bool lowest);
    void addBuildGuide(int64_t type, bool lowest, int64_t guide, int64_t step);
    void guideMove(const ViewEvents::CityGuideMove& move);

    // ---- sun rays ----
    void addSunLine();
    void removeSunEffect();
    void delayAddSunLine();
    void SunLineRotationBy(float addX);
    float sunAngle() const { return sunAngle_; }

    void recordLocation();
    void resume() {}

    // ---- parts, for the main layer and tests ----
    plat::ui::ScrollNode& scrollView() const { return *scroll_; }
    plat::Node& content() const { return *root_; }
    // Every building's view made, those still waiting included.
    CitySlotTable& slots() {
        makeWaitingViews();
        return slots_;
    }
    // The buildings whose views wait for a later frame.
    size_t viewsWaiting() const { return waitingViews_.size(); }
    // Runs `done` once no view waits (at once when none does), or at the
    // cleanup, whichever comes first.
    void whenViewsMade(std::function<void()> done);
    bool ringOpen() const { return splitBtn_ != nullptr; }
    plat::Node* fireOverlay() const { return fire_.get(); }
    plat::Node* shield() const { return shield_.get(); }
    plat::Node* preview() const { return tempBuilding_.get(); }
    plat::Node& touchCatcher() const { return *catcher_; }
    ArmyOrderManager* squads() const { return squads_.get(); }
    const std::vector<std::shared_ptr<PeopleList>>& peopleLists() const { return peopleLists_; }
    CityMenus* cityMenus() const { return cityMenus_.get(); }
    plat::Node* widget(const std::string& name) const;

protected:
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    MainCityLayer() = default;
    void init(MainScreen* mainLayer);
    void loadGround();
    static void bindBuildingAnimations();
    void initSlots();
    void initBackdrop();
    void initCatcher();
    void putCityOnSlots();
    void layOutLock();
    void addGuide();
    void disptachGuide();
    void addBuildingGuide();
    void moveToOnline();

    bool onCatcherTouch(const plat::Touch& t, plat::TouchPhase phase);
    void endGesture();
    void removeRing();
    void openBuilding(int64_t objID, int64_t priID, const plat::Record& param, std::optional<int64_t> tag);
    void startAlarm();

    // Stops every camera move under way; a glide that had not arrived lets
    // go of the touch shield and of the moving flag.
    void stopCameraMoves();
    void removeShield();
    void saveCamera();
    void setGroundTexture(plat::Node* button, const std::string& textureName);
    void freeSlot(CitySlot& slot);
    // The entering frame makes the views in sight; the rest wait for later
    // frames, or for the first call that needs them.
    void makeView(CitySlot& slot, bool bEffect);
    CityBuildingView* viewOn(CitySlot& slot);
    bool inSight(const CitySlot& slot) const;
    void makeWaitingViews(bool inSightOnly = false, size_t more = SIZE_MAX);
    void endWaitingIfNone();
    BuildingItem* building(ObjectIdPair id) const;
    int64_t castleLevel() const;
    plat::Size viewSize() const;
    plat::Vec2 slotPosition(const CitySlot& slot) const;

    MainScreen* mainLayer_ = nullptr;
    std::shared_ptr<plat::ui::ScrollNode> scroll_;
    plat::Node::Ptr inner_;  // the scroll view's container
    plat::Node::Ptr root_;   // the layout's root, "scroll_content"
    plat::Node::Ptr catcher_;
    WidgetStore widgets_{"MainCityLayer"};
    CitySlotTable slots_;
    float scaleMax_ = 1.3f;

    // Taps and the ring.
    std::optional<int64_t> lastTappedTag_;
    std::shared_ptr<CityRing> splitBtn_;
    plat::Node::Ptr splitLayer_;
    std::set<int> fingers_;
    bool pinch_ = false;

    // Fire.
    std::optional<int64_t> cityState_;
    plat::Node::Ptr fire_;
    plat::Subscription alarm_;
    int alarmCounter_ = 0;
    int alarmsPlayed_ = 0;

    // Camera.
    bool moving_ = false;
    bool switchScrollScaleOff_ = false;
    plat::Node::Ptr shield_;
    struct SavedCamera {
        float scale = 1;
        plat::Vec2 position;
    };
    std::optional<SavedCamera> saved_;
    std::optional<double> moveTime_;
    plat::Node::Ptr tempBuilding_;
    bool onlineScheduled_ = false;

    // The slot tags whose building views wait, made a few a frame.
    std::set<int64_t> waitingViews_;
    plat::Subscription waitingStep_;
    std::vector<std::function<void()>> whenViewsMade_;
    static constexpr size_t kViewsAFrame = 4;

    std::unique_ptr<MainAnimations> animations_;
    std::unique_ptr<ArmyOrderManager> squads_;

    // The walkers and vehicles, one group per entry of their table, on the
    // ground; they stop with it.
    std::vector<std::shared_ptr<PeopleList>> peopleLists_;
    // The signboards on the ground.
    std::unique_ptr<CityMenus> cityMenus_;

    // Sun rays.
    std::vector<std::shared_ptr<plat::ParticleSystem>> sunLines_;
    float sunAngle_ = 135;

    plat::Subscriptions cityEvents_;
    plat::Subscription moveToEmptyHandle_, openBuildingHandle_;
    plat::Subscription guideHandle_, buildGuideHandle_;
    plat::Subscription cameraBinding_;
};

}  // namespace varo
