#pragma once
// The conditions and rewards panel of the upgrade screens: a scrolling list
// of one building's next level (or one technology's next research level)
// that reads, from the top, the conditions heading, the running queues, the
// prerequisites, the resource costs, the rewards heading and the rewards.
// While it is on screen it rebuilds itself when a queue changes or a build
// reaches its free-finish window (`event_free`).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/kit/building/ResourceCellLayer.h"
#include "app/models/city/BuildingLogic.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ScrollView;
}

namespace varo {

class ResourceRewardLayer : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "sheng_ji_jie_mian.json";
    static constexpr float kContentWidth = 640;
    static constexpr float kHeadingHeight = 50;
    enum IdType { Building = 1, Technology = 2 };

    static std::shared_ptr<ResourceRewardLayer> create();

    // The panel's height; the scroll area follows.
    void setPanelHeight(float height);

    void setBuildingID(int64_t oid, std::optional<int64_t> pid);
    void setTechnologyID(int64_t oid, std::optional<int64_t> pid);
    // Builds the rows of a record; a technology panel passes TechProQue.
    void setUpgradeInfo(const BuildingLogic::UpgradeRecord& record, std::optional<int64_t> queueType);

    // A queue event (one that names a queue type) rebuilds a filled panel.
    void refreshView();
    void freeRefreshView();

    int idType() const { return idType_; }
    const std::vector<std::shared_ptr<ResourceCellLayer>>& resCellList() const { return rows_; }
    plat::ui::ScrollView* scrollView() const;

protected:
    friend plat::NodeMaker;
    ResourceRewardLayer() = default;
    void init();
    void onEnter() override;
    void onExit() override;

private:
    void rebuild();
    void clearRows();
    // Headings and rows from the top; the rewards heading after the first
    // `conditionRows` rows.
    void layoutContent(size_t conditionRows);

    WidgetStore widgets_{"ResourceRewardLayer"};
    int idType_ = Building;
    int64_t oid_ = 0;
    std::optional<int64_t> pid_;
    std::vector<std::shared_ptr<ResourceCellLayer>> rows_;
    plat::Subscription queueListener_;
    plat::Subscription freeListener_;
};

}  // namespace varo
