/*
 * Answers the alliance shop, currency, rally and help-slot questions of its callers from data held
 * elsewhere, keeping no state of its own. Shop sections are joined from the config tables and the
 * item rows of AllianceExtMgr, while fund and member currencies come from the rows cached by
 * AllianceBaseMgr. Those currency getters are not pure reads: a cache miss there sends a request,
 * and the caller gets a zero until the reply is stored.
 */
#include "app/models/alliance/AllianceExtLogic.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/AllianceLT.h"
#include "app/config/ltable/TroopLT.h"
#include "app/constant/whole/Troops.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/PlayerMgr.h"

namespace varo::AllianceExtLogic {

namespace {
// kUnplaced must stay above every position createPiecesList can give, so that unmatched entries
// sort last.
constexpr int64_t kBasicTab = 0, kPagesTab = 11, kUnplaced = 1000;

int64_t own(std::optional<int64_t> pid) { return pid.value_or(mgr<PlayerMgr>().GetPlayerid()); }

// The sequence of the four groups below is the display order of the pieces: an item's index here
// becomes its sort value.
std::vector<int64_t> pieceOrder() {
    namespace arms = WholeDefine::amrsList;
    std::vector<int64_t> order;
    auto add = [&](const auto& troops) {
        for (int64_t troop : troops) order.push_back(TroopLT::isUnlockByTatter(troop, 5).itemID);
    };
    add(arms::Barrack);
    add(arms::Armor);
    add(arms::Plane);
    add(arms::Defense);
    return order;
}
}  // namespace

// With an order of {70, 0, 90}, an entry whose first result has key 90 gets sort 3, and one with
// key 55 keeps 1000. Zero ids never match, and if an id occurs twice in the order, the later
// position wins.
std::vector<ShopEntry> createPiecesList(const std::vector<int64_t>& list) {
    const std::vector<int64_t> order = pieceOrder();
    std::vector<ShopEntry> out;
    for (int64_t shopID : list) {
        ShopEntry e{shopID, kUnplaced, std::nullopt};
        auto result = AllianceLT::GetShopResult(shopID);
        if (result && !result->empty())
            for (size_t i = 0; i < order.size(); ++i)
                if (order[i] != 0 && order[i] == result->front().key) e.sort = static_cast<int64_t>(i) + 1;
        out.push_back(e);
    }
    // Stability matters: entries with equal sort, such as all the unplaced ones, keep the sequence
    // of the incoming list.
    std::stable_sort(out.begin(), out.end(), [](const ShopEntry& a, const ShopEntry& b) { return a.sort < b.sort; });
    return out;
}

// The result has three sections even when a config list is absent; that section is then empty.
// Only the middle one carries a count.
std::vector<std::vector<ShopEntry>> GetAllianceShopItemList() {
    std::vector<std::vector<ShopEntry>> sections(3);
    if (const auto* basic = AllianceLT::AllianceShopIDList(kBasicTab))
        for (int64_t id : *basic) sections[0].push_back({id, 0, std::nullopt});
    for (const auto& row : mgr<AllianceExtMgr>().AllianceShopItemList()) sections[1].push_back({row.key, 0, row.value});
    if (const auto* pages = AllianceLT::AllianceShopIDList(kPagesTab)) sections[2] = createPiecesList(*pages);
    return sections;
}

const std::vector<int64_t>* GetAllianceFundShopItemList(int64_t detailTab) {
    return AllianceLT::AllianceFundShopIDList(detailTab);
}

// An empty result means the item has no row, which differs from a row whose value is 0.
std::optional<int64_t> GetShopItemCount(int64_t shopID) {
    for (const auto& row : mgr<AllianceExtMgr>().AllianceShopItemList())
        if (row.key == shopID) return row.value;
    return std::nullopt;
}

const AllianceExtMgr::Mark* GetfavesMarkInfo(int64_t shopID) {
    const auto& marks = mgr<AllianceExtMgr>().favesMarkList();
    auto it = marks.find(shopID);
    return it == marks.end() ? nullptr : &it->second;
}

bool CheckShopItemIsMark(int64_t shopID, std::optional<int64_t> pid) {
    const AllianceExtMgr::Mark* m = GetfavesMarkInfo(shopID);
    if (!m) return false;
    const int64_t who = own(pid);
    return std::find(m->playerList.begin(), m->playerList.end(), who) != m->playerList.end();
}

// A 0 can mean an empty fund or an alliance not cached yet.
int64_t GetAllianceFund(std::optional<int64_t> pid) {
    auto got = mgr<AllianceBaseMgr>().GetAllianceInfo(own(pid));
    return got ? got.value->row.allianceFund : 0;
}

Loyalty GetAllianceLoyalty(std::optional<int64_t> pid) {
    auto got = mgr<AllianceBaseMgr>().GetPlayerInfo(own(pid));
    if (!got) return {0, std::nullopt};
    return {got.value->allianceLoyalty, got.value->medalOfHonor};
}

int64_t GetFortressCoin(std::optional<int64_t> pid) {
    auto got = mgr<AllianceBaseMgr>().GetPlayerInfo(own(pid));
    return got ? got.value->fortressCoin : 0;
}

const std::vector<AllianceExtMgr::Rally>& GetDeclareList() { return mgr<AllianceExtMgr>().declareList(); }
const std::vector<AllianceExtMgr::Rally>& GetBeDeclareList() { return mgr<AllianceExtMgr>().beDeclareList(); }
size_t GetDeclareSize() { return GetDeclareList().size(); }
size_t GetBeDeclareSize() { return GetBeDeclareList().size(); }

// Searches the declared rallies only; an id found just in GetBeDeclareList gives null.
const AllianceExtMgr::Rally* GetLegionWarByDeclareID(int64_t warID) {
    for (const auto& r : GetDeclareList())
        if (r.data.declareID == warID) return &r;
    return nullptr;
}

// Grows fivefold per slot above the base: 1 at BaseHelpSlot, 5 one above, 25 two above. One below
// gives 0.2, which rounds to 0.
int64_t GetOpenHelpSlotItemCount(int64_t curCount) {
    return static_cast<int64_t>(std::llround(std::pow(5.0, static_cast<double>(curCount - WholeDefine::BaseHelpSlot))));
}

}  // namespace varo::AllianceExtLogic
