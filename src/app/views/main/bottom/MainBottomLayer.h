#pragma once
// The bar along the bottom of the main screen: five feature buttons with
// count badges, the preview of the newest chat line, the chase lights and
// the home button that switches between the own city and the world map.
//
// The switch: the bar keeps the guard (one switch at a time), the cloud
// cover, the loading of the target view's textures and the view type every
// other part asks about; the main layer (BottomBarHost) carries out the
// second half. The view type changes as soon as the cover is complete (at
// once without a cover), before the target's textures are in. A cover that
// is already up runs the step at once, so the guard never stays shut.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ScreenName.h"
#include "app/command/MapPoint.h"
#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/main/BottomBarFeeds.h"
#include "app/kit/main/MapJumps.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace varo {

class MiniChatView;
class UIViewController;

// The second half of the switch and the screen stack, as the main layer
// offers them to the bar.
class BottomBarHost {
public:
    virtual ~BottomBarHost() = default;
    virtual void enterWorldMap(std::optional<MapPoint> tile) = 0;
    virtual void enterMainCity() = 0;
    virtual void popToRootScene() = 0;
    // The main screen's opener: refuses a repeat of the top screen, else
    // empties the stack and pushes the screen.
    virtual bool initNavigationController(const std::shared_ptr<UIViewController>& screen) = 0;
    // The world map enterWorldMap made, or null.
    virtual std::shared_ptr<MapJumpTarget> worldMap() const = 0;
};

class MainBottomLayer : public plat::Node {
    friend plat::NodeMaker;

public:
    static constexpr const char* kLayout = "main_bottom.json";
    enum ViewType : int { kViewCity = 0, kViewMap = 1 };
    static constexpr double kLightStep = 0.2;    // the chase lights
    static constexpr double kCoverLinger = 0.2;  // after the world is in
    static constexpr float kButtonWidth = 86, kButtonHeight = 83;
    static constexpr int kBadgeZ = 10;
    // The to-do button's bottom over the bar's top.
    static constexpr float kToDoButtonRaise = 190;
    static constexpr const char* kIconWorld = "icon_world_1.png";
    static constexpr const char* kIconCity = "icon_back_city_1.png";

    // The host may be null (the bar alone, as --open shows it): a switch
    // then stops after the textures are in.
    static std::shared_ptr<MainBottomLayer> create(BottomBarHost* host);

    // The switch trigger. The widget is ignored; the tile is the one a
    // switch to the world centres on (none: the own city); with notShowCloud
    // the switch runs without the cloud cover. Ignored while a switch runs.
    void btnHomeCallback(plat::Node* widget = nullptr, std::optional<MapPoint> tile = std::nullopt,
                         bool notShowCloud = false);
    int viewType() const { return viewType_; }
    bool isWorldView() const { return viewType_ == kViewMap; }
    // The switch guard: false from the start of a switch until its target
    // view is entered.
    bool loadResourceFinish() const { return loadResourceFinish_; }
    const std::optional<MapPoint>& gotoTilePos() const { return gotoTilePos_; }
    // The one way to the world map's jumps (see MapJumps).
    MapJumps& mapJumps() { return mapJumps_; }

    // (Re)starts the periodic to-do prompt.
    void startTodoScheduler();

    // The bar's height: its two panels.
    float panelTopHeight() const { return panelTop_; }
    float panelBottomHeight() const { return panelBottom_; }
    float allBottomHeigh() const { return panelTop_ + panelBottom_; }

    // The chat preview's channel (WholeDefine::ChatType) and its rules.
    int64_t channel() const { return channel_; }
    bool chatOpen() const { return chatOpen_; }
    void setContentByChannel(int64_t chatType);
    MiniChatView* miniChat() const { return miniChat_; }

    // The badges; null while their count is 0.
    BadgeLayer* mailBadge() const { return mailBadge_.badge(); }
    BadgeLayer* allianceBadge() const { return allianceBadge_.badge(); }
    BadgeLayer* giftBadge() const { return giftBadge_.badge(); }
    BadgeLayer* boxBadge() const { return boxBadge_.badge(); }
    void setMailBadge();
    void updateAllianceData();
    void setGiftBadge();
    void setBoxBadge();

    plat::Node* widget(const std::string& name) const { return widgets_.get(name); }
    // The feature buttons' holders, left to right (panel_1 .. panel_5).
    plat::Node* featureButton(int index) const;
    const std::vector<plat::Node*>& chaseLights() const { return lights_; }

    // The home button's current icon.
    const std::string& homeImage() const { return homeImage_; }

protected:
    void onEnter() override;
    void onCleanup() override;

private:
    explicit MainBottomLayer(BottomBarHost* host);
    void init();
    void buildButtons();
    void buildHome();
    void buildChat();
    void buildLights();
    void buildToDoButton();
    void listen();
    void registerGuideWidgets();
    void runSwitchStep();
    void loadMapResourceFinish();
    void loadMainResourceFinish();
    void setHomeIcon(const char* image);
    void onFeatureTap(int index);
    void openScreen(const ScreenName& name);
    void onChatTap();
    void onChatChannelChange(int64_t channel);
    void todoTick();
    void stepLights();

    BottomBarHost* host_ = nullptr;
    WidgetStore widgets_{"MainBottomLayer"};
    std::vector<plat::Node*> buttons_;  // holders, left to right
    std::vector<plat::Node*> lights_;
    size_t lightIndex_ = 0;
    plat::Node* homeIcon_ = nullptr;
    plat::Node* todoButton_ = nullptr;  // the to-do feature's, when it is there
    std::string homeImage_;
    MiniChatView* miniChat_ = nullptr;
    float panelTop_ = 0, panelBottom_ = 0;

    bool chatOpen_ = false;
    int64_t channel_ = 0;
    int viewType_ = kViewCity;
    bool loadResourceFinish_ = true;
    std::optional<MapPoint> gotoTilePos_;
    MapJumps mapJumps_;

    BadgeSlot mailBadge_, allianceBadge_, giftBadge_, boxBadge_;

    plat::Subscription handleBack_;
    plat::Subscription todoTimer_;
    plat::Subscription lightsTimer_;
    plat::Subscription coverLater_;
    plat::Subscriptions listeners_;
};

}  // namespace varo
