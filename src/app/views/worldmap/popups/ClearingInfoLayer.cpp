/*
 * Shows the window of an idle tile in a plain layout or in one with an extra build button. init
 * makes up the tile's row from the point instead of taking it from the map cache; btnDeliver and
 * btnCollect ask the cache when they are pressed. Occupying starts a march, while the other
 * actions open further screens by name and pass the point on as a record.
 */
#include "app/views/worldmap/popups/ClearingInfoLayer.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/main/MainScreen.h"
#include "app/kit/main/MapJumps.h"
#include "app/launcher/Launcher.h"
#include "app/models/ErrHandle.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/worldmap/BlockData.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/views/worldmap/MapLayer.h"
#include "app/views/worldmap/popups/TilePopupRules.h"
#include "app/widgets/UIButton.h"
#include "platform/engine/Label.h"

namespace varo {

std::shared_ptr<ClearingInfoLayer> ClearingInfoLayer::create(const MapPoint& point, bool isFort) {
    return plat::makeNode<ClearingInfoLayer>(plat::beforeInit([](ClearingInfoLayer& layer) { layer.initWindow(); }),
                                             point, isFort);
}

void ClearingInfoLayer::init(const MapPoint& point, bool isFort) {
    point_ = point;
    isFort_ = isFort;
    // Just the category and the point are filled in; the other fields keep their defaults, so
    // handlers work from point_ and not from the row.
    BlockRow row;
    row.cate = MapBlockCate::Block_Ldle;
    row.point = point;
    setUp(row, isFort ? kBuildLayout : kLayout);
    setTitle(i18nText("worldmap_idle_block"));
    // The kingdom shown is always the player's current one.
    const int64_t kingdom = mgr<PlayerMgr>().GetKingdom();
    setText("lab_kingdom", i18nText("worldmap_kingdom", {{"kingdom", kingdom}}));
    setText("lab_position", i18nText("worldmap_position", {{"K", kingdom}, {"X", point.x}, {"Y", point.y}}));
    // From the right in Arabic, as the other tile pop-ups: the lines start
    // there and the buttons stand turned over.
    functionCommon::setAraVersionbPosition(widgets_, {"btn_occupied", "btn_deliver", "btn_collect"},
                                           {"lab_kingdom", "lab_position"});
    if (isFort) functionCommon::setAraVersionbPosition(widgets_, {"btn_build"}, {});
    const struct {
        const char* name;
        const char* label;
    } labels[] = {{"btn_occupied", "btn_title_occupied"},
                  {"btn_deliver", "btn_title_deliver"},
                  {"btn_collect", "str_collect"},
                  {"btn_build", "btn_title_build"}};
    for (const auto& l : labels) {
        // The build button belongs to the build layout, so the plain variant does not look for it.
        if (!isFort && std::string_view(l.name) == "btn_build") continue;
        if (auto* b = button(l.name)) b->setButtonLabelString(i18nText(l.label));
    }
    hook("btn_occupied", [this] {
        marchOn(point_, false);
        closeWindow();
    });
    hook("btn_deliver", [this] { btnDeliver(); });
    hook("btn_collect", [this] { btnCollect(); });
    // What follows concerns the build button, so the plain variant is finished here.
    if (!isFort) return;
    if (auto* b = button("btn_build"))
        if (auto* label = b->getButtonLabel()) label->setSystemFontSize(kBuildFontSize);
    hook("btn_build", [this] { btnBuild(); });
}

// The tile is checked at the press and not when the window opens, because it may have been taken
// in between. A tile missing from the cache is treated like an occupied one: both report
// kMoveGateError and close the window.
void ClearingInfoLayer::btnDeliver() {
    const auto cached = mgr<WorldMapMgr>().GetPointData(point_);
    if (cached && cached->GetBlockCate() == MapBlockCate::Block_Ldle) {
        // x and y come from the tile, the kingdom from the player, as in the position line that
        // init writes.
        const MapPoint target{mgr<PlayerMgr>().GetKingdom(), point_.x, point_.y};
        ScreenRegistry::global().open(VARO_SCREEN("TransmitWindow"), {{"point", pointRecord(target)}});
    } else {
        ErrHandle::Handle(kMoveGateError);
    }
    closeWindow();
}

void ClearingInfoLayer::btnCollect() {
    // A tile the cache does not hold has nothing to bookmark.
    if (!mgr<WorldMapMgr>().GetPointData(point_)) return;
    // This screen gets the point's fields directly as its arguments, where the transmit and
    // building list screens get them under the key "point". The window stays open behind it.
    ScreenRegistry::global().open(VARO_SCREEN("WordldPositionCollect"), pointRecord(point_));
}

void ClearingInfoLayer::btnBuild() {
    // The map scrolls to a tile worked out from the point and the device model, not to the point
    // itself; the building list below still receives the real point_.
    const auto [x, y] = tilepopup::buildScrollTile(point_.x, point_.y, Launcher::current().model);
    // Without a main screen or a shown world map the jump is skipped, and the building list opens
    // all the same.
    if (auto* main = mainScreen())
        if (auto* map = main->shownWorldMap()) map->jumpToTilePos(MapPoint{point_.kingdom, x, y});
    // The request goes out before the list screen opens, and nothing here waits for its answer.
    mgr<WorldMapMgr>().ReqTurretList();
    ScreenRegistry::global().open(VARO_SCREEN("MapBulidingListController"), {{"point", pointRecord(point_)}});
    closeWindow();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    ClearingInfoLayer::kName, ScreenKind::Window,
    [](const plat::Record& args) {
        // create takes a bare point, so no row is looked up for the arguments. When "fortressArea"
        // is absent the plain variant opens.
        return ClearingInfoLayer::create(TilePopup::pointOf(args), plat::field<bool>(args, "fortressArea", false));
    },
    ScreenOptions().demo(R"({"kingdom": 2, "x": 101, "y": 99})").z(TilePopup::kZOrder)};
}  // namespace

}  // namespace varo
