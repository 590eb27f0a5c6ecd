#pragma once
// The bar of five resource tabs (stone, wood, ore, food, silver), each with
// the player's count of it, kept current while the bar lives. A tap is
// handed to the owner. With one resource chosen the bar is a selection (the
// tapped tab alone is highlighted); created with 0 it is the alliance form,
// every tab highlighted, a tap only reporting the resource.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class UIPushButton;

class ResourceGetTab : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "resource_tab.json";
    static constexpr const char* kNormalImage = "#tab_res_normal.png";
    static constexpr const char* kSelectedImage = "#tab_res_selected.png";
    using Listener = std::function<void(UIPushButton& tab)>;
    struct Tab {
        const char* button;
        const char* icon;
        const char* label;
        int64_t resource;
    };
    static const std::array<Tab, 5>& tabs();

    // Stone when no resource is given; 0 for the alliance form.
    static std::shared_ptr<ResourceGetTab> create(std::optional<int64_t> itemType = std::nullopt);

    void setLabText(Listener listener);
    void refreshPlayerProperty();
    void tabButtonCallBack(UIPushButton& button);
    void setButtonEnabled();

    int64_t itemType() const { return itemType_; }
    bool allianceMode() const { return allianceMode_; }
    bool isHighlighted(int64_t resource) const;
    UIPushButton* tabButton(int64_t resource) const;
    std::string countText(int64_t resource) const;
    size_t goodsListeners() const { return goodsListeners_.size(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ResourceGetTab() = default;
    void init(std::optional<int64_t> itemType);
    void highlight(int64_t resource, bool on);

    WidgetStore widgets_{"ResourceGetTab"};
    int64_t itemType_ = 0;
    bool allianceMode_ = false;
    Listener listener_;
    std::array<bool, 5> lit_{};
    plat::Subscriptions goodsListeners_;
};

}  // namespace varo
