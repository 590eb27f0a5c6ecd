#pragma once
// The main scene's root layer: the furniture of the main screen over the
// city (or the world map) and under the screen stack.
//
//   z 0   the own city (MainCityLayer) at (0, 10); in the world view also the
//         world map at (0, 0), the city hidden
//   z 1   the panel of running queues, the recommended-task strip, the rain,
//         in the world view the mini-map and search buttons
//   z 2   the header (its top 15 points above the screen) and the side
//         buttons (MainLayerBtnManager)
//   z 3   the resource bar at (130, screen height - 141)
//   z 4   the bottom bar at (0, 0)
//   z 5   the world position bar (world view)
//   z 6   the screen stack, attached only while it holds a screen
//   z 104 the hero level-up dialog (tag 314159)
//
// The bottom bar owns the city/world switch (guard, cloud cover, texture
// loading) and calls enterWorldMap / enterMainCity when the target view's
// textures are in; its viewType is the authority on which view is shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/main/MainScreen.h"
#include "app/views/main/bottom/MainBottomLayer.h"
#include "app/views/worldmap/MapLayer.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace varo {

class AllTimeQueueView;
class MainCityLayer;
class MainHeaderLayer;
class MainLayerBtnManager;
class ResourceBarLayer;
struct StartupChain;
class UINavigationController;
class UIViewController;

class MainLayer : public plat::Node, public BottomBarHost, public MapLayerHost, public StackHost, public MainScreen {
public:
    static constexpr int kCityZ = 0;
    static constexpr int kFurnitureZ = 1;  // queues panel, task strip, rain, world buttons
    static constexpr int kHeaderZ = 2;
    static constexpr int kSideButtonsZ = 2;
    static constexpr int kResourceBarZ = 3;
    static constexpr int kBottomZ = 4;
    static constexpr int kPositionBarZ = 5;
    static constexpr int kStackZ = 6;
    static constexpr int kLevelUpZ = 104;
    static constexpr int kLevelUpTag = 314159;
    static constexpr float kCityY = 10;
    static constexpr float kHeaderRise = 15;
    static constexpr float kResourceBarX = 130;
    static constexpr float kResourceBarBelowTop = 141;
    static constexpr float kTaskStripY = mainscreen::kTaskStripY;
    static constexpr float kPositionBarY = 172;
    static constexpr double kStartupDelay = 0.5;
    static constexpr double kLevelUpDelay = 0.6;
    static constexpr double kMemoryCheckPeriod = 30;
    static constexpr int64_t kMemoryCheckLimitKB = 60000;
    static constexpr int kRainShortest = 100;
    static constexpr int kRainLongest = 300;
    static constexpr float kToolbarDrop = 186;
    static constexpr double kToolbarSlide = 1;

    static std::shared_ptr<MainLayer> create();
    ~MainLayer() override;

    // Parts of the main screen (null until made, or in the other view).
    UINavigationController* navigationController() const { return stack_.get(); }
    AllTimeQueueView* allTimeQueueView() const { return allQueues_; }
    MainCityLayer* layerMainCity() const { return city_; }
    MainBottomLayer* layerBottom() const { return bottom_; }
    MainHeaderLayer* layerHeader() const { return header_; }
    MainLayerBtnManager* btnManager() const { return btnManager_.get(); }
    std::shared_ptr<MapJumpTarget> worldMap() const override { return worldMap_.lock(); }
    ResourceBarLayer* resourceBar() const { return resourceBar_; }
    // The world map while the world is shown, else null.
    MapLayer* layerWorldMap() const { return worldMap_.lock().get(); }
    MapJumpTarget* shownWorldMap() const override { return layerWorldMap(); }
    // The scene shown now: the world map or the city.
    plat::Node* mapLayer() const;
    plat::Node* positionBar() const { return positionBar_.get(); }
    plat::Node* taskStrip() const { return taskStrip_; }
    plat::Node* miniMapButton() const { return miniMapBtn_; }
    plat::Node* collectButton() const { return collectBtn_; }
    std::optional<MapPoint> worldTilePos() const { return worldTilePos_; }
    plat::Node& mainNode() override { return *this; }
    // The bottom bar's home button, as a tap on it.
    void tapHomeButton() override;

    // Heights of the bottom bar's two panels and of the whole bar: the side
    // buttons and the world map's home arrow stand above it.
    float panelTop() const { return panelTop_; }
    float panelBottom() const { return panelBottom_; }
    float allBottomHeigh() const override { return panelTop_ + panelBottom_; }

    // The opener of the main screen: false and nothing pushed when the top
    // screen is of the screen's class or there is no stack (logged);
    // otherwise empties the stack, pushes it and answers true.
    bool initNavigationController(const std::shared_ptr<UIViewController>& screen) override;
    bool isViewRepeat(const UIViewController& screen) const;
    void popToRootScene() override;

    // The two halves of the city/world switch, run by the bottom bar once
    // the target view's textures are in.
    void enterWorldMap(std::optional<MapPoint> tile = std::nullopt) override;
    void enterMainCity() override;
    // World view: centres the map on the tile (none: the own city). City
    // view: the bottom bar's switch to the world, ending on that tile. A
    // jump asked while the switch loads waits for the map (MapJumps).
    void gotoWorldMapPos(std::optional<MapPoint> tile = std::nullopt, bool skipCloud = false) override;
    // World view: centres the map on the march; the city view ignores it.
    void gotoArmyPos(int64_t queueID) override;
    bool isWorldViewType() const override;
    // "K:<kingdom> X:<x> Y:<y>" in the world position bar, once it exists.
    void setPosLabel(int64_t x, int64_t y) override;
    // The position bar's drawing indicator (its "img_drawing"), on while the
    // world map has blocks waiting to be drawn.
    void setDrawingIndicator(bool on) override;

