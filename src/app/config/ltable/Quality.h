#pragma once
// Quality colours of objects, from the id ranges of the "itemID" table, and
// the frame images and text colours that go with them; chest images by the
// chest's last digit.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/constant/macros.h"

namespace varo::functionCommon {

// The quality colour (WholeDefine::Colors, 210 white to 215 red) of an
// object id; nothing when no range holds it or its range has no colour.
std::optional<int64_t> GetPropertyColor(int64_t id);
std::optional<int64_t> GetPropertyColor(std::string_view numericId);
// The colour of the range of one category (an objectCateID name) that holds
// the id; nothing when none does or the range has no colour.
std::optional<int64_t> GetCategoryRangeColor(std::string_view cateName, int64_t id);
// The colour code of a colour name ("WHITE" .. "RED").
std::optional<int64_t> colorOfName(std::string_view name);

std::string getQualityFrame(int64_t id);   // "frame_blue_small.png"
std::string getQualityFrame1(int64_t id);  // "frame_blue_1.png"
std::string getEquipCellBg(int64_t id);    // "frame_blue.png"
std::string getEquipCellBg1(int64_t id);   // "frame_blue_2.png"
// The text colour; green for an object without quality.
macros::Color GetQualityFrameColorByOid(int64_t id);

// The frame of an equipment suit by its level; nothing for the levels
// between the bands (16 to 19, 36 to 39, 51 to 54) and below 1.
std::optional<std::string> GetEquipmentSuitColor(int64_t level);

// Chest images by the last digit of the chest id.
std::string getTreasureBoxBg(int64_t chestID);       // "icon_box_blue_bg.png"
std::string getTreasureBoxQuality(int64_t chestID);  // "icon_box_blue.png"

}  // namespace varo::functionCommon
