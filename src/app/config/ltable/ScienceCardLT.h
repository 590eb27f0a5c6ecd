#pragma once
// The titan tech cards: cards and their categories, each card's bonuses by
// level, the experience a card of each colour needs per level, the draw
// prices, the fusion limits and the colour chances of a fusion.
//
// The tables are checked when they are first read; a check that fails
// badly (a level row without its fields, a draw priced in anything but
// silver or gold) is reported once and leaves the card feature off
// (usable() false), with every lookup answering as for a missing card.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/config/GeneralLogic.h"
#include "app/config/ltable/LookupSupport.h"

namespace varo::ScienceCardLT {

struct Card {
    int64_t CardID = 0;
    int64_t Cate = 0;
    std::map<int64_t, std::vector<GeneralLogic::KeyValue>> LvBenefit;
    int64_t maxLv = 0;
};
struct Draw {
    int64_t type = 0;  // 0 silver, 1 gold
    int64_t times = 0;
    int64_t free = 0;
    std::vector<GeneralLogic::KeyValue> cost;
};

// The problems the check found, each written once to the log.
struct CheckReport {
    std::vector<std::string> errors;  // logged, loading went on
    std::vector<std::string> fatal;   // the feature is off
};
// Checks rows given as the tables hold them (the start-up check runs it over
// the shipped tables).
CheckReport checkTables(const plat::Record& properties, const plat::Record& levelProperties,
                        const plat::Record& drawData);
const CheckReport& dataCheck();
bool usable();

std::optional<int64_t> getCardType(int64_t cardID);
const std::map<int64_t, Card>& getSciencePokedexList();
double getNextLevelUpgradeExp(int64_t color, int64_t level);
int64_t getMaxLv(int64_t color);  // 0 for a colour without rows
int64_t getScienceMaxLv(int64_t cardID);
// Empty for an unknown card; nothing for a level the card lacks; the
// level defaults to the card's top level.
std::optional<std::vector<GeneralLogic::KeyValue>> getSkillList(int64_t cardID, std::optional<int64_t> level = {});
double getMinAddCardNum();
double getMostAddCardNum();
double getLotteryCost(int64_t type, int64_t times);
const std::vector<Draw>& lotteries();
// Chances of 210 .. 213 from the chosen material cards by colour.
std::map<int64_t, double> getMergeRate(const std::map<int64_t, double>& counts);

}  // namespace varo::ScienceCardLT
