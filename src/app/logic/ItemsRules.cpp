/*
 * Holds the decisions of the items screen as functions that need no screen. One table links tab
 * tags, titles and item types, and the tab functions build on it or on its offset of 5. For a tap
 * on an owned item, specialOf first names a special action; its outcome then goes into UseFacts,
 * from which useStep picks what follows.
 */
#include "app/logic/ItemsRules.h"

#include <algorithm>

#include "app/constant/NamedItems.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/models/general/BagMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"

namespace varo::items {

const std::vector<ItemTypeTab>& itemTypeTabs() {
    static const std::vector<ItemTypeTab> tabs = {
        {1, "items_type_special", 6, true}, {2, "items_type_resource", 7, true},  {3, "items_type_speedup", 8, true},
        {4, "items_type_war", 9, false},    {5, "items_type_treasure", 10, true},
    };
    return tabs;
}

std::vector<int> tabTagsOf(int shopType) {
    std::vector<int> tags;
    // The shop gets tags 1 to 5; any other shop type is treated as the bag and gets 1, 2, 3 and 5.
    for (const auto& t : itemTypeTabs())
        if (shopType == SHOP_TYPE_SHOP || t.inBag) tags.push_back(t.tag);
    return tags;
}

// Type 9 gives tab 4, type 0 gives -5 and so tab 1, type 12 gives 7 and so tab 5. Clamping comes
// before the narrowing to int, so large values cannot wrap.
int shopTabFor(int64_t itemType) { return int(std::clamp<int64_t>(itemType - 5, 1, 5)); }

std::string bagTabName(int64_t itemType) {
    for (const auto& tab : BagMgr::tabs())
        if (tab.number == itemType) return tab.name;
    return {};
}

std::vector<GeneralLogic::KeyValueRate> contentLines(const std::vector<GeneralLogic::KeyValueRate>& result) {
    std::vector<GeneralLogic::KeyValueRate> lines;
    // The size of the whole result decides, not the number of certain entries: rates 1, 0.5 and 1
    // give two lines, a lone certain entry gives none.
    if (result.size() <= 1) return lines;
    for (const auto& e : result)
        if (e.rate && *e.rate == 1) lines.push_back(e);
    return lines;
}

std::optional<Special> specialOf(int64_t objID) {
    using namespace SpecialItem;
    switch (objID) {
        case RANDOM_PORTIAL:
            return Special{SpecialAction::RandomMove, true};
        case PLAYER_CHANGE_NAME:
            return Special{SpecialAction::RenamePlayer, true};
        case CITY_CHANGE_NAME:
            return Special{SpecialAction::RenameCity, true};
        case SENIOR_PORTIAL:
            // The only action that leaves the tap open, so useStep still runs its checks and then
            // uses one item.
            return Special{SpecialAction::SeniorInfo, false};
        case LegionHorn:
            return Special{SpecialAction::Horn, true};
        default:
            break;
    }
    if (isRechargeVoucher(objID)) return Special{SpecialAction::Recharge, true};
    return std::nullopt;
}

bool isRechargeVoucher(int64_t objID) {
    // Relies on the voucher ids being consecutive; an id placed between the first and the last
    // would count as a voucher too.
    return objID >= SpecialItem::RechargeVoucher_1 && objID <= SpecialItem::RechargeVoucher_4;
}

bool neverWarns(int64_t id) {
    using namespace PropertyAdditionID;
    return id == WarFreeBuff || id == StopInvestigateBuff || id == ShowMoreTroop || id == VipActiveBuff ||
           id == ExtraBuildQueue;
}

bool usedOneAtATime(int64_t id) {
    using namespace PropertyAdditionID;
    static const int64_t ids[] = {CityEfffect,    TroopAttackBuff, TroopDefenseBuff, MarchAmountAdd,
                                  ReduceUpKeep,   Gathering,       HeroExpAdd,       StoneProduction,
                                  FoodProduction, OreProduction,   WoodProduction,   SliverProduction};
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

std::string timeLabelText(int64_t seconds) {
    return i18nText("TreasureBox_time", {{"time", functionCommon::getTimeStringBySeconds(double(seconds))}});
}

UseStep useStep(const UseFacts& f) {
    // The order of the tests matters: an unmet condition or a spent tap stops everything, and a
    // page to open wins over using the item, even after a special action.
    if (!f.condMet || f.tapUsedUp) return UseStep::Nothing;
    if (f.page) return UseStep::OpenPage;
    if (f.special) return UseStep::UseOne;  // the senior teleport: its info, then one used
    // A window to choose the amount makes sense only with several items that may be used together:
    // 5 ordinary ones open it, a single one is used directly.
    if (f.bagCount == 1 || f.objID == kReleaseShieldItem || (f.firstResultKey && usedOneAtATime(*f.firstResultKey)))
        return UseStep::UseOne;
    return UseStep::OpenWindow;
}

}  // namespace varo::items
