/*
 * Pure functions over plain numbers and march kinds. No state is kept between calls, so they can
 * run in any order. The two that count troops by space share wholeUnits, which forgives rounding
 * error and does not go below zero. rowLook first passes the kind through effectiveCate, while
 * recallRule takes it as given; a fortress march counts as free to recall either way.
 */
#include "app/logic/MarchRules.h"

#include <algorithm>
#include <cmath>

#include "app/constant/whole/WorldMap.h"

namespace varo::marchrules {

namespace bq = WholeDefine::BattleQueue_Cate;

namespace {
// Whole units of `unit` in `room`; a hair of rounding error does not cost a
// unit.
int64_t wholeUnits(double room, double unit) {
    // In doubles 0.3 / 0.1 comes out just under 3, and floor alone would give 2; the added 1e-9
    // makes it 3. Negative room gives 0. The unit must be above zero, which both callers check
    // first.
    return std::max<int64_t>(0, static_cast<int64_t>(std::floor(room / unit + 1e-9)));
}
}  // namespace

CityCmd::AmountList fillByPopulation(const CityCmd::AmountList& sorted, double limit,
                                     const PopulationOf& populationOf) {
    CityCmd::AmountList taken;
    double total = 0;
    for (const auto& entry : sorted) {
        const double pop = populationOf ? populationOf(entry.key) : 0;
        int64_t count = entry.value;
        // With limit 100, total 40 and 30 units of space 3, the row would reach 130, so
        // wholeUnits(60, 3) cuts it to 20. Later rows are still tried, since smaller units may fit
        // what is left.
        if (pop > 0 && total + pop * static_cast<double>(entry.value) >= limit)
            count = std::min(entry.value, wholeUnits(limit - total, pop));
        if (pop > 0) total += pop * static_cast<double>(count);
        // A row cut to 0 is pushed too, so the result keeps the keys and order of the input.
        taken.push_back({entry.key, count});
    }
    return taken;
}

std::optional<int64_t> maxButtonTarget(int64_t held, int64_t idle, double room, double unitPopulation) {
    if (unitPopulation <= 0) return idle;
    if (!(room > unitPopulation)) return std::nullopt;
    // Held 10, room 25 and unit space 2 give 10 + 12 = 22, or 15 when just 15 are idle.
    return std::min(idle, held + wholeUnits(room, unitPopulation));
}

int barPercent(double interval, double remaining) {
    if (interval <= 0) return remaining <= 0 ? 100 : 0;
    // Rounding down keeps a march with 1 of 1000 left at 99. The clamp covers remaining time below
    // zero or above the interval.
    const double done = std::floor((interval - remaining) / interval * 100);
    return static_cast<int>(std::clamp(done, 0.0, 100.0));
}

// Must agree with recallShown in rowLook: the kinds named here show the button there, while
// BackCity and AllianceBattle give None here and hide it.
Recall recallRule(int64_t cate) {
    switch (cate) {
        case bq::BattleQueue_Battle:
        case bq::BattleQueue_Help:
        case bq::BattleQueue_AllianceHelp:
        case bq::BattleQueue_Business:
            return Recall::NeedsPortal;
        case bq::BattleQueue_BeStationed:
        case bq::BattleQueue_GatherResource:
        case bq::BattleQueue_FortressStationed:
            return Recall::Free;
        default:
            return Recall::None;
    }
}

bool showsTitanRow(bool hasFreeTitan, bool isEnemy, int64_t blockCate) {
    return hasFreeTitan && isEnemy && blockCate != WholeDefine::MapBlockCate::Block_Fortress;
}

int64_t effectiveCate(int64_t cate, bool hasTimer) {
    return cate == bq::BattleQueue_FortressStationed && !hasTimer ? bq::BattleQueue_BeStationed : cate;
}

RowLook rowLook(int64_t cate, bool hasTimer) {
    // A moving march: its time, every button, details of its troops.
    auto moving = [](const char* title, Bar bar) {
        // The values are matched to the RowLook fields by position, so a field added or moved in
        // the struct shifts them here and in the braced rows below.
        return RowLook{true, title, "icon_march.png", 1,           true, "lab_goto_pos",
                       bar,  true,  Details::Army,    GoTo::March, true};
    };
    switch (effectiveCate(cate, hasTimer)) {
        case bq::BattleQueue_Battle:
            return moving("btn_title_occupied", Bar::Time);
        case bq::BattleQueue_Help:
            return moving("btn_title_save", Bar::TimeNoText);
        case bq::BattleQueue_AllianceHelp:
            return moving("lab_alliance_battle_help", Bar::TimeNoText);
        case bq::BattleQueue_Business: {
            RowLook look = moving("lab_resource_help", Bar::Time);
            look.details = Details::Resources;
            return look;
        }
        case bq::BattleQueue_BackCity: {
            RowLook look = moving("lab_back_city", Bar::Time);
            look.icon = "icon_back.png";
            look.recallShown = false;
            return look;
        }
        case bq::BattleQueue_BeStationed:
            return {true, "lab_bestationed", "30100.png", 0.6f, true, "lab_pos", Bar::None,
                    true, Details::Army,     GoTo::Block, false};
        case bq::BattleQueue_GatherResource:
            return {true,        "mail_gather", "30100.png",   0.6f,        false, "lab_pos",
                    Bar::Gather, true,          Details::Army, GoTo::Block, false};
        case bq::BattleQueue_AllianceBattle:
            return {true,
                    "lab_alliance_battle",
                    "icon_alliance_help.png",
                    0.8f,
                    false,
                    "lab_battle_target",
                    Bar::Time,
                    false,
                    Details::None,
                    GoTo::Block,
                    false};
        case bq::BattleQueue_FortressStationed: {
            RowLook look = moving("fortress", Bar::Time);
            look.icon = "fortress.png";
            look.iconScale = 0.25f;
            return look;
        }
        default:
            return {};
    }
}

}  // namespace varo::marchrules
