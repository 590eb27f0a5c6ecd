#pragma once
// Property (bonus) ids: buffs, technologies, hero posts, equipment and gems
// add a percentage to one of these. The grouped lists give the rows of the
// bonus screens in order; some hold ids without a name here, whose texts
// come from the object-text lookup.
#include <array>
#include <cstdint>

#include "app/constant/NameTable.h"

namespace varo::PropertyAdditionID {

inline constexpr int64_t TrainSpeed = 401;
inline constexpr int64_t InfantryAttack = 402;
inline constexpr int64_t RangedAttack = 403;
inline constexpr int64_t CavalryAttack = 404;
inline constexpr int64_t InfantryDefense = 406;
inline constexpr int64_t RangedDefense = 407;
inline constexpr int64_t CavalryDefense = 408;
inline constexpr int64_t TroopAndTrapHealth = 410;
inline constexpr int64_t TroopAndTrapDefense = 411;
inline constexpr int64_t TrapBuildSpeed = 412;
inline constexpr int64_t TrapDefense = 413;
inline constexpr int64_t TrapAttack = 414;
inline constexpr int64_t Construction = 415;
inline constexpr int64_t StoneProduction = 416;
inline constexpr int64_t FoodProduction = 417;
inline constexpr int64_t OreProduction = 418;
inline constexpr int64_t WoodProduction = 419;
inline constexpr int64_t TroopLoad = 420;
inline constexpr int64_t MarchSpeed = 421;
inline constexpr int64_t Gathering = 422;
inline constexpr int64_t GoldGathering = 423;
inline constexpr int64_t ResearchSpeed = 424;
inline constexpr int64_t SliverProduction = 425;
inline constexpr int64_t MarchAmountAdd = 426;
inline constexpr int64_t HeroExpAdd = 427;
inline constexpr int64_t ReduceUpKeep = 431;
inline constexpr int64_t TroopAttack = 432;
inline constexpr int64_t CureSpeedBouns = 437;
inline constexpr int64_t CureCountAdd = 438;
inline constexpr int64_t ReduceInfantryTrain = 441;
inline constexpr int64_t ReduceRangedTrain = 442;
inline constexpr int64_t ReduceCavalryTrain = 443;
inline constexpr int64_t ReduceTrapTrain = 444;
inline constexpr int64_t ReduceTitanCure = 446;
inline constexpr int64_t InvestigateFree = 448;
inline constexpr int64_t VipActiveBuff = 450;
inline constexpr int64_t TroopAttackBuff = 451;
inline constexpr int64_t TroopDefenseBuff = 452;
inline constexpr int64_t WarFreeBuff = 455;
inline constexpr int64_t StopInvestigateBuff = 456;
inline constexpr int64_t ShowMoreTroop = 457;
inline constexpr int64_t SilverRob = 458;
inline constexpr int64_t SpeedUpTime = 459;
inline constexpr int64_t Weaken = 461;
inline constexpr int64_t MergeEquipSpeed = 462;
inline constexpr int64_t RallyAttack = 463;
inline constexpr int64_t TradeMarchSpeed = 464;
inline constexpr int64_t EmbassyDefense = 465;
inline constexpr int64_t ExtraBuildQueue = 466;
inline constexpr int64_t CityEfffect = 471;
inline constexpr int64_t releaseProtect = 480;

}  // namespace varo::PropertyAdditionID

namespace varo {

const NameTable& propertyAdditionTable();

// The player's army bonus table (name and percentage per row).
inline constexpr std::array<int64_t, 22> ArmyAdditionID{402, 406, 404, 408, 403, 407, 451, 452, 414, 413, 412,
                                                        410, 411, 432, 421, 422, 420, 426, 434, 435, 436, 445};

// The player's economy bonus table.
inline constexpr std::array<int64_t, 15> EconomyAdditionID{416, 417, 418, 419, 425, 431, 422, 401,
                                                           412, 415, 424, 462, 427, 464, 437};

// Bonuses of a hero posted as commander.
inline constexpr std::array<int64_t, 32> CommanderAdditionID{402, 406, 434, 441, 404, 408, 436, 443, 403, 407, 435,
                                                             442, 428, 429, 473, 430, 446, 451, 452, 432, 411, 410,
                                                             420, 421, 422, 423, 426, 431, 449, 438, 427, 448};

// Bonuses of a hero posted as vindicator.
inline constexpr std::array<int64_t, 33> VindicatorAdditionID{401, 402, 403, 404, 406, 407, 408, 410, 411, 412, 413,
                                                              414, 415, 424, 432, 451, 452, 437, 434, 435, 436, 441,
                                                              442, 443, 444, 445, 462, 431, 449, 438, 427, 448, 446};

// Bonuses of a hero posted as aedile.
inline constexpr std::array<int64_t, 21> AedilesAdditionID{401, 416, 417, 418, 419, 425, 431, 422, 415, 424, 437,
                                                           462, 449, 438, 427, 448, 441, 442, 443, 444, 446};

// Bonuses of a hero without a post; keyed, unordered.
const NameTable& CivilianAdditionID();

// Bonuses shown for an infantry troop.
inline constexpr std::array<int64_t, 16> InfantryAdditionID{402, 406, 451, 452, 410, 411, 432, 401,
                                                            421, 422, 420, 431, 426, 434, 435, 436};

// Bonuses shown for a cavalry troop.
inline constexpr std::array<int64_t, 16> CavalryAdditionID{404, 408, 451, 452, 410, 411, 432, 401,
                                                           421, 422, 420, 431, 426, 434, 435, 436};

// Bonuses shown for a ranged troop.
inline constexpr std::array<int64_t, 16> RangedAdditionID{403, 407, 451, 452, 410, 411, 432, 401,
                                                          421, 422, 420, 431, 426, 434, 435, 436};

// Bonuses shown for a siege troop; keyed, unordered.
const NameTable& SiegeAdditionID();

// Bonuses shown for a trap.
inline constexpr std::array<int64_t, 6> TrapAdditionID{413, 414, 410, 411, 432, 412};

}  // namespace varo
