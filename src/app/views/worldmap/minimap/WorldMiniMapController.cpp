/*
 * Shows the kingdom as a scrolling picture with tappable markers and turns a tap into a jump of
 * the world view. init builds the view and subscribes to the models, whose events then place the
 * member and fortress markers. Such an event may come more than once, so each of those draws first
 * removes its own earlier markers. Taps on the picture, on a marker or on the close button all end
 * in closeView, which takes effect once. The node tree owns the widgets, while markers_,
 * zoneLabels_, zoneIcon_ and fog_ are plain pointers into it.
 */
#include "app/views/worldmap/minimap/WorldMiniMapController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/whole/Sound.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/main/MainScreen.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace mm = minimap;

namespace {

// A marker's picture, its layer within the map picture and its scale. The player's own marker at
// 100 covers the rest, and a leader or fortress at 11 covers a member at 10.
struct MarkerLook {
    const char* image;
    int z;
    float scale;
};
MarkerLook lookOf(WorldMiniMapController::Marker kind) {
    using M = WorldMiniMapController::Marker;
    switch (kind) {
        case M::Myself:
            return {"#icon_mini_mypos.png", 100, 0.6f};
        case M::Leader:
            return {"#icon_legin_leader.png", 11, 0.7f};
        case M::Member:
            return {"#icon_legin_member.png", 10, 1};
        case M::FortressOwn:
            return {"#fortress_own.png", 11, 0.7f};
        case M::FortressOther:
            return {"#fortress_other.png", 11, 0.7f};
        case M::FortressNone:
            // Leaves the switch for the return below it, which also gives the function a result
            // for a value outside the enum.
            break;
    }
    return {"#fortress_none.png", 11, 0.7f};
}

// Holds the replacement jump in a function-local static, created at first use. While it is empty,
// closeView goes through the main screen, so setting an empty one restores that path.
WorldMiniMapController::Jump& jumpForTests() {
    static WorldMiniMapController::Jump jump;
    return jump;
}

// The min and max put into the four zone labels' text, outermost zone first: label 1 shows 1 and
// 3, label 4 shows 5 and 6.
constexpr int kZoneRows[4][2] = {{1, 3}, {2, 4}, {3, 5}, {5, 6}};

}  // namespace

void WorldMiniMapController::setJumpForTests(Jump jump) { jumpForTests() = std::move(jump); }

std::shared_ptr<WorldMiniMapController> WorldMiniMapController::create(std::optional<mm::Tile> curPoint) {
    return plat::makeNode<WorldMiniMapController>(curPoint);
}

