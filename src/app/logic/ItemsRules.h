#pragma once
// The rules of the items screen and its item cell that do not need a screen:
// which item-type tabs each main tab has and what they list, the height of a
// row, what a tap on a special item does, which buffs warn before they are
// replaced, and what a tap on an owned item leads to.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/config/GeneralLogic.h"

namespace varo::items {

// The main tabs (the tab buttons carry them as tags).
inline constexpr int SHOP_TYPE_SHOP = 1;
inline constexpr int SHOP_TYPE_BAG = 2;
// The main shop of the items screen.
inline constexpr int64_t kMainShop = 2500;

struct ItemTypeTab {
    int tag;           // 1 .. 5
    const char* text;  // the tab's title key
    int64_t itemType;  // DetailTabs: the tag plus 5
    bool inBag;        // the bag has no war tab
};
const std::vector<ItemTypeTab>& itemTypeTabs();
// The tags of one main tab's bar, in order.
std::vector<int> tabTagsOf(int shopType);
// The shop tab to select for an item type: the type minus 5, kept between 1
// and 5 (no type selects the first tab).
int shopTabFor(int64_t itemType);
// The bag's tab-list name of an item type; empty for one the bag lacks.
std::string bagTabName(int64_t itemType);

// Content lines of a shop row: the entries given for sure (rate 1) of a
// pack (a result of more than one entry); 0 for a single goods.
std::vector<GeneralLogic::KeyValueRate> contentLines(const std::vector<GeneralLogic::KeyValueRate>& result);
inline constexpr float kRowWidth = 620;
inline constexpr float kCellHeight = 137;
inline constexpr float kLineHeight = 56;
inline float rowHeight(size_t lines) { return kCellHeight + kLineHeight * float(lines); }

// What a tap on a special item does in the bag.
enum class SpecialAction { RandomMove, RenamePlayer, RenameCity, SeniorInfo, Recharge, Horn };
struct Special {
    SpecialAction action;
    bool usesUpTap;  // no further use check on that tap
};
std::optional<Special> specialOf(int64_t objID);
bool isRechargeVoucher(int64_t objID);

// Buffs whose items never ask before they replace a running one.
bool neverWarns(int64_t propertyID);
// Buffs whose items are used one at a time.
bool usedOneAtATime(int64_t propertyID);
// The shield-release item: used one at a time, usable only under a shield.
inline constexpr int64_t kReleaseShieldItem = 42016;

// The time label of a time-limited item: "TreasureBox_time" with the seconds
// as days and clock ("1d 01:00:00").
std::string timeLabelText(int64_t seconds);

// What a tap on an owned item leads to, after its special action ran.
enum class UseStep { Nothing, OpenPage, UseOne, OpenWindow };
struct UseFacts {
    int64_t objID = 0;
    double bagCount = 0;
    std::optional<int64_t> firstResultKey;  // the first entry of the use result
    bool condMet = false;
    std::optional<int64_t> page;
    bool special = false;    // a special action ran
    bool tapUsedUp = false;  // and it used up the tap
};
UseStep useStep(const UseFacts& facts);

}  // namespace varo::items
