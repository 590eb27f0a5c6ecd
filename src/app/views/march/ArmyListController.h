#pragma once
// Every march of the player, from the world map's cache, highest army id
// first, one row each; rebuilt on every map data while on the scene.
#include <memory>
#include <vector>

#include "app/command/MapBlockRow.h"
#include "app/controllers/SimpleControllerBase.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class ArmyListCell;

class ArmyListController : public SimpleControllerBase {
public:
    static constexpr const char* kName = "ArmyListController";
    static constexpr float kTitleBarHeight = 101;
    static constexpr float kHeaderHeight = 70;
    static constexpr float kHeaderGap = 40;
    static constexpr float kListWidth = 640;

    static std::shared_ptr<ArmyListController> create();
    void translateWidget() override;

    void rebuild();
    const std::vector<ArmyListCell*>& rows() const { return rows_; }

protected:
    void onEnter() override;
    void onExit() override;
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ArmyListController() = default;
    void init();

    std::vector<ArmyListCell*> rows_;
    plat::ui::ListView* list_ = nullptr;
    plat::Subscription mapData_;
};

}  // namespace varo
