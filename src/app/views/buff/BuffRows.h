#pragma once
// The rules of the buff screens that need no screen: the rows of the buff
// list in display order with their icons, the throne rows, the production
// bonus items of each resource, the bonus label, which rows go to which
// screen, the cover check and the state of an item row's button.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace varo::buffs {

struct BuffRow {
    int64_t propertyID;
    int64_t buffType;  // WholeDefine::buffType
    std::string icon;
};
// The nineteen rows, in display order.
const std::vector<BuffRow>& buffRows();

// The throne's title and special effect: listed only while held.
inline constexpr int64_t kThroneTitle = 490;
inline constexpr int64_t kThroneEffect = 472;
bool isThroneProperty(int64_t propertyID);
// A row made from a bare property id (a throne buff that starts while the
// list is open): the special effect is a city buff, any other id a world one.
BuffRow rowOfProperty(int64_t propertyID);

// The five production bonuses, which lead to the production bonus screen.
bool isProductionProperty(int64_t propertyID);
// The items that give one production bonus, as the object data has them.
const std::vector<int64_t>& productionItems(int64_t propertyID);

// The bonus label: floor(100 x value) and "%" for a value above 0 and at
// most 1; nothing otherwise.
std::optional<std::string> bonusText(double value);

// Buffs whose items replace a running one without asking.
bool coverNeverAsked(int64_t propertyID);

// An item row's button.
struct ItemButton {
    bool enabled = true;
    bool useTitle = false;  // "items_lab_use"; otherwise the price shows
    bool showPrice = false;
};
ItemButton itemButton(int64_t propertyID, double count, bool releaseHeld, bool shieldHeld);

}  // namespace varo::buffs
