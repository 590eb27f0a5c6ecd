#pragma once
// The level lines of the further-information tables (L_MoreInfoDesc +
// postfix): per object id its rows {Index, Lv, Desc} in table order.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/config/TableLoader.h"

namespace varo::MoreInfoDescLT {

using MoreInfoMap = std::unordered_map<int64_t, std::vector<config::Row>>;
const MoreInfoMap& MoreInfoList();

// Indexes the table of the current postfix (first use and language switch).
void init();

// The rows of the object, or nullptr when it has none.
const std::vector<config::Row>* GetMoreInfoList(int64_t id);

}  // namespace varo::MoreInfoDescLT
