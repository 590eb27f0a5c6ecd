#pragma once
// The strip under the main header: the player's five resources in the short
// number format ("1.5k"). A tap on an icon or its count flashes the icon and
// opens the resource screen on that resource.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class Text;
}

namespace varo {

class BottomBarHost;

class ResourceBarLayer : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "resource_bar.json";
    static constexpr double kOpenDelay = 0.2;

    struct Resource {
        int64_t goodsID;
        const char* icon;
        const char* count;
        const char* highlight;
    };
    // Stone, wood, ore, food, silver.
    static const std::array<Resource, 5>& resources();

    // worldVariant is the world map's own bar; the main screen passes false.
    static std::shared_ptr<ResourceBarLayer> create(bool worldVariant, BottomBarHost* mainLayer);

    // Rewrites the five counts.
    void refreshResource();
    // The tap on a widget tagged with a goods id; other tags do nothing.
    void tabButtonCallBack(plat::Node& widget);
    plat::ui::Text* countLabel(int64_t goodsID) const;
    // How many times the counts were written.
    int refreshes() const { return refreshes_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ResourceBarLayer() = default;
    void init(BottomBarHost* mainLayer);

    BottomBarHost* mainLayer_ = nullptr;
    std::shared_ptr<plat::Node> layout_;
    std::array<plat::ui::Text*, 5> counts_{};
    int refreshes_ = 0;
    plat::Subscriptions listeners_;
    plat::Subscriptions openDelays_;
};

}  // namespace varo
