#pragma once
// Small rules shared by feature screens that need no manager: membership in
// reward lists, the once-per-period trigger, the random seed, the other side
// of a battle and fields of decoded messages. (The store price list is
// app/models/shop/StoreProducts.)
#include <optional>
#include <random>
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
// The same test without recording: for a prompt that may not show now.
bool isTriggerEventDue(const std::string& key, double seconds);
// Records now under key, as a passing isTriggerEventWithTime does.
void stampTriggerEvent(const std::string& key);

// Seeds the one random generator of the client, once: without a seed, the
// reversed decimal text of the current second, cut to six digits. A later
// call keeps the first seed. Returns the seed in use.
unsigned setRandomSeed(std::optional<unsigned> seed = std::nullopt);
// The generator every random draw uses.
std::mt19937& randomGenerator();
// Unseeds the generator, so that a test run again in one process seeds anew.
void resetRandomSeedForTests();

// The battle sides (attacker 0, defender 1) and the other side of one.
namespace ArmySide {
inline constexpr int AtkArmy = 0;
inline constexpr int DefArmy = 1;
}  // namespace ArmySide
std::optional<int> getOppositionArmy(int side);

// The value under key in a decoded message record.
std::optional<plat::Record> getPbValue(const plat::Record& record, const std::string& key);

}  // namespace varo::functionCommon
