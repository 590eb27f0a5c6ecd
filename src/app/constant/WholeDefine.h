#pragma once
// The shared game enumerations: kinds of module events, queues, colours, map
// blocks, marches, mail and chat, tutorial steps and more. Values of the
// members that travel in server messages and data tables are binding.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varo::WholeDefine {

// Kinds of module events; texts, compared with the type field of a record.
namespace OperateType {
inline constexpr std::string_view ADD = "ADD";
inline constexpr std::string_view CHANGE = "CHANGE";
inline constexpr std::string_view REMOVE = "REMOVE";
inline constexpr std::string_view REFRESHLIST = "REFRESHLIST";
inline constexpr std::string_view ONCE = "ONCE";
inline constexpr std::string_view LEVELUP = "LEVELUP";
}  // namespace OperateType

// The kinds of time queues.
namespace QueueType {
inline constexpr int64_t NoDefineQue = 0;
inline constexpr int64_t BuildingProQue = 1;
inline constexpr int64_t ArmyProQue = 2;
inline constexpr int64_t TechProQue = 3;
inline constexpr int64_t TrapProQue = 4;
inline constexpr int64_t EquipMergeProQue = 5;
inline constexpr int64_t MarchQue = 6;
inline constexpr int64_t CureProQue = 7;
inline constexpr int64_t OnlineQuestProQue = 8;
inline constexpr int64_t DailyQuestProQue = 9;
inline constexpr int64_t AllianceQuestProQue = 10;
inline constexpr int64_t ArmoredProQue = 11;
inline constexpr int64_t AirharborProQue = 12;
inline constexpr int64_t ArmyCureProQue = 13;
inline constexpr int64_t ArmoredCureProQue = 14;
inline constexpr int64_t AirharborCureProQue = 15;
inline constexpr int64_t MoonBayProQue = 16;
inline constexpr int64_t TaiTanRepair = 17;
inline constexpr int64_t BunkerProtectQue = 18;
inline constexpr int64_t SkillUseProQue = 19;
inline constexpr int64_t SkillCDQue = 20;
inline constexpr int64_t FortressQue = 21;
inline constexpr int64_t BatteryCureQue = 22;
}  // namespace QueueType

namespace ProductionMode {
inline constexpr int64_t PM_Resources = 0;
inline constexpr int64_t PM_Instant = 1;
inline constexpr int64_t PM_Replace = 2;
}  // namespace ProductionMode

// The quality colour ids.
namespace Colors {
inline constexpr int64_t WHITE = 210;
inline constexpr int64_t GREEN = 211;
inline constexpr int64_t BLUE = 212;
inline constexpr int64_t PURPLE = 213;
inline constexpr int64_t ORANGE = 214;
inline constexpr int64_t RED = 215;
}  // namespace Colors

namespace TaskStates {
inline constexpr int64_t Waitting = 0;
inline constexpr int64_t CanStart = 1;
inline constexpr int64_t Starting = 2;
inline constexpr int64_t Collect = 3;
inline constexpr int64_t AutoComplete = 4;
}  // namespace TaskStates

namespace EmpireTaskStates {
inline constexpr int64_t PendingQuest = 0;
inline constexpr int64_t FinishQuest = 1;
inline constexpr int64_t ClaimQuest = 2;
inline constexpr int64_t Expired = 3;
inline constexpr int64_t LockQuest = 4;
}  // namespace EmpireTaskStates

namespace EmpireTaskKinds {
inline constexpr int64_t construction = 0;
inline constexpr int64_t technology = 1;
inline constexpr int64_t collection = 2;
inline constexpr int64_t fight = 3;
}  // namespace EmpireTaskKinds

// The grades of gem removal.
namespace GemDown_Cate {
inline constexpr int64_t DownCate_Err = 0;
inline constexpr int64_t Down_Normal = 1;
inline constexpr int64_t Down_Primary = 2;
inline constexpr int64_t Down_Middle = 3;
inline constexpr int64_t Down_High = 4;
}  // namespace GemDown_Cate

// The tabs of the alliance shop.
namespace AllianceDetailTabs {
inline constexpr int64_t Normal_AS = 0;
inline constexpr int64_t Combat_AS = 1;
inline constexpr int64_t Treasures_AS = 2;
inline constexpr int64_t General_AS = 3;
inline constexpr int64_t SpeedUp_AS = 4;
inline constexpr int64_t Resources_AS = 5;
}  // namespace AllianceDetailTabs

// The tabs of the item shop and bag.
namespace DetailTabs {
inline constexpr int64_t Special_S = 6;
inline constexpr int64_t ResChest_S = 7;
inline constexpr int64_t SpeedUp_S = 8;
inline constexpr int64_t War_S = 9;
inline constexpr int64_t Treasure_S = 10;
}  // namespace DetailTabs

namespace Hero_Cate {
inline constexpr int64_t Attack_Cate = 0;
inline constexpr int64_t Production_Cate = 1;
inline constexpr int64_t Defense_Cate = 2;
}  // namespace Hero_Cate

// The equipment slots.
namespace EquipCate {
inline constexpr int64_t Weapon = 10011;
inline constexpr int64_t Helmet = 10012;
inline constexpr int64_t Armor = 10013;
inline constexpr int64_t FootArmor = 10014;
inline constexpr int64_t Accessory = 10015;
}  // namespace EquipCate

// The id range of each equipment slot, keyed by the slot's EquipCate value.
struct IdRange {
    int64_t BEGINID;
    int64_t ENDID;
};
const std::map<int64_t, IdRange>& EquipmentType();

