/*
 * Builds lookup tables from the spelled name of a WholeDefine constant to its value, so that code
 * holding only text can reach constants that otherwise exist just at compile time. Two private
 * maps do the work, one giving NameTable results and one TextTable results, and each is keyed by
 * the name of the namespace that holds the constants. Each map is filled once, on its first use,
 * and then only read. The public functions either look one key up in one of the maps or list the
 * keys of both, so a caller must know, or try, which of the two kinds a key belongs to.
 */
#include "app/constant/WholeDefineNameTables.h"

#include <map>

#include "app/constant/whole/Alliance.h"
#include "app/constant/whole/Chat.h"
#include "app/constant/whole/Equipment.h"
#include "app/constant/whole/Events.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Heroes.h"
#include "app/constant/whole/Mail.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Player.h"
#include "app/constant/whole/Quality.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Rankings.h"
#include "app/constant/whole/ScienceCards.h"
#include "app/constant/whole/Shops.h"
#include "app/constant/whole/Sound.h"
#include "app/constant/whole/Tasks.h"
#include "app/constant/whole/Throne.h"
#include "app/constant/whole/Troops.h"
#include "app/constant/whole/WorldMap.h"

namespace varo {

namespace {

// Holds the map behind wholeDefineTable() and supplies the first part of wholeDefineTableNames().
// Keeping it inside a function instead of at namespace scope means it is built when first asked
// for, so a static initializer elsewhere can call in without depending on the order in which
// source files are initialized.
const std::map<std::string_view, NameTable>& nameTables() {
    // Initialization of a local static runs once even if several threads arrive together, and the
    // first call pays for all the tables, whichever one was wanted. The elements of an initializer
    // list are const, so every table is copied into the map and NameTable has to stay copyable.
    // The keys are views of string literals, which live as long as the program; a key taken from a
    // temporary string would dangle. If two entries had the same key, the map would keep the first
    // and drop the other without any error.
    static const std::map<std::string_view, NameTable> tables{
        {"QueueType",
         [] {
             using namespace WholeDefine::QueueType;
             // Each table is made by a lambda that is called on the spot, because a using
             // directive cannot stand inside an expression and must not leak into the next entry.
             // Several namespaces define the same constant names, and with their directives in one
             // shared scope those bare names would be ambiguous. VARO_NAMED takes the bare
             // constant and yields both its text and its value, so renaming a constant in its
             // header also renames it for anyone who looks it up by text.
             return NameTable{VARO_NAMED(NoDefineQue),
                              VARO_NAMED(BuildingProQue),
                              VARO_NAMED(ArmyProQue),
                              VARO_NAMED(TechProQue),
                              VARO_NAMED(TrapProQue),
                              VARO_NAMED(EquipMergeProQue),
                              VARO_NAMED(MarchQue),
                              VARO_NAMED(CureProQue),
                              VARO_NAMED(OnlineQuestProQue),
                              VARO_NAMED(DailyQuestProQue),
                              VARO_NAMED(AllianceQuestProQue),
                              VARO_NAMED(ArmoredProQue),
                              VARO_NAMED(AirharborProQue),
                              VARO_NAMED(ArmyCureProQue),
                              VARO_NAMED(ArmoredCureProQue),
                              VARO_NAMED(AirharborCureProQue),
                              VARO_NAMED(MoonBayProQue),
                              VARO_NAMED(TaiTanRepair),
                              VARO_NAMED(BunkerProtectQue),
                              VARO_NAMED(SkillUseProQue),
                              VARO_NAMED(SkillCDQue),
                              VARO_NAMED(FortressQue),
                              VARO_NAMED(BatteryCureQue)};
         }()},
        {"ProductionMode",
         [] {
             using namespace WholeDefine::ProductionMode;
             // The PM_ prefix is part of the stored name. A caller holding just "Instant" has to
             // add it, since the text registered here is "PM_Instant".
             return NameTable{VARO_NAMED(PM_Resources), VARO_NAMED(PM_Instant), VARO_NAMED(PM_Replace)};
         }()},
        {"Colors",
         [] {
             using namespace WholeDefine::Colors;
             // GREEN, BLUE, PURPLE and ORANGE also appear under "ChestsColors", as separate
             // constants from another namespace. WHITE and RED are found only here and GRAY only
             // there, so a colour name has to be resolved with the table it came from and its
             // number should not be carried over to the other table.
             return NameTable{VARO_NAMED(WHITE),  VARO_NAMED(GREEN),  VARO_NAMED(BLUE),
                              VARO_NAMED(PURPLE), VARO_NAMED(ORANGE), VARO_NAMED(RED)};
         }()},
        {"TaskStates",
         [] {
             using namespace WholeDefine::TaskStates;
             return NameTable{VARO_NAMED(Waitting), VARO_NAMED(CanStart), VARO_NAMED(Starting), VARO_NAMED(Collect),
                              VARO_NAMED(AutoComplete)};
         }()},
        {"EmpireTaskStates",
         [] {
             using namespace WholeDefine::EmpireTaskStates;
             // Shares no name with "TaskStates": a finished quest here is FinishQuest or
             // ClaimQuest, while that table speaks of Collect and AutoComplete. Text from one set
             // therefore has no entry in the other, and code that handles both kinds of task must
             // pick the table first.
             return NameTable{VARO_NAMED(PendingQuest), VARO_NAMED(FinishQuest), VARO_NAMED(ClaimQuest),
                              VARO_NAMED(Expired), VARO_NAMED(LockQuest)};
         }()},
        {"EmpireTaskKinds",
         [] {
             using namespace WholeDefine::EmpireTaskKinds;
             return NameTable{VARO_NAMED(construction), VARO_NAMED(technology), VARO_NAMED(collection),
                              VARO_NAMED(fight)};
         }()},
        {"GemDown_Cate",
         [] {
             using namespace WholeDefine::GemDown_Cate;
             // The error entry begins with DownCate_ while the others begin with Down_. Code that
             // builds a name by putting "Down_" before a word will reach Normal, Primary, Middle
             // and High, but not the error value.
             return NameTable{VARO_NAMED(DownCate_Err), VARO_NAMED(Down_Normal), VARO_NAMED(Down_Primary),
                              VARO_NAMED(Down_Middle), VARO_NAMED(Down_High)};
         }()},
        {"AllianceDetailTabs",
         [] {
             using namespace WholeDefine::AllianceDetailTabs;
             return NameTable{VARO_NAMED(Normal_AS),  VARO_NAMED(Combat_AS),  VARO_NAMED(Treasures_AS),
                              VARO_NAMED(General_AS), VARO_NAMED(SpeedUp_AS), VARO_NAMED(Resources_AS)};
         }()},
        {"DetailTabs",
         [] {
             using namespace WholeDefine::DetailTabs;
             // These names look like those of "AllianceDetailTabs" with another ending, but the
             // two sets do not map onto each other by swapping _AS for _S. SpeedUp_AS does become
             // SpeedUp_S, yet Treasures_AS would give Treasures_S where the entry is Treasure_S,
             // and General_AS has no partner at all.
             return NameTable{VARO_NAMED(Special_S), VARO_NAMED(ResChest_S), VARO_NAMED(SpeedUp_S), VARO_NAMED(War_S),
                              VARO_NAMED(Treasure_S)};
         }()},
        {"Hero_Cate",
         [] {
             using namespace WholeDefine::Hero_Cate;
             return NameTable{VARO_NAMED(Attack_Cate), VARO_NAMED(Production_Cate), VARO_NAMED(Defense_Cate)};
         }()},
        {"EquipCate",
         [] {
             using namespace WholeDefine::EquipCate;
             return NameTable{VARO_NAMED(Weapon), VARO_NAMED(Helmet), VARO_NAMED(Armor), VARO_NAMED(FootArmor),
                              VARO_NAMED(Accessory)};
         }()},
        {"GemCate",
         [] {
             using namespace WholeDefine::GemCate;
             // The names start with a small letter, unlike those of "EquipCate" just above, and
             // the stored text keeps that case. The name defend occurs again under
             // "scienceCardType", where it is a different constant.
             return NameTable{VARO_NAMED(resBuff), VARO_NAMED(attack), VARO_NAMED(defend), VARO_NAMED(speed),
                              VARO_NAMED(special)};
         }()},
        {"TroopType",
         [] {
             using namespace WholeDefine::TroopType;
             // Trap and TaiTan sit in the same table as Infantry, Cavalry, Ranged and Siege, so
             // code that walks this table to handle troops will meet them too and must decide what
             // to do with them.
             return NameTable{VARO_NAMED(Infantry), VARO_NAMED(Cavalry), VARO_NAMED(Ranged),
                              VARO_NAMED(Siege),    VARO_NAMED(Trap),    VARO_NAMED(TaiTan)};
         }()},
        {"City_Position",
         [] {
             using namespace WholeDefine::City_Position;
             return NameTable{VARO_NAMED(Civilian), VARO_NAMED(Commander), VARO_NAMED(Aediles), VARO_NAMED(Vindicator)};
         }()},
        {"BelongType",
         [] {
             using namespace WholeDefine::BelongType;
             // The part after BELONG_ is not a key of this map. BELONG_Equip, for instance, would
             // give "Equip", while the equipment table is registered as "EquipCate". Going from
             // one of these values to a table needs an explicit mapping, not string cutting.
             return NameTable{VARO_NAMED(BELONG_ProQue), VARO_NAMED(BELONG_Construction), VARO_NAMED(BELONG_Equip),
                              VARO_NAMED(BELONG_CityPostion)};
         }()},
        {"MapBlockCate",
         [] {
             using namespace WholeDefine::MapBlockCate;
             // The names follow no single pattern, so match them whole. Most begin with Block_,
             // but InnerCityBlock and SuburbsBlock carry the word at the end, and block_turret
             // starts with a small b. A prefix test for "Block_" would skip those three out of the
             // seventeen entries.
             return NameTable{VARO_NAMED(Block_err),          VARO_NAMED(InnerCityBlock),
                              VARO_NAMED(SuburbsBlock),       VARO_NAMED(Block_Ldle),
                              VARO_NAMED(Block_Resources),    VARO_NAMED(Block_Monster),
                              VARO_NAMED(Block_City),         VARO_NAMED(Block_NPCCity),
                              VARO_NAMED(Block_BeStationed),  VARO_NAMED(Block_ProtectBlock),
                              VARO_NAMED(Block_Throne),       VARO_NAMED(Block_ThroneBarracks),
                              VARO_NAMED(Block_Monster_Time), VARO_NAMED(Block_Throne_NPC),
                              VARO_NAMED(Block_Fortress),     VARO_NAMED(Block_FortressProtected),
                              VARO_NAMED(block_turret)};
         }()},
        {"BattleQueue_Cate",
         [] {
             using namespace WholeDefine::BattleQueue_Cate;
             // Every name here repeats the BattleQueue_ prefix, and so does the key
             // "BattleQueue_Cate" itself. The key selects the table and is not an entry in it.
             // These values are also a different set from "QueueType", which has its own MarchQue
             // for marches.
             return NameTable{VARO_NAMED(BattleQueue_Err),
                              VARO_NAMED(BattleQueue_Battle),
                              VARO_NAMED(BattleQueue_Help),
                              VARO_NAMED(BattleQueue_BackCity),
                              VARO_NAMED(BattleQueue_AllianceBattle),
                              VARO_NAMED(BattleQueue_AllianceHelp),
                              VARO_NAMED(BattleQueue_GatherResource),
                              VARO_NAMED(BattleQueue_BeStationed),
                              VARO_NAMED(BattleQueue_Business),
                              VARO_NAMED(BattleQueue_Protect),
                              VARO_NAMED(BattleQueue_PVE),
                              VARO_NAMED(BattleQueue_FortressStationed)};
         }()},
        {"TaskClass",
         [] {
             using namespace WholeDefine::TaskClass;
             return NameTable{VARO_NAMED(KILL_MONSTER), VARO_NAMED(COLLECT_GOOD), VARO_NAMED(FINISH_COUNT),
                              VARO_NAMED(EVENT_LEVEL),  VARO_NAMED(EVENT_UNLOCK), VARO_NAMED(PICK_RES),
                              VARO_NAMED(GRAB_RES),     VARO_NAMED(CURE_ARMY),    VARO_NAMED(PRODUCE_ARMY),
                              VARO_NAMED(PRODUCE_TRAP), VARO_NAMED(KILL_ARMY),    VARO_NAMED(BUILDING_COUNT)};
         }()},
        {"Vip_cate",
         [] {
             using namespace WholeDefine::Vip_cate;
             // The key is written with a small c, while "Hero_Cate", "GemDown_Cate" and
             // "BattleQueue_Cate" have a capital one. The map orders its keys byte by byte, so
             // "Vip_Cate" would be another key, one that is not present.
             return NameTable{VARO_NAMED(DailyQuestsCount), VARO_NAMED(AllianceQuestCount),
                              VARO_NAMED(DailyQuestAutoComplete), VARO_NAMED(AllianceQuestAutoComplete),
                              VARO_NAMED(BuildingSpeedUp)};
         }()},
        {"MailType",
         [] {
             using namespace WholeDefine::MailType;
             // The word MAIL comes last in this table and first in "MessageType" below. That makes
             // it easy to tell which table a piece of text belongs to: BATTLE_MAIL is looked up
             // here, MAIL_BATTLE_RESULT there.
             return NameTable{VARO_NAMED(ALL_MAIL), VARO_NAMED(PERSON_MAIL), VARO_NAMED(BATTLE_MAIL),
                              VARO_NAMED(NOTICE_MAIL)};
         }()},
        {"MessageType",
         [] {
             using namespace WholeDefine::MessageType;
             // NOT_MESSAGE is the one entry without the MAIL_ prefix, so a scan by prefix leaves
             // it out. Some names are the beginning of longer ones, such as MAIL_INVESTIGATE and
             // MAIL_INVESTIGATE_EARLYWAPEN, which means text must be compared in full and not by
             // its start.
             return NameTable{VARO_NAMED(NOT_MESSAGE),
                              VARO_NAMED(MAIL_CHAT),
                              VARO_NAMED(MAIL_SYSTEM),
                              VARO_NAMED(MAIL_ITEM),
                              VARO_NAMED(MAIL_INVESTIGATE),
                              VARO_NAMED(MAIL_EARLYWARN),
                              VARO_NAMED(MAIL_THRONE_WAR),
                              VARO_NAMED(MAIL_SOLO_EVENT_RANK),
                              VARO_NAMED(MAIL_ALLIANCE_EVENT_RANK),
                              VARO_NAMED(MAIL_SOLO_EVENT_GOAL),
                              VARO_NAMED(MAIL_ALLIANCE_EVENT_GOAL),
                              VARO_NAMED(MAIL_BATTLE_RESULT),
                              VARO_NAMED(MAIL_ALLIANCE_EVENT_MSG),
                              VARO_NAMED(MAIL_HERO_RELEASE),
                              VARO_NAMED(MAIL_HERO_RESCUE),
                              VARO_NAMED(MAIL_HERO_FLEE),
                              VARO_NAMED(MAIL_HERO_DEATH),
                              VARO_NAMED(MAIL_ALLIANCE_REVENUE),
                              VARO_NAMED(MAIL_INVESTIGATE_EARLYWAPEN),
                              VARO_NAMED(MAIL_GATHER),
                              VARO_NAMED(MAIL_ALLIANCE_DECLARE),
                              VARO_NAMED(MAIL_CANCEL_ALLIANCE_DECLARE),
                              VARO_NAMED(MAIL_ALLIANCE_HELP),
                              VARO_NAMED(MAIL_TROOP_DEATH),
                              VARO_NAMED(MAIL_ADD_EQUIPMENT),
                              VARO_NAMED(MAIL_GETGOLD_GIFT),
                              VARO_NAMED(MAIL_SYN_BATTLE),
                              VARO_NAMED(MAIL_HERO_BECAPTURED),
                              VARO_NAMED(MAIL_HERO_CAPTURED),
                              VARO_NAMED(MAIL_CANCEL_ALLIANCE_HELP),
                              VARO_NAMED(MAIL_SEND_DEFAULT_ITEM),
                              VARO_NAMED(MAIL_VERSION),
                              VARO_NAMED(MAIL_RANSOM),
                              VARO_NAMED(MAIL_THRONE_TAX),
                              VARO_NAMED(MAIL_CHANGENAME),
                              VARO_NAMED(MAIL_HERORASOM),
                              VARO_NAMED(MAIL_THRONE_MEDAL_OF_HONOR),
                              VARO_NAMED(MAIL_MONTHCARD),
                              VARO_NAMED(MAIL_ZERG_ALLIANCE_RANK),
                              VARO_NAMED(MAIL_ZERG_SOLO_RANK),
                              VARO_NAMED(MAIL_ZERG_GOAL),
                              VARO_NAMED(MAIL_LUCKY_DRAW_COUNT_REWARD),
                              VARO_NAMED(MAIL_BEBLACKMAIL),
                              VARO_NAMED(MAIL_RED_PACK_TIME_OUT),
                              VARO_NAMED(MAIL_VOUCHER_GIFT),
                              VARO_NAMED(MAIL_MVIP_ENDED_REWARD),
                              VARO_NAMED(MAIL_MVIP_RANK_REWARD),
                              VARO_NAMED(MAIL_TURRET_ATTACK_PLAYER),
                              VARO_NAMED(MAIL_TURRET_WILL_REMOVE)};
         }()},
        {"activityLottery",
         [] {
             using namespace WholeDefine::activityLottery;
             // From this entry to the end of the map, both the keys and the names inside each
             // table run alphabetically without regard to case. Position therefore says nothing
             // about a constant's number, which comes from the header alone. An entry can be added
             // at its alphabetical place without changing the value of its neighbours.
             return NameTable{VARO_NAMED(lotteryResult)};
         }()},
        {"activityTitleID",
         [] {
             using namespace WholeDefine::activityTitleID;
             return NameTable{VARO_NAMED(luckyLottery), VARO_NAMED(newhand)};
         }()},
        {"allianceDonateState",
         [] {
             using namespace WholeDefine::allianceDonateState;
             // The digits in buff_342 are part of the name. The value stored beside it is whatever
             // the constant holds, so code should read it from the table and not parse it out of
             // the text. The same goes for the numbered names under "guideID".
             return NameTable{VARO_NAMED(buff_342), VARO_NAMED(buff_other)};
         }()},
        {"allianceDonateType",
         [] {
             using namespace WholeDefine::allianceDonateType;
             return NameTable{VARO_NAMED(Middle_Donate), VARO_NAMED(Super_Donate)};
         }()},
        {"alliancePayType",
         [] {
             using namespace WholeDefine::alliancePayType;
             return NameTable{VARO_NAMED(payActivety_type), VARO_NAMED(payattend_type), VARO_NAMED(payFullReward_type),
                              VARO_NAMED(paySience_type)};
         }()},
        {"allianceSienceState",
         [] {
             using namespace WholeDefine::allianceSienceState;
             return NameTable{VARO_NAMED(activity_long)};
         }()},
        {"AttachmentStatus",
         [] {
             using namespace WholeDefine::AttachmentStatus;
             return NameTable{VARO_NAMED(PROCESSOR), VARO_NAMED(UNPROCESSOR)};
         }()},
        {"batteryType",
         [] {
             using namespace WholeDefine::batteryType;
             return NameTable{VARO_NAMED(antiaircraf), VARO_NAMED(grenade)};
         }()},
        {"BattleType",
         [] {
             using namespace WholeDefine::BattleType;
             // The bare name Fortress is usable here only because of the directive in this lambda.
             // FortressNPC is a separate entry, so text that begins with "Fortress" does not yet
             // identify which of the two is meant.
             return NameTable{VARO_NAMED(Fortress), VARO_NAMED(FortressNPC), VARO_NAMED(TurretNPC)};
         }()},
        {"blockType",
         [] {
             using namespace WholeDefine::blockType;
             return NameTable{VARO_NAMED(monster_type), VARO_NAMED(resource_type)};
         }()},
        {"buffType",
         [] {
             using namespace WholeDefine::buffType;
             // Short common words such as city and world are the reason for keeping each directive
             // inside its own lambda. Made visible to the whole function, they could clash with
             // any other namespace that uses the same word.
             return NameTable{VARO_NAMED(alliance_tech), VARO_NAMED(city), VARO_NAMED(persion), VARO_NAMED(world)};
         }()},
        {"ChatCate",
         [] {
             using namespace WholeDefine::ChatCate;
             // The last nine entries, from CompleteQuest to OpenMaterial, have no Chat_ prefix but
             // belong to the same set. Code that filters on "Chat_" would lose them. Chat_RedPack
             // and Chat_system_RedPack are two different entries, as are Chat_Throne_Win_NPC and
             // Chat_Throne_Winner, so partial matches are not enough.
             return NameTable{VARO_NAMED(Chat_AllianceHornMarquee),
                              VARO_NAMED(Chat_AllianceMember_ShareMail),
                              VARO_NAMED(Chat_BeHit),
                              VARO_NAMED(Chat_Demise),
                              VARO_NAMED(Chat_FortressChange),
                              VARO_NAMED(Chat_FortressDefence),
                              VARO_NAMED(Chat_FortressWarning),
                              VARO_NAMED(Chat_GetFortress),
                              VARO_NAMED(Chat_Join),
                              VARO_NAMED(Chat_LostFortress),
                              VARO_NAMED(Chat_LuckDraw_Faicaile6666),
                              VARO_NAMED(Chat_MonsterPoint),
                              VARO_NAMED(Chat_Notice),
                              VARO_NAMED(Chat_Out),
                              VARO_NAMED(Chat_Quit),
                              VARO_NAMED(Chat_RedPack),
                              VARO_NAMED(Chat_system_RedPack),
                              VARO_NAMED(Chat_Throne_Begin),
                              VARO_NAMED(Chat_Throne_King_Login),
                              VARO_NAMED(Chat_Throne_NPC_Begin_Attack),
                              VARO_NAMED(Chat_Throne_NPC_Begin_Refresh),
                              VARO_NAMED(Chat_Throne_Win_NPC),
                              VARO_NAMED(Chat_Throne_Winner),
                              VARO_NAMED(Chat_TurretAttackMarch),
                              VARO_NAMED(Chat_TurretAttackPlayer),
                              VARO_NAMED(Chat_TurretBeAttack),
                              VARO_NAMED(Chat_TurretDestory),
                              VARO_NAMED(CompleteQuest),
                              VARO_NAMED(GatherMaterial),
                              VARO_NAMED(KillMonster),
                              VARO_NAMED(KillSaveGem),
                              VARO_NAMED(MergeEquipment),
                              VARO_NAMED(MergeGemstone),
                              VARO_NAMED(MergeMaterial),
                              VARO_NAMED(OpenGem),
                              VARO_NAMED(OpenMaterial)};
         }()},
        {"ChatType",
         [] {
             using namespace WholeDefine::ChatType;
             return NameTable{VARO_NAMED(COUNTRY_CHAT), VARO_NAMED(MARQUEE_CHAT), VARO_NAMED(PERSONAL_CHAT),
                              VARO_NAMED(SYSTEM_MESSAGE_CHAT), VARO_NAMED(UNION_CHAT)};
         }()},
        {"ChestsColors",
         [] {
             using namespace WholeDefine::ChestsColors;
             // Reuses four names from "Colors" for constants of its own. Looking up "GRAY" works
             // with this table and not with that one, and "WHITE" the other way round. If both
             // directives were in force in one scope, a bare GREEN would no longer compile as soon
             // as the two names referred to different constants.
             return NameTable{VARO_NAMED(BLUE), VARO_NAMED(GRAY), VARO_NAMED(GREEN), VARO_NAMED(ORANGE),
                              VARO_NAMED(PURPLE)};
         }()},
        {"ChestsType",
         [] {
             using namespace WholeDefine::ChestsType;
             return NameTable{VARO_NAMED(AbandomTempChest),  VARO_NAMED(AcitveChest),   VARO_NAMED(DropChestGold),
                              VARO_NAMED(DropChestOpen),     VARO_NAMED(freeChestOpen), VARO_NAMED(IntergralChestOpen),
                              VARO_NAMED(OpenIndex5DropCell)};
         }()},
        {"CountryIntrusionID",
         [] {
             using namespace WholeDefine::CountryIntrusionID;
             return NameTable{VARO_NAMED(intrusion)};
         }()},
        {"DailyLoginCate",
         [] {
             using namespace WholeDefine::DailyLoginCate;
             return NameTable{VARO_NAMED(DailyLogin_Bonus), VARO_NAMED(DailyLogin_VIP)};
         }()},
        {"designDrawingID",
         [] {
             using namespace WholeDefine::designDrawingID;
             return NameTable{VARO_NAMED(GoldDesign), VARO_NAMED(starMoonBox)};
         }()},
        {"equipment_operate",
         [] {
             using namespace WholeDefine::equipment_operate;
             // The bare name remove is also the name of a C library function. Here it means the
             // constant because the directive above brings it in; in a place without that
             // directive, the same word could refer to the function instead.
             return NameTable{VARO_NAMED(equipment), VARO_NAMED(remove)};
         }()},
        {"growup_plan",
         [] {
             using namespace WholeDefine::growup_plan;
             return NameTable{VARO_NAMED(STATUS_DONE_REWARD), VARO_NAMED(STATUS_GET_REWARD),
                              VARO_NAMED(STATUS_NOT_BUY)};
         }()},
        {"guideID",
         [] {
             using namespace WholeDefine::guideID;
             // Two numbered runs in this table have no gaps: op_alliancePay_64000 to
             // op_alliancePay_64019 gives twenty names, and op_secretary_1_1 to op_secretary_4_6
             // gives four groups of six, twenty-four in all. Code that composes such a name from
             // numbers will find an entry within those limits and none outside them, for example
             // none for op_secretary_5_1 or op_secretary_1_7. A new step has to be added both to
             // the header and here, since nothing links the two lists.
             return NameTable{VARO_NAMED(op_Accelerate),
                              VARO_NAMED(op_AddSkill),
                              VARO_NAMED(op_Alliance),
                              VARO_NAMED(op_alliancePay_64000),
                              VARO_NAMED(op_alliancePay_64001),
                              VARO_NAMED(op_alliancePay_64002),
                              VARO_NAMED(op_alliancePay_64003),
                              VARO_NAMED(op_alliancePay_64004),
                              VARO_NAMED(op_alliancePay_64005),
                              VARO_NAMED(op_alliancePay_64006),
                              VARO_NAMED(op_alliancePay_64007),
                              VARO_NAMED(op_alliancePay_64008),
                              VARO_NAMED(op_alliancePay_64009),
                              VARO_NAMED(op_alliancePay_64010),
                              VARO_NAMED(op_alliancePay_64011),
                              VARO_NAMED(op_alliancePay_64012),
                              VARO_NAMED(op_alliancePay_64013),
                              VARO_NAMED(op_alliancePay_64014),
                              VARO_NAMED(op_alliancePay_64015),
                              VARO_NAMED(op_alliancePay_64016),
                              VARO_NAMED(op_alliancePay_64017),
                              VARO_NAMED(op_alliancePay_64018),
                              VARO_NAMED(op_alliancePay_64019),
                              VARO_NAMED(op_BuildAcademy),
                              VARO_NAMED(op_BuildAirfield),
                              VARO_NAMED(op_BuildArmor),
                              VARO_NAMED(op_BuildBarrack),
                              VARO_NAMED(op_BuildFarm),
                              VARO_NAMED(op_BuildForge),
                              VARO_NAMED(op_BuildStone),
                              VARO_NAMED(op_BuildThirdIn),
                              VARO_NAMED(op_ChangeHero),
                              VARO_NAMED(op_ChangeName),
                              VARO_NAMED(op_CityWall),
                              VARO_NAMED(op_Embassy),
                              VARO_NAMED(op_EquipCard),
                              VARO_NAMED(op_Expedition),
                              VARO_NAMED(op_Finish_Guide),
                              VARO_NAMED(op_GetGift),
                              VARO_NAMED(op_GetMailReward),
                              VARO_NAMED(op_Goblin),
                              VARO_NAMED(op_Goblin_before),
                              VARO_NAMED(op_HeroExpAltar),
                              VARO_NAMED(op_HeroExpAltar_Finish),
                              VARO_NAMED(op_Institute_Finish),
                              VARO_NAMED(op_ItemView),
                              VARO_NAMED(op_JoinAlliance),
                              VARO_NAMED(op_JoinAlliance_2),
                              VARO_NAMED(op_Loggingfield),
                              VARO_NAMED(op_Mail),
                              VARO_NAMED(op_Market),
                              VARO_NAMED(op_MergeEquip),
                              VARO_NAMED(op_MoreBuild),
                              VARO_NAMED(op_ProductPlane),
                              VARO_NAMED(op_ProductTank),
                              VARO_NAMED(op_ProductTroop),
                              VARO_NAMED(op_PVE_ClaimReward),
                              VARO_NAMED(op_PVE_Equipment),
                              VARO_NAMED(op_PVE_Money),
                              VARO_NAMED(op_PVE_Tech),
                              VARO_NAMED(op_PveFive),
                              VARO_NAMED(op_PveFour),
                              VARO_NAMED(op_PveOne),
                              VARO_NAMED(op_PveThree),
                              VARO_NAMED(op_PveTwo),
                              VARO_NAMED(op_ResearchTechnology),
                              VARO_NAMED(op_secretary_1_1),
                              VARO_NAMED(op_secretary_1_2),
                              VARO_NAMED(op_secretary_1_3),
                              VARO_NAMED(op_secretary_1_4),
                              VARO_NAMED(op_secretary_1_5),
                              VARO_NAMED(op_secretary_1_6),
                              VARO_NAMED(op_secretary_2_1),
                              VARO_NAMED(op_secretary_2_2),
                              VARO_NAMED(op_secretary_2_3),
                              VARO_NAMED(op_secretary_2_4),
                              VARO_NAMED(op_secretary_2_5),
                              VARO_NAMED(op_secretary_2_6),
                              VARO_NAMED(op_secretary_3_1),
                              VARO_NAMED(op_secretary_3_2),
                              VARO_NAMED(op_secretary_3_3),
                              VARO_NAMED(op_secretary_3_4),
                              VARO_NAMED(op_secretary_3_5),
                              VARO_NAMED(op_secretary_3_6),
                              VARO_NAMED(op_secretary_4_1),
                              VARO_NAMED(op_secretary_4_2),
                              VARO_NAMED(op_secretary_4_3),
                              VARO_NAMED(op_secretary_4_4),
                              VARO_NAMED(op_secretary_4_5),
                              VARO_NAMED(op_secretary_4_6),
                              VARO_NAMED(op_ShowHero),
                              VARO_NAMED(op_Smithy_Finish),
                              VARO_NAMED(op_soldierLevelUp),
                              VARO_NAMED(op_Storehouse),
                              VARO_NAMED(op_Taitan),
                              VARO_NAMED(op_TaskBtn),
                              VARO_NAMED(op_Upgrade_Castle),
                              VARO_NAMED(op_UserItem),
                              VARO_NAMED(op_Villa_Finish),
                              VARO_NAMED(op_WarHalls),
                              VARO_NAMED(op_WarHalls_Finish),
                              VARO_NAMED(op_Welcome)};
         }()},
        {"heroState",
         [] {
             using namespace WholeDefine::heroState;
             return NameTable{VARO_NAMED(inmarch)};
         }()},
        {"IftarActivityState",
         [] {
             using namespace WholeDefine::IftarActivityState;
             // These three names and activity_long under "allianceSienceState" share the activity_
             // prefix but belong to different tables. A caller with such a name still needs to
             // know which state it describes before choosing the key.
             return NameTable{VARO_NAMED(activity_active), VARO_NAMED(activity_cooldown), VARO_NAMED(activity_end)};
         }()},
        {"intensiveBuffKey",
         [] {
             using namespace WholeDefine::intensiveBuffKey;
             return NameTable{VARO_NAMED(GroundAttack), VARO_NAMED(HP), VARO_NAMED(Load), VARO_NAMED(SkyAttack)};
         }()},
        {"LanguageType",
         [] {
             using namespace WholeDefine::LanguageType;
             return NameTable{VARO_NAMED(ENGLISH)};
         }()},
        {"MailStatus",
         [] {
             using namespace WholeDefine::MailStatus;
             return NameTable{VARO_NAMED(READ_MAIL), VARO_NAMED(UNREAD_MAIL)};
         }()},
        {"mapBulidID",
         [] {
             using namespace WholeDefine::mapBulidID;
             // The compiler checks the namespace named in the directive but not the string used as
             // the key. The two are spelled alike in every entry of both maps, so when a namespace
             // is renamed its key must be changed by hand, together with any callers that pass the
             // old text.
             return NameTable{VARO_NAMED(chamberID), VARO_NAMED(turretID)};
         }()},
        {"moduleID",
         [] {
             using namespace WholeDefine::moduleID;
             // The error entry stands in its alphabetical place and not at the front, as Block_err
             // does in "MapBlockCate". Code should ask for module_error by name and should not
             // take the first entry as the error or default value.
             return NameTable{VARO_NAMED(module_alliance), VARO_NAMED(module_error), VARO_NAMED(module_hero),
                              VARO_NAMED(module_recharge), VARO_NAMED(module_talk),  VARO_NAMED(module_task),
                              VARO_NAMED(module_world)};
         }()},
        {"MonsterID",
         [] {
             using namespace WholeDefine::MonsterID;
             return NameTable{VARO_NAMED(AlienOverlord)};
         }()},
        {"NewPlayerAct",
         [] {
             using namespace WholeDefine::NewPlayerAct;
             return NameTable{VARO_NAMED(EVENT_CITY), VARO_NAMED(EVENT_LOGIN), VARO_NAMED(EVENT_MONEY),
                              VARO_NAMED(EVENT_POW), VARO_NAMED(EVENT_ZONE)};
         }()},
        {"OpType",
         [] {
             using namespace WholeDefine::OpType;
             // Easily confused with "OperateType", which is a key of the text map further down.
             // "OpType" is found through wholeDefineTable() and "OperateType" through
             // wholeDefineTextTable(). The pair opType_Turret_Will_Remove and
             // opType_Turret_Removed are separate operations, each with its own entry.
             return NameTable{VARO_NAMED(opType_BeOut),
                              VARO_NAMED(opType_Demise),
                              VARO_NAMED(opType_Demise_BE),
                              VARO_NAMED(opType_Dismiss_Alliance),
                              VARO_NAMED(opType_DownLv),
                              VARO_NAMED(opType_Join),
                              VARO_NAMED(opType_Out),
                              VARO_NAMED(opType_Quit),
                              VARO_NAMED(opType_ShopItem),
                              VARO_NAMED(opType_Turret_Removed),
                              VARO_NAMED(opType_Turret_Will_Remove),
                              VARO_NAMED(opType_UpLv)};
         }()},
        {"PushType",
         [] {
             using namespace WholeDefine::PushType;
             return NameTable{VARO_NAMED(PushBuildFinish),   VARO_NAMED(PushEnemyAttack),
                              VARO_NAMED(PushFestivalBegin), VARO_NAMED(PushGatherFinish),
                              VARO_NAMED(PushInvestigate),   VARO_NAMED(PushTechnologyFinish)};
         }()},
        {"RankingListType",
         [] {
             using namespace WholeDefine::RankingListType;
             // One entry starts with PL_ and the rest with RL_, so a prefix scan for "RL_" misses
             // PL_THRONE_WAR_HONOR. The _PID ending matters as well: RL_PowerRank and
             // RL_PowerRank_PID are two lists with their own entries, and the same holds for
             // RL_RatioRank and RL_RatioRank_PID. Cutting the ending off selects a different
             // ranking.
             return NameTable{VARO_NAMED(PL_THRONE_WAR_HONOR),
                              VARO_NAMED(RL_ALLIANCE_EVENT),
                              VARO_NAMED(RL_AllianceMemberEvent),
                              VARO_NAMED(RL_CITY_LEVEL),
                              VARO_NAMED(RL_Fortress_Donate),
                              VARO_NAMED(RL_Fortress_Help_Army),
                              VARO_NAMED(RL_LuckyDraw_Count),
                              VARO_NAMED(RL_MvipExpRank_PID_Cross),
                              VARO_NAMED(RL_PowerRank),
                              VARO_NAMED(RL_PowerRank_PID),
                              VARO_NAMED(RL_RatioRank),
                              VARO_NAMED(RL_RatioRank_PID),
                              VARO_NAMED(RL_SOLO_EVENT),
                              VARO_NAMED(RL_THRONE_WAR_KILLS_PID),
                              VARO_NAMED(RL_THRONE_WAR_KILLS_PID_HISTORY),
                              VARO_NAMED(RL_THRONE_WAR_WIN_AID),
                              VARO_NAMED(RL_ZERG_ALLIANCE_EVENT),
                              VARO_NAMED(RL_ZERG_ALLIANCEMEMBER_EVENT)};
         }()},
        {"rechargeType",
         [] {
             using namespace WholeDefine::rechargeType;
             return NameTable{VARO_NAMED(growPlan), VARO_NAMED(normal), VARO_NAMED(totalRecharge)};
         }()},
        {"red_pack",
         [] {
             using namespace WholeDefine::red_pack;
             return NameTable{VARO_NAMED(gold), VARO_NAMED(pay)};
         }()},
        {"resList",
         [] {
             using namespace WholeDefine::resList;
             return NameTable{VARO_NAMED(Electricity), VARO_NAMED(Federal), VARO_NAMED(Oil), VARO_NAMED(Ti_Alloy),
                              VARO_NAMED(Uranium)};
         }()},
        {"scienceCardLotteryType",
         [] {
             using namespace WholeDefine::scienceCardLotteryType;
             // The name gold is also found under "red_pack" and "turretCreateType". Each lambda
             // sees just its own namespace, so the same word picks up three separate constants,
             // and the table key is what tells them apart at lookup.
             return NameTable{VARO_NAMED(gold), VARO_NAMED(sliver)};
         }()},
        {"scienceCardOperType",
         [] {
             using namespace WholeDefine::scienceCardOperType;
             return NameTable{VARO_NAMED(TitanTechCardFuse), VARO_NAMED(TitanTechCardIntensify),
                              VARO_NAMED(TitanTechCardTransform)};
         }()},
        {"scienceCardType",
         [] {
             using namespace WholeDefine::scienceCardType;
             return NameTable{VARO_NAMED(affairs), VARO_NAMED(defend), VARO_NAMED(millity)};
         }()},
        {"soloType",
         [] {
             using namespace WholeDefine::soloType;
             // Some names differ from those in other tables by case alone: GrowPlan here is
             // growPlan under "rechargeType", and LuckyLottery here is luckyLottery under
             // "activityTitleID". Changing the case of a name before a lookup would break the link
             // between text and entry.
             return NameTable{VARO_NAMED(CAFE),         VARO_NAMED(Comment_Star), VARO_NAMED(FackBook_Jump),
                              VARO_NAMED(Game_Notice),  VARO_NAMED(GrowPlan),     VARO_NAMED(Intrusion),
                              VARO_NAMED(LuckyLottery), VARO_NAMED(Mvip),         VARO_NAMED(Solo_Alliance),
                              VARO_NAMED(Solo_Player),  VARO_NAMED(VKontakte),    VARO_NAMED(ZergInvade)};
         }()},
        {"Thorne",
         [] {
             using namespace WholeDefine::Thorne;
             // "Thorne" and "throne" are two keys with different contents. This one holds the
             // barracks and guardians of the four directions, eight entries, plus Throne itself;
             // the other holds a single entry named throne.
             return NameTable{VARO_NAMED(EastBarrack),   VARO_NAMED(EastGuardian), VARO_NAMED(NorthBarrack),
                              VARO_NAMED(NorthGuardian), VARO_NAMED(SouthBarrack), VARO_NAMED(SouthGuardian),
                              VARO_NAMED(Throne),        VARO_NAMED(WestBarrack),  VARO_NAMED(WestGuardian)};
         }()},
        {"throne",
         [] {
             using namespace WholeDefine::throne;
             // The namespace and its constant have the same name. The directive makes the contents
             // of WholeDefine::throne visible but not the namespace name itself, so the bare word
             // throne resolves to the constant.
             return NameTable{VARO_NAMED(throne)};
         }()},
        {"throneDefine",
         [] {
             using namespace WholeDefine::throneDefine;
             return NameTable{VARO_NAMED(kingEffect), VARO_NAMED(kingTitleId), VARO_NAMED(specialEffect),
                              VARO_NAMED(title), VARO_NAMED(titleBuff)};
         }()},
        {"throneOccupyState",
         [] {
             using namespace WholeDefine::throneOccupyState;
             return NameTable{VARO_NAMED(NPC), VARO_NAMED(Player)};
         }()},
        {"todoCate",
         [] {
             using namespace WholeDefine::todoCate;
             // Both defence and defense are registered, as two constants that differ by one
             // letter. They are not duplicates to be merged: dropping either would leave text with
             // that spelling without an entry.
             return NameTable{VARO_NAMED(activity),       VARO_NAMED(barrack),  VARO_NAMED(build),
                              VARO_NAMED(defence),        VARO_NAMED(defense),  VARO_NAMED(eliminate),
                              VARO_NAMED(exploitation),   VARO_NAMED(hospital), VARO_NAMED(joinAlliance),
                              VARO_NAMED(limitChallenge), VARO_NAMED(lottery),  VARO_NAMED(mail),
                              VARO_NAMED(march),          VARO_NAMED(reward),   VARO_NAMED(tech)};
         }()},
        {"triggerTimeDefine",
         [] {
             using namespace WholeDefine::triggerTimeDefine;
             return NameTable{VARO_NAMED(CharityShop), VARO_NAMED(OfficerShop), VARO_NAMED(RevengerShop)};
         }()},
        {"turretCreateType",
         [] {
             using namespace WholeDefine::turretCreateType;
             return NameTable{VARO_NAMED(allianceFund), VARO_NAMED(gold)};
         }()},
        {"WallListType",
         [] {
             using namespace WholeDefine::WallListType;
             return NameTable{VARO_NAMED(Wl_Hero_medal), VARO_NAMED(Wl_personage_achievement),
                              VARO_NAMED(Wl_wall_achievement), VARO_NAMED(Wl_wall_medal)};
         }()},
        {"winOrFail",
         [] {
             using namespace WholeDefine::winOrFail;
             // Outcome and side are combined in one value, so four entries cover both sides. A
             // lost attack and a successful defence are separate names, attack_fail and
             // defend_win, and one has to be turned into the other by the caller when the view
             // changes sides.
             return NameTable{VARO_NAMED(attack_fail), VARO_NAMED(attack_win), VARO_NAMED(defend_fail),
                              VARO_NAMED(defend_win)};
         }()},
        {"ZergInvadeData",
         [] {
             using namespace WholeDefine::ZergInvadeData;
             return NameTable{VARO_NAMED(titleID)};
         }()},
        {"ZergInvadeState",
         [] {
             using namespace WholeDefine::ZergInvadeState;
             return NameTable{VARO_NAMED(End), VARO_NAMED(None), VARO_NAMED(Progress), VARO_NAMED(TakePart),
                              VARO_NAMED(Will)};
         }()},
        {"ZergInvadeWaveState",
         [] {
             using namespace WholeDefine::ZergInvadeWaveState;
             // None also exists under "ZergInvadeState", where it is one of five states; here it
             // is the sole entry. The separate lambdas let both be written as the bare word None.
             return NameTable{VARO_NAMED(None)};
         }()},
    };
    // Returning a reference avoids copying all the tables on each call. The map is const and lives
    // until static objects are destroyed at exit, so the address of one of its tables stays valid
    // until then.
    return tables;
}

// The counterpart of nameTables() for constants registered as TextTable. The mapped type differs,
// so these tables cannot simply be entries of the first map, and a key must be asked for through
// the matching function. Building this map does not build the other one.
const std::map<std::string_view, TextTable>& textTables() {
    // The same rules apply as in nameTables(): built once, keys backed by literals, first entry
    // kept if a key is repeated. The pair written out by hand under "Sound" shows what an entry
    // consists of, a text and a constant. It is needed because naming the constant through
    // VARO_NAMED would register the text "NULL_", and a lookup of "NULL" would then find nothing.
    static const std::map<std::string_view, TextTable> tables{
        {"OperateType",
         [] {
             using namespace WholeDefine::OperateType;
             // These names are in capitals, and REMOVE here is unrelated to the remove under
             // "equipment_operate", which is in the other map. The order is not alphabetical and,
             // as with the other tables, it carries no meaning that a lookup by name depends on.
             return TextTable{VARO_NAMED(ADD),         VARO_NAMED(CHANGE), VARO_NAMED(REMOVE),
                              VARO_NAMED(REFRESHLIST), VARO_NAMED(ONCE),   VARO_NAMED(LEVELUP)};
         }()},
        {"Sound",
         [] {
             using namespace WholeDefine::Sound;
             // The constant of the sound "NULL" is NULL_: NULL is a macro.
             return TextTable{VARO_NAMED(AttackSound),   VARO_NAMED(BUILD),
                              VARO_NAMED(BUILD_DESTROY), VARO_NAMED(BUILDING_UPGRADE),
                              VARO_NAMED(BURNING),       VARO_NAMED(BUTTON_COMMON),
                              VARO_NAMED(ButtonSlider),  VARO_NAMED(ClaimPrize),
                              VARO_NAMED(DieBurst),      VARO_NAMED(EQUIP_GEMS),
                              VARO_NAMED(EXPEDITION),    VARO_NAMED(headmanLogin),
                              VARO_NAMED(LevelUp),       VARO_NAMED(Lose),
                              VARO_NAMED(Mail),          {"NULL", NULL_},
                              VARO_NAMED(Perfect),       VARO_NAMED(PUT_BAG),
                              VARO_NAMED(putstar),       VARO_NAMED(RouletteBegin),
                              VARO_NAMED(RouletteEnd),   VARO_NAMED(TimeisMoney),
                              VARO_NAMED(TimeOver),      VARO_NAMED(turretAttack),
                              VARO_NAMED(Victory)};
         }()},
    };
    return tables;
}

}  // namespace

// Searches only the first map, so "Sound" and "OperateType" are not found here although
// wholeDefineTableNames() lists them. The result is a pointer and not a reference, so check it
// before use when the key comes from outside the code.
const NameTable* wholeDefineTable(std::string_view member) { return findNamed(nameTables(), member); }

// Searches only the text map, which has two keys, "OperateType" and "Sound". A caller that takes
// its keys from wholeDefineTableNames() has to try this function as well as wholeDefineTable(),
// because the list does not say which map a key came from.
const TextTable* wholeDefineTextTable(std::string_view member) { return findNamed(textTables(), member); }

// Gives every key that the two lookup functions know, for code that wants to walk all the tables.
// The first call also builds both maps if nothing has used them yet.
const std::vector<std::string_view>& wholeDefineTableNames() {
    // The list is a snapshot taken once. It cannot go stale, because neither map changes after it
    // is built. The lambda is there so that the vector can be filled by loops and still end up
    // const.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        // Copies views and not characters; they point at the literals used as keys, so they do not
        // depend on the maps staying alive. A map is walked in byte order, with capitals before
        // small letters, so this part starts at "AllianceDetailTabs", has "ZergInvadeWaveState"
        // before "activityLottery" and ends at "winOrFail".
        for (const auto& entry : nameTables()) all.push_back(entry.first);
        // The text keys are appended after the others, so the whole list is not sorted:
        // "winOrFail" is followed by "OperateType" and "Sound". A binary search over the result
        // would therefore go wrong. No key is in both maps at present; one added to both would be
        // listed twice, since nothing removes repeats.
        for (const auto& entry : textTables()) all.push_back(entry.first);
        return all;
    }();
    return names;
}

}  // namespace varo
