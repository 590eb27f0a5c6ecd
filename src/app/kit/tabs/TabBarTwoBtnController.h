#pragma once
// A full-screen screen of a two-tab bar under the title bar and two content
// layers, each made the first time its tab is chosen and from then on only
// shown and hidden, so a tab keeps its scroll position and selection while
// the player looks at the other one. The smithy's forge entry opens it with
// a craft tab and an equipment-list tab; the screen loads the forge's
// sprite sheet.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/tabs/TabBarTwoBtnLayer.h"
#include "platform/core/Record.h"
#include "platform/ui/Layout.h"

namespace varo {

struct TabRecord {
    std::string title;
    // The tab's content layer, made from its parameters (which carry the
    // height left under the bar as remainHeight).
    std::function<plat::Node::Ptr(const plat::Record& param)> make;
    plat::Record param = plat::Record::object();
};

struct TabBarTwoBtnParam {
    std::string title;  // shown by the screen stack in the title bar
    std::array<TabRecord, 2> tabData;
    std::optional<int> tabIndex;          // 1 or 2; absent: 1
    std::function<void()> preCallback;    // once, while the screen is built
    std::function<void()> cleanCallback;  // once, at the screen's cleanup
};

class TabBarTwoBtnController : public SimpleControllerBase {
public:
    friend plat::NodeMaker;
    static constexpr float kTopHeight = 105;  // the title bar above the tabs
    static constexpr int kLayerZ = 2;

    static std::shared_ptr<TabBarTwoBtnController> create(TabBarTwoBtnParam param);
    // The sheet of the smithy's forge art, loaded when the screen is made
    // (and by a forge's preCallback), dropped by its cleanCallback.
    static void loadForgeSheet();
    static void unloadForgeSheet();

    // Places the bar, shares out the height under it and chooses the first tab.
    void loadView() override;
    // Tag 1 shows the first tab's layer (made on first use) and hides the
    // second's; tag 2 the other way round.
    void tabBtnClick(plat::ui::Widget& button);

    TabBarTwoBtnLayer* tabBar() const { return bar_; }
    plat::Node* tabLayer1() const { return layers_[0]; }
    plat::Node* tabLayer2() const { return layers_[1]; }
    float remainHeight() const { return remainHeight_; }

protected:
    void onCleanup() override;

private:
    TabBarTwoBtnController() = default;
    void init(TabBarTwoBtnParam param);
    void showTab(size_t index);

    TabBarTwoBtnParam param_;
    TabBarTwoBtnLayer* bar_ = nullptr;
    std::array<plat::Node*, 2> layers_{};
    float remainHeight_ = 0;
};

}  // namespace varo
