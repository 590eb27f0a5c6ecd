#pragma once
// The countdown bar: a progress bar over a time record, filled by the share
// of the time gone and labelled with the time left (or a fixed text),
// redrawn once a second. It never copies the record: it reads the one whose
// `remaining` the owner's countdown rewrites, so bar and data cannot drift.
// When the time is up it stops and calls its finish listener once.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/command/TimeInfo.h"
#include "app/kit/bars/LoadingBarBase.h"

namespace plat::ui {
class Button;
}

namespace varo {

struct TimeBarParam {
    std::shared_ptr<TimeInfo> timeInfo;  // shown, shared with its owner
    std::optional<std::string> text;     // a fixed label in place of the time
    std::optional<float> labX;           // a left-aligned time label at this x
    std::optional<plat::Size> size;
};

class TimeLoadingBarBase : public LoadingBarBase {
    friend plat::NodeMaker;

public:
    using FinishListener = std::function<void(TimeLoadingBarBase& bar)>;

    // Counting from construction while the record has time left.
    static std::shared_ptr<TimeLoadingBarBase> create(const TimeBarParam& param = {});

    // The share of the time gone, rounded down: an interval of 0 or less
    // shows 100 when nothing remains, else 0.
    static double percentOf(const TimeInfo& record);

    // Takes another record: no redraw, no timer start.
    void setTimeInfo(std::shared_ptr<TimeInfo> record) { timeInfo_ = std::move(record); }
    // Takes the record when one is given, then redraws.
    void refreshView(std::shared_ptr<TimeInfo> record = nullptr);
    void addLBFinishEventListener(FinishListener listener) { finishListener_ = std::move(listener); }
    void setLayerSize() {}

    const std::shared_ptr<TimeInfo>& timeInfo() const { return timeInfo_; }

    // Each second: a redraw while time is left, else the timer stops and the
    // finish listener is called (the bar keeps the last second's state).
    void timeQueueUpdate() override;

protected:
    TimeLoadingBarBase() = default;
    // Construction with the record; the timer starts after it.
    void init(const TimeBarParam& param);
    virtual void configureTime(const TimeBarParam& param);
    void setLBSize(const std::optional<plat::Size>& size) override;
    void initData() override;
    void timeFinishCallback();
    // Each tap of the button calls the handler with this bar, while it lives.
    void onButtonTap(plat::ui::Button* button,
                     std::function<void(TimeLoadingBarBase& bar, plat::ui::Button& button)> handler);

    std::shared_ptr<TimeInfo> timeInfo_;
    std::optional<std::string> fixedText_;
    std::optional<float> labX_;
    FinishListener finishListener_;
};

}  // namespace varo
