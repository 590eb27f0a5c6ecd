/*
 * Draws fortresses and turrets on the world map and keeps them in step with the managers' events.
 * A fortress copies its record into fields, looks up the occupant's alliance from them, and
 * rebuilds its name, badge and outline. A turret listens for army lines being removed and, when
 * its rules allow a shot, turns a beam onto the army's place. Both outlines are children of the
 * view's parent rather than of the view, so a view without a parent has none, and each view must
 * take its own outline down.
 */
#include "app/views/worldmap/MapFortressBlocks.h"

#include <cmath>
#include <numbers>

#include "app/ModuleMgr.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/constant/whole/Sound.h"
#include "app/constant/whole/WorldMap.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/gViewEvent.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/views/worldmap/MapLayer.h"
#include "app/widgets/Sounds.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"

namespace varo {

namespace {

// A fortress outline is green for the player's alliance and red for another. A turret's is blue
// for the player's alliance, red for another and green without an owner.
constexpr plat::Color kFortressRed{255, 0, 0}, kFortressGreen{0, 255, 0}, kFortressBlue{0, 0, 255};
constexpr const char* kFortressArmature = "YaoSai";
constexpr const char* kTurretArmature = "JG_paotai";
constexpr const char* kBeamArmature = "JG_guangzhu_2";

// Takes the pointer by reference so that the caller's member is nulled along with the removal; the
// members passed in are plain pointers that keep no node alive. With a null pointer the armature's
// file info is left alone too.
void dropArmature(plat::Node*& node, const char* name) {
    if (!node) return;
    node->removeFromParent();
    node = nullptr;
    plat::ArmatureDataManager::shared().removeArmatureFileInfo(std::string(name) + ".json");
}

}  // namespace

// ---- the outline ----

std::vector<plat::Vec2> fortressRegion::corners(int64_t rang, bool isTurret) {
    const float W = kTileW, H = kTileH;
    if (isTurret) {
        // A reach of rang tiles either side of the turret's own tile makes an odd side: rang 2
        // gives L = 5, so the corners lie 750 left and right and 375 above and below.
        const float L = float(2 * rang + 1);
        return {{-W / 2 * L, 0}, {0, H / 2 * L}, {W / 2 * L, 0}, {0, -H / 2 * L}};
    }
    // Rang 4 gives L = 2.5, so the corners lie 1500 left and right and 750 above and below, which
    // is ten tiles to a side.
    const float L = float(rang - 4) * 0.5f + 2.5f;
    return {{-2 * W * L, 0}, {0, 2 * H * L}, {2 * W * L, 0}, {0, -2 * H * L}};
}

fortressRegion::Ptr fortressRegion::create(int64_t rang, bool isTurret, plat::Color color) {
    return Ptr(new fortressRegion(rang, isTurret, color));
}

fortressRegion::fortressRegion(int64_t rang, bool isTurret, plat::Color color)
    : rang_(rang), isTurret_(isTurret), color_(color) {
    setName("fortressRegion");
    // The polygon sits at 150, 150, the middle of this box, and the anchor is the middle as well,
    // so setting the node's position places the outline's centre.
    setContentSize({300, 300});
    setAnchorPoint({0.5f, 0.5f});
    polygon_ = plat::DrawNode::create();
    polygon_->setName("polygon");
    polygon_->setPosition(150, 150);
    polygon_->drawPolygon(corners(rang, isTurret), plat::colors::Transparent, isTurret ? 1.f : 2.f, color);
    addChild(polygon_);
    // Only the turret's outline pulses: it shrinks to 1 / (2L) of its size and grows back, for
    // ever. With rang 2 that is a tenth of full size, half a tile across.
    if (isTurret) {
        const float L = float(2 * rang + 1);
        polygon_->runAction(plat::RepeatForever::create(plat::Sequence::create(
            {plat::ScaleTo::create(kPulseHalf, 1 / (2 * L)), plat::ScaleTo::create(kPulseHalf, 1)})));
    }
}

// ---- turret rules ----

int64_t TurretRules::range(int64_t level) {
    // Fractions are cut off and anything below 1 becomes 1: 2.9 gives 2, and 0.5 gives 1.
    const double r = WorldMapLT::GetTurretRange(level);
    return r >= 1 ? int64_t(r) : 1;
}

// The reach is a square with its border included, not a circle. For a turret at 10, 10 with range
// 2, the tile 12, 8 is inside and 13, 10 is not.
bool TurretRules::inRange(const MapPoint& turret, int64_t range, const MapPoint& p) {
    return std::llabs(p.x - turret.x) <= range && std::llabs(p.y - turret.y) <= range;
}

bool TurretRules::sparedCate(int64_t cate) {
    return cate == WholeDefine::queueBackCate || cate == BattleQueue_Cate::BattleQueue_Help ||
           cate == BattleQueue_Cate::BattleQueue_Business;
}

TurretRules::Beam TurretRules::beamTo(plat::Vec2 P, float h, plat::Vec2 A) {
    const plat::Vec2 T{P.x, P.y + h - fortressRegion::kTileH};
    const double dx = T.x - A.x, dy = T.y - A.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Straight above or below: the arctangent of dx / 0 is a quarter turn's
    // worth of nothing; 0 degrees is what the flip below expects.
    const double a = dy == 0 ? (dx == 0 ? 0 : (dx > 0 ? 90 : -90)) : std::atan(dx / dy) * 180 / std::numbers::pi;
    Beam beam;
    // The beam is stretched in proportion to the distance: a length of 300 gives a scale of 5.7.
    beam.scaleY = float(5.7 * length / 300);
    // The arctangent gives the same angle for opposite directions, so an army below the line P.y +
    // 36 gets half a turn more. With P at 0, 0 and h = 150, an army at 300, 300 gives 45 degrees
    // (up and right), while one at 300, -300 gives -45 + 180 = 135 (down and right).
    beam.rotation = float(A.y < P.y + 36 ? a + 180 : a);
    return beam;
}

// ---- the fortress ----

void FortressBlock::initWidget() {
    loadBlockLayout("fortress.csb");
    for (const char* name : {"panel_fortress", "panel_flag"})
        if (auto* n = widgets_.optional<plat::Node>(name, "a layout that did not read has neither"))
            n->setTouchEnabled(false);
    // Both pointers refer to nodes placed inside the layout's panels, so a newly loaded layout
    // starts with neither.
    badge_ = nullptr;
    armature_ = nullptr;
}

// Copies the fields only and redraws nothing; callers follow it with AllianceInfoByAID, which
// brings the name and badge up to date.
void FortressBlock::takeRecord(const FortressRecord& record) {
    fortressID_ = record.fortressID;
    level_ = record.lv;
    occupantAllianceID_ = record.occupant;
}

void FortressBlock::resetView(const std::shared_ptr<BlockData>& blockData) {
    if (!blockData) return;
    BaseBlock::resetView(blockData);
    // The record has to be taken before the alliance lookup, which works from occupantAllianceID_.
    // A block without a fortress record leaves the three fields as they were.
    if (const auto& f = blockData->getFortressID()) takeRecord(*f);
    AllianceInfoByAID(occupantAllianceID_);
    addAnimation();
    addFortressRegion(blockData);
}

void FortressBlock::AllianceInfoByAID(int64_t aid) {
    // Cleared first, so a failed lookup or an id of 0 leaves no tag or badge of the previous
    // occupant. The name and badge are rebuilt in either case.
    AllianceInfo_.reset();
    if (aid != 0)
        if (auto got = mgr<AllianceBaseMgr>().GetAllianceInfoByAID(aid)) AllianceInfo_ = got.value->row;
    initNameAndLevel();
    initWidgetData();
}

void FortressBlock::initNameAndLevel() {
    std::string name = i18nText("fortress");
    if (occupantAllianceID_ != 0 && AllianceInfo_ && !AllianceInfo_->sign.empty())
        name += i18nText("fortress_alliance_name", {{"alliance", AllianceInfo_->sign}});
    setNameAndLevel(name, std::to_string(level_));
    if (nameBkSpr_) {
        nameBkSpr_->setScale(0.9f);
        nameBkSpr_->setPosition(nameBkSpr_->getPositionX(), kSize * 0.9f);
    }
}

void FortressBlock::initWidgetData() {
    if (badge_) badge_->removeFromParent();
    badge_ = nullptr;
    auto* panel = widgets_.optional<plat::Node>("panel_flag", "a layout that did not read has none");
    if (!panel) return;
    // The badge needs an occupant, its alliance row and both image numbers; if one is missing, the
    // whole flag panel is hidden, and it is shown again by a later call that has them.
    if (occupantAllianceID_ == 0 || !AllianceInfo_ || AllianceInfo_->bottomUrl == 0 || AllianceInfo_->topUrl == 0) {
        panel->setVisible(false);
        return;
    }
    panel->removeAllChildren();
    panel->setVisible(true);
    auto image = AllianceLogic::getAllianceBadgeImage(AllianceInfo_->bottomUrl, AllianceInfo_->topUrl);
    image.layer->setName("badge");
    image.layer->setScale(0.4f);
    const plat::Size size = panel->getContentSize();
    image.layer->setPosition(size.width / 2, size.height / 2);
    badge_ = image.layer.get();
    panel->addChild(image.layer);
}

void FortressBlock::addAnimation() {
    // resetView can run repeatedly on one view, so the old animation goes first; otherwise they
    // would pile up in the panel.
    dropArmature(armature_, kFortressArmature);
    auto* panel = widgets_.optional<plat::Node>("panel_donghui", "a layout that did not read has none");
    if (!panel) return;
    auto ani = mapart::armature(kFortressArmature);
    ani->setScale(1.6f);
    const plat::Size size = panel->getContentSize();
    ani->setPosition(size.width / 2, size.height + 20);
    armature_ = ani.get();
    panel->addChild(ani, 100);
}

void FortressBlock::addEvent() {
    // These events are not addressed to one view, so each handler compares the alliance or
    // fortress id with its own before acting.
    listen(mgr<AllianceBaseMgr>().addModuleEventListener([this](const AllianceBaseMgr::AllianceChanged& e) {
        if (e.type == "CHANGE" && e.aid != 0 && e.aid == occupantAllianceID_) AllianceInfoByAID(occupantAllianceID_);
    }));
    listen(mgr<WorldMapMgr>().addEventListener([this](const WorldMapMgr::MapFortress& e) { updateView(e.blockData); }));
    listen(mgr<WorldMapMgr>().addEventListener(
        [this](const WorldMapMgr::LegionFortress& e) { FortressIncreaseLose(e.fortressID); }));
    listen(mgr<WorldMapMgr>().addEventListener(
        [this](const WorldMapMgr::LoseFortress& e) { FortressLose(e.fortressID); }));
}

void FortressBlock::updateView(const BlockRow& row) {
    if (!row.fortressData || row.fortressData->fortressID != fortressID_) return;
    takeRecord(*row.fortressData);
    AllianceInfoByAID(occupantAllianceID_);
    const int64_t own = mgr<AllianceBaseMgr>().GetAllianceID();
    // The outline is drawn from blockData_, not from the row, so its colour follows the occupant
    // held in that record.
    if (own == occupantAllianceID_) addFortressRegion(blockData_);
}

void FortressBlock::FortressIncreaseLose(int64_t fortressID) {
    if (fortressID != fortressID_) return;
    // Without a record the view stays as it is. With one, the name, level and badge change, but
    // the outline is not touched here.
    if (const FortressRecord* record = mgr<WorldMapMgr>().GetAllianceFortressData(fortressID)) {
        takeRecord(*record);
        AllianceInfoByAID(occupantAllianceID_);
    }
}

void FortressBlock::FortressLose(int64_t fortressID) {
    if (fortressID != fortressID_) return;
    // The occupant is zeroed before the lookup because the name and badge code reads the field,
    // not the argument. The level stays.
    occupantAllianceID_ = 0;
    AllianceInfoByAID(0);
    removeRegion();
}

void FortressBlock::refreshLayer(const std::shared_ptr<BlockData>& blockData) {
    BaseBlock::refreshLayer(blockData);
    if (!blockData) return removeRegion();
    AllianceInfoByAID(occupantAllianceID_);
    const int64_t own = mgr<AllianceBaseMgr>().GetAllianceID();
    const int64_t occupant = blockData->getFortressID() ? blockData->getFortressID()->occupant : 0;
    // An outline already drawn for the player's own alliance is kept. With own alliance 7, a
    // region drawn for 7 and a record still saying 7, nothing is redrawn; an occupant of 9 gets a
    // new red outline at each refresh.
    if (getParent() && own != 0 && region_ && occupant == oldBlockDataAllianceID_ && occupant == own) return;
    if (occupant == 0) return removeRegion();
    addFortressRegion(blockData);
}

void FortressBlock::removeRegion() {
    if (region_) region_->removeFromParent();
    region_.reset();
}

void FortressBlock::addFortressRegion(const std::shared_ptr<BlockData>& blockData) {
    if (!blockData) return;
    const int64_t occupant = blockData->getFortressID() ? blockData->getFortressID()->occupant : 0;
    const int64_t own = mgr<AllianceBaseMgr>().GetAllianceID();
    const plat::Color colour = occupant != 0 && occupant != own ? kFortressRed : kFortressGreen;
    // Remembered even when no outline follows, since refreshLayer compares the next record's
    // occupant with it.
    oldBlockDataAllianceID_ = occupant;
    removeRegion();
    plat::Node* layer = getParent();
    if (occupant == 0 || !layer) return;
    region_ = fortressRegion::create(kRang, false, colour);
    plat::Vec2 at = getPosition();
    if (auto* cities = dynamic_cast<MapCitiesLayer*>(layer); cities && cities->mapLayer())
        at = cities->mapLayer()->mapPosFromTilePos(blockData->GetPoint());
    // The shift is half a tile's width, from the tile's middle to its right corner: an area ten
    // tiles wide has no middle tile, so its centre falls on a corner between tiles.
    region_->setPosition(at.x + kFootprintShift, at.y);
    layer->addChild(region_, 1);
    ++regionsDrawn_;
}

void FortressBlock::onCleanup() {
    // The outline hangs on the parent layer and would otherwise outlive this view there.
    removeRegion();
    BaseBlock::onCleanup();
    plat::ArmatureDataManager::shared().removeArmatureFileInfo(std::string(kFortressArmature) + ".json");
}

// ---- the turret ----

FortBlock::FortBlock(std::shared_ptr<BlockData> blockData, MapLayer* mapLayer)
    : BaseBlock(std::move(blockData)), mapLayer_(mapLayer) {
    // Called from this constructor, the virtual call reaches FortBlock's own version; from the
    // base constructor it would not.
    initWidget();
    getAllArmyLine();
}

int64_t FortBlock::range() const {
    // Mixing the optional with nullopt makes a temporary copy, which the const reference keeps
    // alive to the end of the method. Without turret data the level counts as 0.
    const auto& t = blockData_ ? blockData_->data().turretData : std::nullopt;
    return TurretRules::range(t ? t->lv : 0);
}

void FortBlock::initWidget() {
    if (blockLayer_) blockLayer_->removeFromParent();
    loadBlockLayout("fort.csb");
    setTouchEnabled(false);
    if (auto* panel = widgets_.optional<plat::Node>("panel_fortress", "a layout that did not read has none"))
        panel->setTouchEnabled(false);
    setContentSize(blockLayer_->getContentSize().width > 0 ? blockLayer_->getContentSize() : plat::Size{kSize, kSize});
    // These may still point into the layout just removed. They must be nulled before
    // addFortAnimation, whose dropArmature would otherwise call into a node that may be gone.
    idle_ = beam_ = nullptr;
    addFortAnimation();
}

void FortBlock::addFortAnimation() {
    dropArmature(idle_, kTurretArmature);
    auto* panel = widgets_.optional<plat::Node>("panel_fortress", "a layout that did not read has none");
    auto* aim = widgets_.optional<plat::Node>("img_drect", "a layout that did not read has none");
    if (!panel || !aim) return;
    auto ani = mapart::armature(kTurretArmature);
    ani->setPosition(aim->getPosition());
    idle_ = ani.get();
    panel->addChild(ani, 100);
}

void FortBlock::addAnimation() {
    // Each shot builds a new beam in place of the last one. If the panel or the aiming image is
    // absent, beam_ stays null, which turnTurretTo checks for. The beam's order of 101 puts it
    // above the idle animation at 100.
    dropArmature(beam_, kBeamArmature);
    auto* panel = widgets_.optional<plat::Node>("panel_fortress", "a layout that did not read has none");
    auto* aim = widgets_.optional<plat::Node>("img_drect", "a layout that did not read has none");
    if (!panel || !aim) return;
    auto ani = mapart::armature(kBeamArmature);
    ani->setPosition(aim->getPosition());
    beam_ = ani.get();
    panel->addChild(ani, 101);
}

void FortBlock::resetView(const std::shared_ptr<BlockData>& blockData) {
    if (!blockData) return;
    BaseBlock::resetView(blockData);
    addFortressRegion(blockData);
}

void FortBlock::initNameAndLevel() {
    const auto& t = blockData_ ? blockData_->data().turretData : std::nullopt;
    setNameAndLevel(i18nText("alliance_turret"), t ? std::to_string(t->lv) : "");
    if (nameBkSpr_) {
        nameBkSpr_->setScale(0.7f);
        nameBkSpr_->setPosition(nameBkSpr_->getPositionX(), kSize * 0.35f);
    }
}

void FortBlock::addEvent() {
    auto& bus = gViewEvent();
    listen(bus.addEventListener([this](const ViewEvents::ArmylistRefresh&) { getAllArmyLine(); }));
    listen(bus.addEventListener([this](const ViewEvents::RemoveArmylineRefresh& e) { turnTurretTo(e); }));
}

void FortBlock::getAllArmyLine() {
    // Keeps the address of the cities layer's own map, not a copy, so lookups see its current
    // entries; the pointer is good only as long as that layer lives.
    if (mapLayer_ && mapLayer_->citiesMap()) allArmyData_ = &mapLayer_->citiesMap()->getAllArmylineData();
}

// True when the march set out from a city of the alliance that owns the turret. An alliance id of
// 0 never matches, so an ownerless turret does not take a city without an alliance for its own. An
// unknown tile counts as foreign.
bool FortBlock::isOwerRegion(const MapPoint& start) const {
    const int64_t owner = blockData_ && blockData_->data().turretData ? blockData_->data().turretData->owner : 0;
    auto block = mgr<WorldMapMgr>().GetPointData(start);
    if (!block || block->GetBlockCate() != MapBlockCate::Block_City) return false;
    const int64_t aid = block->GetAllianceID();
    return aid != 0 && aid == owner;
}

void FortBlock::turnTurretTo(const ViewEvents::RemoveArmylineRefresh& e) {
    if (e.queueID == 0 || !mapLayer_ || !blockData_) return;
    getAllArmyLine();
    const MapPoint& turret = blockData_->GetPoint();
    if (!TurretRules::inRange(turret, range(), e.target1)) return;
    if (!allArmyData_) return;
    // The march's category and line view come from this entry, so it must still be in the map when
    // the event arrives; once it is erased, the turret does not fire.
    auto it = allArmyData_->find(e.queueID);
    if (it == allArmyData_->end() || it->second.attack) return;
    if (TurretRules::sparedCate(it->second.data.cate)) return;
    if (isOwerRegion(e.out)) return;
    const plat::Vec2 P = mapLayer_->mapPosFromTilePos(turret);
    auto* aim = widgets_.optional<plat::Node>("img_drect", "a layout that did not read has none");
    const float h = aim ? aim->getPositionY() : 0;
    const TurretRules::Beam beam = TurretRules::beamTo(P, h, {e.pointX, e.pointY});
    addAnimation();
    functionCommon::playSoundDeffect(WholeDefine::Sound::turretAttack);
    if (beam_) {
        beam_->setRotation(beam.rotation);
        beam_->setScaleY(beam.scaleY);
    }
    // A line away from the view has no layer; the shot then still sounds and counts, only without
    // this animation on the army.
    if (it->second.layer && it->second.layer->animationLayer()) it->second.layer->animationLayer()->addAnimation();
    functionCommon::playSoundDeffect(WholeDefine::Sound::DieBurst);
    ++shots_;
}

void FortBlock::refreshLayer(const std::shared_ptr<BlockData>& blockData) {
    BaseBlock::refreshLayer(blockData);
    addFortressRegion(blockData);
}

void FortBlock::removeRegion() {
    if (!region_) return;
    // The pulse repeats for ever, so it is stopped before the outline is let go.
    if (region_->polygon()) region_->polygon()->stopAllActions();
    region_->removeFromParent();
    region_.reset();
}

void FortBlock::addFortressRegion(const std::shared_ptr<BlockData>& blockData) {
    // Runs before the checks, so a missing block or parent leaves no outline rather than an
    // outdated one. A redraw also starts the pulse again from full size.
    removeRegion();
    plat::Node* layer = getParent();
    if (!blockData || !layer) return;
    // The own alliance counts once its record is loaded.
    auto got = mgr<AllianceBaseMgr>().GetAllianceInfo();
    const int64_t own = got ? got.value->row.aid : 0;
    const int64_t owner = blockData->data().turretData ? blockData->data().turretData->owner : 0;
    // With own alliance 7, owner 7 gives blue, 9 red and 0 green. While the own record is not
    // loaded, own is 0 and even the player's turret is red. Unlike a fortress, a turret without an
    // owner keeps its outline.
    const plat::Color colour = own != 0 && owner == own ? kFortressBlue : owner != 0 ? kFortressRed : kFortressGreen;
    const auto& t = blockData->data().turretData;
    region_ = fortressRegion::create(TurretRules::range(t ? t->lv : 0), true, colour);
    plat::Vec2 at = getPosition();
    if (mapLayer_) at = mapLayer_->mapPosFromTilePos(blockData->GetPoint());
    // No sideways shift is needed here: the odd number of tiles to a side puts the centre on the
    // turret's own tile.
    region_->setPosition(at);
    layer->addChild(region_, 1);
}

void FortBlock::onCleanup() {
    removeRegion();
    BaseBlock::onCleanup();
    plat::ArmatureDataManager::shared().removeArmatureFileInfo(std::string(kBeamArmature) + ".json");
    plat::ArmatureDataManager::shared().removeArmatureFileInfo(std::string(kTurretArmature) + ".json");
}

}  // namespace varo
