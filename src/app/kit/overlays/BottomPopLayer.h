#pragma once
// One toast: the layout "huo_de_wu_pin.json" centred 80 points above the
// bottom of the screen, on the running scene at z order 99. It fades in over
// 0.1 s, holds 1 s, folds up with the prize sound and removes itself, 1.21 s
// in all; the next toast comes 0.5 s later, over it.
#include <memory>

#include "app/kit/overlays/BottomPopControl.h"
#include "platform/engine/Node.h"

namespace varo {

class BottomPopLayer : public plat::Node {
public:
    static constexpr const char* kLayout = "huo_de_wu_pin.json";
    static constexpr float kAboveBottom = 80;
    // Beside the icon, the text keeps within the toast's ground: centred at
    // the layout's 385, 450 points end 10 inside the 600-point ground.
    static constexpr float kWrapWithIcon = 450;
    static constexpr float kWrapAlone = 550;
    static constexpr float kTitleOnlyDrop = 46;
    static constexpr float kIconWidth = 91;
    static constexpr double kFadeIn = 0.1, kHold = 1, kFold = 0.05, kGap = 0.05, kShrink = 0.01;

    // Builds the toast and shows it on the running scene.
    static std::shared_ptr<BottomPopLayer> show(const BottomPopControl::Notice& notice);
    static std::shared_ptr<BottomPopLayer> create(const BottomPopControl::Notice& notice);

private:
    friend plat::NodeMaker;
    BottomPopLayer() = default;
    void init(const BottomPopControl::Notice& notice);
    void animate();
};

}  // namespace varo
