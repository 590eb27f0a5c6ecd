#pragma once
// The items by object id: what using one needs and gives, what selling one
// gives, the duration, effect and per-level step of buff items, their effect
// text, and the recharge vouchers. Indexing it also fills the speed-up table
// (GeneralLogic::IDTime) that the gold price of time rests on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/config/GeneralLogic.h"
#include "app/config/ltable/LookupSupport.h"

namespace varo::ObjectLT {

struct ObjectEntry {
    config::Row row;               // the L_Object row, or the L_BuffObject row of a buff item
    bool isBuff = false;           // from L_BuffObject
    std::optional<int64_t> COLOR;  // quality of the item's id range (L_Object rows)
};

// Builds the index once (later calls do nothing).
void init();
// The entry of an object id, or nullptr.
const ObjectEntry* entry(int64_t objectID);

// No value (without a log) when the item has no condition; a logged error
// and no value for an unknown id, as for every getter below.
std::optional<ltable::AmountMap> GetCond(int64_t objectID);
// Triplets; empty when the item has no Result.
std::optional<std::vector<GeneralLogic::KeyValueRate>> GetResult(int64_t objectID);
// The property-value pairs of a buff item; empty when absent.
std::optional<ltable::AmountMap> GetBuffResult(int64_t objectID);
std::optional<ltable::AmountMap> GetSellResult(int64_t objectID);
// Seconds a buff lasts and its step per level; logged and no value for an id
// that is not a buff item.
std::optional<double> GetNeedTime(int64_t objectID);
std::optional<double> GetRatio(int64_t objectID);
// "<name of the property>+25%,<name>+100%" in the current language (the
// throne title properties left out); empty for an unknown id.
std::string GetBuffStr(int64_t objectID);

double GetVoucherRatio(int64_t voucherID);  // 0 for an unknown voucher
const std::vector<int64_t>& GetAllVoucherID();

}  // namespace varo::ObjectLT

namespace varo::SpecialIDSegmentLT {

bool CheckObjectIDInObjectNotForSale(int64_t objectID);
bool CheckObjectIDInUnlockTechID(int64_t techID);

}  // namespace varo::SpecialIDSegmentLT
