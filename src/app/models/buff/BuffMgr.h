#pragma once
// The player's timed buffs as the server last listed them, and the one
// question the whole client asks of bonuses: what a bonus property adds up
// to now, summed from its ten sources. It also sends the removal of the
// player's protection.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/buff/BuffCmd.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/queue/CountdownGroup.h"

namespace varo {

// A buff while it is held: its record (counted down with the others,
// shared with the screens), its kind and its bonuses (values rounded to
// hundredths).
struct HeldBuff {
    std::shared_ptr<TimeInfo> timeInfo;
    int64_t buffType = 0;
    std::vector<BuffCmd::BuffProperty> addProperty;

    int64_t timeID() const { return timeInfo->timeID; }
    int64_t remaining() const { return timeInfo->remaining; }
    bool has(int64_t addid) const;
};

// The sources of a bonus total, in the order they are added.
enum class BonusSource {
    Research,
    Heroes,
    Buildings,
    Buffs,
    Vip,
    Execution,
    Medal,
    MonthlyVip,
    CabinetHeroes,
    TitanCards,
};
inline constexpr size_t kBonusSourceCount = 10;
using HeroIdList = std::vector<ObjectIdPair>;
using BonusFn = std::function<double(int64_t addid, const HeroIdList& heroes)>;

class BuffMgr : public Manager, public WithModuleEvent {
public:
    // ---- module event (addModuleEventListener) ----
    // A bonus property's buffs changed (`op`: WholeDefine::OperateType
    // CHANGE, or REMOVE when its last buff went), one per property of a buff
    // list.
    struct PropertyChanged {
        std::string op;
        int64_t addPropertyID = 0;
    };
    // A bound source's data came in (the monthly VIP, the cabinet: asked for
    // after the city is shown), so a total read before it is short.
    struct SourceDataIn {
        BonusSource source = BonusSource::Research;
    };

    // ---- named events (addEventListener) ----
    // The new-player protection ended.
    struct DeleteNewProtect {
        static constexpr std::string_view name = ViewEventEnum::event_delete_new_protect;
    };

    explicit BuffMgr(const plat::Record& properties);

    void ReqBuffList();
    void DeleteProtect();

    // The bonus total of the property: the sum of every source.
    double GetAdditionPercentage(int64_t addid, const HeroIdList& heroes = {}) const;
    // The total with every hero the player owns as the hero list.
    double GetAdditionPercentageByAllHeroList(int64_t addid) const;
    // Who the player's heroes are (the hero manager binds it; until then
    // the player has none).
    void bindAllHeroes(std::function<HeroIdList()> heroes) { allHeroes_ = std::move(heroes); }
    // Research and the listed heroes alone.
    double GetAdditionPercentageHeroidList(int64_t addid, const HeroIdList& heroes = {}) const;
    // The prison's execution bonuses by property; empty when none apply.
    std::map<int64_t, double> GetExecuteBuffList() const;

    // The source that the managers of research, heroes, medals, monthly VIP,
    // the cabinet and titan cards bind when they exist; an unbound source
    // adds 0. The buildings, buffs, VIP and execution sources are this
    // manager's own, and a binding replaces them.
    void bindBonusSource(BonusSource source, BonusFn fn);
    // The binder's answer to its data: tells the readers of the totals.
    void sourceDataIn(BonusSource source) { dispatchModuleEvent(SourceDataIn{source}); }

    // Of the held buffs that carry the property, the one with the most time
    // left (the lowest timer id among equals); nullptr when none does.
    const HeldBuff* GetBuff(int64_t addid) const;
    const HeldBuff* GetBuffByIdAndType(int64_t addid, int64_t buffType) const;
    const HeldBuff* getExtraBuildBuff() const;
    bool isKing() const;
    // No running building queue, or one while the extra-queue buff is held.
    bool isFreeBuildQueue() const;
    // The alliance science records of the last list, in its order, also those
    // without time left.
    std::vector<BuffCmd::Buff> getAllianceBuffList() const;
    // The last list; nothing before the first.
    const std::optional<BuffCmd::BuffList>& GetBuffList() const { return lastList_; }

    // The held buffs by the `timeID` of their timers.
    const std::map<int64_t, HeldBuff>& bufflist() const { return bufflist_; }

    // Empties the held buffs (also on a move to another server).
    void clearData() override;
    // clearData; the listeners of live views stay.
    void Refresh() override;

    // The value as held: rounded toward zero to hundredths after 0.00002 is
    // added to its size, so a sent 0.29999 counts as 0.3.
    static double roundValue(double value);

private:
    void BuffListRsp(const BuffCmd::BuffList& reply);
    void DeleteProtectRsp(int result);
    void SyncExtraBuffShopRsp(int64_t key);
    void sendPropertyEvent(std::string_view type, int64_t addid);
    double heldBuffTotal(int64_t addid) const;
    double vipAddition(int64_t addid) const;
    double bonusOf(BonusSource source, int64_t addid, const HeroIdList& heroes) const;

    std::map<int64_t, HeldBuff> bufflist_;
    std::optional<BuffCmd::BuffList> lastList_;
    std::array<BonusFn, kBonusSourceCount> sources_;
    std::function<HeroIdList()> allHeroes_;
    CountdownGroup countdown_;
};

}  // namespace varo
