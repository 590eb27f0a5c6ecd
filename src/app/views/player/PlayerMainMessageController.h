#pragma once
// The own player's page: from the bottom up a bar of four buttons, three
// medallions (power and the two kill counts), the campaign vitality bar, the
// name block (name, id, alliance line, rename and medal buttons) and the top
// block with the avatar and the VIP level.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat {
class Label;
}
namespace plat::ui {
class ImageView;
class Text;
}  // namespace plat::ui

namespace varo {

class LoadingBarBase;
class UIPushButton;

namespace playerpage {
// The vitality bar's fill: percent of the maximum, rounded down, at most 100.
int vitalityPercent(int64_t vitality, int64_t maximum);
// The vitality row, left to right (mirrored in Arabic): the bar, its plus
// button at the bar's end, the buy button inside the screen's edge.
inline constexpr float kEdgeMargin = 10, kRowGap = 8;
inline constexpr float kPlusSize = 48, kBuyWidth = 210, kBuyHeight = 64;
struct VitalityRow {
    float barLeft = 0, barRight = 0, plusX = 0, buyX = 0;
};
VitalityRow vitalityRow(float width);
// Screens this low draw the medallions and the name block at 0.7.
inline constexpr float kLowScreen = 856;
inline float blockScale(float screenHeight) { return screenHeight <= kLowScreen ? 0.7f : 1.f; }
// The top block's head panel shrinks below this height.
inline constexpr float kHeadPanelHeight = 337;
std::optional<float> headPanelScale(float remainHeight);
}  // namespace playerpage

class PlayerMainMessageController : public SimpleControllerBase {
public:
    static std::shared_ptr<PlayerMainMessageController> create();
    void translateWidget() override;

    plat::Label* nameLabel() const { return name_; }
    plat::ui::Text* vitalityLabel() const;
    LoadingBarBase* vitalityBar() const { return vitalityBar_; }
    int vitalityPercentShown() const { return vitalityPercent_; }
    plat::ui::ImageView* avatar() const { return avatar_.get(); }
    UIPushButton* renameButton() const { return rename_; }
    // The chosen wall medal's button; hidden while none is chosen.
    UIPushButton* medalButton() const { return medal_; }
    const std::vector<UIPushButton*>& bottomButtons() const { return bottom_; }
    // The medals entry's count of finished wall achievements; null at none.
    BadgeLayer* medalBadge() const { return medalBadge_.badge(); }
    float blocksScale() const { return scale_; }
    // The rename button: the window when a rename card is held, else the buy window.
    void onRename();
    // Shows the chosen wall medal, or hides its button while none is chosen.
    void drawMedal();
    void refreshVitality();

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    PlayerMainMessageController() = default;
    void init();
    float buildBottomBar();
    float buildMedals(float y);
    float buildVitality(float y);
    float buildName(float y);
    void buildTop(float y, float remainHeight);
    void reloadAvatar();
    void placeRename();
    void refreshMedalBadge();

    float scale_ = 1;
    std::vector<UIPushButton*> bottom_;
    BadgeSlot medalBadge_;
    plat::Label* name_ = nullptr;
    LoadingBarBase* vitalityBar_ = nullptr;
    int vitalityPercent_ = 0;
    UIPushButton* rename_ = nullptr;
    UIPushButton* medal_ = nullptr;
    std::shared_ptr<plat::ui::ImageView> avatar_;
};

}  // namespace varo
