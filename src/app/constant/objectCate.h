/*
 * Gives every category and goods id a compile-time number, so the ids can serve as case labels and
 * be compared directly with incoming values. The groups take separate stretches of numbers but are
 * not in numeric order, and several have gaps or outliers, so a range test must be checked against
 * the values and not against the place in the list. Apart from 2619, no number is declared twice.
 * Because messages and tables carry the same numbers, changing one here alone breaks the match
 * with them.
 */
#pragma once
// Object categories and goods ids: one id space shared by the server
// messages, the data tables and every manager.
#include <cstdint>

#include "app/constant/NameTable.h"

namespace varo::objectCateID {

// Goods and values
inline constexpr int64_t SILVER = 341;
inline constexpr int64_t GOLD = 342;  // the premium currency (diamonds)
inline constexpr int64_t POWER = 345;
inline constexpr int64_t VITALITY = 346;
inline constexpr int64_t NAME = 348;
inline constexpr int64_t ICON = 349;
inline constexpr int64_t HERO_EXP = 350;
inline constexpr int64_t HERO_LV = 351;
inline constexpr int64_t HERO_STATE = 352;
inline constexpr int64_t VIP_EXP = 355;
inline constexpr int64_t VIP_LV = 356;
// The four resources FOOD, WOOD, STONE and ORE run from 357 to 360; SILVER at 341 and GOLD at 342
// lie outside that range.
inline constexpr int64_t FOOD = 357;
inline constexpr int64_t WOOD = 358;
inline constexpr int64_t STONE = 359;
inline constexpr int64_t ORE = 360;
inline constexpr int64_t LOYAL_POINT = 362;
inline constexpr int64_t SKILL_POINT = 363;
inline constexpr int64_t ALLIANCE_FUND = 364;
inline constexpr int64_t KILLS = 365;
inline constexpr int64_t CHIP_COIN = 366;
inline constexpr int64_t MEDAL_OF_HONOR = 371;
inline constexpr int64_t ALLIANCE_ACTIVENESS = 372;
inline constexpr int64_t HAPPY_COIN = 374;
inline constexpr int64_t FORTRESS_COIN = 375;
inline constexpr int64_t RED_PACK_COUPON = 376;
inline constexpr int64_t SPEED_UP_TIME = 459;
inline constexpr int64_t RangeShield = 460;
inline constexpr int64_t ACTIVATION = 500;
inline constexpr int64_t ISFIRST = 505;

// VIP rights
inline constexpr int64_t RIGHT_DAILY_TASK = 100;
// The rights run from 100 to 104. DailyLoginCate in Events.h also uses 100 and 101, for login
// series, so a bare number means a right only where an object id is expected.
inline constexpr int64_t RIGHT_ALLIANCE_TASK = 101;
inline constexpr int64_t RIGHT_AUTO_DAILY_TASK = 102;
inline constexpr int64_t RIGHT_AUTO_ALLIANCE_TASK = 103;
inline constexpr int64_t RIGHT_CONSTRUCT_SPEED_UP = 104;

// Item kinds
inline constexpr int64_t HERO = 1000;
// Names a kind of object, not a slot: the slots in EquipCate have their own numbers, 10011 to
// 10015.
inline constexpr int64_t EQUIPMENT = 1001;
inline constexpr int64_t MATERIAL = 1002;
inline constexpr int64_t GEM = 1003;
inline constexpr int64_t ITEM = 1004;
inline constexpr int64_t PRIVATE_ITEM = 1005;
inline constexpr int64_t TAITAN = 1006;
// Stands apart from the run 1000 to 1006, so a test for that range leaves it out.
inline constexpr int64_t AURA = 2001;

// Shop goods
inline constexpr int64_t SHOP_ITEM = 2500;
// The shop ids come in separate runs, 2500 to 2505, 2515 to 2517, 2519 to 2524, 2550 to 2556, then
// 2560 and 2567 to 2570. A test for 2500 to 2570 also accepts numbers that have no name here, such
// as 2518.
inline constexpr int64_t BUFF_SHOP_ITEM = 2501;
inline constexpr int64_t COIN_EXCHANGE_ITEM = 2502;
inline constexpr int64_t ALLIANCE_FUND_SHOP_ITME = 2503;
inline constexpr int64_t CITY_LV_REWARD_SHOP_ITEM = 2504;
inline constexpr int64_t ALLIANCE_LOYALTY_SHOP_ITEM = 2505;
inline constexpr int64_t BUILD_PRISON_SHOP_ITEM = 2515;
inline constexpr int64_t BUILD_BATTLE_HALL_SHOP_ITEM = 2516;
inline constexpr int64_t BUILD_TAMPLE_SHOP_ITEM = 2517;
inline constexpr int64_t GEM_GET_MORE_SHOP_ITEM = 2519;
inline constexpr int64_t MATERIAL_GET_MORE_SHOP_ITEM = 2520;
inline constexpr int64_t HERO_GET_EXP_SHOP_ITEM = 2521;
inline constexpr int64_t VIP_GET_EXP_SHOP_ITEM = 2522;
inline constexpr int64_t VIP_ACTIVITY_SHOP_ITEM = 2523;
inline constexpr int64_t BATTLE_SLOT_SHOP_ITEM = 2524;
inline constexpr int64_t GOBLIN_SHOP_ITEM = 2550;
inline constexpr int64_t SALE_SHOP_ITEM = 2551;
inline constexpr int64_t LIMIT_SHOP_ITEM = 2552;
inline constexpr int64_t ISFIRST_SHOP_ITEM = 2553;
inline constexpr int64_t PVPLOST_SHOP_ITEM = 2554;
inline constexpr int64_t HERO_DEATH_SHOP_ITEM = 2555;
inline constexpr int64_t TROOP_DEATH_SHOP_ITEM = 2556;
inline constexpr int64_t SHOP_HEROEXCHANGE = 2560;
inline constexpr int64_t GET_SHOP_APPEARANCE = 2567;
inline constexpr int64_t SHOP_FORTRESS = 2568;
inline constexpr int64_t HERO_SHOP = 2569;
inline constexpr int64_t TAITAN_EXP_SHOP_ITEM = 2570;

// Game objects
inline constexpr int64_t BUILDING = 2600;
inline constexpr int64_t CITY = 2601;
inline constexpr int64_t ARMY = 2602;
inline constexpr int64_t TRAP_ARMY = 2603;
inline constexpr int64_t BUFF_ITEM = 2604;
inline constexpr int64_t SEEP_UP_ITEM = 2605;
inline constexpr int64_t ARMY_TECH = 2606;
inline constexpr int64_t FORTIFICATION_TECH = 2607;
inline constexpr int64_t ECONOMY_TECH = 2608;
inline constexpr int64_t HERO_TECH = 2609;
inline constexpr int64_t EMPIRE_TASK = 2610;
inline constexpr int64_t DAILY_TASK = 2611;
inline constexpr int64_t ALLIANCE_TASK = 2612;
inline constexpr int64_t ONLINE_TASK = 2613;
inline constexpr int64_t CAMP = 2614;
inline constexpr int64_t NPC_CITY = 2615;
inline constexpr int64_t MONSTER_BLOCK = 2616;
inline constexpr int64_t RESOURCE_BLOCK = 2617;
inline constexpr int64_t EMPTY_BLOCK = 2618;
// Two names for 2619; a lookup from value to name may give either.
inline constexpr int64_t EXPEDITION_ITEM = 2619;
// A switch cannot have a case for both names, since equal case labels do not compile; one case
// serves both.
inline constexpr int64_t MARCH_SPEED_UP_ITME = 2619;
inline constexpr int64_t EVENT_TASK_ITME = 2620;
inline constexpr int64_t MONSTER_TIME_BLOCK = 2621;
inline constexpr int64_t ARMY_PIECES = 2623;
// This and MANAGER_TECH lie away from the other four techs, 2606 to 2609, so a range test over
// those four misses them.
inline constexpr int64_t MILITARY_TECH = 2624;
inline constexpr int64_t MANAGER_TECH = 2625;

// Packages and cards
inline constexpr int64_t FOOD_PACKAGE = 2700;
inline constexpr int64_t WOOD_PACKAGE = 2701;
inline constexpr int64_t STONE_PACKAGE = 2702;
inline constexpr int64_t ORE_PACKAGE = 2703;
// No single offset leads from a good to its package. FOOD to ORE sit 2343 below theirs (357 and
// 2700), while SILVER and GOLD sit 2363 below (341 and 2704).
inline constexpr int64_t SLIVER_PACKAGE = 2704;
inline constexpr int64_t GOLD_PACKAGE = 2705;
inline constexpr int64_t ANOTHER_PACKAGE = 2706;
inline constexpr int64_t ALLIANCE_GIFT_PACKAGE = 2707;
inline constexpr int64_t CASINO_TOKEN_PACKAGE = 2708;
inline constexpr int64_t SCIENCE_CARD = 2710;

// Time records
inline constexpr int64_t TIME_BUILD = 2800;
// The time records run without a gap from 2800 to 2817. They have their own ids beside the things
// they time: DAILY_TASK is 2611, TIME_DAILY_QUEST 2802 and TIME_REFRESH_DAILY_QUEST 2811.
inline constexpr int64_t TIME_TECH_RESEARCH = 2801;
inline constexpr int64_t TIME_DAILY_QUEST = 2802;
inline constexpr int64_t TIME_ALLIANCE_QUEST = 2803;
inline constexpr int64_t TIME_ONLINE_REWARD = 2804;
inline constexpr int64_t TIME_TRAIN_TROOPS = 2805;
inline constexpr int64_t TIME_TRAIN_TRAP = 2806;
inline constexpr int64_t TIME_EQUIP_MERGE = 2807;
inline constexpr int64_t TIME_TROOP_MARCH = 2808;
inline constexpr int64_t TIME_SCOUT = 2809;
inline constexpr int64_t TIME_GATHERING = 2810;
inline constexpr int64_t TIME_REFRESH_DAILY_QUEST = 2811;
inline constexpr int64_t TIME_REFRESH_ALLIANCE_QUEST = 2812;
inline constexpr int64_t TIME_CURE_TROOPS = 2813;
inline constexpr int64_t TIME_PRODUCE_RESOURCE = 2814;
inline constexpr int64_t TIME_ALLIANCE_EVENT = 2815;
inline constexpr int64_t TIME_SOLO_EVENT = 2816;
inline constexpr int64_t TIME_BUFF = 2817;

// Battle effects
inline constexpr int64_t BLOOD_SUCKING = 3024;
inline constexpr int64_t HURT_REBOUND = 3025;
inline constexpr int64_t AIR_SHIELD = 3026;
// The _DES ids cannot be computed from the effect ids: 59800 - 3024 is 56776, but 59803 - 3025 is
// 56778. AIR_SHIELD has no such partner in this list.
inline constexpr int64_t BLOOD_SUCKING_DES = 59800;
inline constexpr int64_t HURT_REBOUND_DES = 59803;
inline constexpr int64_t MOBILIZ_WHOLE_ARMY = 59807;

// Others
inline constexpr int64_t PAGE_JUMP = 5000;
// Ids from here on, like the 598xx ones above, do not fit a signed 16-bit field, whose top value
// is 32767.
inline constexpr int64_t GROW_OP_PLAN = 37777;
inline constexpr int64_t SLOT_MACHINE = 37778;
// This and IFTAR_GIFT have six digits and exceed even an unsigned 16-bit field: 377779 would be
// cut to 50099. Keep ids in 32 bits or more.
inline constexpr int64_t MONTH_CARD = 377779;
inline constexpr int64_t IFTAR_GIFT = 377780;

}  // namespace varo::objectCateID

namespace varo {
// Name <-> value of every member, in declaration order.
const NameTable& objectCateTable();
}  // namespace varo
