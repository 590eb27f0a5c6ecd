#pragma once
// The speed-up screen of one running queue: its countdown bar at the top,
// and below it, for a building, the free speed-up row, then the owned
// speed-up items that no shop sells, then the main shop's speed-up goods.
// The rows come one every 0.05 s so that the screen opens at once. The
// screen follows its queue: a newer record of the queue replaces the shown
// one, and the screen closes when the queue ends.
//
// args: {cateid, title, queueCate, timeID, ObjectID, PrivateID, armyID};
// the live record is found by type and timer (QueueLogic::GetTimeQueue).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/TimeInfo.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/views/items/use/UseItemCell.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class TimeLoadingBarBase;

struct UseItemsParam {
    int64_t cateid = 0;
    std::optional<std::string> title;
    std::shared_ptr<TimeInfo> timeInfo;
    std::optional<int64_t> ObjectID, PrivateID, armyID;
};

class UseItemsController : public SimpleControllerBase {
    friend plat::NodeMaker;

public:
    static constexpr const char* kScreenName = "UseItemsController";
    static constexpr double kFillPeriod = 0.05;
    static constexpr float kTopHeight = 105;  // the title bar
    static constexpr float kBarWidth = 560, kBarHeight = 30;
    // The tutorial step that points at the first item row's button.
    static constexpr int64_t kGuideStep = 5;

    static std::shared_ptr<UseItemsController> create(UseItemsParam param);
    // The parameters from an opener's arguments.
    static UseItemsParam paramOf(const plat::Record& args);

    // Closes the screen.
    void QueueFinish();
    // Empties the list and fills it again, a row a tick.
    void reloadAllItemCell();

    const std::shared_ptr<TimeInfo>& timeInfo() const { return param_.timeInfo; }
    TimeLoadingBarBase* bar() const { return bar_.get(); }
    // The rows made so far, in order.
    const std::vector<std::shared_ptr<UseItemCell>>& rows() const { return rows_; }
    // Every row the list will hold once it is full.
    size_t plannedRows() const { return planned_.size() + (freeRow_ ? 1 : 0); }
    bool closed() const { return closed_; }

protected:
    UseItemsController() = default;
    void init();
    void addNextRow();
    void onQueueEvent(const TimeQueueMgr::QueueChanged& event);
    void onBagEvent();
    void adopt(std::shared_ptr<TimeInfo> record);
    void onCleanup() override;

private:
    UseItemsParam param_;
    std::shared_ptr<TimeLoadingBarBase> bar_;
    std::shared_ptr<plat::ui::ListView> list_;
    std::vector<int64_t> notForSale_;
    std::vector<UseItemCellParam> planned_;
    size_t next_ = 0;
    std::shared_ptr<UseItemCell> freeRow_;
    std::vector<std::shared_ptr<UseItemCell>> rows_;
    bool closed_ = false;
    plat::Subscription filling_;
};

}  // namespace varo
