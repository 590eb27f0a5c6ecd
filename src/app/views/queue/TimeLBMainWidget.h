#pragma once
// One row of the main screen's all-queues panel: the queue's icon, its
// description lines in turn, its countdown, and a state button that speeds
// the queue up, finishes a building for free, or asks the alliance for help.
// A row whose queue becomes free while it shows another state asks for its
// replacement (`event_free`) and keeps its state.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/queue/QueueLogic.h"
#include "app/views/queue/TimeLoadingBarBase.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class Button;
class Text;
}  // namespace plat::ui

namespace varo {

class TimeLBMainWidget : public TimeLoadingBarBase {
public:
    static constexpr const char* kLayout = "loadingbar_time_queue.json";
    static constexpr double kTipPeriod = 4;
    using SpeedUpCallback = std::function<void(plat::ui::Button& button, const std::optional<QueueRecord>& queue)>;

    static std::shared_ptr<TimeLBMainWidget> create(std::optional<QueueRecord> queue, SpeedUpCallback speedUp = {});
    // The row's size, from its layout.
    static plat::Size getSelfSize();

    // "SpeedUp", "Free", "Help", or empty before the first update.
    const std::string& state() const { return state_; }
    void updateState();
    void timeQueueUpdate() override;
    // The next description line, back to the first after the last.
    void changeTip();

    plat::ui::Button* stateButton() const;
    plat::ui::Text* tipLabel() const;

protected:
    TimeLBMainWidget() = default;
    void loadView() override { loadLayoutFile(kLayout); }
    void bindWidget() override;
    void initData() override;
    void cleanupBar() override { tipTimer_.cancel(); }
    void btnStateCallback(plat::ui::Button& button);
    void setState(const std::string& state);

    std::optional<QueueRecord> queue_;
    SpeedUpCallback speedUpCallback_;
    bool isFree_ = false;
    bool isHelp_ = false;
    std::string state_;
    std::vector<std::string> tips_;
    size_t tipIndex_ = 0;
    plat::Subscription tipTimer_;
};

}  // namespace varo
