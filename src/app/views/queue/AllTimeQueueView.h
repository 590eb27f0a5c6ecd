#pragma once
// The main screen's panel of every running time queue: one countdown row per
// queue in the order of QueueLogic::GetAllTimeQueue (free, help, the rest),
// two rows while collapsed, all while expanded. It rebuilds its rows on the
// queue events and on `event_free`, and a row's speed-up opens the queue's
// use-items screen. A queue's arrival or end keeps the rows of the queues it
// leaves as they were: a row costs a layout and a particle file, and the
// start of play brings a queue at a time.
#include <memory>
#include <string>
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
    friend plat::NodeMaker;

public:
    static constexpr int kCloseMaxRowNum = 2;
    static constexpr double kActionTime = 0.1;  // the height animation
    static constexpr double kSlideTime = 0.5;
    static constexpr const char* kScreenName = "AllTimeQueueView";
    // In the main layer: its z order, and its top edge below the screen's.
    static constexpr int kZOrderInMainLayer = 1;
    static constexpr float kTopOffset = 190;
    static constexpr float kHideShowWidth = 28;  // the tab without its art

    static std::shared_ptr<AllTimeQueueView> create();

    // Rebuilds the rows and sets height, button title and visibility. With a
    // `changedTimeID`, only that queue's row (its time record changes in
    // place) and the rows that read differently are made again.
    void refreshView(int64_t changedTimeID = 0);
    // Flips between two rows and all rows.
    void expandTap();
    // Slides the panel out to the left, or back.
    void hideLayer();
    void showLayer();
    void hideShowTap();

    bool collapsed() const { return collapsed_; }
    bool shown() const { return shown_; }
    plat::ui::Button* hideShowButton() const { return hideShow_.get(); }
    const std::vector<std::shared_ptr<TimeLBMainWidget>>& rows() const { return rows_; }
    float rowsHeight() const { return height_; }
    plat::ui::Button* expandButton() const { return expand_.get(); }
    plat::ui::ImageView* background() const { return background_.get(); }

    // Opens the use-items screen of the queue (march items for a march).
    static void openUseItems(const QueueRecord& queue);

protected:
    AllTimeQueueView() = default;
    void init();
    // `keepUnchanged`: a row whose queue reads as it did stays, but for the
    // queue `changedTimeID`'s.
    void refreshQueueList(bool keepUnchanged = false, int64_t changedTimeID = 0);
    void setVisibility();
    void setTitle();
    void setHeight(float height);
    // Collapsed with two or more rows: two rows at once; otherwise the
    // height moves to all rows over 0.1 s, a step each frame.
    void changeHeight();
    void onQueueEvent(const std::string& type, int64_t timeID);
    void slideTo(bool shown);
    void onCleanup() override;

private:
    plat::Size rowSize_;
    QueueRecords queues_;
    std::vector<std::shared_ptr<TimeLBMainWidget>> rows_;
    std::shared_ptr<plat::ui::ImageView> background_;
    std::shared_ptr<plat::ui::Layout> clip_;
    plat::Node::Ptr rowsHolder_;
    std::shared_ptr<plat::ui::Button> expand_;
    std::shared_ptr<plat::ui::Button> hideShow_;
    float height_ = 0;
    bool collapsed_ = true;
    bool shown_ = true;
    plat::Subscription heightStep_;
    plat::Subscriptions listening_;
};

}  // namespace varo
