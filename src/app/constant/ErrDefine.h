#pragma once
// Error codes of the server's replies. A reply carries its code in a body
// field (usually `err`) or as a raw byte; handlers compare it with Err_None
// (or, for one-byte results, with Success) and pass any other code to
// ErrHandle::Handle.
#include <string>

namespace varo::ErrDefine {

// general
inline constexpr int Err_None = 0;
inline constexpr int Success = 1;  // success of the replies whose result is one byte

// store house
inline constexpr int Err_STOREHOUSE_FULLED = 10;
inline constexpr int Err_NOT_FOUND_STOREHOUSE = 11;
inline constexpr int Err_OVER_BUY_COUNT = 12;
inline constexpr int Err_ToAmount_Error = 13;
inline constexpr int Err_Local_Error = 14;
inline constexpr int Err_StoreHouse_Cate = 15;

// items
inline constexpr int Err_NOT_USE = 20;
inline constexpr int Err_COND_NOT_ENOUGH = 21;
inline constexpr int Err_ITEM_NULL = 22;
inline constexpr int Err_NOT_SELL = 23;
inline constexpr int Err_Not_Enough = 24;
inline constexpr int Err_Item_Bag = 25;
inline constexpr int Err_Cant_Replace = 26;

// payment
inline constexpr int Err_Vip = 100;
inline constexpr int Err_Diamond = 101;
inline constexpr int Err_Gold = 102;
inline constexpr int Err_Package = 103;
inline constexpr int Err_money = 104;
inline constexpr int Err_Card_NULL = 105;
inline constexpr int Err_Card_Type = 106;
inline constexpr int Err_Local_Data = 107;

// buffs
inline constexpr int Err_Buff_Use = 150;

// activities
inline constexpr int Err_Activity = 200;
inline constexpr int Err_Person = 201;
inline constexpr int Err_BattleIndex = 202;
inline constexpr int Err_Count = 203;
inline constexpr int Err_Star = 204;
inline constexpr int Err_PVP_Point = 205;
inline constexpr int Err_Activation = 206;

inline constexpr int Err_Aready_Done = 300;

// heroes
inline constexpr int Err_Not_Found_Hero = 1000;
inline constexpr int Err_Not_Unlock_Hero_Skill = 1001;
inline constexpr int Err_Hero_Skill_Point_Not_Enough = 1002;
inline constexpr int Err_Hero_Cate_Not_Match = 1003;
inline constexpr int Err_Hero_Not_In_City_By_Position = 1004;
inline constexpr int Err_Not_Found_Hero_Skill = 1005;
inline constexpr int Err_Not_Found_Reset_SP_Item = 1006;
inline constexpr int Err_Not_Found_Revive_Item = 1007;
inline constexpr int Err_Not_Found_Cemetery = 1008;
inline constexpr int Err_Not_Fount_ExpAltar = 1009;
inline constexpr int Err_City_Position_Max = 1010;
inline constexpr int Err_Hero_Not_In_Free = 1011;
inline constexpr int Err_Hero_Cannot_Ransom = 1012;
inline constexpr int Err_HasNot_Blcakmail = 1013;
inline constexpr int Err_HeroIsNotIdle = 1014;

// training
inline constexpr int Err_Train_Max = 1100;
inline constexpr int Err_Train_Cond = 1101;
inline constexpr int Err_Train_Save_Err = 1102;

// upgrades
inline constexpr int Err_Upgrade_Failed = 1200;
inline constexpr int Err_MaxLv = 1201;
inline constexpr int Err_Up_Not_Enough = 1202;
inline constexpr int Err_Use_Fail = 1203;
inline constexpr int Err_Equip_Upgrade_CD = 1204;

// equipment
inline constexpr int Equip_Success = 1300;
inline constexpr int Err_Type = 1301;
inline constexpr int Err_Role_NULL = 1302;
inline constexpr int Err_Weapon_NULL = 1303;
inline constexpr int Err_OldWeapon_NULL = 1304;
inline constexpr int Err_Lv_Not_Enough = 1305;
inline constexpr int Err_Down_Error = 1306;
inline constexpr int Err_Equip_Else = 1307;
inline constexpr int Err_Skill_NULL = 1308;
inline constexpr int Err_Already_Equip = 1309;
inline constexpr int Err_Equip_Talent = 1310;
inline constexpr int Err_Occupation = 1311;
inline constexpr int Err_Already_Dress = 1312;
inline constexpr int Err_Role_ID_Not_Enough = 1313;
inline constexpr int Err_Equip_Type = 1314;
inline constexpr int Err_Gem_NULL = 1315;
inline constexpr int Err_Object_Enough = 1316;
inline constexpr int Err_GemDown_Cate = 1317;
inline constexpr int Err_Not_Found_Gem_Slot = 1318;
inline constexpr int Err_Equip_weared = 1319;
inline constexpr int Err_Equip_HeroCate = 1320;
inline constexpr int Err_Equip_Noexist = 1321;

// evolution
inline constexpr int Evolution_Success = 1400;
inline constexpr int Err_Evolution_Cond = 1401;
inline constexpr int Err_Evolution_Not = 1402;
inline constexpr int Err_Evolution_High = 1403;

// shops
inline constexpr int Err_Shop_Cond = 1500;
inline constexpr int Err_Shop_Close = 1501;

// resources and items in hand
inline constexpr int Err_Resource = 1600;
inline constexpr int Err_Not_Enough_Item = 1601;
inline constexpr int Err_ChangeName_Item = 1602;

// buildings
inline constexpr int Err_Building_OnlyOne = 1700;
inline constexpr int Err_Building_Queue_Is_Full = 1701;

// alliance
inline constexpr int Err_Cannot_Create = 2700;

// bookmarked map positions
inline constexpr int Err_SitNum = 3500;
inline constexpr int Err_Site_Exsit = 3501;
inline constexpr int Err_Site_Not_Exsit = 3502;

// red packs
inline constexpr int Err_Red_Pack_Can_Not_Rob = 3600;
inline constexpr int Err_Red_Pack_Had_None = 3601;

// throne war
inline constexpr int Err_War_Honor_Not_Have_Winner = 3700;

// zerg invasion
inline constexpr int Err_Zerg_Activity_End = 3800;
inline constexpr int Err_Alliance_Zerg_Activity_End = 3801;
inline constexpr int Err_Alliance_Zerg_Activity_Process = 3802;

// The interface-text key of a code's tip: "tip_errdefine_" and the code.
std::string textKey(int code);

}  // namespace varo::ErrDefine

