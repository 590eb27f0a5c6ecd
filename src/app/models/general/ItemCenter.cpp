/*
 * Keeps the client's copy of the store house in step with the server's replies and pushes.
 * RetrieveItems opens a load, StoreHouseRsp files each answer and fires DataReady once no library
 * is left open, and libraryFailed repeats a failed request after a delay. Loads and pushes route
 * entries the same way: categoryOwner decides by category whether an entry goes to another manager
 * or to the item store. UseItem and UseHornItem only send a command; they change no count
 * themselves.
 */
#include "app/models/general/ItemCenter.h"
#include "app/ModuleCatalogue.h"

#include <algorithm>
#include <optional>
#include <typeindex>

#include "app/ModuleMgr.h"
#include "app/config/TableLoader.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/ObjectLT.h"
#include "app/config/ltable/VIPLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/NamedItems.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Sound.h"
#include "app/models/ErrHandle.h"
#include "app/models/ManagerSupport.h"
#include "app/models/city/CityMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/BagMgr.h"
#include "app/models/general/ItemMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/techcard/ScienceCardMgr.h"
#include "app/models/titan/TaiTanMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/util/I18n.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

using itemcentercmd::StoreEntry;
using Source = StoreHouseOwner::Source;

// The manager that owns the entries of a category (none for goods), and that
// manager as a store-house owner once it takes entries (some do not yet).
struct CategoryOwner {
    std::type_index manager;
    // A function rather than a stored pointer, so the manager is looked up only when an entry
    // needs it.
    StoreHouseOwner* (*owner)();
};

template <class T>
CategoryOwner ownedBy() {
    // The cast gives null when T does not implement StoreHouseOwner. The type is kept beside it so
    // that ownerOf can still name the manager in its log line.
    return {typeid(T), [] { return dynamic_cast<StoreHouseOwner*>(&mgr<T>()); }};
}

// An empty result means goods, which the callers file in the item store. Adding a category here
// therefore moves its entries out of that store and into the named manager, for loads and pushes
// alike.
std::optional<CategoryOwner> categoryOwner(int64_t cateId) {
    using namespace objectCateID;
    switch (cateId) {
        case HERO:
            return ownedBy<HeroMgr>();
        case CITY:
            return ownedBy<CityMgr>();
        case EQUIPMENT:
            return ownedBy<EquipCardMgr>();
        case ARMY_TECH:
        case FORTIFICATION_TECH:
        case ECONOMY_TECH:
        case MILITARY_TECH:
        case MANAGER_TECH:
            return ownedBy<ResearchInstituteMgr>();
        case ARMY:
        case TRAP_ARMY:
            return ownedBy<BarracksMgr>();
        case TAITAN:
            return ownedBy<TaiTanMgr>();
        case SCIENCE_CARD:
            return ownedBy<ScienceCardMgr>();
        default:
            return std::nullopt;
    }
}

// The categories whose gains the toast of gained goods lists.
bool toastCategory(int64_t cateId) {
    using namespace objectCateID;
    switch (cateId) {
        case GOLD:
        case EQUIPMENT:
        case MATERIAL:
        case GEM:
        case ITEM:
        case PRIVATE_ITEM:
        case BUFF_ITEM:
        case SEEP_UP_ITEM:
        case EXPEDITION_ITEM:
        case CHIP_COIN:
        case ARMY_PIECES:
            return true;
        default:
            // The packages are tested as one inclusive range, so a category whose id lies between
            // the two bounds is listed as well.
            return cateId >= FOOD_PACKAGE && cateId <= CASINO_TOKEN_PACKAGE;
    }
}

// Notes an owner once, in the order of its first entry.
void noteOwner(std::vector<StoreHouseOwner*>& owners, StoreHouseOwner* owner) {
    // The search keeps the list free of duplicates, so that a push with ten entries for one
    // manager ends in a single storeEntriesDone for it.
    if (std::find(owners.begin(), owners.end(), owner) == owners.end()) owners.push_back(owner);
}

// The VIP items that nobody at the top VIP level may use.
bool vipItem(int64_t objectId) { return objectId == 98000 || objectId == 97012 || objectId == 97010; }

constexpr int kItemWindowZOrder = 99;

}  // namespace

