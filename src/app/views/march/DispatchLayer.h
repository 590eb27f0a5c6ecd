#pragma once
// The pop-up over the world map for a moving march: its owner, whether it
// goes out or comes home and where to, the time left ticking once a second,
// and for the player's own marches recall and speed-up. It closes itself
// when the time is up or the march leaves the map's lists.
#include <memory>

#include "app/command/MapBlockRow.h"
#include "app/kit/window/WindowNewStyleBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace varo {

class UIPushButton;

class DispatchLayer : public WindowNewStyleBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "xing_jun_jie_mian.json";
    static constexpr const char* kName = "DispatchLayer";

    static std::shared_ptr<DispatchLayer> create(const MarchEntry& armydata);
    // {queueID, cate, armyID, playerID, out {kingdom, x, y}, target {...},
    // remaining, interval}: the record when the map's cache lacks it.
    static MarchEntry fromRecord(const plat::Record& args);

    const MarchEntry& armydata() const { return armydata_; }
    void tick();
    void recall();
    void speedUp();
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    DispatchLayer() = default;
    void init(const MarchEntry& armydata);
    // The freshest record of the march from its blocks.
    void refreshRecord();
    void mapChanged(const MapPoint& point);

    MarchEntry armydata_;
    WidgetStore widgets_{"DispatchLayer"};
    plat::Subscription mapEvents_;
    plat::Subscription marchStop_;
    plat::Subscription ticking_;
};

}  // namespace varo
