#pragma once
// The coordinate bar of the world view: the kingdom and tile the map looks
// at, a tap on it opens the go-to window, its home button brings the view
// back to the player's city, and a spinner turns while blocks wait to be
// drawn.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/command/MapPoint.h"

#include "platform/ui/Layout.h"

namespace plat::ui {
class Text;
}

namespace varo {

class WorldPositionLayer : public plat::ui::Layout {
public:
    static constexpr const char* kName = "WorldPositionLayer";
    static constexpr const char* kLayout = "zhu_chen_jie_mian_zuo_biao.json";
    static constexpr float kTouchWidth = 320;
    static constexpr float kTouchLeftShift = 40;
    static constexpr float kSpinDegreesPerSecond = 300;

    static std::shared_ptr<WorldPositionLayer> create();

    void setPos(int64_t k, int64_t x, int64_t y);
    void startIndicator();
    void stopIndicator();
    bool indicatorShown() const;
    void openGoTo();
    void goHome();
    // The map view centred on the player's city, its home pointer turned;
    // answers the city's tile (none before the city is known).
    static std::optional<MapPoint> jumpHome();
    plat::ui::Text* label() const { return label_; }

private:
    friend plat::NodeMaker;
    WorldPositionLayer() = default;
    void init();
    plat::ui::Text* label_ = nullptr;
};

}  // namespace varo
