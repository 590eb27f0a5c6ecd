/*
 * Chooses who makes the view of a city building: the maker bound last, or else the building layer
 * factory, whose layer is wrapped to fit the CityBuildingView interface. Makers are asked anew for
 * each view, so binding one leaves views already made as they are.
 */
#include "app/views/city/CityBuildingView.h"

#include "app/views/city/LatestBinding.h"
#include "app/views/city/building/CityBuildsLayerFactory.h"

namespace varo {

namespace {

// Created at first use, so a maker can be bound even while other static objects are being set up.
LatestBinding<BuildingViewMaker>& makers() {
    static LatestBinding<BuildingViewMaker> binding;
    return binding;
}

// The building layer factory's view, as the scene sees it.
class FactoryView final : public CityBuildingView {
public:
    explicit FactoryView(BuildingsLayer::Ptr layer) : layer_(std::move(layer)) {}
    plat::Node::Ptr node() override { return layer_; }
    void changeState() override { layer_->changeState(); }
    void eventDestroy() override { layer_->eventDestroy(); }
    void eventFire() override { layer_->eventFire(); }
    void eventReset() override { layer_->eventReset(); }
    void setNameVisible(bool visible) override { layer_->setNameVisible(visible); }
    void buildingHighLight() override { layer_->buildingHighLight(); }
    void startFadeAction() override { layer_->startFadeAction(); }
    void stopFadeAction() override { layer_->stopFadeAction(); }
    void addEvent() override { layer_->addEvent(); }
    void removeEvent() override { layer_->removeEvent(); }

private:
    // Not null: makeBuildingView() wraps only a layer that was made.
    BuildingsLayer::Ptr layer_;
};

}  // namespace

// A bound maker may decline a record by returning null; the factory then takes over. The result is
// null if that fails too.
std::shared_ptr<CityBuildingView> makeBuildingView(const BuildingViewRecord& record) {
    if (const BuildingViewMaker* latest = makers().latest())
        if (auto view = (*latest)(record)) return view;
    auto layer = CityBuildsLayerFactory::create(record);
    return layer ? std::make_shared<FactoryView>(std::move(layer)) : nullptr;
}

plat::Subscription bindBuildingViewMaker(BuildingViewMaker maker) { return makers().bind(std::move(maker)); }

}  // namespace varo
