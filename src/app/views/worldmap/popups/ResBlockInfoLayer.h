#pragma once
// The pop-up of a resource tile: the resource left, who gathers there and,
// by the gathering state, occupy, recall, attack, scout and player
// information; while the player's own army gathers, a bar that follows the
// gathering each second. A push of the tile redraws the whole state.
#include <cstdint>
#include <memory>
#include <string>

#include "app/views/worldmap/popups/TilePopup.h"
#include "app/views/worldmap/popups/TilePopupRules.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Color.h"

namespace varo {

class LoadingBarResCollect;

class ResBlockInfoLayer : public TilePopup {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "ResBlockInfoLayer";
    static constexpr const char* kLayout = "world_collect_res.json";
    static constexpr float kTextWidth = 480;
    static constexpr float kRowGap = 5;
    static constexpr float kGatherBarWidth = 400, kGatherBarHeight = 36;
    // Room for the attack caption between its icon and the button's end.
    static constexpr float kAttackCaptionWidth = 90;
    static std::shared_ptr<ResBlockInfoLayer> create(const BlockRow& row);

    tilepopup::Gathering state() const { return state_; }
    bool barShown() const { return bar_ != nullptr; }
    LoadingBarResCollect* bar() const { return bar_.get(); }
    bool ticking() const { return timer_.active(); }
    // The bar's text as last drawn.
    const std::string& barText() const { return barText_; }
    void btnAttack();

private:
    ResBlockInfoLayer() : TilePopup(kName) {}
    void init(const BlockRow& row);
    // Buttons, names, the bar and the time line of the current copy.
    void drawState();
    void tick();
    void placeResourceRow();
    void onTileChanged();
    void onCleanup() override;

    tilepopup::Gathering state_ = tilepopup::Gathering::Nobody;
    plat::Color nameColour_{255, 255, 255, 255};  // the layout's, for strangers
    std::shared_ptr<LoadingBarResCollect> bar_;
    std::string barText_;
    bool mirrored_ = false;
    plat::Subscription timer_;
    plat::Subscription changes_;
};

}  // namespace varo
