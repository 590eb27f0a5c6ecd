#pragma once
// The full-screen loading screen, at z-order 255 on the running scene: a
// title line, a progress bar, a tip line and a row of seven dots, one per
// first data set, lit as the sets arrive (the store house's ready event and
// every `event_initnotice`). One at most; it goes with its scene.
#include <array>
#include <optional>
#include <string>

#include "app/util/PopupPlacement.h"
#include "platform/engine/Node.h"

namespace plat {
class Sprite;
}
namespace plat::ui {
class LoadingBar;
class Text;
}  // namespace plat::ui

namespace varo {

class LoadingIndicatorLayer : public plat::Node {
public:
    static constexpr int kZOrder = functionCommon::PopupZ::kLoading;
    static constexpr const char* kLayout = "deng_dai_jie_mian.json";
    static constexpr const char* kDotOff = "#icon_dot_gray1.png";
    static constexpr const char* kDotOn = "#icon_dot_red1.png";

    struct Params {
        std::optional<std::string> text;  // replaces the title line
        double provalue = 0;              // the bar's percentage
        std::optional<bool> showtips;     // shows or hides the tip line
    };

    // Shows the loading screen if there is none, then applies the parameters.
    static void start(const Params& params);
    static void show() { start({}); }
    // Removes the indicator if it is shown; nothing otherwise.
    static void stop();
    static bool isShown();
    // The dot a manager's first-data notice lights (1..7), 0 for others.
    static int dotFor(const std::string& moduleName);
    static const std::array<bool, 7>& dots();
    // The screen on the scene, or null (none shown, or no scene to show on).
    static LoadingIndicatorLayer* current();

    void apply(const Params& params);
    void lightDot(int dot);
    float percent() const;

protected:
    void onCleanup() override;

private:
    LoadingIndicatorLayer();
    void buildDotRow();

    plat::ui::Text* title_ = nullptr;
    plat::ui::Text* tips_ = nullptr;
    plat::ui::LoadingBar* bar_ = nullptr;
    std::array<plat::Sprite*, 7> dotNodes_{};
};

}  // namespace varo