namespace GemCate {
inline constexpr int64_t resBuff = 1;
inline constexpr int64_t attack = 2;
inline constexpr int64_t defend = 3;
inline constexpr int64_t speed = 4;
inline constexpr int64_t special = 5;
}  // namespace GemCate

namespace TroopType {
inline constexpr int64_t Infantry = 270;
inline constexpr int64_t Cavalry = 271;
inline constexpr int64_t Ranged = 272;
inline constexpr int64_t Siege = 273;
inline constexpr int64_t Trap = 274;
inline constexpr int64_t TaiTan = 276;
}  // namespace TroopType

// The hero posts of a city.
namespace City_Position {
inline constexpr int64_t Civilian = 0;
inline constexpr int64_t Commander = 1;
inline constexpr int64_t Aediles = 2;
inline constexpr int64_t Vindicator = 3;
}  // namespace City_Position

// Display names of the posts, indexed by City_Position, from the texts
// "position_civilian", "position_commander", "position_aediles" and
// "position_vindicator" of the current language. Built when the table is
// loaded and again after a language change; until then each name is its
// text key.
using TextLookup = std::function<std::optional<std::string>(const std::string& key)>;
void rebuildCityPositionName(const TextLookup& lookup);
const std::array<std::string, 4>& City_Position_Name();

namespace BelongType {
inline constexpr int64_t BELONG_ProQue = 0;
inline constexpr int64_t BELONG_Construction = 1;
inline constexpr int64_t BELONG_Equip = 2;
inline constexpr int64_t BELONG_CityPostion = 3;
}  // namespace BelongType

// The kinds of world map blocks.
namespace MapBlockCate {
inline constexpr int64_t Block_err = 0;
inline constexpr int64_t InnerCityBlock = 1;
inline constexpr int64_t SuburbsBlock = 2;
inline constexpr int64_t Block_Ldle = 100;
inline constexpr int64_t Block_Resources = 101;
inline constexpr int64_t Block_Monster = 102;
inline constexpr int64_t Block_City = 103;
inline constexpr int64_t Block_NPCCity = 104;
inline constexpr int64_t Block_BeStationed = 105;
inline constexpr int64_t Block_ProtectBlock = 106;
inline constexpr int64_t Block_Throne = 107;
inline constexpr int64_t Block_ThroneBarracks = 108;
inline constexpr int64_t Block_Monster_Time = 109;
inline constexpr int64_t Block_Throne_NPC = 110;
inline constexpr int64_t Block_Fortress = 111;
inline constexpr int64_t Block_FortressProtected = 112;
inline constexpr int64_t block_turret = 113;
}  // namespace MapBlockCate

// The kinds of marches.
namespace BattleQueue_Cate {
inline constexpr int64_t BattleQueue_Err = 0;
inline constexpr int64_t BattleQueue_Battle = 1;
inline constexpr int64_t BattleQueue_Help = 2;
inline constexpr int64_t BattleQueue_BackCity = 3;
inline constexpr int64_t BattleQueue_AllianceBattle = 4;
inline constexpr int64_t BattleQueue_AllianceHelp = 5;
inline constexpr int64_t BattleQueue_GatherResource = 6;
inline constexpr int64_t BattleQueue_BeStationed = 7;
inline constexpr int64_t BattleQueue_Business = 8;
inline constexpr int64_t BattleQueue_Protect = 9;
inline constexpr int64_t BattleQueue_PVE = 10;
inline constexpr int64_t BattleQueue_FortressStationed = 11;
}  // namespace BattleQueue_Cate

namespace TaskClass {
inline constexpr int64_t KILL_MONSTER = 0;
inline constexpr int64_t COLLECT_GOOD = 1;
inline constexpr int64_t FINISH_COUNT = 2;
inline constexpr int64_t EVENT_LEVEL = 3;
inline constexpr int64_t EVENT_UNLOCK = 4;
inline constexpr int64_t PICK_RES = 5;
inline constexpr int64_t GRAB_RES = 6;
inline constexpr int64_t CURE_ARMY = 7;
inline constexpr int64_t PRODUCE_ARMY = 8;
inline constexpr int64_t PRODUCE_TRAP = 9;
inline constexpr int64_t KILL_ARMY = 10;
inline constexpr int64_t BUILDING_COUNT = 11;
}  // namespace TaskClass

namespace Vip_cate {
inline constexpr int64_t DailyQuestsCount = 100;
inline constexpr int64_t AllianceQuestCount = 101;
inline constexpr int64_t DailyQuestAutoComplete = 102;
inline constexpr int64_t AllianceQuestAutoComplete = 103;
inline constexpr int64_t BuildingSpeedUp = 104;
}  // namespace Vip_cate

// The mailbox tabs.
namespace MailType {
inline constexpr int64_t ALL_MAIL = 0;
inline constexpr int64_t PERSON_MAIL = 1;
inline constexpr int64_t BATTLE_MAIL = 2;
inline constexpr int64_t NOTICE_MAIL = 3;
}  // namespace MailType