void WorldMiniMapController::init(std::optional<mm::Tile> curPoint) {
    setName(kName);
    // Its pictures are a sheet of their own, loaded while it is open.
    mgr<ResLoadMgr>().loadUITexturePacker(kSheet);
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    setTouchEnabled(true);
    // A tap beside the map closes without a jump.
    functionCommon::registerWidgetTouchEventListener(
        this,
        plat::weakly(this, [](WorldMiniMapController& self, plat::ui::Widget&) { self.closeView(std::nullopt); }));
    // Lies over the layer between the bottom and top bands and swallows touches, so a tap on the
    // dark ground beside the diamond does not reach the layer's own handler and close the view.
    auto band = plat::ui::Layout::create();
    band->setName("panel_band");
    band->setContentSize({win.width, win.height - kBottomBand - kTopBand});
    band->setPosition(0, kBottomBand);
    band->setTouchEnabled(true);
    band->setSwallowTouches(true);
    // The map's picture is clear beside its diamond: a dark ground there, or
    // the city showed through between the marks.
    band->setBackGroundColor({18, 24, 34}, 235);
    addChild(band, 1);

    const plat::Size view{win.width, win.height - kViewTrim};
    scroll_ = plat::ui::ScrollView::create(view);
    scroll_->setName("scroll_map");
    scroll_->setDirection(plat::ui::ScrollView::Direction::Both);
    scroll_->setBounceEnabled(false);
    scroll_->setPosition(0, kBottomBand);
    content_ = plat::Sprite::create("bg_mini_map.png", {kImageSize, kImageSize});
    content_->setName("img_mini_map");
    // With the anchor at the lower-left corner, a point in content_ is an image point, so the
    // results of tileToImage serve as child positions without any offset.
    content_->setAnchorPoint({0, 0});
    scroll_->setInnerContainerSize({kImageSize, kImageSize});
    scroll_->getInnerContainer().addChild(content_);
    // Centres the picture in the view: a view 640 wide over a 1024 picture starts at x = -192.
    // scrollToOwnMarker counts on this starting position.
    scroll_->setInnerContainerPosition({(view.width - kImageSize) / 2, (view.height - kImageSize) / 2});
    addChild(scroll_, 2);
    listenToTouches();
    buildLegend();

    // Outside an alliance there are no members to draw, so neither listener is set and no list is
    // requested. Both listeners are in place before the request goes out, so an answer that came
    // at once would still be heard.
    if (AllianceLogic::CheckCurrPlayerInAlliance()) {
        cityRecords_ = mgr<OtherMgr>().addEventListener<OtherMgr::MiniMapRefresh>([this] { initPlayerPosition(); });
        // The members' city records may come before their list: the list's
        // arrival draws them again, or the first opening would show none.
        memberList_ = mgr<AllianceExtMgr>().addModuleEventListener<AllianceExtMgr::CityListChanged>([this] {
            // Membership is asked again because the player may have left the alliance since the
            // view opened.
            if (AllianceLogic::CheckCurrPlayerInAlliance()) drawMembers();
        });
        mgr<AllianceExtMgr>().AllianceSupportList();
    }
    const int64_t self = mgr<PlayerMgr>().GetPlayerid();
    std::optional<mm::Tile> home;
    // Without a record of the player's own city there is no marker and no scrolling, and home
    // stays empty.
    if (const auto own = mgr<OtherMgr>().getCityPoint(self)) {
        home = mm::Tile{own->point.x, own->point.y};
        scrollToOwnMarker(createLabButton(Marker::Myself, *home));
    }
    buildButtons();
    fortressPoints_ =
        mgr<WorldMapMgr>().addEventListener<WorldMapMgr::FortressPoint>([this] { addFortressPosition(); });
    // The pointer marks where the world view looks, and is left out when that is the player's own
    // city, which has its marker already. An empty home differs from any given tile, so the
    // pointer is then shown.
    if (curPoint && curPoint != home) {
        // The main screen loads this file for its direction pointer; loading
        // it again does nothing, and it stays loaded for the main screen.
        plat::ArmatureDataManager::shared().addArmatureFileInfo(kPointerFile);
        auto pointer = plat::Armature::create(kPointer);
        pointer->setName("current_view");
        pointer->setScale(kPointerScale);
        pointer->getAnimation().play("Animation1");
        const plat::Vec2 at = mm::tileToImage(double(curPoint->x), double(curPoint->y));
        // Raised by half its scaled height so that it stands above the tile's point rather than
        // across it.
        pointer->setPosition(at.x, at.y + pointer->getContentSize().height * kPointerScale / 2);
        current_ = pointer.get();
        content_->addChild(pointer, kPointerZ);
    }
}

void WorldMiniMapController::listenToTouches() {
    content_->setTouchEnabled(true);
    // The picture lets touches through, so that the scroll view around it can still be dragged.
    content_->setSwallowTouches(false);
    content_->setTouchHandler(
        plat::weakly(this, [](WorldMiniMapController& self, const plat::Touch& t, plat::TouchPhase phase) {
            switch (phase) {
                case plat::TouchPhase::Began:
                    self.dragged_ = false;
                    return true;
                case plat::TouchPhase::Moved:
                    // One step of kDragStep or more on either axis makes the whole touch a drag,
                    // and it stays one until the next touch begins. Otherwise the end of every
                    // scroll would count as a tap and close the view.
                    if (std::abs(t.location.x - t.previous.x) >= kDragStep ||
                        std::abs(t.location.y - t.previous.y) >= kDragStep)
                        self.dragged_ = true;
                    return true;
                case plat::TouchPhase::Ended:
                    if (!self.dragged_) self.tapImage(self.content_->convertToNodeSpace(t.location));
                    return true;
                case plat::TouchPhase::Cancelled:
                    return true;
            }
            return true;
        }));
}

