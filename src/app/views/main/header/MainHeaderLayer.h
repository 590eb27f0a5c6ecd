#pragma once
// The bar along the top of the main screen: the player's avatar and name,
// power, gold and VIP level, kept current by the player's goods events, and
// the doors to the player, profile, recharge and VIP screens. In the world
// view it also shows the button to the list of marches.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class Button;
class Text;
}  // namespace plat::ui

namespace varo {

class BottomBarHost;

class MainHeaderLayer : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "main_header.json";
    static constexpr const char* kRechargeKey = "FirstPayLayer";
    static constexpr float kRiseScale = 0.6f;
    static constexpr double kRiseDelay = 0.5;
    static constexpr double kRiseStep = 0.5;

    static std::shared_ptr<MainHeaderLayer> create(BottomBarHost* mainLayer);

    // The army-list button, made at the first call.
    void setRightBtnVisible(bool visible);
    plat::Node* armyListButton() const { return btnArmyList_; }
    // Opens the recharge screen as the header's button does.
    static void gotoRecharge();

    // "VIP" and the level above 0 ("VIP3"), else "VIP".
    static std::string vipText(int64_t level);

    plat::ui::Text* nameLabel() const { return name_; }
    plat::ui::Text* powerLabel() const { return power_; }
    plat::ui::Text* goldLabel() const { return gold_; }
    plat::ui::Text* vipLabel() const { return vip_; }
    bool vipLightShown() const { return vipLight_ != nullptr; }
    // How many power rises played since the header was made.
    int powerRises() const { return powerRises_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    MainHeaderLayer() = default;
    void init(BottomBarHost* mainLayer);
    void showGold();
    void showPower();
    void showVip();
    void checkVipLight();
    void showAvatar();

    BottomBarHost* mainLayer_ = nullptr;
    plat::Node* root_ = nullptr;
    plat::ui::Text* name_ = nullptr;
    plat::ui::Text* power_ = nullptr;
    plat::ui::Text* gold_ = nullptr;
    plat::ui::Text* vip_ = nullptr;
    plat::Node* avatarButton_ = nullptr;
    plat::Node* vipButton_ = nullptr;
    plat::Node* vipLight_ = nullptr;
    plat::Node* btnArmyList_ = nullptr;
    int powerRises_ = 0;
    plat::Subscriptions listeners_;
};

}  // namespace varo
