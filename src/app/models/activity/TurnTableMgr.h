#pragma once
// The lucky-draw turntable: ten prizes on a wheel, drawn once or ten times
// a request with lucky coins or diamonds; the server picks every prize and
// draws the wheel anew on its schedule or for a price. The manager keeps
// the last state sent (a field a reply lacks keeps its value), counts down
// the event's end and the next scheduled refresh (asking for the data when
// that one ends), and announces every answer, refusals too, so that the
// screen gives its buttons back and its turning flag is cleared.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/Manager.h"
#include "app/command/TimeInfo.h"
#include "app/component/ModuleEvent.h"
#include "app/constant/ViewEventEnum.h"
#include "app/models/general/TimerItem.h"
#include "platform/core/RecordFwd.h"

namespace varo {

class TurnTableMgr : public Manager, public WithModuleEvent {
public:
    struct Pair {
        int64_t key = 0;
        int64_t value = 0;
        bool operator==(const Pair&) const = default;
    };
    struct Prize {
        int64_t id = 0;  // the wheel cell, 1 to 10
        Pair result;
    };
    struct DrawRecord {
        int64_t playerID = 0;
        int64_t drawType = 0;
        std::vector<Pair> result;
    };
    struct Data {
        std::vector<Pair> drawList;
        int64_t totlePrize = 0;
        int64_t count = 0;
        int64_t RefreshCoin = 0;
        int64_t OneCostGold = 0;
        int64_t OneCostCoin = 0;
        std::vector<Prize> prizeResult;
    };
    enum class Answer { Data, Draw, Refresh };

    // ---- named events (addEventListener) ----
    // A data, draw or refresh reply was stored.
    struct TurnTableChanged {
        static constexpr std::string_view name = "TURNTABLEMGR_CHANGED_EVENT";
        Answer answer = Answer::Data;
    };
    // The server refused a data, draw or refresh request (`err`).
    struct TurnTableRefused {
        static constexpr std::string_view name = "TURNTABLEMGR_REFUSED_EVENT";
        Answer answer = Answer::Data;
        int64_t err = 0;
    };
    // The draw records came in.
    struct RecordsBack {
        static constexpr std::string_view name = ViewEventEnum::event_activity_roulette_record;
    };

    explicit TurnTableMgr(const plat::Record& properties);

    void ReqTurntableList();
    void ReqStartTurntable(int64_t drawType);
    void ReqRefreshTurnTable();
    void ReqGetRecordList();

    const Data& getTurnTableData() const { return data_; }
    const std::vector<Pair>& getTurnTableRewardList() const { return data_.drawList; }
    const std::vector<Prize>& getTableResult() const { return data_.prizeResult; }
    int64_t getTableRemainTime() const { return end_ ? std::max<int64_t>(end_->remaining, 0) : 0; }
    int64_t getRefreshTime() const { return refresh_ ? std::max<int64_t>(refresh_->remaining, 0) : 0; }
    // The records, the one the server sent last first; nothing before a reply.
    const std::optional<std::vector<DrawRecord>>& getRewardListPersonal() const { return personal_; }
    const std::optional<std::vector<DrawRecord>>& getRewardListAllPlayer() const { return all_; }
    // Whether the running event's wheel gives the item.
    bool gives(int64_t itemID) const;

    // The reply handlers (tests hand decoded bodies in).
    void takeReply(Answer answer, const plat::Record& reply);
    void getRecordListRsp(const plat::Record& reply);

    void Refresh() override;

private:
    Data data_;
    std::shared_ptr<TimeInfo> end_, refresh_;
    TimerItem endTimer_, refreshTimer_;
    std::optional<std::vector<DrawRecord>> personal_, all_;
};

}  // namespace varo
