/*
 * Builds the name-to-id tables for property bonuses: the full set, plus two smaller ones for a
 * hero without a post and for a siege troop. Each table is a function-local static, built on the
 * first call and returned by const reference, so callers share one copy and may call in any order.
 * The full table takes its ids from the header's constants; the smaller two write them as
 * literals.
 */
#include "app/constant/PropertyAdditionID.h"

namespace varo {

// A constant added to the PropertyAdditionID namespace also needs an entry here, or this table
// will not hold its name.
const NameTable& propertyAdditionTable() {
    using namespace PropertyAdditionID;
    static const NameTable table{
        VARO_NAMED(TrainSpeed),          VARO_NAMED(InfantryAttack),
        VARO_NAMED(RangedAttack),        VARO_NAMED(CavalryAttack),
        VARO_NAMED(InfantryDefense),     VARO_NAMED(RangedDefense),
        VARO_NAMED(CavalryDefense),      VARO_NAMED(TroopAndTrapHealth),
        VARO_NAMED(TroopAndTrapDefense), VARO_NAMED(TrapBuildSpeed),
        VARO_NAMED(TrapDefense),         VARO_NAMED(TrapAttack),
        VARO_NAMED(Construction),        VARO_NAMED(StoneProduction),
        VARO_NAMED(FoodProduction),      VARO_NAMED(OreProduction),
        VARO_NAMED(WoodProduction),      VARO_NAMED(TroopLoad),
        VARO_NAMED(MarchSpeed),          VARO_NAMED(Gathering),
        VARO_NAMED(GoldGathering),       VARO_NAMED(ResearchSpeed),
        VARO_NAMED(SliverProduction),    VARO_NAMED(MarchAmountAdd),
        VARO_NAMED(HeroExpAdd),          VARO_NAMED(ReduceUpKeep),
        VARO_NAMED(TroopAttack),         VARO_NAMED(CureSpeedBouns),
        VARO_NAMED(CureCountAdd),        VARO_NAMED(ReduceInfantryTrain),
        VARO_NAMED(ReduceRangedTrain),   VARO_NAMED(ReduceCavalryTrain),
        VARO_NAMED(ReduceTrapTrain),     VARO_NAMED(ReduceTitanCure),
        VARO_NAMED(InvestigateFree),     VARO_NAMED(VipActiveBuff),
        VARO_NAMED(TroopAttackBuff),     VARO_NAMED(TroopDefenseBuff),
        VARO_NAMED(WarFreeBuff),         VARO_NAMED(StopInvestigateBuff),
        VARO_NAMED(ShowMoreTroop),       VARO_NAMED(SilverRob),
        VARO_NAMED(SpeedUpTime),         VARO_NAMED(Weaken),
        VARO_NAMED(MergeEquipSpeed),     VARO_NAMED(RallyAttack),
        VARO_NAMED(TradeMarchSpeed),     VARO_NAMED(EmbassyDefense),
        VARO_NAMED(ExtraBuildQueue),     VARO_NAMED(CityEfffect),
        VARO_NAMED(releaseProtect),
    };
    return table;
}

// The literal 448 repeats PropertyAdditionID::InvestigateFree, so the two must change together.
const NameTable& CivilianAdditionID() {
    static const NameTable table{
        {"InvestigateFree", 448},
    };
    return table;
}

// SiegeAttack (405) and SiegeDefense (409) have no constant in PropertyAdditionID. The other
// eleven rows repeat values from there, such as TrainSpeed 401, and must be kept equal by hand.
const NameTable& SiegeAdditionID() {
    static const NameTable table{
        {"SiegeAttack", 405},  {"SiegeDefense", 409},       {"TroopAttackBuff", 451},     {"TroopDefenseBuff", 452},
        {"TroopAttack", 432},  {"TroopAndTrapHealth", 410}, {"TroopAndTrapDefense", 411}, {"TrainSpeed", 401},
        {"MarchSpeed", 421},   {"MarchAmountAdd", 426},     {"Gathering", 422},           {"TroopLoad", 420},
        {"ReduceUpKeep", 431},
    };
    return table;
}

}  // namespace varo
