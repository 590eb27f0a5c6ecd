#pragma once
// Read-only lookups over the two alliance managers and the alliance shop
// tables: the shop's sections and the catalogue's tabs, stock counts and
// marks, the member currencies and the fund, the declared battles, and the
// items a rally's next slot costs. Stores and sends nothing itself.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/models/alliance/AllianceExtMgr.h"

namespace varo::AllianceExtLogic {

struct ShopEntry {
    int64_t key = 0;
    int64_t sort = 0;              // the design pages' order
    std::optional<int64_t> value;  // the stock, in the stock section
};
// The basic goods (tab 0), the stock, the design pages (tab 11).
std::vector<std::vector<ShopEntry>> GetAllianceShopItemList();
std::vector<ShopEntry> createPiecesList(const std::vector<int64_t>& list);
const std::vector<int64_t>* GetAllianceFundShopItemList(int64_t detailTab);
std::optional<int64_t> GetShopItemCount(int64_t shopID);
const AllianceExtMgr::Mark* GetfavesMarkInfo(int64_t shopID);
bool CheckShopItemIsMark(int64_t shopID, std::optional<int64_t> pid = std::nullopt);
int64_t GetAllianceFund(std::optional<int64_t> pid = std::nullopt);
// Loyalty and honour; only 0 and no honour while the row is not loaded.
struct Loyalty {
    int64_t loyalty = 0;
    std::optional<int64_t> honor;
};
Loyalty GetAllianceLoyalty(std::optional<int64_t> pid = std::nullopt);
int64_t GetFortressCoin(std::optional<int64_t> pid = std::nullopt);
const std::vector<AllianceExtMgr::Rally>& GetDeclareList();
const std::vector<AllianceExtMgr::Rally>& GetBeDeclareList();
size_t GetDeclareSize();
size_t GetBeDeclareSize();
const AllianceExtMgr::Rally* GetLegionWarByDeclareID(int64_t warID);
// 5 to the power (curCount - the slots open without items).
int64_t GetOpenHelpSlotItemCount(int64_t curCount);

}  // namespace varo::AllianceExtLogic
