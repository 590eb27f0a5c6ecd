#pragma once
// The "details" tab of an event: the points, the tiers on a progress bar,
// the countdown (once a second) and the tasks that earn points.
#include <memory>

#include "app/views/activity/ActivityLayers/PointSource.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat {
class Label;
}
namespace varo {

class LoadingBarBase;

class ActivityPointLayer : public plat::ui::Layout {
public:
    static std::shared_ptr<ActivityPointLayer> create(const activity::Entry& entry, bool invasion = false);

    LoadingBarBase* mainBar() const { return mainBar_; }
    plat::Label* timeValue() const { return time_; }
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ActivityPointLayer() = default;
    void init(const activity::Entry& entry, bool invasion);
    std::shared_ptr<plat::Node> header(const activity::PointSource& source);
    std::shared_ptr<plat::Node> progressBar(const std::vector<int64_t>& thresholds, int64_t points,
                                            const std::string& caption, LoadingBarBase** bar);
    void tick();
    void followMvipPoints();
    // The countdown's caption: the invasion's by its state.
    std::string invasionCaption() const;

    activity::Entry entry_;
    bool invasion_ = false;
    LoadingBarBase* mainBar_ = nullptr;
    LoadingBarBase* personalBar_ = nullptr;
    plat::Label* time_ = nullptr;
    plat::Label* value_ = nullptr;
    std::vector<int64_t> thresholds_;
    plat::Subscription timer_;
};

}  // namespace varo
