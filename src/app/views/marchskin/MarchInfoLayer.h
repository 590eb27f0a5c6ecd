#pragma once
// The upper block of the skin screen: the skin's picture, its state line
// (ticking its time left while an activation runs), the page dots and the
// arrows and the button of the all-skins pop-up.
#include <functional>
#include <memory>
#include <vector>

#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ImageView;
}

namespace varo {

class MarchAppearanceItem;

class MarchInfoLayer : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "appearance_info.json";
    static constexpr float kDotsWidth = 440, kDotsHeight = 20, kDotsY = 50, kDotSize = 16;

    struct Param {
        std::function<void()> left, right;
        int count = 1;
        int index = 1;
        const MarchAppearanceItem* info = nullptr;
        std::function<void(int index)> itemCallbak;
    };
    static std::shared_ptr<MarchInfoLayer> create(Param param);
    void refreshView(const MarchAppearanceItem* info, int index);
    // The state line now.
    void refreshInfo();
    bool ticking() const { return tick_.active(); }
    const std::vector<plat::ui::ImageView*>& dots() const { return dots_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    MarchInfoLayer() = default;
    void init(Param param);
    void setDots(int index);

    Param param_;
    std::vector<plat::ui::ImageView*> dots_;
    WidgetStore widgets_{"MarchInfoLayer"};
    plat::Subscription tick_;
};

}  // namespace varo