    // Side buttons in their city set (true) or world set (false); the
    // header's army-list button shows in the world set.
    void setMainCityBtnVisible(bool city);
    // The program-wide toggle (also functionCommon::hideMainLayerBtn).
    void hideMainLayerBtn(bool show) override { setMainCityBtnVisible(show); }
    bool sideButtonsShown() const { return sideButtonsCity_; }

    // Called by the stack: on every push the city counts as covered and the
    // bars (every child between the city and the stack: header, resource
    // bar, queue panel, side buttons, bottom bar) are hidden, so that no
    // screen shows them through its open parts or puts its buttons on
    // theirs; when it empties, the bars come back as they were and the city
    // shows again unless the world map is shown.
    void hideMainCity() override;
    void showMainCity() override;
    bool barsCovered() const { return !coveredBars_.empty(); }
    void checkWorldHide() override {}
    // The world header's full view: the resource bar hides and, in 1 s, the
    // bottom bar slides 186 down with the coordinate bar and the mini-map
    // button slides out to the left; showToolbar brings them back.
    void hideToolbar() override;
    void showToolbar() override;
    bool toolbarHidden() const { return toolbarHidden_; }
    bool isShow() const { return cityShown_; }
    bool isCityShown() const { return cityShown_; }

    // Around a move to another server: the city stops hearing the city
    // manager and its building views theirs, and starts again once the new
    // server's data is in.
    void addMainCityEvent() override;
    void removeMainCityEvent() override;

    // Weather: each tick of the rain timer toggles the rain.
    void chooseToRain();
    void startRainTime();
    void stopRainTime();
    bool rainTimerRunning() const { return rainTimer_.active(); }
    double rainPeriod() const { return rainPeriod_; }
    bool isRaining() const { return !rainNodes_.empty(); }
    // Every 30 s: above the limit, the textures nothing holds are released.
    void clearUnUsedTexture();
    // The measure the memory check reads (KB; the heap in use by default);
    // tests replace it.
    void setMemoryMeter(std::function<int64_t()> meter) { memoryMeter_ = std::move(meter); }
    int memoryReleases() const { return memoryReleases_; }

    // Start-up: doGuide starts the tutorial's main chain, then the 0.5 s
    // timer of the pop-up chain, which runs once and shows at most one
    // pop-up (none while a guide runs).
    void doGuide();
    void addRechargeWindow();
    void stopDelayTimer();
    bool startupPending() const { return delayPop_.active(); }
    // What the chain showed last ("" for nothing): "GameNoticePopView",
    // "BonusController", "ExtraShopTodo", "MainFortUpgrade", "RechargeCell".
    const std::string& startupShown() const { return startupShown_; }
    // The chain's sources and pop-ups (tests set them before it runs).
    StartupChain& startupChain() { return *startup_; }

    // Hero level-up dialog: a level-up schedules the dialog 0.6 s later;
    // one dialog stands at a time.
    void showLevelUp(int64_t heroObjectID);
    void showLevelUpDialog();
    int64_t eventHeroID() const { return eventHeroID_; }

protected:
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    MainLayer();
    void init();
    void addRain();
    void removeRain();
    void clearGlobals();
    void enterWorldFurniture();

    std::shared_ptr<UINavigationController> stack_;
    AllTimeQueueView* allQueues_ = nullptr;
    MainCityLayer* city_ = nullptr;
    MainBottomLayer* bottom_ = nullptr;
    MainHeaderLayer* header_ = nullptr;
    std::unique_ptr<MainLayerBtnManager> btnManager_;
    ResourceBarLayer* resourceBar_ = nullptr;
    std::weak_ptr<MapLayer> worldMap_;
    std::shared_ptr<plat::Node> positionBar_;
    plat::Node* positionLabel_ = nullptr;
    plat::Node* pointer_ = nullptr;
    plat::Node* collectBtn_ = nullptr;  // the finder button of the world view
    plat::Node* taskStrip_ = nullptr;
    plat::Node* miniMapBtn_ = nullptr;
    std::optional<MapPoint> worldTilePos_;
    float panelTop_ = 0;
    float panelBottom_ = 0;
    // The bars a screen covers, each with whether it was shown.
    std::vector<std::pair<std::weak_ptr<plat::Node>, bool>> coveredBars_;
    bool cityShown_ = true;
    bool sideButtonsCity_ = true;
    bool toolbarHidden_ = false;

    bool isRain_ = true;  // true: no rain shown, the next tick starts it
    std::vector<plat::Node*> rainNodes_;
    double rainPeriod_ = 0;
    plat::Subscription rainTimer_;
    plat::Subscription memoryTimer_;
    std::function<int64_t()> memoryMeter_;
    int memoryReleases_ = 0;

    plat::Subscription delayPop_;
    std::string startupShown_;
    std::unique_ptr<StartupChain> startup_;
    plat::Subscription heroLevelUp_;
    plat::Subscription levelUpDelay_;
    int64_t eventHeroID_ = 0;
};

// The main layer of the running main scene; null before the first and after
// its cleanup.
MainLayer* gMainLayer();
// The side buttons of the running main layer shown (true) or hidden; nothing
// without one.
void hideMainLayerBtn(bool show);

}  // namespace varo