// The picture is square but the map on it is a diamond, so a tap in a corner does nothing and the
// view stays open. Within the throne's diamond the tap is drawn to its middle tile: image point
// (480, 512) would be tile (186, 164) by imageToTile, yet the jump goes to (175, 175).
void WorldMiniMapController::tapImage(plat::Vec2 p) {
    if (!mm::insideMap(p)) return;
    functionCommon::playSoundDeffect(WholeDefine::Sound::BUTTON_COMMON);
    closeView(mm::insideThrone(p) ? mm::Tile{mm::kThroneTile, mm::kThroneTile} : mm::imageToTile(p));
}

// Without a tile the view closes and the world view stays where it is. The flag keeps a second
// call from jumping again or removing the node twice.
void WorldMiniMapController::closeView(std::optional<mm::Tile> pos) {
    if (closed_) return;
    closed_ = true;
    if (pos) {
        if (auto& forTests = jumpForTests())
            forTests(*pos);
        else if (auto* main = mainScreen())
            main->gotoWorldMapPos(MapPoint{mgr<PlayerMgr>().GetKingdom(), pos->x, pos->y}, false);
    }
    fortressTimer_.cancel();
    // Comes last, because leaving the parent may release the last owner of this object.
    removeFromParent();
}

// Places one marker and lists it in markers_, through which removeMarkers finds it later. content_
// owns the button; the returned pointer holds only as long as the button stays there.
UIPushButton* WorldMiniMapController::createLabButton(Marker kind, mm::Tile tile) {
    const MarkerLook look = lookOf(kind);
    auto button = UIPushButton::create(look.image);
    // A picture without a width would leave nothing to tap and give markerPosition no size to
    // reckon with, so the button gets one of its own.
    if (button->getContentSize().width <= 0) button->setContentSize({40, 40});
    button->setScale(look.scale);
    const plat::Vec2 point = mm::tileToImage(double(tile.x), double(tile.y));
    // The marker is lifted by half its scaled height: one 40 high at scale 0.7 sits 14 above its
    // tile's point.
    button->setPosition(mm::markerPosition(point, button->getContentSize(), look.scale, kImageSize));
    functionCommon::registerButtonEvent(
        button.get(), plat::weakly(this, [tile](WorldMiniMapController& self, UIButton&) { self.closeView(tile); }));
    content_->addChild(button, look.z);
    markers_.push_back({kind, tile, button.get()});
    return button.get();
}

// Moves the map sideways just far enough to bring the player's marker into view, counting from the
// centred position set in init. With a 1024 picture and a 640 screen, x1 is 192 and x2 is 832. A
// marker 30 wide at 100 shifts the content by 92 + 15, from -192 to -85, and so stands at screen x
// = 15, its left edge on the screen's edge.
void WorldMiniMapController::scrollToOwnMarker(UIPushButton* marker) {
    const float screenW = plat::Director::shared().getWinSize().width;
    const float x1 = kImageSize / 2 - screenW / 2, x2 = kImageSize / 2 + screenW / 2;
    const float mx = marker->getPositionX();
    const float bw = marker->getContentSize().width * marker->getScaleX();
    const plat::Vec2 at = scroll_->getInnerContainerPosition();
    // The content's left edge follows its centre.
    if (mx < x1)
        scroll_->setInnerContainerPosition({at.x + (x1 - mx + bw / 2), at.y});
    else if (mx > x2)
        scroll_->setInnerContainerPosition({at.x - (mx - x2) - bw / 2, at.y});
}

void WorldMiniMapController::initPlayerPosition() {
    // The city records are awaited once: the listener ends itself here, and later changes of the
    // member list come through memberList_.
    cityRecords_.cancel();
    if (AllianceLogic::CheckCurrPlayerInAlliance()) drawMembers();
    addFortressPosition();
}

// Detaches the chosen buttons and drops their entries in the same pass, so markers_ keeps no
// pointer to a button that has left the tree. The test runs once for each entry, which matters
// because it also removes the button.
void WorldMiniMapController::removeMarkers(const std::function<bool(Marker)>& which) {
    std::erase_if(markers_, [&](const Placed& m) {
        if (!which(m.kind)) return false;
        m.button->removeFromParent();
        return true;
    });
}

