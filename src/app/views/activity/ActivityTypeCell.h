#pragma once
// One row of the event hub: title, icon, state and, for timed entries, a
// countdown refreshed once a second; a tap does what the entry's kind says.
// A row whose countdown reached 0 is over: it shows "activity_state_soon",
// hides its go button and takes no taps.
#include <memory>

#include "app/views/activity/ActivityRules.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat {
class Label;
}
namespace plat::ui {
class ImageView;
}

namespace varo {

class UIPushButton;

class ActivityTypeCell : public plat::ui::Layout {
public:
    static constexpr float kWidth = 600, kHeight = 130;

    static std::shared_ptr<ActivityTypeCell> create(const activity::Entry& entry);

    const activity::Entry& entry() const { return entry_; }
    bool isOver() const { return over_; }
    // The row's tap.
    void onTap();
    // An invasion row re-reads the invasion's state: its caption, its badge
    // and whether it runs.
    void refreshState();
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ActivityTypeCell() = default;
    void init(const activity::Entry& entry);
    void decideState();
    void tick();
    // The seconds left of the entry's countdown; none for untimed kinds.
    std::optional<int64_t> secondsLeft() const;

    activity::Entry entry_;
    plat::Label* title_ = nullptr;
    plat::Label* state_ = nullptr;
    plat::Label* timeTitle_ = nullptr;
    plat::Label* time_ = nullptr;
    plat::ui::ImageView* badge_ = nullptr;
    plat::ui::ImageView* clock_ = nullptr;
    plat::ui::ImageView* bk_ = nullptr;
    UIPushButton* go_ = nullptr;
    bool over_ = false;
    plat::Subscription timer_;
    plat::Subscription invasion_;
};

}  // namespace varo
