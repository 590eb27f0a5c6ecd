#pragma once
// The pop-up of a fortress block on the world map: who holds it, its level
// and experience, its coordinates and, while it is protected, a countdown.
// Its three actions depend on the viewer: a member of the holding alliance
// enters the fortress, reads the explanation and sends troops to station;
// anybody else reads the explanation, scouts and sets up a rally.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/command/MapBlockRow.h"
#include "app/kit/window/WindowNewStyleBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class BlockData;
class LoadingBarCommon;
class UIButton;

class FortressLayer : public WindowNewStyleBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "FortressLayer";
    static constexpr const char* kLayout = "fortress_view.json";
    static constexpr int kZOrder = 100;
    static constexpr float kNameRoom = 268;
    static constexpr float kCoordinateRoom = 210;
    static constexpr float kSmallFont = 18;
    // Inside a button: its icon's distance from the button's end and the
    // gap between the icon and the title.
    static constexpr float kIconInset = 10;
    static constexpr float kTitleGap = 4;
    static constexpr int64_t kStationedMarch = 11;  // BattleQueue_FortressStationed

    static std::shared_ptr<FortressLayer> create(const BlockRow& block);

    // What the pop-up holds of the fortress.
    struct Fortress {
        int64_t fortressID = 0;
        int64_t occupant = 0;
        int64_t lv = 0;
        int64_t curExp = 0;
        bool isInProtected = false;
        std::optional<MapPoint> point;
    };
    const Fortress& fortress() const { return fortress_; }
    int64_t viewerAlliance() const { return viewerAID_; }
    bool holderView() const { return viewerAID_ != 0 && viewerAID_ == fortress_.occupant; }
    // The experience bar's text and percent as last drawn (nothing while hidden).
    const std::string& expText() const { return expText_; }
    double expPercent() const { return expPercent_; }
    bool countdownRunning() const { return countdown_.active(); }
    const WidgetStore& widgets() const { return widgets_; }

    void btnMessage();
    void btnScouts();
    void btnWar();
    void draw();

private:
    FortressLayer() = default;
    void init(const BlockRow& block);
    void loadView();
    void listen();
    void take(const FortressRecord& record, const std::optional<MapPoint>& point);
    void lookUpOccupant();
    void drawExperience();
    void drawButtons();
    static void placeBesideIcon(UIButton& button, plat::Node& icon);
    void tick();
    void onMapFortress(const BlockRow& block);
    void onLoseFortress(int64_t fortressID, bool isInProtected);
    void onFortressListed(int64_t fortressID);
    void onCleanup() override;

    WidgetStore widgets_{"FortressLayer"};
    BlockRow block_;
    Fortress fortress_;
    int64_t viewerAID_ = 0;
    std::string occupantName_;
    std::string expText_;
    double expPercent_ = 0;
    // Set when a spent countdown asked for the map data; the reply (or any
    // fresh record of the fortress) clears it, so one drawing after another
    // does not ask again while the answer is on its way.
    bool mapAsked_ = false;
    std::shared_ptr<LoadingBarCommon> bar_;
    plat::Subscription countdown_;
    plat::Subscriptions events_;
};

}  // namespace varo
