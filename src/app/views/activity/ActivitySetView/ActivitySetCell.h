#pragma once
// The rows of the activity set screen. ActivitySetCell is the base: title,
// icon, state badge, caption with countdown and a go button, built in code
// with the widget names of the hub's row; each subclass decides when its row
// exists (checkState), what it shows and keeps up to date, and where a tap
// leads.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/kit/buttons/BadgeLayer.h"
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

class ActivitySetCell : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static constexpr float kWidth = 600, kHeight = 130;
    using Ptr = std::shared_ptr<ActivitySetCell>;

    struct Param {
        std::string title;
        std::string icon;
        std::optional<std::string> iconTop;
        std::function<void()> callBack;
    };
    static Ptr create(Param param);

    // The class name that event_activity_set_item_refresh names.
    virtual std::string className() const { return "ActivitySetCell"; }
    void setTimeInfoVisible(bool visible);
    void setLabelTimeTitleDimensions();
    void setActivityActive(bool running);
    void startTimer();
    void stopTimer() { timer_.cancel(); }
    virtual void updateTimeView() {}
    virtual void btnToCheck();
    void onCleanup() override;

    std::function<void(ActivitySetCell&)> removeItem;
    bool isRunning() const { return running_; }

protected:
    ActivitySetCell() = default;
    void init(Param param);
    virtual void initData();
    void initWidget();

    Param param_;
    plat::ui::ImageView* img_bk = nullptr;
    plat::ui::ImageView* img_icon = nullptr;
    plat::Label* lab_title = nullptr;
    plat::Label* lab_state = nullptr;
    plat::ui::ImageView* Image_1 = nullptr;
    plat::Label* lab_time_title = nullptr;
    plat::Label* lab_time = nullptr;
    plat::ui::ImageView* Image_3 = nullptr;
    UIPushButton* btn_to = nullptr;
    bool running_ = false;
    plat::Subscription timer_;
};

// A timed event of the event manager (player or alliance), or the M-VIP entry.
class ActivityNormalSetCell : public ActivitySetCell {
    friend plat::NodeMaker;

public:
    static Ptr create(const activity::Entry& entry);
    std::string className() const override { return "ActivityNormalSetCell"; }
    void updateTimeView() override;
    void btnToCheck() override;

private:
    void initData() override;
    int64_t remaining() const;
    activity::Entry entry_;
};

class GrowUpPlanSetCell : public ActivitySetCell {
    friend plat::NodeMaker;

public:
    static Ptr checkState();
    std::string className() const override { return "GrowUpPlanSetCell"; }
    void btnToCheck() override;

private:
    void initData() override;
};

class FaceBookSetCell : public ActivitySetCell {
    friend plat::NodeMaker;

public:
    static Ptr checkState();
    std::string className() const override { return "FaceBookSetCell"; }
    void btnToCheck() override;

private:
    void initData() override;
};

// The newcomer events, while they run: their countdown; the row goes once
// a list reports them ended.
class NewhandSetCell : public ActivitySetCell {
    friend plat::NodeMaker;

public:
    static Ptr checkState();
    std::string className() const override { return "NewhandSetCell"; }
    void updateTimeView() override;
    void btnToCheck() override;

private:
    void initData() override;
    plat::Subscription refresh_;
};

// The limit challenge while it exists: its length before the start, its
// countdown and the count of tasks left while it runs, "get_reward" once done.
class LimitChallengeSetCell : public ActivitySetCell {
    friend plat::NodeMaker;

public:
    static Ptr checkState();
    std::string className() const override { return "LimitChallengeSetCell"; }
    void updateTimeView() override;
    void btnToCheck() override;

    // Null until the running challenge first needs it.
    BadgeLayer* badge() const { return badge_.badge(); }

private:
    void initData() override;
    void showState();
    plat::Subscription data_;
    TipBadgeSlot badge_;
};

// The alliance invasion in any state but None: its countdown, the running
// badge while it runs or is open, and its caption by the state.
class ZergInvadeSetCell : public ActivitySetCell {
    friend plat::NodeMaker;

public:
    static Ptr checkState();
    std::string className() const override { return "ZergInvadeSetCell"; }
    void updateTimeView() override;
    void btnToCheck() override;

private:
    void initData() override;
    void showState();
    plat::Subscription refresh_;
};

// The lucky turntable while it has time left; at 0 the row takes itself out.
class LuckyLotterySetCell : public ActivitySetCell {
    friend plat::NodeMaker;

public:
    static Ptr checkState();
    std::string className() const override { return "LuckyLotterySetCell"; }
    void updateTimeView() override;
    void btnToCheck() override;

private:
    void initData() override;
};

// The cross-server invasion while it has time left: "activity_begin_time"
// before it begins, "activity_ending_time" after, its countdown; at 0 the
// row takes itself out.
class CountryIntrusionSetCell : public ActivitySetCell {
    friend plat::NodeMaker;

public:
    static Ptr checkState();
    std::string className() const override { return "CountryIntrusionSetCell"; }
    void setTimeInfoCrossVisible(bool visible);
    void updateTimeView() override;
    void btnToCheck() override;

private:
    void initData() override;
};

// checkState of a row class by its name; none for a name no class has.
std::optional<std::function<ActivitySetCell::Ptr()>> setCellCheckState(const std::string& className);

}  // namespace varo
