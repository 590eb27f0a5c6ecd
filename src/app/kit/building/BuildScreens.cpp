/*
 * Free helpers behind the building panels, holding no state but the platform override. A screen
 * calls loadPanel first, since it fills the widget store in which clearedConditions then finds the
 * list for addConditionRows. The remaining functions turn times, prices and item ids into texts
 * and answers.
 */
#include "app/kit/building/BuildScreens.h"

#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/macros.h"
#include "app/constant/objectCate.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/building/ResourceCellLayer.h"
#include "app/launcher/Launcher.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/Time.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"

namespace varo::buildscreens {

namespace {
// A function-local static, so it exists at its first use whatever the order of static
// initialization.
std::function<bool()>& desktopOverride() {
    static std::function<bool()> f;
    return f;
}
}  // namespace

bool isDesignDrawing(int64_t itemID) { return itemID == kGoldDesign; }

bool isDesktop() {
    // Asked on each call, so an override set later takes effect at once.
    if (desktopOverride()) return desktopOverride()();
    const std::string kind = platformKind();
    // Any kind other than the two phone names counts as desktop, an unknown one included.
    return kind != "android" && kind != "ios";
}

void setDesktopForTests(std::function<bool()> desktop) { desktopOverride() = std::move(desktop); }

bool loadPanel(SimpleControllerBase& screen, WidgetStore& widgets) {
    // The city zoomed onto the slot stays visible behind the panel.
    if (auto* bk = screen.img_bk()) bk->setVisible(false);
    // The background is already hidden at this point and stays so when the load fails.
    return screen.loadFullWindowLayout(kLayout, widgets);
}

plat::ui::ListView* clearedConditions(const WidgetStore& widgets) {
    auto* list = widgets.get<plat::ui::ListView>("list_condition");
    // A layout without the list gives null, which the caller must check before adding rows.
    if (list) list->removeAllItems();
    return list;
}

size_t addConditionRows(plat::ui::ListView& list, const BuildingLogic::CheckPairs& prerequisites,
                        const BuildingLogic::CheckPairs& resources) {
    // Counts rows really added: one prerequisite plus resources with the ids 357 and 0 gives 2. A
    // caller can thus tell an empty list from the return value.
    size_t added = 0;
    for (const auto& [id, line] : prerequisites) {
        if (id <= 0) continue;
        auto row = ResourceCellLayer::create();
        row->setBuildCondition(id, line.stock, line.needed);
        list.pushBackCustomItem(row);
        ++added;
    }
    for (const auto& [id, line] : resources) {
        if (id <= 0) continue;  // an empty cost cell of the tables
        auto row = ResourceCellLayer::create();
        row->setCondition(id, line.stock, line.needed);
        list.pushBackCustomItem(row);
        ++added;
    }
    // One layout pass after both loops, rather than one per row.
    list.doLayout();
    return added;
}

std::string timeText(int64_t seconds) { return functionCommon::getTimeStringBySeconds(double(seconds)); }

double instantGold(const BuildingLogic::UpgradeRecord& record) {
    // A record without a gold entry costs 0.
    auto it = record.InstantCraft.find(objectCateID::GOLD);
    return it == record.InstantCraft.end() ? 0 : it->second;
}

std::string priceText(double gold) { return functionCommon::convertkDecimalStyle(gold); }

}  // namespace varo::buildscreens
