#pragma once
// The home screens of the producing and storing buildings: under the head
// of BuildingBaseController, what the building produces per hour, what all
// buildings of its kind produce, what the city can hold, the gold a gold
// mine holds, the amounts a storehouse protects; and the ways to get more
// of the resource. The silver building's screen has no head, only its
// production panel.
#include <cstdint>
#include <memory>
#include <string>

#include "app/constant/whole/WorldMap.h"
#include "app/kit/building/BuildingBaseController.h"
#include "app/kit/building/ProductionPanels.h"

namespace plat::ui {
class ScrollView;
}

namespace varo {

class UIListView;

namespace homes {
// The gold a mine must hold before the city offers it for collection.
inline constexpr int64_t kGoldCollectCount = WholeDefine::GetGoldCount;
// A scroll view under the head, at z 100, holding the content (scrolled by
// the content's size; a shorter content stands at the view's top).
std::shared_ptr<plat::ui::ScrollView> contentScroll(plat::Node& screen, const std::shared_ptr<plat::Node>& content,
                                                    float height, float bottom);
}  // namespace homes

class FarmViewController : public BuildingBaseController {
public:
    static std::shared_ptr<FarmViewController> create();
    void loadView() override;
    void translateWidget() override;
    FarmLayer* panel() const { return panel_.get(); }

private:
    friend plat::NodeMaker;
    FarmViewController() = default;
    std::shared_ptr<FarmLayer> panel_;
};

// The wood, stone and ore screens: hourly income, the city's capacity of the
// resource, overall income; more information and get resources.
class ResourceHomeViewController : public BuildingBaseController {
public:
    struct Kind {
        int64_t resource = 0;
        std::string layout;
        std::string capacityTitle;
        std::string overallTitle;
        std::string getResourcesTitle;
    };
    void loadView() override;
    void bindWidget() override;
    void translateWidget() override;
    void viewDidLoad() override;
    void refreshResource(const CityMgr::BuildingChanged* event = nullptr);
    void btnGetResourcesCheck();
    const Kind& kind() const { return kind_; }
    std::string text(const std::string& name) const { return homes::textOf(content_, name); }
    const WidgetStore& content() const { return content_; }
    // How often the figures were drawn (each draw reads the city afresh).
    int draws() const { return draws_; }

protected:
    explicit ResourceHomeViewController(Kind kind) : kind_(std::move(kind)) {}
    void onCleanup() override;

private:
    Kind kind_;
    WidgetStore content_{"ResourceHomeViewController"};
    int draws_ = 0;
    plat::Subscription listener_;
    plat::Subscription bonus_;
};

class WoodHomeViewController : public ResourceHomeViewController {
public:
    static std::shared_ptr<WoodHomeViewController> create();

private:
    friend plat::NodeMaker;
    WoodHomeViewController();
};

class StoneHomeViewController : public ResourceHomeViewController {
public:
    static std::shared_ptr<StoneHomeViewController> create();

private:
    friend plat::NodeMaker;
    StoneHomeViewController();
};

class MineHomeViewController : public ResourceHomeViewController {
public:
    static std::shared_ptr<MineHomeViewController> create();

private:
    friend plat::NodeMaker;
    MineHomeViewController();
};

class GoldOreViewController : public BuildingBaseController {
public:
    static constexpr const char* kLayout = "goldore.json";
    static constexpr const char* kRechargeKey = "FirstPayLayer";
    static std::shared_ptr<GoldOreViewController> create();
    void loadView() override;
    void bindWidget() override;
    void translateWidget() override;
    void refreshView(const CityMgr::BuildingChanged* event = nullptr) override;
    void btnGetGoldCallBack();
    std::string text(const std::string& name) const { return homes::textOf(content_, name); }

private:
    friend plat::NodeMaker;
    GoldOreViewController() = default;
    void drawGold();
    WidgetStore content_{"GoldOreViewController"};
    bool closed_ = false;
};

class StoreHouseViewController : public BuildingBaseController {
public:
    static constexpr const char* kLayout = "cangku.json";
    static std::shared_ptr<StoreHouseViewController> create();
    void loadView() override;
    void bindWidget() override;
    void translateWidget() override;
    void viewDidLoad() override;
    void refreshResource(const CityMgr::BuildingChanged* event = nullptr);
    std::string text(const std::string& name) const { return homes::textOf(content_, name); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    StoreHouseViewController() = default;
    void init();
    WidgetStore content_{"StoreHouseViewController"};
    plat::Subscription listener_;
};

class LookoutTowerController : public BuildingBaseController {
public:
    static constexpr float kRowHeight = 100;
    static std::shared_ptr<LookoutTowerController> create();
    void loadView() override;
    void viewDidLoad() override;
    void translateWidget() override;
    UIPushButton* moreInfoButton() const { return moreInfo_; }

private:
    friend plat::NodeMaker;
    LookoutTowerController() = default;
    void init();
    std::shared_ptr<UIListView> list_;
    UIPushButton* moreInfo_ = nullptr;
};

class SilverHomeViewController : public SimpleControllerBase {
public:
    static std::shared_ptr<SilverHomeViewController> create();
    void loadView() override;
    void translateWidget() override;
    ResourceInfoLayer* panel() const { return panel_.get(); }

private:
    SilverHomeViewController() = default;
    std::shared_ptr<ResourceInfoLayer> panel_;
};

}  // namespace varo
