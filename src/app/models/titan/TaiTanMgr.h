#pragma once
// The player's titans: the records in the order the titan list first
// brought them, updated in place by every titan reply, and the titan
// requests. Every reply that changes a titan tells the screens with its
// named event TitanViewRefresh; the list reply also reports
// `event_initnotice` under "TaiTanMgr" (the first-data tracker does not wait
// for it). The store house's titan entries only ask for the list again: the
// list is the one source of titans.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/titan/TaiTanCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/general/StoreHouseOwner.h"
#include "app/models/titan/TaiTanMachine.h"

namespace varo {

class TaiTanMgr : public Manager, public WithModuleEvent, public StoreHouseOwner {
public:
    using Titan = std::shared_ptr<TaiTanMachine>;

    // A request out is over: answered (`err`, 0 when taken), or dropped by a
    // new game start (`err` = kDropped), so the button that sent it comes
    // back.
    enum class Request { Reform, Skill, Exp };
    struct RequestAnswered {
        static constexpr std::string_view name = "TAITANMGR_REQUEST_ANSWERED_EVENT";
        Request request = Request::Reform;
        int64_t err = 0;
    };
    // The titan's data changed.
    struct TitanViewRefresh {
        static constexpr std::string_view name = ViewEventEnum::event_tai_tan_refresh_view;
    };
    static constexpr int64_t kDropped = -1;

    explicit TaiTanMgr(const plat::Record& properties);

    void Refresh() override;
    void clearData() override { Refresh(); }

    // ---- requests ----
    void RequestAllTaiTan();
    void ReformTaiTan(ObjectIdPair titanID);
    void UpgradeSkill(ObjectIdPair titanID, int64_t skillID);
    // `count` items from the bag (1 when not given), or bought and used in
    // one step with a purchase.
    void AddExp(ObjectIdPair titanID, ObjectIdPair propID, std::optional<TaiTanCmd::ExpPurchase> purchase = {},
                std::optional<int64_t> count = {});
    bool requestOut(Request request) const;

    // ---- queries ----
    const std::vector<Titan>& getTaiTanList() const { return playerTaiTanList_; }
    std::vector<Titan> getFreeTimeTaitan() const;
    Titan getTaiTanByID(ObjectIdPair titanID) const;
    // The highest level, at least 1.
    int64_t getTaiTanMaxLv() const;

    // The experience a titan gained from (old level, old experience) to
    // (new level, new experience), the levels between counted whole.
    static double gainedExp(int64_t kind, int64_t oldLv, int64_t oldExp, int64_t newLv, int64_t newExp);

    // ---- the store house ----
    void takeStoreEntry(const itemcentercmd::StoreEntry& entry, Source source) override;

private:
    void RequestAllTaiTanRsp(const TaiTanCmd::TitanList& reply);
    // The reform, skill and reset answers: the titan refreshed, the sound
    // for a reform or skill, the refresh event.
    void titanAnswer(const TaiTanCmd::TitanReply& reply, std::optional<Request> request, bool sound);
    void AddExpRsp(const TaiTanCmd::TitanReply& reply);
    void answered(Request request, int64_t err);

    std::vector<Titan> playerTaiTanList_;
    bool out_[3] = {false, false, false};
};

}  // namespace varo
