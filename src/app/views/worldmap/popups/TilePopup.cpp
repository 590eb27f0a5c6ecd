/*
 * Puts together what a map tile's pop-up shares with its kind: the layout in the middle of the
 * window, a private copy of the tile's row, the hooked buttons and the holder lines. pointOf,
 * rowAt and reopenWhenCached are static and work from the open arguments, before or beside a
 * pop-up. setUp has to run before the rest, since block_ is null and widgets_ holds no layout
 * until then. After that a subclass hooks its buttons and fills its lines, and the button actions
 * end in a screen opened by name or a march. The choices themselves come from tilepopup's rules
 * and the managers.
 */
#include "app/views/worldmap/popups/TilePopup.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/kit/march/MarchOpener.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/worldmap/BlockData.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/worldmap/popups/TilePopupRules.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

TilePopup::~TilePopup() = default;

// A missing kingdom falls back to the player's own, a missing x or y to 0: {x: 112, y: 112} opened
// by a player of kingdom 2 gives the point 2, 112, 112.
MapPoint TilePopup::pointOf(const plat::Record& args) {
    auto& player = mgr<PlayerMgr>();
    return {plat::field<int64_t>(args, "kingdom", player.GetKingdom()), plat::field<int64_t>(args, "x", 0),
            plat::field<int64_t>(args, "y", 0)};
}

// Returned by value, so the caller's row stays as it was when the map's cache changes. The idle
// fallback still carries the point, which the position line and the buttons need.
BlockRow TilePopup::rowAt(const plat::Record& args) {
    const MapPoint point = pointOf(args);
    if (auto cached = mgr<WorldMapMgr>().GetPointData(point)) return cached->data();
    BlockRow row;
    row.cate = MapBlockCate::Block_Ldle;
    row.point = point;
    return row;
}

// Ends after one round: on the second open the point is in the cache, so the early return hands
// back an empty subscription and nothing is asked for again.
plat::Subscription TilePopup::reopenWhenCached(const char* name, const plat::Record& args,
                                               std::function<void()> close) {
    auto& map = mgr<WorldMapMgr>();
    const MapPoint point = pointOf(args);
    if (map.GetPointData(point)) return {};
    map.ReqMapData(point);
    // Name, arguments and point are captured by value because the event can come long after the
    // caller has returned. The name becomes a std::string for the same reason.
    return map.addModuleEventListener(
        [name = std::string(name), args, point, close = std::move(close)](const WorldMapMgr::BlockChanged& e) {
            // The map reports changes of other tiles too; those at another x or y are passed over.
            if (e.point.x != point.x || e.point.y != point.y) return;
            close();
            ScreenRegistry::global().open(name, args);
        });
}

// The copy of the row is made before the layout is loaded, so block() is valid even when loading
// fails. In that case the method stops early, with no button hooked and no caption set.
void TilePopup::setUp(const BlockRow& row, const char* layout) {
    setName(widgets_.owner());
    block_ = std::make_unique<BlockData>(row, countdown_);
    setContentSize(plat::Director::shared().getWinSize());
    auto loaded = factory::loadLayer(layout, &widgets_);
    if (!loaded) return;
    // The layout's root takes no touches, so a tap beside the panel reaches the window behind it.
    loaded->root->setTouchEnabled(false);
    addToWindowCenter(loaded->root);
    // The panel takes its own taps, so only a tap outside it closes.
    if (auto* panel = widgets_.optional<plat::ui::Widget>("img_bg", "not every pop-up layout has a panel of its own"))
        panel->setTouchEnabled(true);
    hook("btn_close", [this] { closeWindow(); });
    // The captions the layouts leave to the code, in the player's language.
    for (auto [name, key] : {std::pair{"btn_data", "btn_title_info"}, {"btn_collect", "str_collect"}})
        if (auto* b = widgets_.optional<UIButton>(name, "each button is in some of the pop-up layouts")) {
            b->setButtonLabelString(i18nText(key));
            // A longer language's caption shrinks to its button.
            b->fitButtonLabelsToButton();
        }
}

// Does nothing when the layout lacks the button. The action may capture a plain `this`, as setUp's
// close action does, because it runs only inside the weak callback bound to the same pop-up.
void TilePopup::hook(const char* name, std::function<void()> action) {
    if (auto* b = button(name))
        b->onButtonClicked(plat::weakly(this, [action = std::move(action)](TilePopup&, ButtonEvent&) { action(); }));
}

// May be null, so showButton, enableButton and hook test the result before using it.
UIButton* TilePopup::button(const char* name) const { return widgets_.get<UIButton>(name); }

void TilePopup::showButton(const char* name, bool shown) {
    if (auto* b = button(name)) b->setVisible(shown);
}

void TilePopup::enableButton(const char* name, bool enabled) {
    if (auto* b = button(name)) b->setButtonEnabled(enabled);
}

// Unlike the button helpers this has no null case: the name must be a text of the loaded layout.
void TilePopup::setText(const char* name, const std::string& text) {
    widgets_.require<plat::ui::Text>(name).setString(text);
}

// An id of 0 stands for no holder and is not the player's, even while the player's own id is still
// 0.
bool TilePopup::isOwnHolder(const OtherCmd::PlayerData& holder) {
    return holder.playerID != 0 && holder.playerID == mgr<PlayerMgr>().GetPlayerid();
}

