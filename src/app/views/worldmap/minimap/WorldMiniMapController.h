#pragma once
// The world mini map: the whole kingdom as a diamond with the player's
// city, the alliance's leader and members, the fortresses by owner and the
// place the world view looks at; on demand the resource-level zones. A tap
// on the diamond or a marker jumps the world map there and closes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/views/worldmap/minimap/MiniMapGeometry.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ScrollView;
}

namespace varo {

class UIPushButton;

class WorldMiniMapController : public plat::ui::Layout {
public:
    static constexpr const char* kName = "WorldMiniMapController";
    static constexpr int kZOrder = 99;
    static constexpr const char* kSheet = "minimaptp";
    static constexpr float kImageSize = 1024;
    static constexpr float kBottomBand = 160, kTopBand = 95, kViewTrim = 119;
    // The height of the close and zone buttons at the map's bottom corners.
    static constexpr float kButtonRoom = 80;
    static constexpr float kLegendWrappedSize = 17;
    // A legend cell, its rows 54 apart, and the rim its text keeps inside.
    static constexpr float kLegendHeight = 50, kLegendRim = 5;
    static constexpr float kDragStep = 5;
    static constexpr double kFortressStep = 0.03;
    static constexpr double kZoneFade = 0.2;
    // The current-view pointer: the world map's direction pointer armature.
    static constexpr const char* kPointer = "zhishizhucheng";
    static constexpr const char* kPointerFile = "zhishizhucheng.json";
    static constexpr float kPointerScale = 0.5f;
    static constexpr int kPointerZ = 95;

    enum class Marker { Myself, Leader, Member, FortressOwn, FortressOther, FortressNone };

    static std::shared_ptr<WorldMiniMapController> create(std::optional<minimap::Tile> curPoint);

    // Closes, first jumping to the tile when one is given.
    void closeView(std::optional<minimap::Tile> pos);
    // A finished touch on the image at this image point.
    void tapImage(plat::Vec2 imagePoint);
    void convertMapState();
    bool zonesShown() const { return zonesShown_; }
    // The markers standing, by kind and tile.
    struct Placed {
        Marker kind;
        minimap::Tile tile;
        UIPushButton* button;
    };
    const std::vector<Placed>& markers() const { return markers_; }
    int fortressesPlaced() const { return fortressIndex_; }
    bool fortressTimerRunning() const { return fortressTimer_.active(); }
    plat::Node* content() const { return content_.get(); }
    plat::Node* currentView() const { return current_; }

    // Where a jump goes; tests replace it.
    using Jump = std::function<void(const minimap::Tile&)>;
    static void setJumpForTests(Jump jump);

private:
    friend plat::NodeMaker;
    WorldMiniMapController() = default;
    void init(std::optional<minimap::Tile> curPoint);
    void buildLegend();
    void buildButtons();
    void listenToTouches();
    UIPushButton* createLabButton(Marker kind, minimap::Tile tile);
    void initPlayerPosition();
    void drawMembers();
    void removeMarkers(const std::function<bool(Marker)>& which);
    void addFortressPosition();
    void addNextFortress();
    void scrollToOwnMarker(UIPushButton* marker);
    void onCleanup() override;

    std::shared_ptr<plat::ui::ScrollView> scroll_;
    std::shared_ptr<plat::Node> content_;
    std::vector<Placed> markers_;
    plat::Node* fog_ = nullptr;
    std::vector<plat::Node*> zoneLabels_;
    plat::Node* zoneIcon_ = nullptr;
    plat::Node* current_ = nullptr;
    bool zonesShown_ = false;
    bool dragged_ = false;
    bool closed_ = false;
    int fortressIndex_ = 0;
    plat::Subscription fortressTimer_;
    plat::Subscription cityRecords_;
    plat::Subscription memberList_;
    plat::Subscription fortressPoints_;
};

}  // namespace varo
