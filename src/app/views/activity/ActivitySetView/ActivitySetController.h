#pragma once
// The activity set screen: the newcomer events, grow plan, month cards,
// investment plan, M-VIP, limit challenge, the player's and the alliance's
// events, turntable, invasions, notices and the Facebook page, one row
// each, added 0.1 s after the view loads. A manager can add a late row with
// event_activity_set_item_refresh {className, sortIndex}.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/views/activity/ActivitySetView/ActivitySetCell.h"
#include "app/views/activity/SheetSet.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class ActivitySetController : public SimpleControllerBase {
public:
    static constexpr float kTopHeight = 105;
    static constexpr double kBuildDelay = 0.1;

    static std::shared_ptr<ActivitySetController> create();

    // Inserts the row at the position (default and upper bound: the end);
    // nothing for no row. Gives the row its removeItem.
    ActivitySetCell::Ptr pushItem(ActivitySetCell::Ptr row, std::optional<size_t> position = std::nullopt);
    void removeItem(ActivitySetCell& row);
    // The late-row listener.
    void refreshViewItem(const std::string& className, int64_t sortIndex);
    void addOtherActivity();

    const std::vector<ActivitySetCell*>& rows() const { return rows_; }
    bool built() const { return built_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ActivitySetController() = default;
    void init();
    void buildRows();
    void relayout();

    std::optional<activity::SheetSet> sheets_;
    plat::ui::ListView* list_ = nullptr;
    std::vector<ActivitySetCell*> rows_;
    bool built_ = false;
    plat::Subscription buildTimer_, refreshHandle_, intrusionHandle_;
};

}  // namespace varo
