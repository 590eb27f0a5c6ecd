#pragma once
// The title bar of the screen stack, from the layout "shouhang.json" (read
// with the engine's reader: no Arabic variant), its origin 111 points below
// the top of the screen: the title, a back button that pops the bar's own
// stack, a home button that empties the one stack, and a glint on the bar.
#include <memory>
#include <string>

#include "platform/ui/Layout.h"

namespace plat::ui {
class Button;
class Text;
}  // namespace plat::ui

namespace varo {

class UINavigationController;

class TopLayer : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "shouhang.json";
    static constexpr const char* kGlint = "FxUIxijie";
    static constexpr float kDepth = 111;  // the layout's origin below the top edge
    static constexpr float kTitleFontSize = 25;
    static constexpr float kTitleWidth = 336;  // a wider title is scaled down to it

    static std::shared_ptr<TopLayer> create();

    // Font size 25 at scale 1; a label wider than 336 points is scaled to
    // exactly 336.
    void setTitle(const std::string& text);
    void setNavigationController(UINavigationController* stack) { navigationController_ = stack; }
    plat::ui::Text* titleLabel() const { return lab_title_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    TopLayer() = default;
    void init();

    UINavigationController* navigationController_ = nullptr;
    plat::ui::Text* lab_title_ = nullptr;
};

}  // namespace varo
