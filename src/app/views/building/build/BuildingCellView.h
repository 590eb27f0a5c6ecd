#pragma once
// A condition cell of the older build list: a resource against the stock, a
// prerequisite (a building level, an item count, a technology), a reward, or
// the build queue's state. Short conditions are red and offer a button to
// where the missing thing is got; resource and item cells follow the stock.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class UIPushButton;

class BuildingCellView : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "bulid_need_cell.json";
    enum class Form { Unset, Resource, Building, Item, Research, Reward, ResearchQueue, ExtraQueue, QueueFull };

    // `isneedTotal`: a resource cell shows held and needed, else the need alone.
    static std::shared_ptr<BuildingCellView> create(bool isneedTotal = true);

    void setCondition(int64_t id, double current, double need);
    void setBuildCondition(int64_t id, double current, double level);
    void setReward(int64_t id, double value);
    // The end times of the running queues; a research type makes the
    // research form.
    void setBuildQueue(const std::vector<std::string>& endTime, int64_t queueType);
    void btnGetResourceCallback();
    // A tap on the extra build queue's offer.
    void extraQueueTapped();

    Form form() const { return form_; }
    std::string text() const;
    bool isShort() const { return short_; }
    UIPushButton* button() const;
    // The basic resources a get button serves: silver, food, wood, stone, ore.
    static const std::vector<int64_t>& reS();

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    BuildingCellView() = default;
    void init(bool isneedTotal);
    void draw(const std::string& text, bool isShort, bool blueWhenMet, bool withButton);
    void setIcon(const std::string& image);
    void refreshResource();
    void refreshItem();

    WidgetStore widgets_{"BuildingCellView"};
    bool isneedTotal_ = true;
    Form form_ = Form::Unset;
    int64_t id_ = 0;
    double current_ = 0, need_ = 0;
    bool short_ = false;
    plat::Subscription listener_;
};

}  // namespace varo