// The kinds of mail.
namespace MessageType {
inline constexpr int64_t NOT_MESSAGE = 0;
inline constexpr int64_t MAIL_CHAT = 1;
inline constexpr int64_t MAIL_SYSTEM = 2;
inline constexpr int64_t MAIL_ITEM = 3;
inline constexpr int64_t MAIL_INVESTIGATE = 4;
inline constexpr int64_t MAIL_EARLYWARN = 5;
inline constexpr int64_t MAIL_THRONE_WAR = 6;
inline constexpr int64_t MAIL_SOLO_EVENT_RANK = 7;
inline constexpr int64_t MAIL_ALLIANCE_EVENT_RANK = 8;
inline constexpr int64_t MAIL_SOLO_EVENT_GOAL = 9;
inline constexpr int64_t MAIL_ALLIANCE_EVENT_GOAL = 10;
inline constexpr int64_t MAIL_BATTLE_RESULT = 11;
inline constexpr int64_t MAIL_ALLIANCE_EVENT_MSG = 12;
inline constexpr int64_t MAIL_HERO_RELEASE = 13;
inline constexpr int64_t MAIL_HERO_RESCUE = 14;
inline constexpr int64_t MAIL_HERO_FLEE = 15;
inline constexpr int64_t MAIL_HERO_DEATH = 16;
inline constexpr int64_t MAIL_ALLIANCE_REVENUE = 17;
inline constexpr int64_t MAIL_INVESTIGATE_EARLYWAPEN = 18;
inline constexpr int64_t MAIL_GATHER = 19;
inline constexpr int64_t MAIL_ALLIANCE_DECLARE = 20;
inline constexpr int64_t MAIL_CANCEL_ALLIANCE_DECLARE = 21;
inline constexpr int64_t MAIL_ALLIANCE_HELP = 22;
inline constexpr int64_t MAIL_TROOP_DEATH = 23;
inline constexpr int64_t MAIL_ADD_EQUIPMENT = 24;
inline constexpr int64_t MAIL_GETGOLD_GIFT = 25;
inline constexpr int64_t MAIL_SYN_BATTLE = 26;
inline constexpr int64_t MAIL_HERO_BECAPTURED = 27;
inline constexpr int64_t MAIL_HERO_CAPTURED = 28;
inline constexpr int64_t MAIL_CANCEL_ALLIANCE_HELP = 29;
inline constexpr int64_t MAIL_SEND_DEFAULT_ITEM = 30;
inline constexpr int64_t MAIL_VERSION = 31;
inline constexpr int64_t MAIL_RANSOM = 32;
inline constexpr int64_t MAIL_THRONE_TAX = 33;
inline constexpr int64_t MAIL_CHANGENAME = 34;
inline constexpr int64_t MAIL_HERORASOM = 35;
inline constexpr int64_t MAIL_THRONE_MEDAL_OF_HONOR = 36;
inline constexpr int64_t MAIL_MONTHCARD = 37;
inline constexpr int64_t MAIL_ZERG_ALLIANCE_RANK = 38;
inline constexpr int64_t MAIL_ZERG_SOLO_RANK = 39;
inline constexpr int64_t MAIL_ZERG_GOAL = 40;
inline constexpr int64_t MAIL_LUCKY_DRAW_COUNT_REWARD = 41;
inline constexpr int64_t MAIL_BEBLACKMAIL = 42;
inline constexpr int64_t MAIL_RED_PACK_TIME_OUT = 43;
inline constexpr int64_t MAIL_VOUCHER_GIFT = 44;
inline constexpr int64_t MAIL_MVIP_ENDED_REWARD = 45;
inline constexpr int64_t MAIL_MVIP_RANK_REWARD = 46;
inline constexpr int64_t MAIL_TURRET_ATTACK_PLAYER = 47;
inline constexpr int64_t MAIL_TURRET_WILL_REMOVE = 48;
}  // namespace MessageType

// The titan tech card limit: a draw is refused while the count is above it.
namespace scienceCardConfig {
inline constexpr int64_t numLimit = 300;
}  // namespace scienceCardConfig

// ---- Members whose values the client chooses (distinct within a member),
// except where a comment names the server, a table or another constant.

namespace activityLottery {
inline constexpr int64_t lotteryResult = 1;
}  // namespace activityLottery

namespace activityTitleID {
inline constexpr int64_t luckyLottery = 1;
inline constexpr int64_t newhand = 179;  // the newcomer events' title object
}  // namespace activityTitleID

namespace allianceDonateState {
inline constexpr int64_t buff_342 = 1;
inline constexpr int64_t buff_other = 2;
}  // namespace allianceDonateState

namespace allianceDonateType {
inline constexpr int64_t Middle_Donate = 1;
inline constexpr int64_t Super_Donate = 2;
}  // namespace allianceDonateType

namespace alliancePayType {
inline constexpr int64_t payActivety_type = 1;
inline constexpr int64_t payattend_type = 2;
inline constexpr int64_t payFullReward_type = 3;
inline constexpr int64_t paySience_type = 4;
}  // namespace alliancePayType

namespace allianceSienceState {
inline constexpr int64_t activity_long = 1;
}  // namespace allianceSienceState

// Troop ids per training building, in display order; they must be the troop ids of L_Troops.
namespace amrsList {
inline constexpr std::array<int64_t, 5> Armor{81000, 81001, 81002, 81003, 81004};
inline constexpr std::array<int64_t, 5> Barrack{80000, 80001, 80002, 80003, 80004};
inline constexpr std::array<int64_t, 4> Defense{86000, 86500, 87000, 87500};
inline constexpr std::array<int64_t, 5> Plane{82000, 82001, 82002, 82003, 82004};
}  // namespace amrsList

// Troop property ids per arm (attack, defence).
namespace armsList {
inline constexpr std::array<int64_t, 2> Air{403, 407};
inline constexpr std::array<int64_t, 2> Infantry{402, 406};
inline constexpr std::array<int64_t, 2> Tank{404, 408};
}  // namespace armsList

namespace AttachmentStatus {
inline constexpr int64_t PROCESSOR = 1;
inline constexpr int64_t UNPROCESSOR = 2;
}  // namespace AttachmentStatus

