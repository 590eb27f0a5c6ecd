#pragma once
// Where an item can be obtained: seven sources in a fixed order, asked what
// each can give now, shown on four buttons (the sources that give the item
// first, the others disabled after them).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace varo::obtain {

enum class Source { Goblin, Campaign, Roulette, CircleRoulette, SlotMachine, Monster, Shop };

// What the managers and lookups know of one item now.
struct Facts {
    bool goblinOpen = false;
    bool goblinGives = false;
    std::map<int64_t, std::vector<int64_t>> zones;  // chapter -> its zones that drop the item
    bool rouletteGives = false;
    double turntableRemain = 0;
    bool turntableGives = false;
    bool slotDataBack = false;
    bool slotGives = false;
    std::vector<int64_t> monsters;  // monster blocks that drop it
    bool mainShopGives = false;
};
Facts factsFor(int64_t itemID);

struct SourceRow {
    Source source;
    std::string label;  // the text key
    bool enabled = false;
};
inline constexpr size_t kButtons = 4;
// The sources in order, each enabled when it gives the item.
std::vector<SourceRow> allSources(const Facts& facts);
// The four buttons: the enabled sources in order (the first four when more
// give the item), then disabled ones in order.
std::vector<SourceRow> buttonRows(const Facts& facts);

// The monster block the drop lookup lists but that is never a source.
inline constexpr int64_t kNeverCountedMonster = 30510;

}  // namespace varo::obtain