void WorldMiniMapController::drawMembers() {
    removeMarkers([](Marker kind) { return kind == Marker::Leader || kind == Marker::Member; });
    // Stays 0 when the alliance info or its member list has not arrived, and the others are then
    // drawn as plain members. A later list event runs this again and can correct it.
    int64_t leader = 0;
    if (auto info = mgr<AllianceBaseMgr>().GetAllianceInfoByAID(); info && info.value->memberlist)
        for (const auto& member : *info.value->memberlist)
            if (member && member->post == AllianceLogic::PositionNum::AORG_APOS_PRESIDENT) {
                leader = member->pid;
                break;
            }
    const int64_t self = mgr<PlayerMgr>().GetPlayerid();
    auto& others = mgr<OtherMgr>();
    for (const auto& row : mgr<AllianceExtMgr>().GetAllMemberCityList()) {
        // The player's own city already has the Myself marker from init.
        if (row.playerID == self) continue;
        const auto city = others.GetCityData(row.playerID, row.city);
        // A member without a city record, or with a coordinate outside 0 to 350, gets no marker.
        if (!city || !mm::isRightPosition(city->point.x, city->point.y)) continue;
        createLabButton(row.playerID == leader ? Marker::Leader : Marker::Member, {city->point.x, city->point.y});
    }
}

void WorldMiniMapController::addFortressPosition() {
    fortressTimer_.cancel();
    fortressIndex_ = 0;
    // Starting again from the first row replaces what the last run placed,
    // rather than stacking a second marker on every fortress.
    removeMarkers([](Marker kind) { return kind >= Marker::FortressOwn; });
    if (mgr<WorldMapMgr>().getAllFortressDataList().empty()) return;
    // One fortress is placed per step, which spreads the creation of the buttons over time instead
    // of doing it all at once.
    fortressTimer_ = schedule([this](double) { addNextFortress(); }, kFortressStep);
}

// Places the next fortress and ends the timer after the last: with three rows the third step
// brings the index to 3 and cancels. The list is fetched anew at each step and may have become
// shorter, hence the check before the row is read.
void WorldMiniMapController::addNextFortress() {
    const auto& list = mgr<WorldMapMgr>().getAllFortressDataList();
    if (size_t(fortressIndex_) >= list.size()) return fortressTimer_.cancel();
    const FortressRecord& row = list[size_t(fortressIndex_++)];
    const auto own = mgr<OtherMgr>().GetPlayerDataNotRequest();
    // An aid of 0 stands for no alliance or no player data. It cannot match a free fortress by
    // mistake, since an occupant of 0 is sorted out first as FortressNone.
    const int64_t aid = own ? own->aid : 0;
    const Marker kind = row.occupant == 0     ? Marker::FortressNone
                        : row.occupant == aid ? Marker::FortressOwn
                                              : Marker::FortressOther;
    // A row without a usable point is passed over, but the index has already moved on, so it
    // cannot hold up the rows after it.
    if (row.point && mm::isRightPosition(row.point->x, row.point->y))
        createLabButton(kind, {row.point->x, row.point->y});
    if (size_t(fortressIndex_) >= list.size()) fortressTimer_.cancel();
}