ItemCenter::ItemCenter(const plat::Record& properties) : Manager(properties), itemmgr_(mgr<ItemMgr>()) {
    using namespace itemcentercmd;
    own(addReplyRows({
        replyRow(StoreHouseBack, [this](const StoreHouseReply& r) { StoreHouseRsp(r); }),
        replyRow(AddObjectPush, [this](const StoreHouseReply& r) { AddObjectRsp(r); }),
        replyRow(UpdateObjectPush, [this](const StoreHouseReply& r) { UpdateObjectRsp(r); }),
        replyRow(UseObjectBack, [this](const UseReply& r) { UseObjectRsp(r); }),
        replyRow(UseHornBack, [this](const UseReply& r) { UseHornRsp(r); }),
    }));
    registerallpbfiles();
    // A library asked again belongs to its session: an ended one asks
    // nothing more, the next game start loads everything anew.
    own(onSessionEnd([this] { cancelRetries(); }));
}

// A waiting retry holds this and would otherwise call requestLibrary on a destroyed object.
ItemCenter::~ItemCenter() { cancelRetries(); }

void ItemCenter::ReqInitGameData() { RetrieveItems(); }

void ItemCenter::RetrieveItems() {
    // Retries left from an earlier load go first; one firing later would send an extra request
    // into the new load.
    cancelRetries();
    failures_.clear();
    pages_ = 0;
    cityReasks_ = 0;
    const auto& libraries = ItemLibClassify::GetLibraryList();
    // All libraries are marked open before the first is asked. Marking and asking in one loop
    // would let an early answer meet a partly filled map and pass for a complete load.
    for (int library : libraries) libstate_[library] = false;
    for (int library : libraries) requestLibrary(library, 0);
}

void ItemCenter::requestLibrary(int library, int64_t start) {
    // Remembered for two readers: libraryFailed repeats the same page, and pageOn checks that the
    // next page lies beyond it.
    askedStart_[library] = start;
    // Counts requests, not answers, so a page asked again after an error counts a second time
    // towards kMaxPages.
    if (library == kPagedLibrary) ++pages_;
    itemcentercmd::reqstorehouse(library, start);
}

void ItemCenter::cancelRetries() { retries_.clear(); }

void ItemCenter::Refresh() {
    cancelRetries();
    // Emptied rather than set to false: everyLibraryLoaded is false for an empty map, so a late
    // reply cannot fire DataReady before the next RetrieveItems fills it.
    libstate_.clear();
    failures_.clear();
    libdataready_ = false;
    libIsVoucher_ = false;
    pages_ = 0;
    cityReasks_ = 0;
}

bool ItemCenter::IsVoucher(int64_t objectId) {
    const auto& vouchers = ObjectLT::GetAllVoucherID();
    return std::find(vouchers.begin(), vouchers.end(), objectId) != vouchers.end();
}

std::optional<ItemCenter::BrokenTable> ItemCenter::brokenTable() {
    for (const char* name : {"itemID", "L_StoreHouse"}) {
        const config::Table& table = config::loadTable(name);
        if (!table.ok()) return BrokenTable{name, table.error()};
        // A table that loads but has no content is reported like one that fails to load. Row
        // tables are measured by their rows, others by their data.
        if (table.isRows() ? table.size() == 0 : table.data().empty()) return BrokenTable{name, "it holds nothing"};
    }
    return std::nullopt;
}

// ---- the libraries ----

void ItemCenter::StoreHouseRsp(const itemcentercmd::StoreHouseReply& reply) {
    const auto& known = ItemLibClassify::GetLibraryList();
    const int library = static_cast<int>(reply.cate);
    // Checked before the error code, so that an unknown library never enters the retry counts.
    if (std::find(known.begin(), known.end(), library) == known.end()) {
        plat::logErrorf("ItemCenter: reply for unknown library {} ignored", reply.cate);
        return;
    }
    if (reply.err != 0) {
        libraryFailed(library, reply.err);
        return;
    }
    // pageOn sends the request for the next page, so it is called exactly once per reply and its
    // result kept. The short circuit keeps it away from the other libraries.
    const bool morePages = library == kPagedLibrary && pageOn(reply);
    fileLibrary(reply);
    // Must follow fileLibrary, so that the owner already has the entries of the last page. It also
    // runs when pageOn stops the paging because of a bad index or the cap.
    if (library == kPagedLibrary && !morePages)
        if (StoreHouseOwner* cards = ownerOf(objectCateID::SCIENCE_CARD)) cards->storeLibraryComplete();

    // Only libraries of the current load count; the first page of the paged
    // library is its answer.
    if (auto it = libstate_.find(library); it != libstate_.end()) it->second = true;
    libdataready_ = everyLibraryLoaded();
    if (!libdataready_) return;
    dispatchEvent(DataReady{});
    // The event comes again only once the first library answers again.
    libstate_[known.front()] = false;
}