namespace batteryType {
inline constexpr int64_t antiaircraf = 1;
inline constexpr int64_t grenade = 2;
}  // namespace batteryType

namespace BattleType {
inline constexpr int64_t Fortress = 1;
inline constexpr int64_t FortressNPC = 2;
inline constexpr int64_t TurretNPC = 3;
}  // namespace BattleType

namespace blockType {
inline constexpr int64_t monster_type = 1;
inline constexpr int64_t resource_type = 2;
}  // namespace blockType

namespace buffType {
inline constexpr int64_t alliance_tech = 1;
inline constexpr int64_t city = 2;
inline constexpr int64_t persion = 3;
inline constexpr int64_t world = 4;
}  // namespace buffType

// Provisional numbers: they travel to and from the server and are settled
// with the server protocol.
namespace ChatCate {
inline constexpr int64_t Chat_AllianceHornMarquee = 1;
inline constexpr int64_t Chat_AllianceMember_ShareMail = 2;
inline constexpr int64_t Chat_BeHit = 3;
inline constexpr int64_t Chat_Demise = 4;
inline constexpr int64_t Chat_FortressChange = 5;
inline constexpr int64_t Chat_FortressDefence = 6;
inline constexpr int64_t Chat_FortressWarning = 7;
inline constexpr int64_t Chat_GetFortress = 8;
inline constexpr int64_t Chat_Join = 9;
inline constexpr int64_t Chat_LostFortress = 10;
inline constexpr int64_t Chat_LuckDraw_Faicaile6666 = 11;
inline constexpr int64_t Chat_MonsterPoint = 12;
inline constexpr int64_t Chat_Notice = 13;
inline constexpr int64_t Chat_Out = 14;
inline constexpr int64_t Chat_Quit = 15;
inline constexpr int64_t Chat_RedPack = 136;
inline constexpr int64_t Chat_system_RedPack = 138;
inline constexpr int64_t Chat_Throne_Begin = 18;
inline constexpr int64_t Chat_Throne_King_Login = 19;
inline constexpr int64_t Chat_Throne_NPC_Begin_Attack = 20;
inline constexpr int64_t Chat_Throne_NPC_Begin_Refresh = 21;
inline constexpr int64_t Chat_Throne_Win_NPC = 22;
inline constexpr int64_t Chat_Throne_Winner = 23;
inline constexpr int64_t Chat_TurretAttackMarch = 24;
inline constexpr int64_t Chat_TurretAttackPlayer = 25;
inline constexpr int64_t Chat_TurretBeAttack = 26;
inline constexpr int64_t Chat_TurretDestory = 27;
inline constexpr int64_t CompleteQuest = 28;
inline constexpr int64_t GatherMaterial = 29;
inline constexpr int64_t KillMonster = 30;
inline constexpr int64_t KillSaveGem = 31;
inline constexpr int64_t MergeEquipment = 32;
inline constexpr int64_t MergeGemstone = 33;
inline constexpr int64_t MergeMaterial = 34;
inline constexpr int64_t OpenGem = 35;
inline constexpr int64_t OpenMaterial = 36;
}  // namespace ChatCate

// Provisional numbers: they travel to and from the server and are settled
// with the server protocol.
namespace ChatType {
inline constexpr int64_t COUNTRY_CHAT = 1;
inline constexpr int64_t MARQUEE_CHAT = 2;
inline constexpr int64_t PERSONAL_CHAT = 3;
inline constexpr int64_t SYSTEM_MESSAGE_CHAT = 4;
inline constexpr int64_t UNION_CHAT = 5;
}  // namespace ChatType

// The chest quality digits.
namespace ChestsColors {
inline constexpr int64_t BLUE = 2;
inline constexpr int64_t GRAY = 0;
inline constexpr int64_t GREEN = 1;
inline constexpr int64_t ORANGE = 4;
inline constexpr int64_t PURPLE = 3;
}  // namespace ChestsColors

// Provisional numbers: they travel to and from the server and are settled
// with the server protocol.
namespace ChestsType {
inline constexpr int64_t AbandomTempChest = 1;
inline constexpr int64_t AcitveChest = 2;
inline constexpr int64_t DropChestGold = 3;
inline constexpr int64_t DropChestOpen = 4;
inline constexpr int64_t freeChestOpen = 5;
inline constexpr int64_t IntergralChestOpen = 6;
inline constexpr int64_t OpenIndex5DropCell = 7;
}  // namespace ChestsType

namespace CountryIntrusionID {
// The design data's object of the cross-server invasion's name and icon.
inline constexpr int64_t intrusion = 212;
}  // namespace CountryIntrusionID

// The series ids of L_DailyLoginReward.
namespace DailyLoginCate {
inline constexpr int64_t DailyLogin_Bonus = 101;
inline constexpr int64_t DailyLogin_VIP = 100;
}  // namespace DailyLoginCate

namespace designDrawingID {
inline constexpr int64_t GoldDesign = 102016;  // the gold mine's prerequisite
inline constexpr int64_t starMoonBox = 2;
}  // namespace designDrawingID

// Elite troop ids (each an elite troop of level 1); ids of L_Troops.
namespace eliteTroop {
inline constexpr std::array<int64_t, 1> Armor{81004};
inline constexpr std::array<int64_t, 1> Barrack{80004};
inline constexpr std::array<int64_t, 1> Plane{82004};
}  // namespace eliteTroop

namespace equipment_operate {
inline constexpr int64_t equipment = 0;
inline constexpr int64_t remove = 1;
}  // namespace equipment_operate

