#pragma once
// The rankings menu: a person tab and an alliance tab over a menu of the
// kinds of ranking; each entry opens the one list screen that the menu
// keeps, re-filled with the entry's list.
#include <cstdint>
#include <memory>

#include "app/controllers/SimpleControllerBase.h"
#include "app/views/rank/RankDetailLayer.h"

namespace varo {

class MenuScrollView;
class TabBarTwoBtnLayer;

class RankController : public SimpleControllerBase {
public:
    static constexpr float kTopHeight = 105;
    static std::shared_ptr<RankController> create();

    void translateWidget() override;
    // The tab counted from 1: 1 the person tab, 2 the alliance tab.
    void tabBarCallBack(int tab);
    // Opens the list of the menu's entry (counted from 0 on the shown tab).
    void openEntry(size_t index);
    // The held list screen, made on first use and re-filled after.
    std::shared_ptr<RankDetailLayer> getRankDetailLayer(const RankDetailLayer::Param& param);

    int64_t baseType() const { return baseType_; }
    bool personTab() const { return personTab_; }
    MenuScrollView* menu() const { return menu_; }
    TabBarTwoBtnLayer* tabBar() const { return tabBar_; }
    RankDetailLayer* heldList() const { return detail_.get(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    RankController() = default;
    void init();
    void fillMenu();

    int64_t baseType_ = 0;
    bool personTab_ = true;
    MenuScrollView* menu_ = nullptr;
    TabBarTwoBtnLayer* tabBar_ = nullptr;
    std::shared_ptr<RankDetailLayer> detail_;
};

}  // namespace varo
