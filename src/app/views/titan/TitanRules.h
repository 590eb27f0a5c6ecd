#pragma once
// What the titan panels decide alike, without widgets: the reform rows now
// and next and the design-page cost, the repair panel's texts and button,
// the skill panel's next level. Tests read these tables directly; the
// panels only follow them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/models/titan/TaiTanMachine.h"

namespace varo::titanrules {

// The six reform attributes at the titan's step and the next one (empty
// texts for a value the tables lack); `hasNext` while a step is left.
struct ReformRows {
    std::vector<std::string> now;
    std::vector<std::string> next;
    bool hasNext = false;
};
ReformRows reformRows(const TaiTanMachine& titan);
// The text keys of the six attribute names, in row order.
const std::vector<std::string>& reformRowKeys();

// The next step's design pages against those held.
struct PageCost {
    int64_t item = 0;
    int64_t owned = 0;
    int64_t needed = 0;
    bool enough() const { return owned >= needed; }
    std::string countText() const { return std::to_string(owned) + "/" + std::to_string(needed); }
    // The window's bar, capped at 100.
    double percent() const;
};
// Nothing when every step is done; `held` counts an item.
template <class Held>
std::optional<PageCost> pageCost(const TaiTanMachine& titan, Held held) {
    auto pages = titan.getReformNeedDesignPage();
    if (!pages || pages->empty()) return std::nullopt;
    const auto& [item, count] = *pages->begin();
    return PageCost{item, static_cast<int64_t>(held(item)), static_cast<int64_t>(count)};
}

// The repair panel for a titan, the silver held and the repair-cost
// reduction.
struct RepairView {
    std::string hp;        // "2000/5000"
    double hpPercent = 0;  // capped at 100
    std::string cost;      // need/have in unit form
    std::string time;      // "00:03:00"
    bool enabled = false;
    bool buttonShown = true;
    std::string buttonKey;  // "str_repair", "str_marching" or "str_repairing"
};
RepairView repairView(const TaiTanMachine& titan, int64_t silver, double reduction);

// The skill panel: the skill shown (the first of the titan's list), its
// level, the free points, the next level's silver (0 without one) and
// whether there is a next level.
struct SkillView {
    int64_t skill = 0;
    int64_t level = 0;
    int64_t points = 0;
    int64_t silver = 0;
    bool hasNext = false;
    bool enabled = false;
    bool badge = false;
    std::string buttonKey;  // "upgrade" or "tech_max_level"
    bool silverShort = false;
};
SkillView skillView(const TaiTanMachine& titan, int64_t skill, int64_t silverHeld);
// A skill level's effect as "n%" (empty without one).
std::string skillEffect(const TaiTanMachine& titan, int64_t skill, int64_t level);

// A table value or factor as the reform views write it: 1.2, 250.
std::string valueText(std::optional<double> value);

}  // namespace varo::titanrules