namespace growup_plan {
inline constexpr int64_t STATUS_DONE_REWARD = 1;
inline constexpr int64_t STATUS_GET_REWARD = 2;
inline constexpr int64_t STATUS_NOT_BUY = 3;
}  // namespace growup_plan

// Tutorial step ids, looked up by key (see guideIdByKey).
// Provisional numbers: they travel to and from the server and are settled
// with the server protocol.
namespace guideID {
inline constexpr int64_t op_Accelerate = 1;
inline constexpr int64_t op_AddSkill = 2;
inline constexpr int64_t op_Alliance = 3;
inline constexpr int64_t op_alliancePay_64000 = 4;
inline constexpr int64_t op_alliancePay_64001 = 5;
inline constexpr int64_t op_alliancePay_64002 = 6;
inline constexpr int64_t op_alliancePay_64003 = 7;
inline constexpr int64_t op_alliancePay_64004 = 8;
inline constexpr int64_t op_alliancePay_64005 = 9;
inline constexpr int64_t op_alliancePay_64006 = 10;
inline constexpr int64_t op_alliancePay_64007 = 11;
inline constexpr int64_t op_alliancePay_64008 = 12;
inline constexpr int64_t op_alliancePay_64009 = 13;
inline constexpr int64_t op_alliancePay_64010 = 14;
inline constexpr int64_t op_alliancePay_64011 = 15;
inline constexpr int64_t op_alliancePay_64012 = 16;
inline constexpr int64_t op_alliancePay_64013 = 17;
inline constexpr int64_t op_alliancePay_64014 = 18;
inline constexpr int64_t op_alliancePay_64015 = 19;
inline constexpr int64_t op_alliancePay_64016 = 20;
inline constexpr int64_t op_alliancePay_64017 = 21;
inline constexpr int64_t op_alliancePay_64018 = 22;
inline constexpr int64_t op_alliancePay_64019 = 23;
inline constexpr int64_t op_BuildAcademy = 24;
inline constexpr int64_t op_BuildAirfield = 25;
inline constexpr int64_t op_BuildArmor = 26;
inline constexpr int64_t op_BuildBarrack = 27;
inline constexpr int64_t op_BuildFarm = 28;
inline constexpr int64_t op_BuildForge = 29;
inline constexpr int64_t op_BuildStone = 30;
inline constexpr int64_t op_BuildThirdIn = 31;
inline constexpr int64_t op_ChangeHero = 32;
inline constexpr int64_t op_ChangeName = 33;
inline constexpr int64_t op_CityWall = 34;
inline constexpr int64_t op_Embassy = 35;
inline constexpr int64_t op_EquipCard = 36;
inline constexpr int64_t op_Expedition = 37;
inline constexpr int64_t op_Finish_Guide = 38;
inline constexpr int64_t op_GetGift = 39;
inline constexpr int64_t op_GetMailReward = 40;
inline constexpr int64_t op_Goblin = 41;
inline constexpr int64_t op_Goblin_before = 42;
inline constexpr int64_t op_HeroExpAltar = 43;
inline constexpr int64_t op_HeroExpAltar_Finish = 44;
inline constexpr int64_t op_Institute_Finish = 45;
inline constexpr int64_t op_ItemView = 46;
inline constexpr int64_t op_JoinAlliance = 47;
inline constexpr int64_t op_JoinAlliance_2 = 48;
inline constexpr int64_t op_Loggingfield = 49;
inline constexpr int64_t op_Mail = 50;
inline constexpr int64_t op_Market = 51;
inline constexpr int64_t op_MergeEquip = 52;
inline constexpr int64_t op_MoreBuild = 53;
inline constexpr int64_t op_ProductPlane = 54;
inline constexpr int64_t op_ProductTank = 55;
inline constexpr int64_t op_ProductTroop = 56;
inline constexpr int64_t op_PVE_ClaimReward = 57;
inline constexpr int64_t op_PVE_Equipment = 58;
inline constexpr int64_t op_PVE_Money = 59;
inline constexpr int64_t op_PVE_Tech = 60;
inline constexpr int64_t op_PveFive = 61;
inline constexpr int64_t op_PveFour = 62;
inline constexpr int64_t op_PveOne = 63;
inline constexpr int64_t op_PveThree = 64;
inline constexpr int64_t op_PveTwo = 65;
inline constexpr int64_t op_ResearchTechnology = 66;
inline constexpr int64_t op_secretary_1_1 = 67;
inline constexpr int64_t op_secretary_1_2 = 68;
inline constexpr int64_t op_secretary_1_3 = 69;
inline constexpr int64_t op_secretary_1_4 = 70;
inline constexpr int64_t op_secretary_1_5 = 71;
inline constexpr int64_t op_secretary_1_6 = 72;
inline constexpr int64_t op_secretary_2_1 = 73;
inline constexpr int64_t op_secretary_2_2 = 74;
inline constexpr int64_t op_secretary_2_3 = 75;
inline constexpr int64_t op_secretary_2_4 = 76;
inline constexpr int64_t op_secretary_2_5 = 77;
inline constexpr int64_t op_secretary_2_6 = 78;
inline constexpr int64_t op_secretary_3_1 = 79;
inline constexpr int64_t op_secretary_3_2 = 80;
inline constexpr int64_t op_secretary_3_3 = 81;
inline constexpr int64_t op_secretary_3_4 = 82;
inline constexpr int64_t op_secretary_3_5 = 83;
inline constexpr int64_t op_secretary_3_6 = 84;
inline constexpr int64_t op_secretary_4_1 = 85;
inline constexpr int64_t op_secretary_4_2 = 86;
inline constexpr int64_t op_secretary_4_3 = 87;
inline constexpr int64_t op_secretary_4_4 = 88;
inline constexpr int64_t op_secretary_4_5 = 89;
inline constexpr int64_t op_secretary_4_6 = 90;
inline constexpr int64_t op_ShowHero = 91;
inline constexpr int64_t op_Smithy_Finish = 92;
inline constexpr int64_t op_soldierLevelUp = 93;
inline constexpr int64_t op_Storehouse = 94;
inline constexpr int64_t op_Taitan = 95;
inline constexpr int64_t op_TaskBtn = 96;
inline constexpr int64_t op_Upgrade_Castle = 97;
inline constexpr int64_t op_UserItem = 98;
inline constexpr int64_t op_Villa_Finish = 99;
inline constexpr int64_t op_WarHalls = 100;
inline constexpr int64_t op_WarHalls_Finish = 101;
inline constexpr int64_t op_Welcome = 102;
}  // namespace guideID

