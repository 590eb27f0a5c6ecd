#pragma once
// The institute's screen: five category tiles, each opening its technology
// tree, and the bar of the running research with its countdown, speed-up
// and cancel. The bar follows the research queue (type 3) only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat {
class Armature;
}

namespace varo {

// One category tile: its name, picture, a gear that turns while a research
// runs and the research animation on the tile of the running research.
class TechTypeCell : public plat::Node {
public:
    static constexpr const char* kLayout = "tech_type_cell.csb";
    static constexpr const char* kArmature = "yanjiuyuan";
    static constexpr float kGearTurn = 10;  // seconds a turn
    struct Info {
        std::string name;
        std::string image;
        std::function<void()> callback;
    };
    static std::shared_ptr<TechTypeCell> create(Info info);

    void startGearAction();
    void stopGearAction();
    void startResearch();
    void stopResearch();
    bool gearTurning() const { return gearTurning_; }
    bool researching() const;
    plat::Node* gear() const;
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    TechTypeCell() = default;
    WidgetStore widgets_{"TechTypeCell"};
    Info info_;
    bool gearTurning_ = false;
    plat::Armature* animation_ = nullptr;
    bool loadedArmature_ = false;
};

class TechView : public plat::Node {
public:
    static constexpr const char* kLayout = "tech_view.csb";
    static std::shared_ptr<TechView> create(std::function<void()> finish);

    void startResearchAction(int64_t techID);
    void stopResearchAction();
    const std::vector<TechTypeCell*>& tiles() const { return tiles_; }
    // The tile entry of a slot (1 to 5): name key, image and category entry.
    struct Tile {
        const char* nameKey;
        const char* image;
        size_t category;
    };
    static const Tile kTiles[5];

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    TechView() = default;
    void init(std::function<void()> finish);
    void createTiles();

    WidgetStore widgets_{"TechView"};
    std::vector<TechTypeCell*> tiles_;
    std::function<void()> finish_;
};

class TechController : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "tech_controller.csb";
    // The research line's room between its start and the speed-up button.
    static constexpr float kDescriptionWidth = 415;
    static constexpr int64_t kInstitute = 20009;
    static std::shared_ptr<TechController> create();

    void loadView() override;
    void translateWidget() override;

    void startResearchTech();
    void endResearchTech();
    void btnSpeedUp();
    void btnCancel();

    TechView* view() const { return view_; }
    bool barShown() const;
    std::optional<int64_t> researchTimeID() const { return timeID_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    TechController() : SimpleControllerBase("TechController") {}
    void refresh();

    TechView* view_ = nullptr;
    bool loaded_ = false;
    bool tilesReady_ = false;
    std::optional<int64_t> timeID_;
    std::optional<int64_t> techID_;
    plat::Subscription tick_;
    plat::Subscription queues_;
};

}  // namespace varo