// Results of a server switch, and the gateway's conditions; both groups use
// the numbers 0 to 7.
namespace varo::CrossServerErrDefine {

inline constexpr int ERROR_SWITCH_SRV_SUCC = 0;
inline constexpr int ERROR_SWITCH_SRV_UNKNOW = 1;
inline constexpr int ERROR_SWITCH_SRV_ROLE_NOFOUND = 2;
inline constexpr int ERROR_SWITCH_SRV_INNERGW_IS_SWITCHING = 3;
inline constexpr int ERROR_SWITCH_SRV_OUTERGW_FAIL = 4;
inline constexpr int ERROR_SWITCH_SRV_SYNC_TIMEOUT = 5;
inline constexpr int ERROR_SWITCH_SRV_INNERGW_DISCONNECTED = 6;

inline constexpr int ERROR_ROLE_DUPE_OUTERGW = 0;
inline constexpr int ERROR_ROLE_DUPE_INNERGW = 1;
inline constexpr int ERROR_MANNAGER_FORCE_CLOSE = 2;
inline constexpr int ERROR_OUTERGW_OVERLOAD = 3;
inline constexpr int ERROR_INVALID_SRV_ZONE = 4;
inline constexpr int ERROR_CHECK_KEY_ERROR = 5;
inline constexpr int ERROR_INNERGW_DISCONNECT = 6;
inline constexpr int ERROR_INVALID_CMD = 7;

}  // namespace varo::CrossServerErrDefine
