#pragma once
// What the build picker and the area unlock screen share: the layout
// "building_list.csb" over the zoomed city (the common background hidden,
// the top strip at the top edge), the condition rows of a check, the time
// and price texts, the design drawings that steer the diamond page, and
// which platform counts as the desktop one.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/ScreenName.h"
#include "app/constant/whole/Equipment.h"
#include "app/models/city/BuildingLogic.h"
#include "app/widgets/WidgetStore.h"
#include "platform/engine/Node.h"

namespace plat::ui {
class ListView;
}

namespace varo {
class SimpleControllerBase;
}

namespace varo::buildscreens {

inline constexpr const char* kLayout = "building_list.csb";
// The build screen of one type on one slot; the upgrade screens register it.
inline constexpr DeclaredScreen kBuildScreen = VARO_SCREEN("BuildingBuildViewController");
// The gold design drawing: the gold mine's prerequisite, earned by sharing.
inline constexpr int64_t kGoldDesign = WholeDefine::designDrawingID::GoldDesign;
inline constexpr int64_t kFood = 357;

// An item whose coming or going changes what may be built.
bool isDesignDrawing(int64_t itemID);

// True on a desktop build (no sharing rewards there); phones are Android
// and iOS. Tests set the answer; an empty function goes back to the build's.
bool isDesktop();
void setDesktopForTests(std::function<bool()> desktop);

// Loads the layout at screen size onto the screen's content layer, hides the
// common background and puts the top strip at the top edge, where it takes
// no touches. False when the layout cannot be read.
bool loadPanel(SimpleControllerBase& screen, WidgetStore& widgets);

// The conditions list of the panel, emptied.
plat::ui::ListView* clearedConditions(const WidgetStore& widgets);
// One row per prerequisite (building level, item count), then one per
// resource; the rows follow the counts themselves. Returns the rows added.
size_t addConditionRows(plat::ui::ListView& list, const BuildingLogic::CheckPairs& prerequisites,
                        const BuildingLogic::CheckPairs& resources);

// "hh:mm:ss", with "Nd " in front from a day up.
std::string timeText(int64_t seconds);
// The gold of an instant finish, thousands separated by commas.
double instantGold(const BuildingLogic::UpgradeRecord& record);
std::string priceText(double gold);

}  // namespace varo::buildscreens
