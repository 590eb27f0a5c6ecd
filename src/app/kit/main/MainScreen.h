#pragma once
// What the features ask of the main screen: the main layer of the running
// main scene (app/scenes/MainLayer) implements it and sets itself while it
// stands, so that a feature's screen reaches the bars, the city/world switch
// and the world view's furniture without including the main layer, which
// holds the features' parts. Null outside the main scene: callers then do
// nothing.
#include <cstdint>
#include <optional>

#include "app/command/MapPoint.h"

namespace plat {
class Node;
}

namespace varo {

class MapJumpTarget;

class MainScreen {
public:
    virtual ~MainScreen() = default;
    // The main screen's node, over the city and under the screen stack.
    virtual plat::Node& mainNode() = 0;
    // Side buttons in their city set (true) or world set (false).
    virtual void hideMainLayerBtn(bool show) = 0;
    // World view: centres the map on the tile (none: the own city). City
    // view: the bottom bar's switch to the world, ending on that tile.
    virtual void gotoWorldMapPos(std::optional<MapPoint> tile = std::nullopt, bool skipCloud = false) = 0;
    // "K:<kingdom> X:<x> Y:<y>" in the world position bar, once it exists.
    virtual void setPosLabel(int64_t x, int64_t y) = 0;
    // The world header's full view hides the toolbar; showToolbar brings
    // it back.
    virtual void hideToolbar() = 0;
    virtual void showToolbar() = 0;
    // The world map while the world is shown, else null.
    virtual MapJumpTarget* shownWorldMap() const = 0;
    // The bottom bar's home button: the switch between the own city and the
    // world map.
    virtual void tapHomeButton() = 0;
};

// The main screen of the running main scene, or null.
MainScreen* mainScreen();
// The main layer's own: set while it stands, cleared when it goes.
void setMainScreen(MainScreen* screen);

// Where the main screen's furniture stands, for the parts and screens that
// keep clear of it: the recommended-task strip's height and the lower left
// column of side buttons.
namespace mainscreen {
inline constexpr float kTaskStripY = 200;
// How high the strip reaches over its place: its row is 40 high, the badge
// on its task's icon rises above it. What stands above the strip starts
// there.
inline constexpr float kTaskStripReach = 64;
inline constexpr float kSideColumnX = 4;
inline constexpr float kSideColumnWidth = 111;
}  // namespace mainscreen

// The start-up pop-ups of the main screen are held while a screen is opened
// on demand (--open, the all-screens test), so that it is seen alone.
namespace startuppopups {
void hold(bool held);
bool held();
}  // namespace startuppopups

}  // namespace varo
