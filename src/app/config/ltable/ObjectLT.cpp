/*
 * Serves item data from one index built on first use out of L_Object, L_BuffObject and L_Voucher.
 * Getters look up an entry through known or buffEntry, which log a bad id, and decode the needed
 * cell anew on each call; entry itself is silent. Building the index also writes speed-up times
 * into GeneralLogic::IDTime, so code that reads those times needs init or another lookup here to
 * have run first. The not-for-sale and unlock-tech checks at the end use their own id sets.
 */
#include "app/config/ltable/ObjectLT.h"

#include <set>
#include <unordered_map>

#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/Quality.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Throne.h"
#include "app/util/functionCommon/Language.h"
#include "platform/core/Log.h"

namespace varo::ObjectLT {
namespace {

struct Voucher {
    int64_t id = 0;
    double ratio = 0;
};

// Vouchers are kept twice, in table order: with ratios for the lookup, and as bare ids so that
// GetAllVoucherID can return a reference.
struct Index {
    std::unordered_map<int64_t, ObjectEntry> objects;
    std::vector<Voucher> vouchers;
    std::vector<int64_t> voucherIDs;
};

Index build() {
    Index index;
    for (const config::Row& row : config::loadTable("L_Object").rows()) {
        auto id = row.integer("Index");
        if (!id) {
            plat::logError(row.describe("Index", "has no object id; row skipped"));
            continue;
        }
        ObjectEntry e{row, false, std::nullopt};
        if (ItemLibClassify::GetCateIDOID(*id) == objectCateID::SEEP_UP_ITEM) {
            // The second number of Result is stored as the item's time, so a Result of 7, 300
            // stores 300. With fewer than two numbers no time is recorded.
            std::vector<double> result = row.numbers("Result");
            if (result.size() >= 2) GeneralLogic::IDTime()[*id] = result[1];
        }
        // An id outside every category keeps COLOR without a value.
        if (auto cate = ItemLibClassify::GetCateTypeOID(*id))
            e.COLOR = functionCommon::GetCategoryRangeColor(*cate, *id);
        index.objects.insert_or_assign(*id, e);
    }
    // A buff item's own row replaces the item row whole.
    for (const config::Row& row : config::loadTable("L_BuffObject").rows()) {
        auto id = row.integer("ObjID");
        if (!id) {
            plat::logError(row.describe("ObjID", "has no object id; row skipped"));
            continue;
        }
        // This pass must follow the L_Object one, or the item row would win for an id found in
        // both. The new entry has isBuff set and no COLOR, even if the item row had one.
        index.objects.insert_or_assign(*id, ObjectEntry{row, true, std::nullopt});
    }
    for (const config::Row& row : config::loadTable("L_Voucher").rows()) {
        auto id = row.integer("VoucherID");
        if (!id) continue;
        // A voucher without a Ratio is still listed and counts as 0, the same answer
        // GetVoucherRatio gives for an unknown id.
        index.vouchers.push_back({*id, row.real("Ratio").value_or(0)});
        index.voucherIDs.push_back(*id);
    }
    return index;
}

const Index& index() {
    // build runs once, inside this initialisation, so it must not call entry or a getter that uses
    // the index: that would re-enter the static while it is being set up.
    static const Index i = build();
    return i;
}

const ObjectEntry* known(int64_t objectID) {
    const ObjectEntry* e = entry(objectID);
    if (!e) plat::logErrorf("不存在物品{}, 请检查数据！", objectID);
    return e;
}

// Stricter than known: an ordinary item is refused like an unknown id, because NeedTime and Ratio
// are read from buff rows.
const ObjectEntry* buffEntry(int64_t objectID) {
    const ObjectEntry* e = entry(objectID);
    if (!e || !e->isBuff) {
        plat::logErrorf("物品{}不是Buff物品，请检查数据～～！", objectID);
        return nullptr;
    }
    return e;
}

ltable::AmountMap amountsOrEmpty(const config::Row& row, const char* column) {
    return ltable::amountsIfPresent(row, column).value_or(ltable::AmountMap{});
}

}  // namespace

void init() { (void)index(); }

const ObjectEntry* entry(int64_t objectID) {
    auto it = index().objects.find(objectID);
    return it == index().objects.end() ? nullptr : &it->second;
}

std::optional<ltable::AmountMap> GetCond(int64_t objectID) {
    const ObjectEntry* e = known(objectID);
    if (!e) return std::nullopt;
    // Unlike the results below, an absent Cond stays without a value instead of becoming an empty
    // map, so callers can tell the two apart.
    return ltable::amountsIfPresent(e->row, "Cond");
}

std::optional<std::vector<GeneralLogic::KeyValueRate>> GetResult(int64_t objectID) {
    const ObjectEntry* e = known(objectID);
    if (!e) return std::nullopt;
    return GeneralLogic::ResultToMap(ltable::cellOrNull(e->row, "Result"));
}

std::optional<ltable::AmountMap> GetBuffResult(int64_t objectID) {
    const ObjectEntry* e = known(objectID);
    if (!e) return std::nullopt;
    return amountsOrEmpty(e->row, "Result");
}

std::optional<ltable::AmountMap> GetSellResult(int64_t objectID) {
    const ObjectEntry* e = known(objectID);
    if (!e) return std::nullopt;
    return amountsOrEmpty(e->row, "SellResult");
}

std::optional<double> GetNeedTime(int64_t objectID) {
    const ObjectEntry* e = buffEntry(objectID);
    return e ? ltable::numberCell(e->row, "NeedTime") : std::nullopt;
}

std::optional<double> GetRatio(int64_t objectID) {
    const ObjectEntry* e = buffEntry(objectID);
    return e ? ltable::numberCell(e->row, "Ratio") : std::nullopt;
}

std::string GetBuffStr(int64_t objectID) {
    auto result = GetBuffResult(objectID);
    if (!result) return {};
    // The entries joined by the language's comma, a space after it as the
    // language writes a list ("Food Production+50%, March Speed+20%").
    const std::string comma = functionCommon::getLanguageComma();
    const std::string separator = comma == "," ? ", " : " " + comma + " ";
    std::string text;
    // The map is ordered by property id, so the text follows that order and not the order in the
    // cell.
    for (const auto& [property, value] : *result) {
        if (property == WholeDefine::throneDefine::titleBuff || property == WholeDefine::throneDefine::title) continue;
        double percent = value * 100;
        if (!text.empty()) text += separator;
        // Negative numbers bring their own sign: 0.25 gives "+25%", -0.1 gives "-10%" and 0 gives
        // "+0%". numberText also hides rounding noise, as 0.07 * 100 is slightly above 7 in a
        // double but prints as 7.
        text += DescriptionLT::GetName(property) + (percent < 0 ? "" : "+") + ltable::numberText(percent) + "%";
    }
    return text;
}

double GetVoucherRatio(int64_t voucherID) {
    // If an id is listed twice, the first row's ratio counts.
    for (const Voucher& v : index().vouchers)
        if (v.id == voucherID) return v.ratio;
    return 0;
}

const std::vector<int64_t>& GetAllVoucherID() { return index().voucherIDs; }

}  // namespace varo::ObjectLT

namespace varo::SpecialIDSegmentLT {
namespace {

std::set<int64_t> idsOf(const char* table) {
    std::set<int64_t> ids;
    for (const config::Row& row : config::loadTable(table).rows())
        if (auto id = row.integer("ObjID")) ids.insert(*id);
    return ids;
}

}  // namespace

bool CheckObjectIDInObjectNotForSale(int64_t objectID) {
    // Each check loads its table on its first call and keeps the ids for the run.
    static const std::set<int64_t> ids = idsOf("L_ObjectNotForSale");
    return ids.count(objectID) != 0;
}

bool CheckObjectIDInUnlockTechID(int64_t techID) {
    static const std::set<int64_t> ids = idsOf("L_UnlockTechID");
    return ids.count(techID) != 0;
}

}  // namespace varo::SpecialIDSegmentLT