// Switches the zone display on or off. Fog and labels are built at the first showing and
// afterwards only hidden and shown again, so content_ never gets a second set.
void WorldMiniMapController::convertMapState() {
    if (zonesShown_) {
        zonesShown_ = false;
        if (zoneIcon_) zoneIcon_->setVisible(true);
        for (auto* label : zoneLabels_) {
            // A fade still waiting or running would bring the label back after it was hidden.
            label->stopAllActions();
            label->setOpacity(0);
        }
        if (fog_) fog_->setVisible(false);
        return;
    }
    zonesShown_ = true;
    if (zoneIcon_) zoneIcon_->setVisible(false);
    if (!fog_) {
        auto fog = plat::Sprite::create("bg_mini_fog.png", {kImageSize, kImageSize / 2});
        fog->setName("img_fog");
        fog->setPosition(kImageSize / 2, kImageSize / 2);
        fog_ = fog.get();
        // At 105 the fog covers even the player's own marker at 100, and the labels at 110 stand
        // above the fog.
        content_->addChild(fog, 105);
        for (int i = 1; i <= 4; ++i) {
            auto text = plat::ui::Text::create(
                i18nText("resource_div_str", {{"min", kZoneRows[i - 1][0]}, {"max", kZoneRows[i - 1][1]}}), "", 21);
            text->setTextColor({255, 255, 255, 255});
            auto label = plat::Sprite::create("#icon_min_map_rect.png", {70, 30});
            label->setName("zone_" + std::to_string(i));
            // Held to at least 1, since a picture 50 wide or less would otherwise divide by zero
            // or turn the label around.
            const float imageW = std::max(1.f, label->getContentSize().width - 50);
            label->setScaleX((text->getContentSize().width + 20) / imageW);
            label->setAnchorPoint({0, 0.5f});
            label->setCascadeOpacityEnabled(true);
            // The tiles run from the top right towards the middle: label 1 comes to about (643,
            // 670) on the image and label 4 to about (548, 529), near the centre at (512, 512).
            const plat::Vec2 tile = mm::zoneLabelTile(i);
            const plat::Vec2 at = mm::tileToImage(tile.x, tile.y);
            auto holder = plat::Node::create();
            holder->setName("zone_label_" + std::to_string(i));
            holder->setAnchorPoint({0, 0.5f});
            holder->setPosition(at);
            // The fade runs on the holder alone; without the cascade the plate and its text would
            // stay fully visible at opacity 0.
            holder->setCascadeOpacityEnabled(true);
            text->setAnchorPoint({0, 0.5f});
            text->setPosition(10, 0);
            holder->addChild(label);
            holder->addChild(text, 1);
            zoneLabels_.push_back(holder.get());
            content_->addChild(holder, 110);
        }
    }
    fog_->setVisible(true);
    // Every showing starts from invisible labels with no action left over, so the fades below
    // begin alike each time. Label i waits i fades: the fourth starts after three and is done
    // after four.
    for (auto* label : zoneLabels_) {
        label->stopAllActions();
        label->setOpacity(0);
    }
    // One label after another, from the outer zone inwards.
    for (size_t i = 0; i < zoneLabels_.size(); ++i)
        zoneLabels_[i]->runAction(plat::Sequence::create(
            {plat::DelayTime::create(kZoneFade * double(i)), plat::FadeTo::create(kZoneFade, 255)}));
}