namespace heroState {
inline constexpr int64_t inmarch = 1;
}  // namespace heroState

namespace IftarActivityState {
inline constexpr int64_t activity_active = 1;
inline constexpr int64_t activity_cooldown = 2;
inline constexpr int64_t activity_end = 3;
}  // namespace IftarActivityState

// Intensify bonus ids of L_TroopIntensive.
namespace intensiveBuffKey {
inline constexpr int64_t GroundAttack = 3003;
inline constexpr int64_t HP = 3001;
inline constexpr int64_t Load = 3000;
inline constexpr int64_t SkyAttack = 3004;
}  // namespace intensiveBuffKey

// The same codes as the global LanguageType.
namespace LanguageType {
inline constexpr int64_t ENGLISH = 0;
}  // namespace LanguageType

// Provisional numbers: they travel to and from the server and are settled
// with the server protocol.
namespace MailStatus {
inline constexpr int64_t READ_MAIL = 1;
inline constexpr int64_t UNREAD_MAIL = 2;
}  // namespace MailStatus

namespace mapBulidID {
inline constexpr int64_t chamberID = 1;
inline constexpr int64_t turretID = 59010;  // the alliance technology that stands for the turret
}  // namespace mapBulidID

// Troop ids trained and healed per building; ids of L_Troops.
namespace mergeTroopList {
inline constexpr std::array<int64_t, 5> Armor{81000, 81001, 81002, 81003, 81004};
inline constexpr std::array<int64_t, 5> Barrack{80000, 80001, 80002, 80003, 80004};
inline constexpr std::array<int64_t, 5> Plane{82000, 82001, 82002, 82003, 82004};
}  // namespace mergeTroopList

// Troop ids produced per building; ids of L_Troops.
namespace mergeTroopListProduct {
inline constexpr std::array<int64_t, 5> Armor{81000, 81001, 81002, 81003, 81004};
inline constexpr std::array<int64_t, 5> Barrack{80000, 80001, 80002, 80003, 80004};
inline constexpr std::array<int64_t, 5> Plane{82000, 82001, 82002, 82003, 82004};
}  // namespace mergeTroopListProduct

namespace moduleID {
inline constexpr int64_t module_alliance = 1;
inline constexpr int64_t module_error = 2;
inline constexpr int64_t module_hero = 3;
inline constexpr int64_t module_recharge = 4;
inline constexpr int64_t module_talk = 5;
inline constexpr int64_t module_task = 6;
inline constexpr int64_t module_world = 7;
}  // namespace moduleID

// Monster block ids.
namespace MonsterID {
inline constexpr int64_t AlienOverlord = 30900;
}  // namespace MonsterID

// The kinds of the newcomer ladders: the Type column of their goal rows.
namespace NewPlayerAct {
inline constexpr int64_t EVENT_LOGIN = 1;
inline constexpr int64_t EVENT_CITY = 2;
inline constexpr int64_t EVENT_MONEY = 3;
inline constexpr int64_t EVENT_POW = 4;
inline constexpr int64_t EVENT_ZONE = 5;
}  // namespace NewPlayerAct

// Provisional numbers: they travel to and from the server and are settled
// with the server protocol.
namespace OpType {
inline constexpr int64_t opType_BeOut = 1;
inline constexpr int64_t opType_Demise = 2;
inline constexpr int64_t opType_Demise_BE = 3;
inline constexpr int64_t opType_Dismiss_Alliance = 4;
inline constexpr int64_t opType_DownLv = 5;
inline constexpr int64_t opType_Join = 6;
inline constexpr int64_t opType_Out = 7;
inline constexpr int64_t opType_Quit = 8;
inline constexpr int64_t opType_ShopItem = 9;
inline constexpr int64_t opType_Turret_Removed = 10;
inline constexpr int64_t opType_Turret_Will_Remove = 11;
inline constexpr int64_t opType_UpLv = 12;
}  // namespace OpType

// Provisional numbers: they travel to and from the server and are settled
// with the server protocol.
namespace PushType {
inline constexpr int64_t PushBuildFinish = 1;
inline constexpr int64_t PushEnemyAttack = 2;
inline constexpr int64_t PushFestivalBegin = 3;
inline constexpr int64_t PushGatherFinish = 4;
inline constexpr int64_t PushInvestigate = 5;
inline constexpr int64_t PushTechnologyFinish = 6;
}  // namespace PushType

