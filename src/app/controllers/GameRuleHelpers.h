#pragma once
// Game-rule helpers that ask managers or open windows: the premium-currency
// check, whether the player owns a voucher, the troop order of army lists,
// and the shortcuts to the item-source, item and tip windows.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/models/TipWindow.h"
#include "platform/core/Record.h"

namespace plat::ui {
class ImageView;
}

namespace varo::functionCommon {

// Shows the player's own custom avatar ("custom_<player id>.png", when the
// file is in the search path) in the image, its texture read anew; false when
// there is no image or no such file.
bool setCustomAvater(plat::ui::ImageView* image);

// True when the player has at least `cost` diamonds; otherwise shows the
// not-enough-gold tip (its button opens the purchase screen).
bool checkDiamondIsEnough(double cost);
bool checkHaveVoucher();

struct ArmyEntry {
    int64_t key = 0;  // troop id
    int64_t sortIndex = 0;
};
// Sorts by the position in the army order; troops outside it come first.
std::vector<ArmyEntry>& sortArmyList(std::vector<ArmyEntry>& list);

void getItemsByItemID(int64_t objectID);
void popItemDetailWiondwWithObtainButton(const plat::Record& param);
void popTipWindow(const SimpleTipParam& param);

}  // namespace varo::functionCommon

namespace varo::generalUtil {

bool checkGoldEnough(double amount);
void showGoldNotEnough();
// The alliance home, or without an alliance the alliance list and the
// invitation to join one.
void jumpToAlliance();
// Opens a module screen by its id (below 1000) or a building by its type.
void openModuleById(int64_t id);

// The top purchase offers; the purchase manager sets where they come from.
using TopRechargeOffers = std::function<std::vector<plat::Record>()>;
void setTopRechargeOffers(TopRechargeOffers offers);

}  // namespace varo::generalUtil
