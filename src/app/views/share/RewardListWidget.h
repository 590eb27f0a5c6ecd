#pragma once
// A box of reward texts with an optional title and an optional claim
// button (layout "reward_list.json"): the texts stacked top down, one of
// them drawn in green; the box fits itself to what it shows.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetStore.h"
#include "platform/ui/Layout.h"

namespace varo {

class RewardListWidget : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "reward_list.json";
    static constexpr float height_title = 30;
    static constexpr float height_btn_get_reward = 75;
    static constexpr float kGap = 10;

    using Listener = std::function<void(UIPushButton& button, RewardListWidget& widget)>;
    struct Param {
        std::optional<std::string> title;
        Listener listener;
        std::vector<std::string> list;
        std::string id;
        std::optional<size_t> diamondPageIndex;  // the green text, if any
        int64_t status = 0;                      // 0 not reached, 1 ready, 2 claimed
    };

    static std::shared_ptr<RewardListWidget> create(Param param);

    void setTitle(const std::optional<std::string>& text);
    void setGetRewardListener(Listener listener);
    void refreshRewardList(std::vector<std::string> list);
    // Fits the box to its title, texts and button.
    void resetWidget();

    const std::string& id() const { return param_.id; }
    UIPushButton* claimButton() const { return widgets_.get<UIPushButton>("btn_get_reward"); }
    plat::Node* panel() const { return widgets_.get("panel_list"); }
    // The label of text `index` (null when there is none).
    plat::Node* textLabel(size_t index) const;

private:
    friend plat::NodeMaker;
    RewardListWidget() = default;
    void init(Param param);
    void refreshButton();

    Param param_;
    WidgetStore widgets_{"RewardListWidget"};
    std::vector<plat::Node*> labels_;
    plat::Node* root_ = nullptr;
    float layoutHeight_ = 0, layoutPanelHeight_ = 0;
};

}  // namespace varo
