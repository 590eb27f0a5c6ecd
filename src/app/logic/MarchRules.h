#pragma once
// The rules of the march screens that need no widgets: how the largest army
// is filled by troop space, what a row's maximum button adds, how full a
// march bar stands, which recalls need the town portal, when a titan may go
// along, and what an army list row shows for each kind of march.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/command/city/CityCmd.h"

namespace varo::marchrules {

// The troop space one unit of the kind takes.
using PopulationOf = std::function<double(int64_t troopID)>;

// Takes the rows in their order while they fit the limit: a row that does
// not fit whole gives the units that still fit. A kind whose units take no
// space is taken whole.
CityCmd::AmountList fillByPopulation(const CityCmd::AmountList& sorted, double limit, const PopulationOf& populationOf);

// The count the maximum button sets: what the ledger holds for the kind plus
// the whole units that fit the room left, at most the units at hand. Nothing
// when the room is not more than one unit. A kind that takes no space goes
// whole.
std::optional<int64_t> maxButtonTarget(int64_t held, int64_t idle, double room, double unitPopulation);

// How far a march bar is filled, in whole percent. A march with no length
// is done once no time is left, and not started before.
int barPercent(double interval, double remaining);

// The town portal that brings a march home early.
inline constexpr int64_t kTownPortal = 102025;

enum class Recall { None, Free, NeedsPortal };
// One rule for every screen that recalls a march: marches on their way to
// a battle, a reinforcement, an alliance battle's support or a trade need
// the town portal; stationed, gathering and fortress armies come home
// without one; the others (coming home, a declared battle) cannot be
// recalled.
Recall recallRule(int64_t cate);

// A titan goes along against an enemy that is not a fortress, when one is
// free.
bool showsTitanRow(bool hasFreeTitan, bool isEnemy, int64_t blockCate);

// What an army list row shows for a kind of march.
enum class Bar { None, Time, TimeNoText, Gather };
enum class Details { None, Army, Resources };
enum class GoTo { None, March, Block };
struct RowLook {
    bool known = false;  // false: only the city line is set
    std::string title;
    std::string icon;
    float iconScale = 1;
    bool countShown = false;
    std::string posKey;
    Bar bar = Bar::None;
    bool recallShown = false;
    Details details = Details::None;
    GoTo goTo = GoTo::None;
    bool speedShown = false;
};
// A fortress march without a time record is a stationed army.
RowLook rowLook(int64_t cate, bool hasTimer);
// The march kind as the row treats it (a fortress stay is a stationed one).
int64_t effectiveCate(int64_t cate, bool hasTimer);

}  // namespace varo::marchrules