void ItemCenter::libraryFailed(int library, int64_t err) {
    // The count runs over the whole load and a good answer does not reset it, so errors on
    // different pages of the paged library add up. Failures one to three ask again; the fourth is
    // reported, and the library stays open, which holds back DataReady.
    const int failures = ++failures_[library];
    if (failures <= kLibraryRetries) {
        plat::logErrorf("ItemCenter: library {} answered with error {}; asking again ({} of {})", library, err,
                        failures, kLibraryRetries);
        // Copied now, because askedStart_ may name another page by the time the delayed call runs.
        const int64_t start = askedStart_[library];
        // The handle is kept in retries_, which lets cancelRetries drop the call when the session
        // ends or a new load starts.
        retries_ += plat::sharedScheduler().performWithDelay([this, library, start] { requestLibrary(library, start); },
                                                             kRetryDelay);
        return;
    }
    // The load cannot finish: say so instead of waiting for ever.
    plat::logErrorf("ItemCenter: library {} failed {} times (error {}); the data load stops", library, failures, err);
    ErrHandle::HandleKey(static_cast<int>(err), "tip_error_get_storehouse_fail",
                         {{"errcode", static_cast<double>(err)}});
}

bool ItemCenter::pageOn(const itemcentercmd::StoreHouseReply& reply) {
    // Zero is the mark of the last page.
    if (reply.nextIndex == 0) return false;
    const int64_t start = askedStart_[kPagedLibrary];
    // The index has to grow from page to page. After a page asked at 200, an answer naming 200 or
    // 100 would go round for ever, while 300 goes on.
    if (reply.nextIndex <= start) {
        plat::logErrorf("ItemCenter: library {} names page {} after page {}; paging stops", kPagedLibrary,
                        reply.nextIndex, start);
        return false;
    }
    // Bounds the load even when the index keeps growing: once 100 requests are out, no further
    // page is asked and the library is treated as finished.
    if (pages_ >= kMaxPages) {
        plat::logErrorf("ItemCenter: library {} has more than {} pages; paging stops", kPagedLibrary, kMaxPages);
        return false;
    }
    requestLibrary(kPagedLibrary, reply.nextIndex);
    return true;
}

void ItemCenter::fileLibrary(const itemcentercmd::StoreHouseReply& reply) {
    bool askCitiesAgain = false;
    bool heldGoods = false;
    for (const auto& entry : reply.item) {
        const ObjectIdPair& pair = entry.objectid;
        if (pair.ObjectID == 0) {
            plat::logError("ItemCenter: store-house entry without an object id skipped");
            continue;
        }
        const int64_t cateId = ItemLibClassify::GetCateIDOID(pair.ObjectID);
        // Asks categoryOwner and not ownerOf, because ownerOf also returns null for a manager that
        // takes no entries yet. Those entries must be dropped, not filed as goods.
        if (!categoryOwner(cateId)) {
            // A load may name items the store has not seen, so a missing holder is created here.
            itemmgr_.AddItem(pair, entry.Count, ItemMgr::IfMissing::Create, entry.timeInfo);
            // The libraries of a re-login come while the screens show the
            // counts they replace: those screens hear them as a push's.
            mgr<PlayerMgr>().dispatchIDEvent(pair);
            mgr<BagMgr>().dispatchIDEvent(pair);
            heldGoods = true;
            continue;
        }
        if (cateId == objectCateID::TAITAN) continue;  // the titans come with their own list
        if (StoreHouseOwner* owner = ownerOf(cateId)) owner->takeStoreEntry(entry, Source::Library);
        // The entry has already gone to its owner; this only notes that the list should be asked
        // for again. A flag keeps it to one request per reply, however many cities stand
        // elsewhere.
        if (cateId == objectCateID::CITY && cityOfAnotherKingdom(entry)) askCitiesAgain = true;
    }
    // Sent once after the loop, when all goods of the reply are filed, and left out when the reply
    // held none.
    if (heldGoods) mgr<BagMgr>().dispatchIDEvent_once();
    if (!askCitiesAgain) return;
    // The answer to the new request comes back through this function, so the cap is what ends the
    // cycle: three replies with a foreign city ask again, the fourth only logs.
    if (cityReasks_ >= kCityReasks) {
        plat::logErrorf("ItemCenter: the cities still stand in another kingdom after {} requests", kCityReasks);
        return;
    }
    ++cityReasks_;
    requestLibrary(kCityLibrary, 0);
}

