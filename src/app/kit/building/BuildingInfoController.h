#pragma once
// A building's details screen: what a building of the city is and does,
// without the actions of its home screen. Name and level, a details panel
// by building type (the description, a production panel of the resource
// screens, or the storehouse's protected amounts), the level tables, and
// the demolish window. The city view stays zoomed on the building behind
// it and comes back when the screen goes.
//
// The screen reads the building once, when it opens; the demolish window
// reads the level again at its tap.
#include <cstdint>
#include <memory>
#include <string>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/window/InfoSection.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/widgets/WidgetStore.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class UIPushButton;

// How a type's details panel is filled and whether it may be demolished
// from here.
enum class DetailKind { None, Description, Panel, Storehouse, Turret };

class BuildingInfoBaseController : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "building_info.csb";
    // Above this height the details panel grows with the screen.
    static constexpr float kFixedHeight = 700, kGrowFrom = 300;

    struct Record {
        int64_t ObjectID = 0;
        int64_t PrivateID = 0;
    };
    // The base screen itself: name, level and the two buttons over an empty
    // details panel.
    static std::shared_ptr<BuildingInfoBaseController> create(Record record);

    void translateWidget() override;
    void btnInfoClick();
    void btnDemolishClick();

    int64_t objectID() const { return record_.ObjectID; }
    int64_t privateID() const { return record_.PrivateID; }
    const WidgetStore& widgets() const { return widgets_; }
    UIPushButton* infoButton() const;
    UIPushButton* demolishButton() const;
    plat::Node* detailPanel() const { return widgets_.get("panel_building_info"); }
    // The class name of the screen ("BarrackInfoController", ...).
    const std::string& className() const { return className_; }

protected:
    friend plat::NodeMaker;
    BuildingInfoBaseController() : SimpleControllerBase("BuildingInfoBaseController") {}
    void init(Record record, std::string className);
    // Fills the details panel; empty in the base.
    virtual void initDetail() {}
    void onCleanup() override;

    // A vertical list as wide as the screen and 60 lower than the panel.
    std::shared_ptr<plat::ui::ListView> addDetailList();

    Record record_;
    int64_t level_ = 0;

private:
    void initWidget();
    void initView();
    void registerWidget();
    void scaleMap();

    std::string className_ = "BuildingInfoBaseController";
};

// A details screen of the family: the kind says what fills the panel.
class BuildingInfoController : public BuildingInfoBaseController {
public:
    friend plat::NodeMaker;
    static std::shared_ptr<BuildingInfoController> create(Record record, std::string className, DetailKind kind,
                                                          bool demolish, std::string panel = {});
    DetailKind kind() const { return kind_; }
    // The registered name of the panel a panel screen shows.
    const std::string& panelName() const { return panel_; }
    // The storehouse's protected amounts as shown: {resource, amount text}.
    const std::vector<std::pair<int64_t, std::string>>& storedRows() const { return stored_; }

protected:
    BuildingInfoController() = default;
    // A screen of the family with a panel of its own (the turrets').
    explicit BuildingInfoController(DetailKind kind) : kind_(kind) {}
    void initDetail() override;

private:
    void addDescription();
    void addPanel();
    void addStorehouse();

    DetailKind kind_ = DetailKind::None;
    std::string panel_;
    std::vector<std::pair<int64_t, std::string>> stored_;
};

namespace BuildingInfoFactory {
// A new details screen for the building type, constructed with the pair.
std::shared_ptr<BuildingInfoBaseController> createInfo(int64_t objectID, int64_t privateID);
}  // namespace BuildingInfoFactory

// The level-table window's sections of a more-information page.
InfoSections infoSectionsOf(const MoreInfoPage& page);

}  // namespace varo