std::string TilePopup::allianceNameOf(const OtherCmd::PlayerData& holder) {
    // The player's own record in the player cache may predate joining or
    // leaving: the own alliance is the alliance manager's.
    if (!isOwnHolder(holder)) return holder.allianceName;
    auto& alliances = mgr<AllianceBaseMgr>();
    // Without an alliance the name is empty, even if the holder's record still carries an old one.
    if (alliances.GetAllianceID() <= 0) return {};
    const auto* own = alliances.cachedAlliance(alliances.GetAllianceID());
    // Until the alliance's record is cached, the name in the holder's record stands in for it.
    return own ? own->row.name : holder.allianceName;
}

// A null holder is drawn from an empty record with the player's own kingdom. The position line
// comes from `where`, not from the holder, whose kingdom may be a different one.
void TilePopup::fillHolderLines(const OtherCmd::PlayerData* holder, const MapPoint& where) {
    const OtherCmd::PlayerData none;
    const OtherCmd::PlayerData& p = holder ? *holder : none;
    const int64_t kingdom = holder ? p.kingdom : mgr<PlayerMgr>().GetKingdom();
    setText("lab_owner", i18nText("worldmap_owner", {{"owner", p.playerName}}));
    setText("lab_power", i18nText("worldmap_power", {{"power", p.power}}));
    setText("lab_record", i18nText("worldmap_record", {{"num", p.kills}}));
    setText("lab_alliance", i18nText("worldmap_alliance", {{"alliance", allianceNameOf(p)}}));
    auto& alliances = mgr<AllianceBaseMgr>();
    if (isOwnHolder(p) && alliances.GetAllianceID() > 0 && !alliances.cachedAlliance(alliances.GetAllianceID())) {
        // The own alliance's record is asked for; its line follows when it comes.
        own(alliances.addEventListener<AllianceBaseMgr::AllianceInfoRefresh>(plat::weakly(this, [p](TilePopup& self) {
            self.setText("lab_alliance", i18nText("worldmap_alliance", {{"alliance", allianceNameOf(p)}}));
        })));
        // Asked for only after the listener is in place, so that the answer cannot come before
        // anyone listens.
        alliances.GetAllianceInfo();
    }
    setText("lab_kingdom", i18nText("worldmap_kingdom", {{"kingdom", kingdom}}));
    setText("lab_position", i18nText("worldmap_position", {{"K", where.kingdom}, {"X", where.x}, {"Y", where.y}}));
    if (!functionCommon::isArabLanguageVersion()) return;
    // The lines from the right, and a city's picture beside them at the right.
    if (auto* picture = widgets_.optional<plat::Node>("img_icon", "a camp's pop-up shows no picture"))
        functionCommon::setAraVersionbPosition({{picture, mirrorkind::mAnchor, false}});
    for (const char* name : {"lab_owner", "lab_power", "lab_record", "lab_alliance", "lab_kingdom", "lab_position"}) {
        auto* t = widgets_.get<plat::ui::Text>(name);
        // The mirrored x is worked out from the parent's width, so a text without a parent is left
        // alone.
        if (!t || !t->getParent()) continue;
        t->setAnchorPoint({1, t->getAnchorPoint().y});
        // The left margin becomes the right one: in a parent 480 wide, x 150 turns into 330 with
        // the anchor at the text's right end. It starts from the current x, so a second pass over
        // the same layout would bring back 150.
        t->setPosition(t->getParent()->getContentSize().width - t->getPositionX(), t->getPositionY());
    }
}

void TilePopup::showCityPicture(const OtherCmd::CityData* city) {
    auto* icon = widgets_.get<plat::ui::ImageView>("img_icon");
    if (!icon || !city) return;
    const std::string picture = tilepopup::cityPicture(city->surFace, city->cityLv);
    // tilepopup::cityPicture gives a bare ".png" for a castle level without a model and an empty
    // string for a look without an icon. Either way the picture already on the widget stays.
    if (picture.empty() || picture == ".png") return;
    icon->loadTexture("#" + picture);
}

void TilePopup::openPlayerInfo(int64_t playerID) {
    ScreenRegistry::global().open(VARO_SCREEN("PlayerInfoController"), {{"playerID", playerID}});
    mgr<HeroMgr>().ReqOtherHeroList(playerID);
}

// Passes the point's fields as the arguments themselves, whereas openScouting nests them under
// "point". Needs the block that setUp makes.
void TilePopup::openBookmark() {
    ScreenRegistry::global().open(VARO_SCREEN("WordldPositionCollect"), pointRecord(block_->GetPoint()));
}

void TilePopup::openScouting(const MapPoint& point) {
    ScreenRegistry::global().open(VARO_SCREEN("DetectCostWindow"), {{"point", pointRecord(point)}});
}

// Leaves the pop-up open; closing it is up to the caller.
void TilePopup::marchOn(const MapPoint& point, bool enemy) {
    MarchParam param;
    param.mType = BattleQueue_Cate::BattleQueue_Battle;
    param.point = point;
    param.isEnenmy = enemy;
    marchopener::march(param);
}

}  // namespace varo
