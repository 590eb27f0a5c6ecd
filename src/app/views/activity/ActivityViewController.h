#pragma once
// The event hub: every running event and event-like entry, one row each,
// under a banner of the events. The list is built once, from what the
// managers hold when the screen opens; the replies to its requests update
// the countdowns but add or remove no row.
#include <memory>
#include <optional>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/views/activity/SheetSet.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class ActivityTypeCell;
class ActivityDisplay;

class ActivityViewController : public SimpleControllerBase {
public:
    static constexpr float kTopHeight = 105;

    static std::shared_ptr<ActivityViewController> create();

    const std::vector<ActivityTypeCell*>& rows() const { return rows_; }
    ActivityDisplay* banner() const { return banner_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ActivityViewController() = default;
    void init();
    void buildList();

    std::optional<activity::SheetSet> sheets_;
    plat::ui::ListView* list_ = nullptr;
    std::vector<ActivityTypeCell*> rows_;
    ActivityDisplay* banner_ = nullptr;
};

}  // namespace varo
