#pragma once
// Small rules shared by feature screens that need no manager: membership in
// reward lists, the once-per-period trigger, the random seed, the other side
// of a battle, fields of decoded messages and the store price list.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/RecordFwd.h"

namespace varo::functionCommon {

// True when an entry's "key" equals id.
bool checkResult(const plat::Record& list, const plat::Record& id);
// 1 when an entry's "key" equals id, else 2 (a sort rank).
int checkResultWidthSort(const plat::Record& list, const plat::Record& id);

// True when the event named by key never fired or fired more than seconds
// ago; then records now under key in the settings and writes them out.
bool isTriggerEventWithTime(const std::string& key, double seconds);

// Seeds the random generator; without a seed, the reversed decimal text of
// the current second, cut to six digits. Returns the seed used.
unsigned setRandomSeed(std::optional<unsigned> seed = std::nullopt);

// The battle sides (attacker 0, defender 1) and the other side of one.
namespace ArmySide {
inline constexpr int AtkArmy = 0;
inline constexpr int DefArmy = 1;
}  // namespace ArmySide
std::optional<int> getOppositionArmy(int side);

// The value under key in a decoded message record.
std::optional<plat::Record> getPbValue(const plat::Record& record, const std::string& key);

// The store's product prices, filled by the platform's price callback.
struct StorePrice {
    std::string productID;
    std::string price;
    std::string symbol;
};
std::vector<StorePrice>& getPriceStr();

}  // namespace varo::functionCommon
