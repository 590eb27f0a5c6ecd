/*
 * Files held goods in a tree of library, category, object id and instance, and answers questions
 * from it. ItemMgr picks the library and category through the ItemLibClassify lookups, and the
 * holder at the end of the path carries the count and the time record. The count changes in
 * ItemCate go through recount, so the category's total and slot figure follow its holders. City
 * resources are answered by GetItem from the current city instead. ItemMgr's answers copy ids and
 * counts but share the time records with the holders.
 */
#include "app/models/general/ItemMgr.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/constant/objectCate.h"
#include "app/models/city/CityMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Record.h"

namespace varo {

namespace {

// Doubles as a marker: recount compares the pile with this value and then reports one slot
// whatever the total is.
constexpr int64_t kUnlimitedPile = 9999;

std::string holderId(const ObjectIdPair& pair) {
    return "itemholder" + std::to_string(pair.ObjectID) + "_" + std::to_string(pair.PrivateID);
}

HeldInstance heldOf(const ItemHolder& holder) { return {holder.GetObjectID(), holder.GetCount(), holder.timeInfo()}; }

}  // namespace

// ---- ItemHolder ----

ItemHolder::ItemHolder(const ObjectIdPair& pair) : Item(plat::Record{{"id", holderId(pair)}}) { SetObjectID(pair); }

// Both branches put a new record in place instead of writing into the old one, so whoever took the
// earlier pointer from timeInfo() keeps the earlier record and has to ask again to see the new
// one.
void ItemHolder::SetTimeInfo(const TimeInfo& record) {
    if (record.empty()) {
        timeInfo_ = std::make_shared<TimeInfo>();
        return;
    }
    timeInfo_ = std::make_shared<TimeInfo>(record);
    // Made on the first record with a value, so goods without a validity carry no timer; later
    // records reuse it.
    if (!timer_) timer_ = std::make_unique<TimerItem>();
    timer_->start(timeInfo_);
}

// ---- ItemCate ----

ItemCate::ItemCate(int64_t cateid) : cateid_(cateid) {
    // A category without a configured pile, or with one of 0 or less, counts as unlimited. This
    // also keeps the divisor in recount above 0.
    const int64_t pile = ItemLibClassify::GetPileNumByCID(cateid).value_or(0);
    maxstackable_ = pile > 0 ? pile : kUnlimitedPile;
}

// Looks up with find, so asking for an id that is not held leaves no empty inner map behind. The
// holder comes back changeable, but a count set on it directly bypasses recount and leaves
// itemcount_ and slotsnum_ out of step.
ItemHolder* ItemCate::GetItem(const ObjectIdPair& pair) const {
    auto kind = itemholders_.find(pair.ObjectID);
    if (kind == itemholders_.end()) return nullptr;
    auto instance = kind->second.find(pair.PrivateID);
    return instance == kind->second.end() ? nullptr : instance->second.get();
}

// Takes the change, not the new total. The slot figure is a fraction and is not rounded: with a
// pile of 20 and a total of 50 it is 2.5.
void ItemCate::recount(int64_t delta) {
    itemcount_ += delta;
    slotsnum_ =
        maxstackable_ == kUnlimitedPile ? 1.0 : static_cast<double>(itemcount_) / static_cast<double>(maxstackable_);
}

std::pair<double, int64_t> ItemCate::AddItem(const ObjectIdPair& pair, int64_t count, const TimeInfo& timeInfo) {
    if (count < 0) {
        plat::logErrorf("ItemCate: {}_{} would start at {}; held as 0", pair.ObjectID, pair.PrivateID, count);
        count = 0;
    }
    auto holder = std::make_unique<ItemHolder>(pair);
    holder->SetItem(pair, count);
    holder->SetTimeInfo(timeInfo);
    // Assigning over a held pair would destroy its holder while its old count stayed in
    // itemcount_, which is why the pair must be new here.
    itemholders_[pair.ObjectID][pair.PrivateID] = std::move(holder);
    recount(count);
    return GetState();
}

std::pair<double, int64_t> ItemCate::AddItemCount(const ObjectIdPair& pair, int64_t count) {
    ItemHolder* holder = GetItem(pair);
    if (!holder) {
        plat::logErrorf("item should be created: {}_{} count {}", pair.ObjectID, pair.PrivateID, count);
        return GetState();
    }
    const int64_t held = holder->GetCount();
    // A negative count takes away. With 5 held and a count of -8 this gives -3, which is raised to
    // 0 below, and recount then gets -5, the amount that really left.
    int64_t now = held + count;
    if (now < 0) {
        plat::logErrorf("ItemCate: {} taken from {}_{} but {} held; none left", -count, pair.ObjectID, pair.PrivateID,
                        held);
        now = 0;
    }
    holder->SetCount(now);
    recount(now - held);
    if (now == 0) {
        // From here the holder pointer dies with the erase. The id's inner map goes too once it is
        // empty, so an id found in itemholders_ has at least one instance.
        auto kind = itemholders_.find(pair.ObjectID);
        kind->second.erase(pair.PrivateID);
        if (kind->second.empty()) itemholders_.erase(kind);
    }
    return GetState();
}

std::pair<double, int64_t> ItemCate::SubItemCount(const ObjectIdPair& pair, int64_t count) {
    ItemHolder* holder = GetItem(pair);
    if (!holder) {
        plat::logErrorf("item does not exist: {}_{} count {}", pair.ObjectID, pair.PrivateID, count);
        return GetState();
    }
    const int64_t held = holder->GetCount();
    // With 3 held and 5 taken the result is 0 and recount gets -3. Unlike AddItemCount this keeps
    // the emptied holder, so the pair can still be found and added to later.
    const int64_t now = std::max<int64_t>(0, held - count);
    holder->SetCount(now);
    recount(now - held);
    return GetState();
}

// ---- ItemLibrary ----

ItemLibrary::ItemLibrary(int index) : index_(index) {
    // The categories are fixed here; the lookups below never add one, so an object of another
    // category gets null.
    for (int64_t cate : ItemLibClassify::GetCateIDListOfStore(index)) cate_.emplace(cate, ItemCate(cate));
}

ItemCate* ItemLibrary::cateOf(int64_t objectId) {
    auto it = cate_.find(ItemLibClassify::GetCateIDOID(objectId));
    return it == cate_.end() ? nullptr : &it->second;
}

// The cast is sound because the other overload only searches and changes nothing.
const ItemCate* ItemLibrary::cateOf(int64_t objectId) const { return const_cast<ItemLibrary*>(this)->cateOf(objectId); }

const ItemCate* ItemLibrary::cate(int64_t cateId) const {
    auto it = cate_.find(cateId);
    return it == cate_.end() ? nullptr : &it->second;
}

// ---- ItemMgr ----

ItemMgr::ItemMgr(const plat::Record& properties) : Manager(properties) { Refresh(); }

// Drops the holders and builds the empty libraries again from the configuration. Pointers to
// categories or holders taken earlier dangle afterwards; time records live on while somebody
// shares them. The constructor also uses it for the first build.
void ItemMgr::Refresh() {
    libraries_.clear();
    for (int library : ItemLibClassify::GetLibraryList()) libraries_.emplace(library, ItemLibrary(library));
}

bool ItemMgr::isCityResource(int64_t objectId) {
    using namespace objectCateID;
    return objectId == SILVER || objectId == FOOD || objectId == WOOD || objectId == STONE || objectId == ORE;
}

ItemCate* ItemMgr::cateOf(int64_t objectId) {
    auto library = libraries_.find(ItemLibClassify::GetLibraryOID(objectId));
    return library == libraries_.end() ? nullptr : library->second.cateOf(objectId);
}

const ItemCate* ItemMgr::cateOf(int64_t objectId) const { return const_cast<ItemMgr*>(this)->cateOf(objectId); }

// No answer and an answer without a count differ: nullopt means the store has no such object or
// instance, while a city resource always gets an answer, whose count may be missing.
std::optional<GoodsAnswer> ItemMgr::GetItem(const ObjectIdPair& pair) const {
    // Must come before the category lookup, since the amounts of these ids come from the city and
    // not from a holder.
    if (isCityResource(pair.ObjectID)) {
        GoodsAnswer answer{pair, std::nullopt, {}};
        const CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
        if (city) answer.count = city->resource(pair.ObjectID);
        if (!answer.count) plat::logInfof("ItemMgr: the current city holds no {}", pair.ObjectID);
        return answer;
    }
    const ItemCate* cate = cateOf(pair.ObjectID);
    if (!cate) return std::nullopt;
    auto kind = cate->GetAllItems().find(pair.ObjectID);
    if (kind == cate->GetAllItems().end()) return std::nullopt;
    GoodsAnswer answer{pair, std::nullopt, {}};
    // Sums the instances: with 3 in instance 1 and 4 in instance 2 the count is 7 and items has
    // two entries. Holders at 0 are listed as well.
    if (pair.PrivateID == 0) {
        double total = 0;
        for (const auto& [instance, holder] : kind->second) {
            total += static_cast<double>(holder->GetCount());
            answer.items.emplace(instance, heldOf(*holder));
        }
        answer.count = total;
        return answer;
    }
    auto instance = kind->second.find(pair.PrivateID);
    if (instance == kind->second.end()) return std::nullopt;
    answer.count = static_cast<double>(instance->second->GetCount());
    answer.items.emplace(pair.PrivateID, heldOf(*instance->second));
    return answer;
}

// The time record is used only when a holder is created; a pair already held keeps the validity it
// has.
bool ItemMgr::AddItem(const ObjectIdPair& pair, int64_t count, IfMissing ifMissing, const TimeInfo& timeInfo) {
    const int64_t cateId = ItemLibClassify::GetCateIDOID(pair.ObjectID);
    ItemCate* cate = cateOf(pair.ObjectID);
    if (!cate) {
        plat::logInfof("The item can not add to the itemcate. {}_{} category {}", pair.ObjectID, pair.PrivateID,
                       cateId);
        return false;
    }
    // A pair already held is only added to, even under Create, because ItemCate::AddItem must not
    // meet an existing holder. If the count falls to 0 the holder is gone on return, and the
    // result is still true.
    if (cate->GetItem(pair)) {
        if (ifMissing == IfMissing::Create)
            plat::logErrorf("item shouldnot be recreated: {}_{}", pair.ObjectID, pair.PrivateID);
        cate->AddItemCount(pair, count);
        return true;
    }
    if (ifMissing == IfMissing::Skip) {
        plat::logErrorf("item should be created: {}_{} count {}", pair.ObjectID, pair.PrivateID, count);
        return false;
    }
    cate->AddItem(pair, count, timeInfo);
    return true;
}

// True means the holder was found, not that the full count was there: taking more than is held
// stops at 0.
bool ItemMgr::SubItem(const ObjectIdPair& pair, int64_t count) {
    ItemCate* cate = cateOf(pair.ObjectID);
    if (!cate) return false;
    if (!cate->GetItem(pair)) {
        plat::logErrorf("item does not exist: {}_{} count {}", pair.ObjectID, pair.PrivateID, count);
        return false;
    }
    cate->SubItemCount(pair, count);
    return true;
}

// Tells an unknown category, which gives nullopt, from a known one with no holders, which gives an
// empty list.
std::optional<std::vector<ItemMgr::CateEntry>> ItemMgr::GetItemsByCateID(int64_t cateId) const {
    auto index = ItemLibClassify::GetLibraryCID(cateId);
    if (!index) return std::nullopt;
    auto library = libraries_.find(*index);
    if (library == libraries_.end()) return std::nullopt;
    const ItemCate* cate = library->second.cate(cateId);
    if (!cate) return std::nullopt;
    std::vector<CateEntry> out;
    for (const auto& [objectId, instances] : cate->GetAllItems())
        for (const auto& [instance, holder] : instances)
            out.push_back({holder->GetObjectID(), holder->GetCount(), holder->timeInfo()});
    return out;
}

bool ItemMgr::holds(const ObjectIdPair& pair) const {
    const ItemCate* cate = cateOf(pair.ObjectID);
    return cate && cate->GetItem(pair);
}

// Instance 0 is taken literally here and is not a sum, unlike in GetItem: with only instances 1
// and 2 held, asking for 0 gives 0.
int64_t ItemMgr::GetItemCount(int64_t objectId, int64_t privateId) const {
    const ItemCate* cate = cateOf(objectId);
    const ItemHolder* holder = cate ? cate->GetItem({objectId, privateId}) : nullptr;
    return holder ? holder->GetCount() : 0;
}

std::optional<double> ItemMgr::GetItemStock(int64_t objectId) const {
    auto answer = GetItem(objectId);
    // Both kinds of nothing, no answer and an answer without a count, end up as nullopt.
    return answer ? answer->count : std::nullopt;
}

namespace {
const ManagerRegistration<ItemMgr> VARO_UNIQUE_NAME(registration){"ItemMgr"};
}  // namespace

}  // namespace varo
