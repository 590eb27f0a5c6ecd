#pragma once
// The full-screen loading screen, at z-order 255 on the running scene: a
// title line, a progress bar with a gold bullet (and its particle trail)
// riding on it, one random loading tip, and a row of seven dots, one per
// first data set, lit as the sets arrive (the store house's ready event and
// every `event_initnotice`). One at most; it goes with its scene.
#include <array>
#include <optional>
#include <string>

#include "app/widgets/PopupPlacement.h"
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
    static constexpr const char* kBullet = "icon_gold_bullet.png";
    static constexpr const char* kTrail = "lizi_LOADING.plist";
    static constexpr const char* kSheet = "NewAnimation0.plist";
    static constexpr const char* kSheetTexture = "NewAnimation0.png";

    struct Params {
        std::optional<std::string> text;  // replaces the title line
        double provalue = 0;              // the bar's percentage
        std::optional<bool> showtips;     // shows or hides the tip line
        bool withbackground = false;      // accepted; it changes nothing
    };

    // Shows the loading screen if there is none, then applies the parameters.
    static void start(const Params& params);
    static void show() { start({}); }
    // Removes the indicator if it is shown; nothing otherwise.
    static void stop();
    static bool isShown();
    static bool isLoading() { return isShown(); }
    // The dot a manager's first-data notice lights (1..7), 0 for others.
    static int dotFor(const std::string& moduleName);
    static const std::array<bool, 7>& dots();
    // The screen on the scene, or null (none shown, or no scene to show on).
    static LoadingIndicatorLayer* current();

    void apply(const Params& params);
    void lightDot(int dot);
    float percent() const;
    // The bullet on the bar, at the bar's left end plus its width times the
    // percentage.
    plat::Node* bullet() const { return bullet_; }
    // Where the bullet stands for a percentage, in the bar parent's space.
    float bulletX(double percent) const;

protected:
    void onCleanup() override;

private:
    LoadingIndicatorLayer();
    void buildDotRow();
    void buildBullet();

    plat::ui::Text* title_ = nullptr;
    plat::ui::Text* tips_ = nullptr;
    plat::ui::LoadingBar* bar_ = nullptr;
    std::array<plat::Sprite*, 7> dotNodes_{};
    plat::Node* bullet_ = nullptr;
};

}  // namespace varo
