#pragma once
// One requirement row of the upgrade, build and unlock screens: a running
// build or research queue, a prerequisite (a building level, an item count,
// a technology level), a resource cost against the stock, the extra build
// queue, or one reward. It shows an icon, a text and either a met or unmet
// mark or a button that takes the player to where the missing thing is got.
// Resource and item rows follow the stock while they live; the others are
// drawn once. A row gets exactly one of the setters after creation; its
// first setter lays it out in the reading direction (mirrored in Arabic).
//
// Derived rows rely on the layout's four widgets: img_icon, lab_name,
// img_yes and btn_getresource.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/TimeInfo.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ImageView;
class Text;
}  // namespace plat::ui

namespace varo {

class UIButton;

class ResourceCellLayer : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "sheng_ji_jie_miam_huadong.json";
    static constexpr const char* kQueueIcon = "icon_building_queue.png";
    static constexpr const char* kConditionIcon = "icon_building_condition.png";
    static constexpr const char* kYes = "yes.png";
    static constexpr const char* kNo = "no.png";
    static constexpr const char* kSpeedUpButton = "button_confirm_normal_1.png";
    static constexpr int64_t kSharingItem = 102016;  // got from the sharing rewards
    static constexpr int64_t kSpeedUpItems = 2605;   // the speed-up item category
    static constexpr int64_t kSharingRewardTab = 2;

    enum class Kind {
        Unset,
        BuildQueue,
        ResearchQueue,
        BuildingPrerequisite,
        ItemPrerequisite,
        TechnologyPrerequisite,
        OtherPrerequisite,  // an id outside the three ranges: the common look only
        Resource,
        ExtraBuildQueue,
        Reward,
    };

    // The basic resources: silver, food, wood, stone, ore.
    static const std::vector<int64_t>& reS();

    // The running build a build-queue row stands for.
    struct QueuedBuild {
        int64_t oid = 0;
        int64_t pid = 0;
        std::shared_ptr<TimeInfo> timeInfo;
    };
    struct BuildQueueParams {
        std::string endTime;               // as the server sent it
        std::optional<int64_t> queueType;  // TechProQue (3) makes a research row
        bool buildQueueFull = false;
        std::optional<QueuedBuild> timeInfo;  // build rows only
    };

    static std::shared_ptr<ResourceCellLayer> create();

    void setBuildQueue(const BuildQueueParams& params);
    // A prerequisite: held level or count against the needed one.
    void setBuildCondition(int64_t id, double current, double level);
    // A cost: held against needed.
    void setCondition(int64_t id, double current, double need);
    void setExtraBuildQueue(bool isFree);
    void setReward(int64_t id, double value);

    // Redraw a resource row and an item row from the held and needed counts.
    void refreshView();
    void refreshPropView();
    // Re-read the held count of the row's goods or item, then redraw.
    void refreshPlayerProperty();
    void refreshPlayerBag();

    // The button's action: the first place that applies, by the row's id and
    // kind (sharing rewards, buff shop, speed-up items, the building, the
    // resource items, the item's shop, the gold design's event or roulette).
    void btnGetResourceCallback();

    // An icon wider than 100 is shown 52 wide; others keep their scale.
    static float rewardIconScale(float width);

    Kind kind() const { return kind_; }
    std::optional<int64_t> resourceid() const { return resourceid_; }
    // Met as last drawn (rows that have no condition count as unmet).
    bool met() const { return met_; }
    double held() const { return current_; }
    double needed() const { return need_; }
    bool buttonShown() const;
    bool markShown() const;
    std::string markImage() const;
    // What the row says, its lines joined by a line break.
    std::string text() const;
    plat::ui::Text* nameLabel() const;
    plat::ui::ImageView* icon() const;
    UIButton* button() const;
    const std::optional<QueuedBuild>& queuedBuild() const { return queued_; }

protected:
    friend plat::NodeMaker;
    ResourceCellLayer() = default;
    void init();
    void onCleanup() override;
    const WidgetStore& widgets() const { return widgets_; }
    // Mirrors the layout's parts in the Arabic version, once: the first
    // setter calls it; a derived row that takes no setter calls it itself
    // and mirrors the parts it adds.
    void layOutForReading();

private:
    // The common first step of a prerequisite.
    void setPrerequisiteLook(bool isMet);
    void setMet(bool isMet, bool withButton);
    void showButton(const std::string& caption);
    void setMark(const std::string& image);
    void setIcon(const std::string& image, float scale);
    void drawQueueTime();

    WidgetStore widgets_{"ResourceCellLayer"};
    Kind kind_ = Kind::Unset;
    std::optional<int64_t> resourceid_;
    int64_t preBuildID_ = 0;
    double preBuildLV_ = 0;
    double current_ = 0;
    double need_ = 0;
    bool met_ = false;
    bool laidOut_ = false;
    BuildQueueParams queue_;
    std::optional<QueuedBuild> queued_;
    plat::Subscription playerListener_;
    plat::Subscription bagListener_;
    plat::Subscription ticking_;
};

}  // namespace varo
