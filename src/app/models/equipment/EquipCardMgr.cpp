/*
 * Holds the player's own equipment, the pieces of recently viewed other players and the running
 * crafts, and keeps them in step with the server. Store entries fill the own pieces, while the
 * craft list reply adds, changes and ends crafts. Requests go out only from here and change no
 * stored data; results come back through the reply handlers bound in the constructor or as store
 * entries. A craft's end is judged from two sources, its remaining time and the arrival of its
 * piece, which AddData notes in craftsDelivered_ for ReqMergeEquipListRsp to read.
 */
#include "app/models/equipment/EquipCardMgr.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/ModuleCatalogue.h"
#include "app/config/ltable/EquipGemLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/whole/Modules.h"
#include "app/constant/whole/Queues.h"
#include "app/models/ErrHandle.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ManagerSupport.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/gViewEvent.h"
#include "app/models/hero/HeroEquipment.h"
#include "app/models/queue/QueueRequests.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "platform/core/Log.h"

namespace varo {

namespace {
using WholeDefine::OperateType::ADD;
using WholeDefine::OperateType::CHANGE;
using WholeDefine::OperateType::REMOVE;
using WholeDefine::QueueType::EquipMergeProQue;

// Err_None is filtered out here, so reply handlers can pass their error on without checking it
// first.
void showEquipCardError(int64_t err) {
    if (err != ErrDefine::Err_None) ErrHandle::Handle(static_cast<int>(err));
}
}  // namespace

EquipCardMgr::EquipCardMgr(const plat::Record& properties)
    : Item(properties),
      WithModuleEvent(this),
      WithIDEvent(this),
      QueueHolder({&crafting_}, {.offersRemoval = true, .endsOnZero = false}) {
    using namespace EquipCardCmd;
    // Two of the merge handlers and the list handler capture this, so the registrations are handed
    // to Item::own and must not outlive the manager.
    Item::own(addReplyRows({
        replyRow(ReqEquipCardBack, [](const ErrReply& r) { showEquipCardError(r.err); }),
        replyRow(ReqDownEquipCardBack, [](const ErrReply& r) { showEquipCardError(r.err); }),
        replyRow(BreakEquipBack, [](const ErrReply& r) { showEquipCardError(r.err); }),
        // The server's notice before a break carries nothing the client shows.
        replyRow(BreakDataBack, [](const ErrReply&) {}),
        replyRow(MergeGemBack, [this](const ErrReply& r) { MergeGemRsp(r); }),
        replyRow(MergeEquipBack, [this](const MergeEquipReply& r) { MergeEquipRsp(r); }),
        replyRow(MergeEquipListBack, [this](const MergeListReply& r) { ReqMergeEquipListRsp(r); }),
    }));
    registerallpbfiles();
    // The speed-up screen's gem rows remove a gem through this manager.
    Item::own(QueueRequests::setUnloadGem([](const ObjectIdPair& equip, int64_t gemID, int64_t slot, int64_t downCate,
                                             bool buy, std::optional<int64_t> shopID) {
        // Instance 0 is enough for the gem, since the piece's own UnloadGem sends 0 in any case.
        mgr<EquipCardMgr>().UnloadGem(equip, {gemID, 0}, slot, downCate, buy, shopID);
    }));
    // The bound functions find the manager anew, so they never outlive it.
    HeroEquipment::bind({
        [](ObjectIdPair piece) -> std::optional<std::map<int64_t, double>> {
            // The lookup covers other players' pieces as well as the player's own. An unknown
            // piece gives none, which differs from a known piece with an empty property map.
            const EquipCardItem* item = mgr<EquipCardMgr>().GetEquipInfo(piece);
            if (!item) return std::nullopt;
            return item->GetProperty();
        },
        [] {
            // Lists the player's own pieces alone, each with the heroes wearing it.
            std::vector<HeroEquipment::Piece> out;
            for (const auto& [kind, pieces] : mgr<EquipCardMgr>().equiplist())
                for (const auto& [instance, item] : pieces) out.push_back({item.id(), item.belongList_});
            return out;
        },
    });
}

// The queue views may be gone already: the stores go without announcements.
EquipCardMgr::~EquipCardMgr() { HeroEquipment::bind({}); }

// The timer ids are collected before the stores are cleared, because afterwards nothing could name
// them. The removals are announced last, so a listener that looks at the queue finds it already
// empty.
void EquipCardMgr::Refresh() {
    std::vector<int64_t> running;
    crafting_.forEach([&](const QueueEntry& e) { running.push_back(e.timeID()); });
    equiplist_.clear();
    otherEquipList_.clear();
    otherPlayers_.clear();
    otherPiecesOf_.clear();
    crafting_.clear();
    craftsDelivered_.clear();
    for (int64_t timeID : running) TimeQueueMgr::announce(REMOVE, EquipMergeProQue, timeID);
}

// ---- the store house ----

bool EquipCardMgr::validSocket(int64_t index) {
    return index >= EquipCardItem::kFirstSocket && index <= EquipCardItem::kLastSocket;
}

// Overwrites just the sockets the list names; a socket that is not listed keeps what it held. With
// {1: 7, 2: 9} held, a list naming socket 2 with gem 0 leaves {1: 7, 2: 0}. An index outside the
// range is skipped alone, and the rest of the list still counts.
void EquipCardMgr::takeSockets(EquipCardItem& item, const std::vector<itemcentercmd::GemSlot>& slots) {
    for (const auto& s : slots) {
        if (!validSocket(s.index)) {
            plat::logWarnf("EquipCardMgr: equipment {}_{} names socket {}, outside 1-3; that socket is skipped",
                           item.ObjectID_, item.PrivateID_, s.index);
            continue;
        }
        item.slot_[s.index] = s.gemID;
    }
}

// Handles a count of 1 as an arrival and -1 as a removal; other counts change nothing. Unlike
// UpdateData it fires no object event.
void EquipCardMgr::AddData(const itemcentercmd::StoreEntry& entry) {
    const ObjectIdPair& id = entry.objectid;
    if (entry.Count == 1) {
        // The level comes from the tables, not from the entry, so a kind the tables lack cannot be
        // stored.
        const auto level = EquipGemLT::GetEquipLV(id.ObjectID);
        if (!level) {
            plat::logWarnf("EquipCardMgr: equipment {} is not in the tables; its row is skipped", id.ObjectID);
            return;
        }
        EquipCardItem item(id);
        item.lv_ = *level;
        item.belongList_ = entry.equipData.belongList;
        takeSockets(item, entry.equipData.gemSlot);
        auto& kind = equiplist_[id.ObjectID];
        // emplace leaves an existing key untouched, so the old instance is erased first; otherwise
        // a repeated row would keep the stale piece. Pointers to the replaced piece become
        // invalid.
        kind.erase(id.PrivateID);
        kind.emplace(id.PrivateID, std::move(item));
        // A piece of a running craft's design: that craft is done.
        if (const auto design = EquipGemLT::GetMerialList(id.ObjectID))
            crafting_.forEach([&](const QueueEntry& e) {
                // The timer is only marked here; the craft stays in the queue until a craft list
                // without it arrives. All running crafts of the design are marked: with timers 11
                // and 12 on the same design, one arriving piece marks both.
                if (e.object.ObjectID == *design) craftsDelivered_.insert(e.timeID());
            });
        return;
    }
    if (entry.Count != -1) return;
    auto kind = equiplist_.find(id.ObjectID);
    if (kind == equiplist_.end() || kind->second.erase(id.PrivateID) == 0) {
        plat::logInfof("EquipCardMgr: equipment {}_{} to remove is not held", id.ObjectID, id.PrivateID);
        return;
    }
    // An empty kind is dropped, so GetEquipInfoByObjectID answers null and not an empty map.
    if (kind->second.empty()) equiplist_.erase(kind);
}

// Changes the piece in place, so pointers to it stay valid. A piece that is not held is logged and
// not created.
void EquipCardMgr::UpdateData(const itemcentercmd::StoreEntry& entry) {
    const ObjectIdPair& id = entry.objectid;
    auto kind = equiplist_.find(id.ObjectID);
    if (kind == equiplist_.end() || !kind->second.count(id.PrivateID)) {
        plat::logInfof("EquipCardMgr: equipment {}_{} to update is not held", id.ObjectID, id.PrivateID);
        return;
    }
    EquipCardItem& item = kind->second.at(id.PrivateID);
    // A kind missing from the tables keeps its old level, while wearers and sockets are still
    // updated.
    if (const auto level = EquipGemLT::GetEquipLV(id.ObjectID)) item.lv_ = *level;
    item.belongList_ = entry.equipData.belongList;
    takeSockets(item, entry.equipData.gemSlot);
    // Dispatched after all fields are set, so listeners that look the piece up see the new state.
    dispatchObjectIDEvent(EquipmentChanged{id});
}

// Stores one piece of another player, replacing an earlier copy. Here the level is taken from the
// row, not from the tables as for the player's own pieces.
void EquipCardMgr::AddOtherEquipData(int64_t playerID, const HeroCmd::EquipRow& row) {
    EquipCardItem item(row.equipID);
    item.lv_ = row.lv;
    item.belongList_ = row.belongList;
    std::vector<itemcentercmd::GemSlot> slots;
    // The row has its own slot type, so the slots are copied into the store house's type to share
    // takeSockets and its range check.
    for (const auto& g : row.gemSlot) slots.push_back({g.index, g.gemID});
    takeSockets(item, slots);
    auto& kind = otherEquipList_[row.equipID.ObjectID];
    kind.erase(row.equipID.PrivateID);
    kind.emplace(row.equipID.PrivateID, std::move(item));

    // The player becomes the most recent; the oldest beyond the bound goes.
    otherPlayers_.erase(std::remove(otherPlayers_.begin(), otherPlayers_.end(), playerID), otherPlayers_.end());
    // The player was taken out of the list just before, so each id stands in it once, with the
    // most recent at the back. With players 5, 6, 7 listed, a new row for 5 gives 6, 7, 5.
    otherPlayers_.push_back(playerID);
    otherPiecesOf_[playerID].insert({row.equipID.ObjectID, row.equipID.PrivateID});
    while (otherPlayers_.size() > kOtherPlayersKept) {
        const int64_t oldest = otherPlayers_.front();
        otherPlayers_.pop_front();
        // The id has already left otherPlayers_, so the loop shrinks the list on each pass even
        // when forgetOther finds no pieces.
        forgetOther(oldest);
    }
}

// Drops a player's piece list and those of its pieces that no remaining player lists. Own pieces
// in equiplist_ are not touched.
void EquipCardMgr::forgetOther(int64_t playerID) {
    auto pieces = otherPiecesOf_.find(playerID);
    if (pieces == otherPiecesOf_.end()) return;
    // The set is moved out and the player's entry erased before the loop. Otherwise the search
    // below would find each piece under this same player and nothing would be removed.
    const auto gone = std::move(pieces->second);
    otherPiecesOf_.erase(pieces);
    for (const auto& [objectID, privateID] : gone) {
        // A piece can be listed under two players. If 5 and 6 both list piece (100, 1), forgetting
        // 5 keeps it, and forgetting 6 later removes it.
        const bool stillListed = std::any_of(otherPiecesOf_.begin(), otherPiecesOf_.end(), [&](const auto& other) {
            return other.second.count({objectID, privateID}) > 0;
        });
        if (stillListed) continue;
        auto kind = otherEquipList_.find(objectID);
        if (kind == otherEquipList_.end()) continue;
        kind->second.erase(privateID);
        if (kind->second.empty()) otherEquipList_.erase(kind);
    }
}

// The delivery mark goes with the timer; a mark left behind would make a later craft with the same
// timer id count as done.
void EquipCardMgr::RemoveTimeQueue(int64_t timeID, int64_t queueType) {
    craftsDelivered_.erase(timeID);
    QueueHolder::RemoveTimeQueue(timeID, queueType);
}

// ---- reading ----

const EquipCardItem* EquipCardMgr::GetEquipInfo(const ObjectIdPair& equipid) const {
    // The player's own store is searched first, so it wins if both hold the same pair. The pointer
    // returned refers into the map and is valid until that piece is removed or replaced.
    for (const EquipList* store : {&equiplist_, &otherEquipList_}) {
        auto kind = store->find(equipid.ObjectID);
        if (kind == store->end()) continue;
        auto it = kind->second.find(equipid.PrivateID);
        if (it != kind->second.end()) return &it->second;
    }
    return nullptr;
}

const std::map<int64_t, EquipCardItem>* EquipCardMgr::GetEquipInfoByObjectID(int64_t objectID) const {
    auto kind = equiplist_.find(objectID);
    return kind == equiplist_.end() ? nullptr : &kind->second;
}

// Counts all held pieces of the kind, including worn ones and those with gems;
// getCanRechargeEquipRealityCount leaves those out.
int64_t EquipCardMgr::getCanRechargeEquipCount(int64_t objectID) const {
    const auto* kind = GetEquipInfoByObjectID(objectID);
    return kind ? static_cast<int64_t>(kind->size()) : 0;
}

// Of three pieces held, one worn and one with a gem in a socket, the result is 1.
int64_t EquipCardMgr::getCanRechargeEquipRealityCount(int64_t objectID) const {
    const auto* kind = GetEquipInfoByObjectID(objectID);
    if (!kind) return 0;
    return std::count_if(kind->begin(), kind->end(),
                         [](const auto& p) { return p.second.isNotWearOnHero() && p.second.isNotAttachGem(); });
}

// ---- requests ----

const EquipCardItem* EquipCardMgr::ownPiece(const ObjectIdPair& equipid, const char* request) const {
    // Searches equiplist_ alone, unlike GetEquipInfo: another player's piece can be shown but must
    // not become the subject of a request.
    auto kind = equiplist_.find(equipid.ObjectID);
    if (kind != equiplist_.end()) {
        auto it = kind->second.find(equipid.PrivateID);
        if (it != kind->second.end()) return &it->second;
    }
    plat::logInfof("EquipCardMgr: equipment {}_{} is not the player's; no {} sent", equipid.ObjectID, equipid.PrivateID,
                   request);
    return nullptr;
}

// Like the four requests after it, this sends nothing when ownPiece finds no piece. Hero and slot
// are passed on unchecked.
void EquipCardMgr::WearEquip(const ObjectIdPair& heroid, const ObjectIdPair& equipid, int64_t slotIndex) const {
    if (const auto* item = ownPiece(equipid, "wear")) item->WearEquip(heroid, slotIndex);
}

void EquipCardMgr::UnloadEquip(const ObjectIdPair& heroid, const ObjectIdPair& equipid, int64_t slotIndex) const {
    if (const auto* item = ownPiece(equipid, "take-off")) item->UnloadEquip(heroid, slotIndex);
}

void EquipCardMgr::InlayGem(const ObjectIdPair& equipid, const ObjectIdPair& gemid, int64_t slotIndex) const {
    if (const auto* item = ownPiece(equipid, "inlay")) item->InlayGem(gemid, slotIndex);
}

void EquipCardMgr::UnloadGem(const ObjectIdPair& equipid, const ObjectIdPair& gemid, int64_t slotIndex,
                             int64_t unloadType, bool isBuy, std::optional<int64_t> shopID) const {
    if (const auto* item = ownPiece(equipid, "gem removal"))
        item->UnloadGem(gemid, slotIndex, unloadType, isBuy, shopID);
}

void EquipCardMgr::DisintegrateEquip(const ObjectIdPair& equipid) const {
    if (const auto* item = ownPiece(equipid, "break")) item->DisintegrateEquip();
}

// Merging names a kind and not a held piece, so there is no ownership check; a refusal comes back
// in MergeGemRsp.
void EquipCardMgr::MergeGemOrMaterial(int64_t oid) const { EquipCardCmd::sendMergeGem(oid); }

void EquipCardMgr::MergeEquip(int64_t targetid, bool isInstant, const EquipCardCmd::Materials& materialList) const {
    EquipCardCmd::sendMergeEquip(targetid, isInstant, materialList);
}

void EquipCardMgr::ReqMergeEquipList() const { EquipCardCmd::sendMergeEquipList(); }

// ---- replies ----

void EquipCardMgr::MergeGemRsp(const EquipCardCmd::ErrReply& reply) {
    // The wait is ended before the error is looked at, so a refused merge releases the screen too.
    Feedback::stopWaiting();
    if (reply.err != ErrDefine::Err_None) {
        showEquipCardError(reply.err);
        // Screens get an event for either outcome, so one waiting for the merge also learns of a
        // refusal.
        return dispatchEvent(CombineGemRefused{});
    }
    dispatchEvent(CombineGemSuccess{});
}

// An instant craft reports its success here. For a timed one this reply announces nothing, and
// ReqMergeEquipListRsp reports the success later.
void EquipCardMgr::MergeEquipRsp(const EquipCardCmd::MergeEquipReply& reply) {
    Feedback::stopWaiting();
    if (reply.err != ErrDefine::Err_None) return showEquipCardError(reply.err);
    // A timed craft's success is its leaving the craft list.
    if (reply.isInstant) dispatchEvent(MergeEquipmentSuccess{reply.reelID});
}

// Treats the reply as the complete list of running crafts: what it lacks is ended first, then what
// it names is added or updated. An empty list therefore ends all crafts held.
void EquipCardMgr::ReqMergeEquipListRsp(const EquipCardCmd::MergeListReply& reply) {
    std::set<int64_t> listed;
    for (const auto& e : reply.mergeList) listed.insert(e.timeID);

    // Crafts no longer listed: done when their time ran out or their piece
    // came; otherwise (a cancel) they only leave the queue.
    struct Gone {
        int64_t timeID;
        int64_t reelID;
        bool done;
    };
    // Ended crafts are copied out first, so the queue is not changed while forEach walks it and
    // the ids stay usable after the entries are removed.
    std::vector<Gone> gone;
    crafting_.forEach([&](const QueueEntry& e) {
        if (listed.count(e.timeID())) return;
        // With 0 left the craft is done. With 40 left it is done if its piece has arrived, which
        // covers a craft finished early; with 40 left and no piece it counts as cancelled.
        gone.push_back(
            {e.timeID(), e.object.ObjectID, e.timeInfo->remaining <= 0 || craftsDelivered_.count(e.timeID())});
    });
    // The success event goes out while the craft is still in the queue; the removal is announced
    // once it has gone.
    for (const Gone& g : gone) {
        if (g.done) dispatchEvent(MergeEquipmentSuccess{g.reelID});
        crafting_.remove(g.timeID);
        craftsDelivered_.erase(g.timeID);
        TimeQueueMgr::announce(REMOVE, EquipMergeProQue, g.timeID);
    }

    for (const auto& e : reply.mergeList) {
        // The queue finds crafts by timer id, so an entry with id 0 could not be told from another
        // such entry.
        if (e.timeID == 0) {
            plat::logWarnf("EquipCardMgr: a craft of design {} has no timer; it is skipped", e.reelID);
            continue;
        }
        // Only the design's presence in the tables matters here; the time found is not used.
        if (!EquipGemLT::GetNeedTime(e.reelID)) {
            plat::logWarnf("EquipCardMgr: craft {} names design {}, which the tables lack; it is skipped", e.timeID,
                           e.reelID);
            continue;
        }
        QueueEntry entry;
        *entry.timeInfo = e.timeInfo;
        // Set after the copy of the server's time info, which would overwrite it.
        entry.timeInfo->queueCate = EquipMergeProQue;
        entry.cityID = e.city.ObjectID;
        // The design's id stands as the entry's object; AddData compares it with an arriving
        // piece's design, and the success event above carries it.
        entry.object = {e.reelID, 0};
        entry.materials = e.item;
        // The result tells a new timer from one already held, so a repeated list announces changes
        // and not additions.
        const bool added = crafting_.put(std::move(entry));
        // The id is read from the reply because entry has been moved from.
        TimeQueueMgr::announce(added ? ADD : CHANGE, EquipMergeProQue, e.timeID);
    }
    // Sent after the queue is filled, and for an empty list too, so whoever waits for this
    // manager's first data is not left waiting.
    gViewEvent().dispatchEvent(ViewEvents::InitNotice{"EquipCardMgr"});
}

namespace {
const ManagerRegistration<EquipCardMgr> VARO_UNIQUE_NAME(registration){"EquipCardMgr"};

// The main scene's schedule asks for the craft list once.
const bool VARO_UNIQUE_NAME(firstRequests) = [] {
    // The manager is looked up when the hook runs, not when it is set, because this code runs
    // during static initialisation.
    functionCommon::setFirstRequestHook("EquipCardMgr:ReqMergeEquipList",
                                        [] { mgr<EquipCardMgr>().ReqMergeEquipList(); });
    // The value has no meaning; it gives the constant an initialiser, which is what makes the
    // lambda run at start-up.
    return true;
}();
}  // namespace

}  // namespace varo
