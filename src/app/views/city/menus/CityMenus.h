#pragma once
// The city's signboards, shortcuts into features that have no building:
// the advertising board (the event list, with a speech bubble in cycles),
// the battleship with the online-reward button (a tap collects the
// reward) and the battleship with the month-card button (a tap opens the
// month-card reward, or the month-card and daily-welfare choices). Each
// keeps itself up to date with its own one-second timer. The city scene
// makes it on its content and calls onCleanup from its own cleanup.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/views/city/widgets/ChatPopLayer.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Sprite.h"

namespace varo {

class OnlineButton;

class CityMenus {
public:
    static constexpr int kBoardZOrder = 20480;
    static constexpr int kShipZOrder = 2;
    static constexpr double kTick = 1;
    static constexpr double kFlashDelay = 0.15;
    static constexpr int kBubbleHide = 20, kBubbleShow = 25;
    static constexpr int kPopZOrder = 99;
    static constexpr const char* kBoardImage = "img_city_activity.png";
    static constexpr const char* kShipImage = "icon_battleship.png";
    static constexpr const char* kBoardArmature = "guanggaopai";
    static constexpr const char* kBoardArmatureFile = "guanggaopai.json";
    static constexpr const char* kShipEffect = "partic_light_effect.plist";

    enum Sign { Board = 0, OnlineShip = 1, WelfareShip = 2 };

    struct Panels {
        plat::Node* panel_ship_1 = nullptr;
        plat::Node* panel_ship_2 = nullptr;
    };
    // Builds the three signboards on the city content and starts their timers.
    CityMenus(plat::Node& content, Panels panels);
    ~CityMenus();
    CityMenus(const CityMenus&) = delete;
    CityMenus& operator=(const CityMenus&) = delete;

    // Stops every timer and the welfare ship's listener.
    void onCleanup();

    void activityClick();
    void onlineClick(plat::Node& ship);
    void welfareClick(plat::Node& ship, plat::Vec2 releasePoint);
    void updateActivity();
    void updateOnline();
    void updateWelfare();

    // A tap on a ship's panel, by the once-a-second rule: it counts when the
    // clock's whole seconds have gone more than one past the last counted
    // tap (the building counts as the first). True when it counted.
    bool shipTapped(Sign sign, plat::Vec2 releasePoint);

    plat::Node* btn(Sign sign) const { return btns_[sign]; }
    plat::Node* ship(Sign sign) const { return sign == Board ? nullptr : ships_[sign].get(); }
    ChatPopLayer* activityPop() const { return activityPop_.get(); }
    OnlineButton* onlineBtn() const { return onlineBtn_.get(); }
    OnlineButton* monthCardBtn() const { return monthCardBtn_.get(); }
    int activityIndex() const { return activityIndex_; }
    bool ticking(Sign sign) const { return schedulerIndex_[sign].active(); }

private:
    void buildBoard();
    void buildShip(Sign sign, plat::Node* panel, plat::Vec2 position);
    std::shared_ptr<OnlineButton> makeRewardButton(int64_t category, plat::Node& panel);
    void stopTimer(Sign sign);

    std::weak_ptr<plat::Node> content_;
    Panels panels_;
    std::array<plat::Node*, 3> btns_{};
    std::array<plat::Sprite::Ptr, 3> ships_{};
    std::array<plat::Subscription, 3> schedulerIndex_{};
    double lastTap_ = 0;
    int activityIndex_ = 0;
    ChatPopLayer::Ptr activityPop_;
    std::shared_ptr<OnlineButton> onlineBtn_;
    std::shared_ptr<OnlineButton> monthCardBtn_;
    plat::Subscription eventHandle_;
    bool cleaned_ = false;
};

}  // namespace varo
