#pragma once
// The order values that a bunker protection carries from the duration the
// player chose to the request, and the moves between the order screens
// (each screen is opened by its registered name, with the values as its
// arguments).
#include <cstdint>

#include "app/ScreenName.h"
#include "app/command/city/CityCmd.h"
#include "platform/core/Record.h"

namespace varo::bunkerorder {

inline constexpr DeclaredScreen kPaymentScreen = VARO_SCREEN("BunkerResLayer");
inline constexpr DeclaredScreen kTroopScreen = VARO_SCREEN("BunkerTroopLayer");

struct OrderValues {
    int64_t timeID = 0;    // the option's Index, sent as the request's timeIndex
    int64_t needTime = 0;  // the option's duration in seconds
    bool type = false;     // paid with gold
    // A resource option's payment: the five resources in their fixed order,
    // zero amounts included.
    CityCmd::AmountList resList;
};

plat::Record toRecord(const OrderValues& order);
// Absent or malformed values are 0, false and empty.
OrderValues fromRecord(const plat::Record& args);

// Pushes the resource payment screen.
void showPayment(const OrderValues& order);
// Pushes a new troop choice screen (after popping the stack to its root when
// asked).
void showTroopChoice(const OrderValues& order, bool popToRoot = false);

}  // namespace varo::bunkerorder
