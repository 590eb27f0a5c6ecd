#pragma once
// The base of the world map's tile pop-ups: a full-screen window that
// closes on a tap outside its panel and on the back key, its layout in the
// middle, the tile's block as it was when the pop-up opened (a copy: the
// pop-ups do not follow later pushes unless they say so), the six holder
// lines the city and camp pop-ups share and the opens of what the buttons
// lead to, by registered name.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/command/MapBlockRow.h"
#include "app/command/player/OtherCmd.h"
#include "app/kit/window/WindowNewStyleBase.h"
#include "app/models/queue/CountdownGroup.h"
#include "app/models/worldmap/BlockData.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Record.h"
#include "platform/core/Subscription.h"

namespace varo {

class UIButton;

class TilePopup : public WindowNewStyleBase {
public:
    static constexpr int kZOrder = 100;

    // The block the map's cache holds at the point of {kingdom, x, y}; an
    // idle row of that point when it holds none.
    static BlockRow rowAt(const plat::Record& args);
    static MapPoint pointOf(const plat::Record& args);
    static plat::Record pointRecord(const MapPoint& p) { return {{"kingdom", p.kingdom}, {"x", p.x}, {"y", p.y}}; }
    // A pop-up opened by name for a tile the cache does not hold yet (an
    // open on demand) asks the map for it and, once its record is stored,
    // opens again by that name and closes: `close` ends the first one. The
    // returned subscription is the pop-up's to own.
    static plat::Subscription reopenWhenCached(const char* name, const plat::Record& args, std::function<void()> close);

    const WidgetStore& widgets() const { return widgets_; }
    const BlockData& block() const { return *block_; }

    ~TilePopup() override;

protected:
    explicit TilePopup(const char* name) : widgets_(name) {}
    // Keeps a copy of the row, loads the layout and hooks its close button.
    void setUp(const BlockRow& row, const char* layout);
    // Hooks a button of the layout; the action runs on its click.
    void hook(const char* button, std::function<void()> action);
    UIButton* button(const char* name) const;
    void showButton(const char* name, bool shown);
    void enableButton(const char* name, bool enabled);
    void setText(const char* name, const std::string& text);
    // Owner, power, kills, alliance and kingdom of the holder, the position
    // of `where`; all six read from the right in the Arabic edition.
    void fillHolderLines(const OtherCmd::PlayerData* holder, const MapPoint& where);
    // The alliance a holder line names; the player's own is the alliance manager's.
    static std::string allianceNameOf(const OtherCmd::PlayerData& holder);
    static bool isOwnHolder(const OtherCmd::PlayerData& holder);
    // The castle picture of the city record on `img_icon`.
    void showCityPicture(const OtherCmd::CityData* city);

    // What the buttons lead to.
    void openPlayerInfo(int64_t playerID);
    void openBookmark();
    void openScouting(const MapPoint& point);
    void marchOn(const MapPoint& point, bool enemy);

    WidgetStore widgets_;
    CountdownGroup countdown_;  // the copy's own; declared before the copy
    std::unique_ptr<BlockData> block_;
};

}  // namespace varo
