#pragma once
// One row of the main screen's all-queues panel: the queue's icon, its
// description lines in turn, its countdown, and a state button that speeds
// the queue up, finishes a building for free, or asks the alliance for help.
// A row whose queue becomes free while it shows another state asks for its
// replacement (`event_free`) and keeps its state. The first time a row
// offers the free finish or the help, an animated frame rings its button.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/queue/QueueLogic.h"
#include "app/views/queue/TimeLoadingBarWithTip.h"

namespace plat::ui {
class Button;
class Text;
}  // namespace plat::ui

namespace varo {

class TimeLBMainWidget : public TimeLoadingBarWithTip {
    friend plat::NodeMaker;

public:
    static constexpr const char* kLayout = "loadingbar_time_queue.json";
    // The state button's title keeps this far inside its width (the
    // picture's rounded ends).
    static constexpr float kStateTitleMargin = 16;
    static constexpr const char* kFrameArmature = "bangzhuanniutexiao";
    static constexpr const char* kFrameFile = "bangzhuanniutexiao.json";
    static constexpr double kWaitSeconds = 15;
    // The tutorial step that points at a castle queue's button.
    static constexpr int64_t kGuideStep = 3;
    using SpeedUpCallback = std::function<void(plat::ui::Button& button, const std::optional<QueueRecord>& queue)>;

    static std::shared_ptr<TimeLBMainWidget> create(std::optional<QueueRecord> queue, SpeedUpCallback speedUp = {});
    // The row's size, from its layout.
    static plat::Size getSelfSize();

    // The queue the row was made for.
    const std::optional<QueueRecord>& queue() const { return queue_; }
    // "SpeedUp", "Free", "Help", or empty before the first update.
    const std::string& state() const { return state_; }
    void updateState();
    void timeQueueUpdate() override;

    plat::ui::Button* stateButton() const;
    // The animated frame over the button, once the row has offered the free
    // finish or the help.
    plat::Node* lightFrame() const { return lightFrame_; }

protected:
    TimeLBMainWidget() = default;
    void loadView() override { loadLayoutFile(kLayout); }
    void bindWidget() override;
    void initData() override;
    void btnStateCallback(plat::ui::Button& button);
    void setState(const std::string& state);
    // The castle's building queue is the target of the speed-up tutorial.
    void addGuide();
    void addLightFrame();

    std::optional<QueueRecord> queue_;
    SpeedUpCallback speedUpCallback_;
    bool isFree_ = false;
    bool isHelp_ = false;
    std::string state_;
    plat::Node* lightFrame_ = nullptr;
};

}  // namespace varo