// Lays out two rows of three entries, the lower row first, so legend_1 to legend_3 are the city
// markers and legend_4 to legend_6 the fortresses. It needs the content size that init sets
// beforehand.
void WorldMiniMapController::buildLegend() {
    struct Entry {
        const char* key;
        const char* image;
        float scale;
    };
    static const Entry lower[] = {{"my_base_name", "#icon_mini_mypos.png", 0.6f},
                                  {"alliance_member_rank1", "#icon_legin_leader.png", 0.7f},
                                  {"alliance_member_title", "#icon_legin_member.png", 1}};
    static const Entry upper[] = {{"fortress_own_occupy", "#fortress_own.png", 0.6f},
                                  {"fortress_other_occupy", "#fortress_other.png", 0.6f},
                                  {"fortress_none_occupy", "#fortress_none.png", 0.6f}};
    const float width = getContentSize().width / 3;
    const bool arabic = functionCommon::isArabLanguageVersion();
    // Above the close and zone buttons: the band under them is the main
    // screen's bottom bar, which stays in sight.
    const float lowest = kBottomBand + kButtonRoom + 30;
    int n = 0;
    for (auto [row, y] : {std::pair{lower, lowest}, {upper, lowest + 54}})
        for (int i = 0; i < 3; ++i, ++n) {
            // Stretched to its cell: at the picture's own small size the
            // text had no room and shrank to nothing.
            auto bg = plat::Scale9Sprite::create("#bg_minimap_text.png", {}, {width - 10, kLegendHeight});
            bg->setName("legend_" + std::to_string(n + 1));
            // Arabic mirrors the columns as well: at 640 wide the first entry is centred at about
            // 107, or in Arabic at about 533.
            bg->setPosition(width * (float(arabic ? 2 - i : i) + 0.5f), y);
            // An entry reads from the right in Arabic: its marker at the
            // right end, the text leftwards from it.
            const float cellW = bg->getContentSize().width;
            const auto inReading = [&](float x) { return arabic ? cellW - x : x; };
            auto icon = plat::Sprite::create(row[i].image, {40, 40});
            icon->setScale(row[i].scale);
            icon->setPosition(inReading(22), bg->getContentSize().height / 2);
            bg->addChild(icon);
            auto text = plat::ui::Text::create(i18nText(row[i].key), "", 20);
            text->setTextColor({0, 162, 237, 255});
            text->setAnchorPoint({arabic ? 1.f : 0.f, 0.5f});
            text->setPosition(inReading(44), bg->getContentSize().height / 2);
            // A long entry takes two lines of a smaller size within its cell
            // (shrunk whole into one line it read at 11 points), and shrinks
            // only if even those run past the cell.
            const float room = bg->getContentSize().width - 50;
            if (text->getContentSize().width > room) {
                text->setFontSize(kLegendWrappedSize);
                text->setTextAreaSize({room, 0});
                text->setTextHorizontalAlignment(arabic ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
            }
            // Measured again, because wrapping and the smaller font have changed both width and
            // height.
            const plat::Size fits = text->getContentSize();
            // Within the cell's rim, not on it.
            const float height = bg->getContentSize().height - 2 * kLegendRim;
            // The smaller ratio satisfies both limits: a text of 180 x 50 in a room of 150 x 40
            // gets 0.8, not 0.83. It is below 1 whenever this branch is taken, so a text is never
            // enlarged.
            if (fits.width > room || fits.height > height)
                text->setScale(std::min(room / fits.width, height / fits.height));
            bg->addChild(text);
            addChild(bg, 3);
        }
}

void WorldMiniMapController::buildButtons() {
    const plat::Size win = getContentSize();
    auto back = UIPushButton::create("#btn_mini_map_bg.png");
    back->setName("btn_close");
    // A size of its own, which its picture is drawn at and by which it is
    // placed: placed by its node's size, the tab stood 60 points off the
    // screen's left edge.
    back->setButtonSize(kButtonRoom, kButtonRoom);
    back->setPosition(kButtonRoom / 2, kBottomBand + kButtonRoom / 2);
    back->addChild(plat::Sprite::create("#btn_mini_back.png", {50, 50}));
    functionCommon::registerButtonEvent(
        back.get(), plat::weakly(this, [](WorldMiniMapController& self, UIButton&) { self.closeView(std::nullopt); }));
    addChild(back, 4);
    auto zones = UIPushButton::create("#btn_mini_map_res.png");
    zones->setName("btn_zones");
    zones->setButtonSize(kButtonRoom, kButtonRoom);
    zones->setPosition(win.width - kButtonRoom / 2, kBottomBand + kButtonRoom / 2);
    auto icon = plat::Sprite::create("#icon_mini_hide_res_div.png", {50, 50});
    // Kept so that convertMapState can hide the icon while the zones are shown; the button owns
    // it.
    zoneIcon_ = icon.get();
    zones->addChild(icon);
    functionCommon::registerButtonEvent(
        zones.get(), plat::weakly(this, [](WorldMiniMapController& self, UIButton&) { self.convertMapState(); }));
    addChild(zones, 4);
}

// Ends the timer and the model listeners, whose callbacks hold a bare this and must not run once
// the view is gone. The sheet's unload answers the load in init, so the two have to stay paired.
void WorldMiniMapController::onCleanup() {
    fortressTimer_.cancel();
    cityRecords_.cancel();
    memberList_.cancel();
    fortressPoints_.cancel();
    mgr<ResLoadMgr>().unloadUITexturePacker(kSheet);
    plat::ui::Layout::onCleanup();
}

namespace {
// args: {x, y}: the tile the world view looks at.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    WorldMiniMapController::kName, ScreenKind::Window,
    [](const plat::Record& args) {
        std::optional<minimap::Tile> at;
        // Both coordinates have to be given; with one alone the view opens without a pointer.
        if (args.is_object() && args.contains("x") && args.contains("y"))
            at = minimap::Tile{plat::field<int64_t>(args, "x", 0), plat::field<int64_t>(args, "y", 0)};
        return WorldMiniMapController::create(at);
    },
    ScreenOptions()
        .demo(R"({"x": 120, "y": 140})")
        .z(WorldMiniMapController::kZOrder)
        // What the map's button asks just before it opens the mini map.
        .before([](const plat::Record&) { mgr<WorldMapMgr>().getFortressAllPointData(); })};
}  // namespace

}  // namespace varo