bool ItemCenter::cityOfAnotherKingdom(const StoreEntry& entry) {
    PlayerMgr& player = mgr<PlayerMgr>();
    // Outside an invasion the kingdoms are not compared, and no city causes a new request.
    return player.isinvadeKingdom() && entry.cityData.mapBlock.posInfo.kingdom != player.GetKingdom();
}

bool ItemCenter::everyLibraryLoaded() const {
    // all_of is true for an empty range, so without the first test a state with no load running
    // would count as complete.
    return !libstate_.empty() &&
           std::all_of(libstate_.begin(), libstate_.end(), [](const auto& entry) { return entry.second; });
}

// Null has two meanings here, goods or a manager that takes no entries. Callers that must tell
// them apart ask categoryOwner first.
StoreHouseOwner* ItemCenter::ownerOf(int64_t cateId) {
    const auto category = categoryOwner(cateId);
    if (!category) return nullptr;
    StoreHouseOwner* owner = category->owner();
    if (owner) return owner;
    const std::string& name = ModuleMgr::managerName(category->manager);
    // insert reports true only for a new name, which limits the log to one line per manager.
    // ARMY_TECH and MILITARY_TECH share a manager, so only the first of them to arrive is logged.
    if (missingOwners_.insert(name).second)
        plat::logInfof("ItemCenter: {} takes no store-house entries yet; those of category {} are dropped", name,
                       cateId);
    return nullptr;
}

// ---- the pushes ----

void ItemCenter::goodsEvents(const StoreEntry& entry, int64_t cateId, std::vector<GainedGoods>& gains) {
    mgr<PlayerMgr>().dispatchIDEvent(entry.objectid);
    mgr<BagMgr>().dispatchIDEvent(entry.objectid);
    // Zero and negative counts still send both events above, so the screens refresh, but they are
    // not shown as gains.
    if (toastCategory(cateId) && entry.Count > 0) gains.push_back({entry.objectid.ObjectID, entry.Count});
}

void ItemCenter::gainedGoodsToast(const std::vector<GainedGoods>& gains) {
    if (gains.empty()) return;
    PopInfo toast;
    toast.kind = PopInfoKind::GetItem;
    toast.goods = gains;
    Feedback::setPopInfo(toast);
}

void ItemCenter::AddObjectRsp(const itemcentercmd::StoreHouseReply& push) {
    using namespace objectCateID;
    std::vector<GainedGoods> gains;
    std::vector<StoreHouseOwner*> owners;  // in the order of their first entries
    bool heldGoods = false;
    for (const auto& entry : push.item) {
        const ObjectIdPair& pair = entry.objectid;
        const int64_t cateId = ItemLibClassify::GetCateIDOID(pair.ObjectID);
        // Silences the goods events and the toast only; the entry itself is still filed.
        const bool silent = entry.sourceType == kSilentSource;
        if (categoryOwner(cateId)) {
            if (StoreHouseOwner* owner = ownerOf(cateId)) {
                owner->takeStoreEntry(entry, Source::AddPush);
                noteOwner(owners, owner);
            }
            // Equipment belongs to its own manager yet is shown like goods, so it is the one owned
            // category that gets the goods events and a place in the toast.
            if (cateId == EQUIPMENT && !silent) goodsEvents(entry, cateId, gains);
            // Sent after the owner has taken the entry, once for each entry of these kinds and
            // whatever its source.
            if (cateId == ARMY || cateId == TRAP_ARMY) gViewEvent().dispatchEvent(ViewEvents::TechUnlock{});
            continue;
        }
        heldGoods = true;
        // A gain of an instance not held yet makes its holder, even while
        // other instances of the same kind are held.
        const bool create = entry.Count > 0 && !itemmgr_.holds(pair);
        // A zero or negative count passes Skip, so a loss does not create a holder for something
        // the player never had.
        itemmgr_.AddItem(pair, entry.Count, create ? ItemMgr::IfMissing::Create : ItemMgr::IfMissing::Skip,
                         entry.timeInfo);
        // Gold is announced even from the silent source.
        if (!silent || pair.ObjectID == GOLD) goodsEvents(entry, cateId, gains);
        if (entry.Count > 0) {
            if (pair.ObjectID == SpecialItem::HERO_CHANGE_NAME || pair.ObjectID == SpecialItem::PRISONER_CHANGE_NAME)
                dispatchEvent(NameRefresh{pair.ObjectID});
            // The flag allows one voucher window at a time. If a push brings three vouchers, the
            // window opens for the first and the others are only filed, until GetIsVoucher clears
            // the flag.
            if (IsVoucher(pair.ObjectID) && !libIsVoucher_) {
                libIsVoucher_ = true;
                Feedback::openWindow(VARO_SCREEN("RechargeVoucherWindow"),
                                     {{"ObjectID", {{"ObjectID", pair.ObjectID}, {"PrivateID", pair.PrivateID}}},
                                      {"Count", entry.Count}},
                                     kItemWindowZOrder);
            }
        }
        if (cateId == VIP_EXP) {
            PopInfo toast;
            toast.kind = PopInfoKind::VIPExp;
            toast.value = entry.Count;
            Feedback::setPopInfo(toast);
        }
        if (cateId == ARMY_PIECES && entry.Count > 0) Feedback::showHeroPieceTip(pair.ObjectID);
    }
    if (heldGoods) mgr<BagMgr>().dispatchIDEvent_once();
    // Owners are closed after the whole push has been handed out, so each can do its follow-up
    // work once on complete data.
    for (StoreHouseOwner* owner : owners) owner->storeEntriesDone(Source::AddPush);
    // The circle roulette shows what it won itself.
    if (!Feedback::isCircleRouletteRunning()) gainedGoodsToast(gains);
}

