#pragma once
// The main screen's panel of every running time queue: one countdown row per
// queue in the order of QueueLogic::GetAllTimeQueue (free, help, the rest),
// two rows while collapsed, all while expanded. It rebuilds its rows on the
// queue events and on `event_free`, and a row's speed-up opens the queue's
// use-items screen.
#include <memory>
#include <vector>

#include "app/models/queue/QueueLogic.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class Button;
class ImageView;
}  // namespace plat::ui

namespace varo {

class TimeLBMainWidget;

class AllTimeQueueView : public plat::ui::Layout {
public:
    static constexpr int kCloseMaxRowNum = 2;
    static constexpr const char* kScreenName = "AllTimeQueueView";

    static std::shared_ptr<AllTimeQueueView> create();

    // Rebuilds the rows and sets height, button title and visibility.
    void refreshView();
    // Flips between two rows and all rows.
    void expandTap();

    bool collapsed() const { return collapsed_; }
    const std::vector<std::shared_ptr<TimeLBMainWidget>>& rows() const { return rows_; }
    float rowsHeight() const { return height_; }
    plat::ui::Button* expandButton() const { return expand_.get(); }
    plat::ui::ImageView* background() const { return background_.get(); }

    // Opens the use-items screen of the queue (march items for a march).
    static void openUseItems(const QueueRecord& queue);

protected:
    AllTimeQueueView() = default;
    void build();
    void refreshQueueList();
    void setVisibility();
    void onCleanup() override;

private:
    plat::Size rowSize_;
    QueueRecords queues_;
    std::vector<std::shared_ptr<TimeLBMainWidget>> rows_;
    std::shared_ptr<plat::ui::ImageView> background_;
    std::shared_ptr<plat::ui::Layout> clip_;
    std::shared_ptr<plat::ui::Button> expand_;
    float height_ = 0;
    bool collapsed_ = true;
    plat::Subscriptions listening_;
};

}  // namespace varo
