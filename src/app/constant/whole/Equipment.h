#pragma once
// The equipment slots and their id ranges, gems, and the smithy's designs.
// Values of the members that travel in server messages and data tables are binding.
#include <cstdint>
#include <map>

namespace varo::WholeDefine {

// The grades of gem removal.
namespace GemDown_Cate {
inline constexpr int64_t DownCate_Err = 0;
inline constexpr int64_t Down_Normal = 1;
inline constexpr int64_t Down_Primary = 2;
inline constexpr int64_t Down_Middle = 3;
inline constexpr int64_t Down_High = 4;
}  // namespace GemDown_Cate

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

// Members whose values the client chooses (distinct within a member), except where a comment names the server, a table
// or another constant.

namespace designDrawingID {
inline constexpr int64_t GoldDesign = 102016;  // the gold mine's prerequisite
inline constexpr int64_t starMoonBox = 2;
}  // namespace designDrawingID

namespace equipment_operate {
inline constexpr int64_t equipment = 0;
inline constexpr int64_t remove = 1;
}  // namespace equipment_operate

// Numbers and limits; they must agree with the server's world and tables.
inline constexpr int64_t GemMaxLv = 10;  // The top gem level

}  // namespace varo::WholeDefine
