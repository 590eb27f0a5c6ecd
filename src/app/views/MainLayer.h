#pragma once
// The main scene's root layer. It builds the screen stack (the one
// gNavigationController) and holds it at z order 6, and the own city
// (MainCityLayer) at z order 0, under where the main screen's bars go. The
// world map and the bars are not built yet: the operations the stack and
// the openers call keep their records and log.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/models/worldmap/MapPoint.h"
#include "platform/engine/Node.h"

namespace varo {

class AllTimeQueueView;
class MainCityLayer;
class UINavigationController;
class UIViewController;

class MainLayer : public plat::Node {
public:
    static std::shared_ptr<MainLayer> create();

    UINavigationController* navigationController() const { return stack_.get(); }
    // The panel of every running queue at the left edge, under the header.
    AllTimeQueueView* allTimeQueueView() const { return allQueues_; }
    // The own city, made once with the main layer.
    MainCityLayer* layerMainCity() const { return city_; }

    // The opener of the main screen: false and nothing pushed when the top
    // screen is of the screen's class or there is no stack (logged);
    // otherwise empties the stack, pushes it and answers true.
    bool initNavigationController(const std::shared_ptr<UIViewController>& screen);
    bool isViewRepeat(const UIViewController& screen) const;
    void popToRootScene();

    // Records that the city is covered (by a screen); changes nothing on
    // screen: building screens show the city behind them.
    void hideMainCity() { cityShown_ = false; }
    // The city shows again unless the world map is shown.
    void showMainCity();
    void checkWorldHide() {}
    bool isCityShown() const { return cityShown_; }

    void gotoWorldMapPos(std::optional<MapPoint> tile, bool skipCloud);
    void gotoArmyPos(int64_t queueID);
    // The main screen's side buttons: shown (true) or hidden while a
    // building screen zooms the city. Kept as a record until the buttons
    // are built.
    void hideMainLayerBtn(bool show) { sideButtonsShown_ = show; }
    bool sideButtonsShown() const { return sideButtonsShown_; }
    // Around a move to another server: the city stops hearing the city
    // manager and its building views theirs, and starts again once the new
    // server's data is in.
    void addMainCityEvent();
    void removeMainCityEvent();
    bool isWorldViewType() const { return worldView_; }

private:
    MainLayer();
    void init();

    std::shared_ptr<UINavigationController> stack_;
    AllTimeQueueView* allQueues_ = nullptr;
    MainCityLayer* city_ = nullptr;
    bool cityShown_ = true;
    bool worldView_ = false;
    bool sideButtonsShown_ = true;
};

}  // namespace varo