// Provisional numbers: they travel to and from the server and are settled
// with the server protocol. The six alliance lists and the six player lists
// are each consecutive (power, kills, destroyed cities, attacks, wins, win
// rate); 18 and 19 are the star-field lists of the ranking menu.
namespace RankingListType {
inline constexpr int64_t RL_PowerRank = 1;
inline constexpr int64_t RL_RatioRank = 6;
inline constexpr int64_t RL_PowerRank_PID = 10;
inline constexpr int64_t RL_RatioRank_PID = 15;
inline constexpr int64_t RL_CITY_LEVEL = 16;
inline constexpr int64_t PL_THRONE_WAR_HONOR = 20;
inline constexpr int64_t RL_ALLIANCE_EVENT = 21;
inline constexpr int64_t RL_AllianceMemberEvent = 22;
inline constexpr int64_t RL_Fortress_Donate = 23;
inline constexpr int64_t RL_Fortress_Help_Army = 24;
inline constexpr int64_t RL_LuckyDraw_Count = 25;
inline constexpr int64_t RL_MvipExpRank_PID_Cross = 26;
inline constexpr int64_t RL_SOLO_EVENT = 27;
inline constexpr int64_t RL_THRONE_WAR_KILLS_PID = 28;
inline constexpr int64_t RL_THRONE_WAR_KILLS_PID_HISTORY = 29;
inline constexpr int64_t RL_THRONE_WAR_WIN_AID = 30;
inline constexpr int64_t RL_ZERG_ALLIANCE_EVENT = 31;
inline constexpr int64_t RL_ZERG_ALLIANCEMEMBER_EVENT = 32;
}  // namespace RankingListType

namespace rechargeType {
inline constexpr int64_t growPlan = 1;
inline constexpr int64_t normal = 2;
inline constexpr int64_t totalRecharge = 3;
}  // namespace rechargeType

namespace red_pack {
inline constexpr int64_t gold = 1;
inline constexpr int64_t pay = 2;
}  // namespace red_pack

// Resource-output property ids (PropertyAdditionID).
namespace resList {
inline constexpr int64_t Electricity = 419;
inline constexpr int64_t Federal = 425;
inline constexpr int64_t Oil = 417;
inline constexpr int64_t Ti_Alloy = 416;
inline constexpr int64_t Uranium = 418;
}  // namespace resList

// The draw kinds of the card draw table.
namespace scienceCardLotteryType {
inline constexpr int64_t gold = 1;
inline constexpr int64_t sliver = 0;
}  // namespace scienceCardLotteryType

namespace scienceCardOperType {
inline constexpr int64_t TitanTechCardFuse = 1;
inline constexpr int64_t TitanTechCardIntensify = 2;
inline constexpr int64_t TitanTechCardTransform = 3;
}  // namespace scienceCardOperType

namespace scienceCardType {
inline constexpr int64_t affairs = 1;
inline constexpr int64_t defend = 2;
inline constexpr int64_t millity = 3;
}  // namespace scienceCardType

// Provisional numbers: they travel to and from the server and are settled
// with the server protocol.
namespace soloType {
inline constexpr int64_t CAFE = 1;
inline constexpr int64_t Comment_Star = 2;
inline constexpr int64_t FackBook_Jump = 3;
inline constexpr int64_t Game_Notice = 4;
inline constexpr int64_t GrowPlan = 5;
inline constexpr int64_t Intrusion = 6;
inline constexpr int64_t LuckyLottery = 7;
inline constexpr int64_t Mvip = 8;
inline constexpr int64_t Solo_Alliance = 9;
inline constexpr int64_t Solo_Player = 10;
inline constexpr int64_t VKontakte = 11;
inline constexpr int64_t ZergInvade = 12;
}  // namespace soloType

// Sound keys: the effect file is the key followed by ".mp3".
namespace Sound {
inline constexpr std::string_view AttackSound = "attacksound";
inline constexpr std::string_view BUILD = "build";
inline constexpr std::string_view BUILD_DESTROY = "build_destroy";
inline constexpr std::string_view BUILDING_UPGRADE = "building_upgrade";
inline constexpr std::string_view BURNING = "burning";
inline constexpr std::string_view BUTTON_COMMON = "button_common";
inline constexpr std::string_view ButtonSlider = "buttonslider";
inline constexpr std::string_view ClaimPrize = "claimprize";
inline constexpr std::string_view DieBurst = "dieburst";
inline constexpr std::string_view EQUIP_GEMS = "equip_gems";
inline constexpr std::string_view EXPEDITION = "expedition";
inline constexpr std::string_view headmanLogin = "headmanlogin";
inline constexpr std::string_view LevelUp = "levelup";
inline constexpr std::string_view Lose = "lose";
inline constexpr std::string_view Mail = "mail";
inline constexpr std::string_view NULL_ = "null";
inline constexpr std::string_view Perfect = "perfect";
inline constexpr std::string_view PUT_BAG = "put_bag";
inline constexpr std::string_view putstar = "putstar";
inline constexpr std::string_view RouletteBegin = "roulettebegin";
inline constexpr std::string_view RouletteEnd = "rouletteend";
inline constexpr std::string_view TimeisMoney = "timeismoney";
inline constexpr std::string_view TimeOver = "timeover";
inline constexpr std::string_view turretAttack = "turretattack";
inline constexpr std::string_view Victory = "victory";
}  // namespace Sound

// Block ids of the throne, its barracks and its guardians.
namespace Thorne {
inline constexpr int64_t EastBarrack = 30151;
inline constexpr int64_t EastGuardian = 30912;
inline constexpr int64_t NorthBarrack = 30154;
inline constexpr int64_t NorthGuardian = 30915;
inline constexpr int64_t SouthBarrack = 30153;
inline constexpr int64_t SouthGuardian = 30914;
inline constexpr int64_t Throne = 30150;
inline constexpr int64_t WestBarrack = 30152;
inline constexpr int64_t WestGuardian = 30913;
}  // namespace Thorne