void ItemCenter::UpdateObjectRsp(const itemcentercmd::StoreHouseReply& push) {
    std::vector<GainedGoods> gains;
    std::vector<StoreHouseOwner*> owners;
    for (const auto& entry : push.item) {
        const int64_t cateId = ItemLibClassify::GetCateIDOID(entry.objectid.ObjectID);
        if (categoryOwner(cateId)) {
            if (StoreHouseOwner* owner = ownerOf(cateId)) {
                owner->takeStoreEntry(entry, Source::UpdatePush);
                noteOwner(owners, owner);
            }
            continue;
        }
        // Uses the default for missing holders, unlike the add push, which chooses between Create
        // and Skip for each entry.
        itemmgr_.AddItem(entry.objectid, entry.Count);
        // The source is not looked at here, so updates of goods reach the screens whatever their
        // sourceType.
        goodsEvents(entry, cateId, gains);
    }
    for (StoreHouseOwner* owner : owners) owner->storeEntriesDone(Source::UpdatePush);
    gainedGoodsToast(gains);
}

// ---- using items ----

void ItemCenter::UseItem(int64_t objectId, int64_t privateId, int64_t count) {
    // The VIP level is kept in the item store as the count of a goods id, so it is read like any
    // other amount.
    const int64_t vipLevel = mgr<PlayerMgr>().GetGoodsCount(objectCateID::VIP_LV);
    if (vipItem(objectId) && vipLevel >= VIPLT::GetVIPMaxLv()) {
        // Nothing is sent on this path, so no reply will come to stop the indicator the caller
        // started.
        Feedback::stopWaiting();
        Feedback::openWindow(VARO_SCREEN("WindowWithALabel"),
                             {{"title", i18nText("tip_default_title")}, {"text", i18nText("recharge_maxlv")}},
                             kItemWindowZOrder);
        return;
    }
    itemcentercmd::useobject(objectId, privateId, count);
}

void ItemCenter::UseObjectRsp(const itemcentercmd::UseReply& reply) {
    // Every refusal says why; the counts change through the add push.
    if (reply.err != ErrDefine::Err_None) ErrHandle::Handle(static_cast<int>(reply.err));
    Feedback::playSound(WholeDefine::Sound::EQUIP_GEMS);
    // Reached after a refusal as well as a success; returning early on an error would leave the
    // indicator running.
    Feedback::stopWaiting();
}

// Horns have their own command and reply, and the VIP level check of UseItem does not apply to
// them.
void ItemCenter::UseHornItem(int64_t objectId, int64_t privateId, int64_t count) {
    itemcentercmd::useHorn(objectId, privateId, count);
}

void ItemCenter::UseHornRsp(const itemcentercmd::UseReply& reply) {
    if (reply.err != ErrDefine::Err_None) ErrHandle::Handle(static_cast<int>(reply.err));
    Feedback::playSound(WholeDefine::Sound::EQUIP_GEMS);
    // As with items, both outcomes must end the waiting indicator.
    Feedback::stopWaiting();
}

namespace {
// A namespace-scope object, so the registration under this name happens during static
// initialisation, with no call from the code above.
const ManagerRegistration<ItemCenter> VARO_UNIQUE_NAME(registration){"ItemCenter"};
}  // namespace

}  // namespace varo
