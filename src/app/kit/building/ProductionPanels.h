#pragma once
// The production panels of the producing buildings, shown on their home
// screens and on their details screens: the farm's (hourly income, the
// troops' upkeep, overall income), the gold mine's (hourly gold, held gold
// over the limit) and the other producers' (hourly and overall income).
// Each draws its figures when it is given its building, again on every
// city module event that names that building, and when a bonus source's data
// comes in after it (the bonus totals raise the output).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/models/city/CityMgr.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

namespace homes {
// An event without a building pair, or one naming this building.
bool namesBuilding(const CityMgr::BuildingChanged* event, int64_t type, int64_t instance);
// The text of a layout's label, or empty.
std::string textOf(const WidgetStore& widgets, const std::string& name);
void setLabel(const WidgetStore& widgets, const std::string& name, const std::string& text);
// Whole numbers as they are shown: plain, no grouping.
std::string plainNumber(double value);
// One icon per label, at its position in its parent, anchored at its right
// middle (left middle in the Arabic version); returns the icons.
std::vector<plat::Node*> placeIcons(const std::vector<std::pair<plat::Node*, std::string>>& labelsAndImages);
}  // namespace homes

class ProductionPanel : public plat::ui::Layout {
public:
    // Stores the pair, draws, listens (once), places the icons and titles.
    void setBuildingID(int64_t oid, int64_t pid);
    // Redraws on an event naming the building or without a pair.
    void refreshResource(const CityMgr::BuildingChanged* event = nullptr);
    int64_t oid() const { return oid_; }
    int64_t pid() const { return pid_; }
    const WidgetStore& widgets() const { return widgets_; }
    std::string text(const std::string& name) const { return homes::textOf(widgets_, name); }
    const std::vector<plat::Node*>& icons() const { return icons_; }

protected:
    explicit ProductionPanel(std::string layout) : layout_(std::move(layout)) {}
    void init();
    virtual void drawFigures() = 0;
    virtual void setTitles() {}
    virtual std::vector<std::pair<plat::Node*, std::string>> iconLabels() { return {}; }
    void onCleanup() override;

    WidgetStore widgets_{"ProductionPanel"};

private:
    std::string layout_;
    int64_t oid_ = 0, pid_ = 0;
    std::vector<plat::Node*> icons_;
    plat::Subscription listener_;
    plat::Subscription bonus_;
};

class FarmLayer : public ProductionPanel {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "nongchang.json";
    static constexpr double kBounceWait = 2, kBounceUp = 0.5, kBounceDown = 0.25;
    static constexpr float kBounceHeight = 10;
    static std::shared_ptr<FarmLayer> create();
    // The help window of the farm.
    void btnDetailCallBack();

private:
    FarmLayer() : ProductionPanel(kLayout) {}
    void drawFigures() override;
    void setTitles() override;
    std::vector<std::pair<plat::Node*, std::string>> iconLabels() override;
    void onCleanup() override;
    // The upkeep follows the troops, which may come in after the opening,
    // and the allies fed in the embassy.
    plat::Subscriptions troops_;
};

class GoldInfoLayer : public ProductionPanel {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "goldore.json";
    static std::shared_ptr<GoldInfoLayer> create();

private:
    GoldInfoLayer() : ProductionPanel(kLayout) {}
    void drawFigures() override;
    void setTitles() override;
};

class ResourceInfoLayer : public ProductionPanel {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "famuchang.json";
    static std::shared_ptr<ResourceInfoLayer> create();
    // The overall income title of the producing type.
    static const char* overallTitleOf(int64_t type);

private:
    ResourceInfoLayer() : ProductionPanel(kLayout) {}
    void drawFigures() override;
    void setTitles() override;
    std::vector<std::pair<plat::Node*, std::string>> iconLabels() override;
};

}  // namespace varo
