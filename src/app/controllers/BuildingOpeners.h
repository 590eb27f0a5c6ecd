#pragma once
// The openers that send the player to a building: open its screen when the
// current city has it, or steer the city view to a free slot to build one;
// the healing screens; the "go" of a task; and the research institute's
// category screen.
//
// Screens open through the screen registry by name; the screen stack's own
// moves (back to the root, over to the world map) go through the Navigator,
// which the main screen installs. Until it does, a recording navigator
// stands in (tests read it).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ScreenName.h"
#include "app/command/MapPoint.h"
#include "platform/core/Record.h"

namespace varo {

class Navigator {
public:
    virtual ~Navigator() = default;
    // Puts a registered screen on top of the stack (after popping to the
    // root when isRoot); args go to the screen's factory.
    virtual void pushViewController(const ScreenName& screen, const plat::Record& args, bool isRoot);
    virtual void popToRootViewController();
    // The world map, centred on the tile or on the own city.
    virtual void gotoWorldMapPos(std::optional<MapPoint> tile);
    // The main layer switched to the world map, its bottom bar to the map.
    virtual void enterWorldMap();

    // What was asked, in order ("push Name", "popToRoot", "worldMap",
    // "enterWorldMap"), for the recording stand-in.
    const std::vector<std::string>& steps() const { return steps_; }
    void clearSteps() { steps_.clear(); }

protected:
    std::vector<std::string> steps_;
};

Navigator& navigator();
void setNavigator(std::unique_ptr<Navigator> navigator);

namespace functionCommon {

struct TroopInfo {
    int64_t troopID = 0;
    int64_t num = 0;
};

// Building type -> the name of its screen.
const std::map<int64_t, std::string>& initBuildingsID();

// Opens the building's screen, or the tip that the city lacks it.
void openBuildingLayerByObjID(int64_t type, bool openWithoutBuilding = false);
void noBuildPopWindow(int64_t type);
// Opens the screen with a parameter when the building exists; else nothing.
void openBuilding(int64_t type, const plat::Record& param = plat::Record::object());
// Back to the main screen, then to the building still below the level, or to
// a free slot to build one; a type without a screen goes to the world map.
void buildBuildingToLevel(int64_t type, int64_t level, std::optional<TroopInfo> troopInfo = std::nullopt);
// The healing screen of the barracks kinds and the turrets.
void openTreatController(int64_t type);
// Goes to where an empire task can be done.
void doBuildTask(int64_t taskID);

}  // namespace functionCommon

namespace ResearchInstitute {
// The research screen of a category when the city has an institute; else the
// main screen steers to a free inner slot to build one.
void goToUnlockResearch(size_t categoryPosition);
}  // namespace ResearchInstitute

}  // namespace varo