// Block id of the throne.
namespace throne {
inline constexpr int64_t throne = 30150;
}  // namespace throne

namespace throneDefine {
inline constexpr int64_t kingEffect = 1;
// The design data's one title of level 1: the king's own.
inline constexpr int64_t kingTitleId = 900;
inline constexpr int64_t specialEffect = 3;
inline constexpr int64_t title = 4;
inline constexpr int64_t titleBuff = 5;
}  // namespace throneDefine

namespace throneOccupyState {
inline constexpr int64_t NPC = 1;
inline constexpr int64_t Player = 2;
}  // namespace throneOccupyState

namespace todoCate {
inline constexpr int64_t activity = 1;
inline constexpr int64_t barrack = 2;
inline constexpr int64_t build = 3;
inline constexpr int64_t defence = 4;
inline constexpr int64_t defense = 5;
inline constexpr int64_t eliminate = 6;
inline constexpr int64_t exploitation = 7;
inline constexpr int64_t hospital = 8;
inline constexpr int64_t joinAlliance = 9;
inline constexpr int64_t limitChallenge = 10;
inline constexpr int64_t lottery = 11;
inline constexpr int64_t mail = 12;
inline constexpr int64_t march = 13;
inline constexpr int64_t reward = 14;
inline constexpr int64_t tech = 15;
}  // namespace todoCate

namespace triggerTimeDefine {
inline constexpr int64_t CharityShop = 1;
inline constexpr int64_t OfficerShop = 2;
inline constexpr int64_t RevengerShop = 3;
}  // namespace triggerTimeDefine

namespace turretCreateType {
inline constexpr int64_t allianceFund = 1;
inline constexpr int64_t gold = 2;
}  // namespace turretCreateType

namespace WallListType {
inline constexpr int64_t Wl_Hero_medal = 1;
inline constexpr int64_t Wl_personage_achievement = 2;
inline constexpr int64_t Wl_wall_achievement = 3;
inline constexpr int64_t Wl_wall_medal = 4;
}  // namespace WallListType

namespace winOrFail {
inline constexpr int64_t attack_fail = 1;
inline constexpr int64_t attack_win = 2;
inline constexpr int64_t defend_fail = 3;
inline constexpr int64_t defend_win = 4;
}  // namespace winOrFail

namespace ZergInvadeData {
inline constexpr int64_t titleID = 158;  // the invasion's title object
}  // namespace ZergInvadeData

namespace ZergInvadeState {
inline constexpr int64_t End = 1;
inline constexpr int64_t None = 2;
inline constexpr int64_t Progress = 3;
inline constexpr int64_t TakePart = 4;
inline constexpr int64_t Will = 5;
}  // namespace ZergInvadeState

namespace ZergInvadeWaveState {
inline constexpr int64_t None = 1;
}  // namespace ZergInvadeWaveState

// Numbers and limits. The map bounds, the throne tiles and the item and
// research ids must agree with the server's world and tables.
inline constexpr int64_t Base_Move_Time = 300;       // Base move time of the world map (seconds)
inline constexpr int64_t BaseHelpSlot = 5;           // Rally slots open without items
inline constexpr int64_t BusinessIntervalTime = 60;  // Seconds between two trade marches
inline constexpr int64_t CustomAvatarIndex = 888;    // The avatar row that stands for an uploaded picture
inline constexpr int64_t GemMaxLv = 10;              // The top gem level
inline constexpr int64_t GetGoldCount = 1;           // Gold a mine holds before the city offers to collect it
inline constexpr int64_t HelpIntervalTime = 60;      // Seconds between two reinforcements
inline constexpr int64_t intensizeCore = 104100;     // Object id of the troop intensify core item
inline constexpr int64_t InvestigateTec = 63010;     // The research that unlocks tile scouting
inline constexpr int64_t InvestigeteSilver = 10;     // Silver per tile of scouting distance
inline constexpr int64_t MapMinX = 0;                // Least tile x accepted for a tap
inline constexpr int64_t MapMaxX = 1199;             // Greatest tile x accepted for a tap
inline constexpr int64_t MapMinY = 0;                // Least tile y accepted for a tap
inline constexpr int64_t MapMaxY = 1199;             // Greatest tile y accepted for a tap
inline constexpr int64_t MaxHelpSlot = 20;           // Most rally slots
inline constexpr int64_t PVE_vitality_MAX = 60;      // The campaign vitality maximum
inline constexpr int64_t PVE_vitality_REMAIN = 360;  // Seconds per campaign vitality point
inline constexpr int64_t queueBackCate = BattleQueue_Cate::BattleQueue_BackCity;  // The returning march kind
inline constexpr int64_t RouletteItemCount = 16;                                  // Cells of the lucky roulette
inline constexpr int64_t ScreenX = 11;  // Extent of the map view in tiles along x
inline constexpr int64_t ScreenY = 17;  // Extent of the map view in tiles along y

// The throne's tiles.
struct TilePoint {
    int64_t x;
    int64_t y;
};
inline constexpr std::array<TilePoint, 4> thronePointList{{{599, 599}, {600, 599}, {599, 600}, {600, 600}}};

// guideID keys computed from an alliance activity task id (64000 to 64019)
// and from the secretary screen's button and entry numbers.
std::string alliancePayGuideKey(int64_t taskId);
std::string secretaryGuideKey(int64_t button, int64_t entry);
std::optional<int64_t> guideIdByKey(std::string_view key);

}  // namespace varo::WholeDefine
