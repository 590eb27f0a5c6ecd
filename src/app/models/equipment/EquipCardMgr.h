#pragma once
// Hero equipment and gems: the player's own pieces (handed over by the
// store house), the pieces seen on other players' heroes (kept for the most
// recent players only), the smithy's running crafts (queue type 5, counted
// down here) and every equipment request. The server decides; the replies
// report errors, and the changes come back as store-house rows.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "app/command/equipment/EquipCardCmd.h"
#include "app/command/hero/HeroCmd.h"
#include "app/command/items/itemcentercmd.h"
#include "app/component/IDEvent.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/Item.h"
#include "app/models/equipment/EquipCardItem.h"
#include "app/models/general/StoreHouseOwner.h"
#include "app/models/queue/QueueOwner.h"

namespace varo {

class EquipCardMgr : public Item,
                     public WithModuleEvent,
                     public WithIDEvent,
                     public StoreHouseOwner,
                     public QueueHolder {
public:
    // ---- object event (addObjectIDEventListener / addCateIDEventListener) ----
    // A held piece of equipment changed (its wearers or gems).
    struct EquipmentChanged {
        ObjectIdPair id;
    };

    using EquipList = std::map<int64_t, std::map<int64_t, EquipCardItem>>;  // ObjectID -> PrivateID

    // How many other players' pieces are kept: those of the most recent
    // players whose heroes were loaded.
    static constexpr size_t kOtherPlayersKept = 16;

    // ---- named events (addEventListener) ----
    // A combine of gems or materials was accepted.
    struct CombineGemSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_combine_gem_success;
    };
    // A combine was refused (its tip is shown): the screen may ask again.
    struct CombineGemRefused {
        static constexpr std::string_view name = "EQUIPCARDMGR_COMBINE_REFUSED_EVENT";
    };
    // A craft is done (an instant one at its answer, a timed one
    // when it leaves the craft list finished).
    struct MergeEquipmentSuccess {
        static constexpr std::string_view name = ViewEventEnum::event_merge_equipment_success;
        int64_t reelID = 0;
    };

    explicit EquipCardMgr(const plat::Record& properties);
    ~EquipCardMgr() override;

    // ---- the store house ----
    // Count 1 holds the piece (replacing one held), -1 drops it.
    void AddData(const itemcentercmd::StoreEntry& entry);
    // A held piece's new wearers and the sockets listed; its object event.
    void UpdateData(const itemcentercmd::StoreEntry& entry);
    void takeStoreEntry(const itemcentercmd::StoreEntry& entry, Source source) override {
        if (source == Source::UpdatePush)
            UpdateData(entry);
        else
            AddData(entry);
    }
    // A piece on a hero of `playerID`; replaces an older record of it.
    void AddOtherEquipData(int64_t playerID, const HeroCmd::EquipRow& row);

    // ---- reading ----
    const EquipList& equiplist() const { return equiplist_; }
    const EquipList& otherEquipList() const { return otherEquipList_; }
    // The own piece, else another player's, else nullptr.
    const EquipCardItem* GetEquipInfo(const ObjectIdPair& equipid) const;
    const std::map<int64_t, EquipCardItem>* GetEquipInfoByObjectID(int64_t objectID) const;
    // Own pieces of a kind; those of them neither worn nor gemmed.
    int64_t getCanRechargeEquipCount(int64_t objectID) const;
    int64_t getCanRechargeEquipRealityCount(int64_t objectID) const;

    // The running crafts (type 5), each with its city, design and materials.
    TimeQueueBook& craftQueues() { return crafting_; }
    // A confirmed cancel: the craft leaves at once (REMOVE), no success.
    void RemoveTimeQueue(int64_t timeID, int64_t queueType) override;

    // ---- requests (own pieces only; nothing is sent for others) ----
    void WearEquip(const ObjectIdPair& heroid, const ObjectIdPair& equipid, int64_t slotIndex) const;
    void UnloadEquip(const ObjectIdPair& heroid, const ObjectIdPair& equipid, int64_t slotIndex) const;
    void InlayGem(const ObjectIdPair& equipid, const ObjectIdPair& gemid, int64_t slotIndex) const;
    void UnloadGem(const ObjectIdPair& equipid, const ObjectIdPair& gemid, int64_t slotIndex, int64_t unloadType,
                   bool isBuy = false, std::optional<int64_t> shopID = std::nullopt) const;
    void DisintegrateEquip(const ObjectIdPair& equipid) const;
    void MergeGemOrMaterial(int64_t oid) const;
    void MergeEquip(int64_t targetid, bool isInstant, const EquipCardCmd::Materials& materialList) const;
    void ReqMergeEquipList() const;

    // Empties the stores; running crafts are announced removed. The
    // listeners stay.
    void Refresh() override;

private:
    static bool validSocket(int64_t index);
    // Sockets of a row, invalid ones logged and left out.
    static void takeSockets(EquipCardItem& item, const std::vector<itemcentercmd::GemSlot>& slots);
    const EquipCardItem* ownPiece(const ObjectIdPair& equipid, const char* request) const;
    void forgetOther(int64_t playerID);

    void ReqMergeEquipListRsp(const EquipCardCmd::MergeListReply& reply);
    void MergeGemRsp(const EquipCardCmd::ErrReply& reply);
    void MergeEquipRsp(const EquipCardCmd::MergeEquipReply& reply);

    EquipList equiplist_;
    EquipList otherEquipList_;
    // Other players by recency (oldest first) and the pieces each brought.
    std::deque<int64_t> otherPlayers_;
    std::map<int64_t, std::set<std::pair<int64_t, int64_t>>> otherPiecesOf_;
    TimeQueueBook crafting_;
    // Crafts whose piece came into the store while they were listed.
    std::set<int64_t> craftsDelivered_;
};

}  // namespace varo
