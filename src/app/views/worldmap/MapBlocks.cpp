/*
 * Draws what stands on a world map tile: cities, camps, resource tiles and monsters, with the
 * factory choosing the class by category. BaseBlock::resetView drives a full build: it drops the
 * old nodes, stores the new data, then calls addEvent, initWidget, initNameWidget and
 * initNameAndLevel, which the subclasses fill in. refreshLayer is the lighter path, which keeps
 * the layout and swaps the data and listeners. The layout node, the widget store filled from it
 * and the raw pointers to its children belong together, so replacing the layout means clearing the
 * pointers too. Missing art or table rows leave an empty node or a hidden picture.
 */
#include "app/views/worldmap/MapBlocks.h"
#include "app/util/functionCommon/GameRules.h"

#include "app/views/worldmap/MapFortressBlocks.h"
#include "app/views/worldmap/MapThroneBlocks.h"

#include <cmath>
#include <random>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/LookupSupport.h"
#include "app/config/ltable/PlayerLT.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/constant/StateDefine.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/uiloader.h"
#include "platform/core/Log.h"
#include "platform/engine/Action.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/ParticleSystem.h"

namespace varo {

namespace mc = MapBlockCate;

// ---- pictures named by ids ----

namespace mapart {

namespace {
// Id 0 means no picture and passes silently; another id outside the range is logged. For flags,
// 1003 gives "1003.png", while 1015 gives a warning and no name.
std::optional<std::string> inRange(int64_t id, int64_t least, int64_t most, const char* what) {
    if (id >= least && id <= most) return std::to_string(id) + ".png";
    if (id != 0) plat::logWarnf("MapBlocks: {} id {} is outside {}-{}; its picture is hidden", what, id, least, most);
    return std::nullopt;
}
}  // namespace

std::optional<std::string> flagFrame(int64_t id) { return inRange(id, 1000, 1014, "flag"); }
std::optional<std::string> emblemFrame(int64_t id) { return inRange(id, 2000, 2044, "emblem"); }

// A title must have a row in the throne title list before its picture is named, so an unknown id
// hides the badge instead of asking for a frame that may not exist.
std::optional<std::string> titleFrame(int64_t id) {
    for (const config::Row& row : PlayerLT::getThroneTitleList())
        if (ltable::wholeCell(row, "TitleID") == id) return "icon_post_" + std::to_string(id) + ".png";
    plat::logWarnf("MapBlocks: title id {} is in no title row; its badge is hidden", id);
    return std::nullopt;
}

std::optional<std::string> monsterLayout(int64_t blockID) {
    if (WorldMapLT::GetMLV(blockID)) return std::to_string(blockID) + ".json";
    plat::logWarnf("MapBlocks: monster {} is in no monster row; it is drawn without a layout", blockID);
    return std::nullopt;
}

plat::Node::Ptr armature(const std::string& name) {
    // The file has to be registered before create, which looks the armature up by name.
    plat::ArmatureDataManager::shared().addArmatureFileInfo(name + ".json");
    plat::Node::Ptr node = plat::Armature::create(name);
    // An empty node stands in when the armature can't be built, so callers can name, place and add
    // the result without a null check. The cast below then fails and nothing is played.
    if (!node) node = plat::Node::create();
    node->setName(name);
    if (auto* a = dynamic_cast<plat::Armature*>(node.get())) a->getAnimation().play("Animation1");
    return node;
}

plat::Node::Ptr effect(const std::string& file) {
    plat::Node::Ptr node = plat::ParticleSystem::create(file);
    if (!node) node = plat::Node::create();
    node->setName(file);
    return node;
}

// Returns the number of planes found. Each call adds another fire to each plane and another
// bobbing action to the building, so it is meant to run once per loaded layout.
int addPlaneAnimations(const WidgetStore& widgets) {
    // One animation serves every plane of every view.
    static const char* const kPlane = "Plane_Animation";
    auto& cache = plat::AnimationCache::shared();
    if (!cache.getAnimation(kPlane)) {
        plat::Animation animation;
        animation.delayPerUnit = 0.1;
        animation.frames = plat::numberedFrames("plane_fire_%04d.png", 0, 8);
        cache.addAnimation(animation, kPlane);
    }
    int planes = 0;
    for (int i = 1;; ++i) {
        // The run of planes ends at the first number the layout lacks.
        plat::Node* plane = widgets.optional<plat::Node>("img_plane_animation_" + std::to_string(i),
                                                         "the run of planes ends at the first number missing");
        if (!plane) break;
        ++planes;
        auto fire = plat::Sprite::create("#plane_fire_0000.png", {60, 60});
        fire->setName("plane_fire");
        // A child's position counts from the parent's lower left corner, so half the size puts the
        // fire in the middle of the plane.
        fire->setPosition(plane->getContentSize().width / 2, plane->getContentSize().height / 2);
        fire->runAction(plat::RepeatForever::create(plat::Animate::create(*cache.getAnimation(kPlane))));
        plane->setOpacity(0);
        plane->addChild(fire);
    }
    // A layout without planes leaves its building still, even when it has a panel_building.
    if (planes == 0) return 0;
    // The two moves cancel out: 5 up in half a second and 5 down in the next, so the building ends
    // each cycle where it began and doesn't drift.
    if (auto* panel =
            widgets.optional<plat::Node>("panel_building", "only some layouts with planes bob their building"))
        panel->runAction(plat::RepeatForever::create(
            plat::Sequence::create({plat::MoveBy::create(0.5, {0, 5}), plat::MoveBy::create(0.5, {0, -5})})));
    return planes;
}

}  // namespace mapart

// ---- the base ----

BaseBlock::BaseBlock(std::shared_ptr<BlockData> blockData) : blockData_(std::move(blockData)) {
    setContentSize({kSize, kSize});
    setAnchorPoint({0.5f, 0.5f});
}

const plat::Rect* BaseBlock::visitBox() const {
    // Reaches one block size beyond the block on each side, since effects, badges and the name
    // plate may stick out of the block's own square. The rectangle is static, so the returned
    // pointer stays valid.
    static const plat::Rect kAround(-kSize, -kSize, 3 * kSize, 3 * kSize);
    return &kAround;
}

// Null data leaves the present view untouched. Otherwise the order matters: blockID_ and
// blockData_ must be set before addEvent and initWidget, which read them, and the name plate must
// exist before initNameAndLevel, because setNameAndLevel does nothing without its labels.
void BaseBlock::resetView(const std::shared_ptr<BlockData>& blockData) {
    if (!blockData) return;
    if (blockLayer_) blockLayer_->removeFromParent();
    blockLayer_.reset();
    if (nameBkSpr_) nameBkSpr_->removeFromParent();
    nameBkSpr_.reset();
    // Both labels were children of the plate just removed, so the raw pointers must not outlive
    // it.
    nameLabel_ = lvLabel_ = nullptr;
    // The store still refers to widgets of the removed layout; a fresh one keeps later lookups
    // from finding them.
    widgets_ = WidgetStore("BaseBlock");
    blockID_ = blockData->GetBlockID();
    blockData_ = blockData;
    addEvent();
    initWidget();
    initNameWidget();
    initNameAndLevel();
}

void BaseBlock::refreshLayer(const std::shared_ptr<BlockData>& blockData) {
    // The old listeners captured the previous owner's id, so they go before the data changes. With
    // null data the block ends up with no listeners and no data, but keeps its last picture.
    removeEvent();
    blockData_ = blockData;
    if (blockData_) addEvent();
}

void BaseBlock::initNameWidget() {
    // Stretched to the plate's size: the picture is a small square, and
    // drawn as it is the level stood on the name ("M[6]y Base").
    auto plate = plat::Scale9Sprite::create("#img_cityName_bg.png", {}, {200, 40});
    plate->setName("nameBkSpr");
    plate->setAnchorPoint({0.5f, 1});
    plate->setScale(0.7f);
    plate->setPosition(kSize / 2, kSize * 0.25f);
    const plat::Size size = plate->getContentSize();
    auto name = plat::Label::createWithSystemFont("", "", 20, {}, plat::TextHAlignment::Center);
    name->setName("nameLabel");
    // Positions are shares of the plate's width: on 200 the name is centred at 116 and the level
    // at 16, near the left end.
    name->setPosition(size.width * 0.58f, size.height / 2);
    auto lv = plat::Label::createWithSystemFont("", "", 26, {}, plat::TextHAlignment::Center);
    lv->setName("lvLabel");
    lv->setPosition(size.width * 0.08f, size.height / 2);
    nameLabel_ = name.get();
    lvLabel_ = lv.get();
    plate->addChild(name);
    plate->addChild(lv);
    nameBkSpr_ = plate;
    addChild(plate, kNameZ);
}

void BaseBlock::setNameAndLevel(const std::string& name, const std::string& level) {
    if (!nameLabel_ || !lvLabel_) return;
    lvLabel_->setString(level);
    // The full name goes in first because its drawn width can be measured only from the label; a
    // name wider than kNameWidth is then replaced by a shortened one.
    nameLabel_->setString(name);
    if (nameLabel_->getContentSize().width > kNameWidth) {
        nameLabel_->setString(functionCommon::convertOmissionText(kNameWidth, name, 16).text);
    } else {
        nameLabel_->setSystemFontSize(20);
    }
}

void BaseBlock::setNameVisible(bool flag) {
    if (nameBkSpr_) nameBkSpr_->setVisible(flag);
}

// Leaves a layer in blockLayer_ in either case: the loaded root, centred on the block, or an empty
// node. The null result tells the caller that there are no widgets to work with.
plat::Node* BaseBlock::loadBlockLayout(const std::string& file) {
    auto loaded = uiloader::shared().load(file, &widgets_);
    setBlockLayout(loaded ? loaded->root : plat::Node::create());
    if (loaded) {
        blockLayer_->setAnchorPoint({0.5f, 0.5f});
        blockLayer_->setPosition(kSize / 2, kSize / 2);
    }
    return loaded ? blockLayer_.get() : nullptr;
}

// Only the pointer is replaced here. A previous layer has to be removed from its parent
// beforehand, as resetView and CityBlock::initView do, or it would stay on the block as a second
// picture.
void BaseBlock::setBlockLayout(plat::Node::Ptr layout) {
    blockLayer_ = std::move(layout);
    blockLayer_->setName("blockLayer");
    addChild(blockLayer_);
}

void BaseBlock::onCleanup() {
    // The listeners capture this block, so they are dropped when the node is cleaned up.
    removeEvent();
    Node::onCleanup();
}

// ---- relation to the own player ----

namespace {

// Id 0 stands for no player and must not match, even while the own id is still 0.
bool ownPlayer(int64_t playerID) { return playerID != 0 && playerID == mgr<PlayerMgr>().GetPlayerid(); }

bool allied(const std::shared_ptr<OtherCmd::PlayerData>& record) {
    const int64_t own = mgr<AllianceBaseMgr>().GetAllianceID();
    // Players without an alliance have id 0 too; without the check on own, two of them would count
    // as allies. A missing record is never allied.
    return record && own != 0 && record->aid == own;
}

}  // namespace

// ---- the city ----

bool CityBlock::isOwn() const { return blockData_ && ownPlayer(blockData_->data().playerID); }

void CityBlock::addEvent() {
    if (!blockData_) return;
    const int64_t player = blockData_->data().playerID;
    if (player != 0)
        listen(mgr<OtherMgr>().addModuleEventListener([this, player](const OtherMgr::PlayerChanged& e) {
            if (e.PlayerID != player || !blockLayer_) return;
            playerData_ = mgr<OtherMgr>().GetPlayerDataNotRequest(player);
        }));
    // The city events are keyed by the owner: a block without one has none.
    const ObjectIdPair city = blockData_->data().cityID;
    if (city.ObjectID != 0 && player != 0)
        listen(mgr<OtherMgr>().addObjectIDEventListener(player, city.PrivateID,
                                                        [this](const OtherMgr::CityChanged&) { refreshCityData(); }));
}

// Both records are fetched before drawing, as the view, the status and the flag read them. A city
// without its record gets an empty layer, which keeps later code from meeting a null blockLayer_.
void CityBlock::initWidget() {
    playerData_ = blockData_->GetBlongPlayer().second;
    cityInfo_ = blockData_->GetCityData().second;
    if (!cityInfo_) {
        setBlockLayout(plat::Node::create());
        return;
    }
    // The view comes first: the status and flag steps look up widgets that the layout brings.
    initView();
    refreshCityStatus();
    refreshAidFlag();
}

void CityBlock::initView() {
    // A level of 0 or less is drawn as level 1, and a level without a model falls back to the
    // first city picture.
    const int64_t level = cityInfo_->cityLv > 0 ? cityInfo_->cityLv : 1;
    const std::string model = BuildLT::GetModelID(30000, level).value_or("30000_1");
    std::optional<std::string> look;
    if (cityInfo_->surFace != 0) look = DescriptionLT::GetIcon(cityInfo_->surFace);
    // A layout that is already loaded is kept, and a change of level or surface changes just the
    // picture. Fire, shield and title badge hang in that layout and so survive the change.
    if (!blockLayer_ || !widgets_.optional<plat::Node>("building", "a layout that did not read has none")) {
        if (blockLayer_) blockLayer_->removeFromParent();
        loadBlockLayout(model + ".json");
    }
    // Every city layout has its picture; a layout that does not read has none.
    if (auto* picture = dynamic_cast<plat::Sprite*>(
            widgets_.optional<plat::Node>("building", "a layout that did not read has none"))) {
        // A surface with an icon of its own takes precedence over the picture of the level.
        if (look)
            picture->setImage(*look);
        else
            picture->setSpriteFrame(model + ".png");
    }
}

void CityBlock::initNameAndLevel() {
    // Runs after initNameWidget has made a new label, whose colour has to be set again for an
    // invader.
    countryIntrusion();
    const std::string name = !cityInfo_ ? "" : isOwn() ? i18nText("my_base_name") : cityInfo_->cityName;
    setNameAndLevel(name, cityInfo_ ? std::to_string(cityInfo_->cityLv) : "");
    if (nameBkSpr_) nameBkSpr_->setPosition(nameBkSpr_->getPositionX(), kSize * 0.3f);
    refreshTitle();
}

void CityBlock::countryIntrusion() {
    const int64_t own = mgr<PlayerMgr>().GetKingdom();
    // Without a player record the city counts as belonging to the own kingdom, so it isn't marked
    // as an invader on missing data.
    const int64_t kingdom = playerData_ ? playerData_->kingdom : own;
    const bool invader = kingdom != own;
    // The marker is made at the first need and afterwards only shown or hidden. It is a child of
    // the block and not of the layout, so it outlives resetView and its visibility has to be set
    // on each pass.
    if (invader && !intruder_) {
        intruder_ = plat::Sprite::create("#icon_skeleton.png", {48, 48});
        intruder_->setName("intruder");
        intruder_->setPosition(kSize * 0.8f, kSize * 0.8f);
        intruder_->addChild(mapart::effect("lizi_fireball_ruqinzhe.plist"));
        addChild(intruder_, kNameZ + 1);
    }
    if (intruder_) intruder_->setVisible(invader);
    if (nameLabel_) nameLabel_->setTextColor(invader ? plat::Color{255, 0, 0, 255} : plat::Color{255, 255, 255, 255});
}

void CityBlock::refreshTitle() {
    if (!playerData_ || !blockLayer_) return;
    const int64_t title = playerData_->throneTitleID;
    std::optional<std::string> frame;
    if (title != 0) frame = mapart::titleFrame(title);
    // Title 0 and a title without a row end the same way: an existing badge is hidden, not
    // removed, and can be used again.
    if (!frame) {
        if (titleLayer_) titleLayer_->setVisible(false);
        return;
    }
    if (!titleLayer_) {
        auto badge = plat::Sprite::create("#circle_bg_small.png", {60, 60});
        badge->setName("titleLayer");
        badge->setScale(0.6f);
        badge->setPosition(kSize / 2, kSize * 0.85f);
        auto icon = plat::Sprite::create("#" + *frame, {60, 60});
        icon->setName("title_icon");
        icon->setPosition(30, 30);
        badge->addChild(icon);
        titleLayer_ = badge.get();
        blockLayer_->addChild(badge, 10);
    }
    // A badge kept from an earlier title still shows the old icon, so the frame is set on each
    // call.
    if (auto* icon = dynamic_cast<plat::Sprite*>(titleLayer_->getChildByName("title_icon")))
        icon->setSpriteFrame(*frame);
    titleLayer_->setVisible(true);
}

bool CityBlock::burning() const { return fire_ && fire_->isVisible(); }

void CityBlock::refreshCityStatus() {
    if (!cityInfo_ || !blockLayer_) return;
    auto* cuihui = widgets_.optional<plat::Node>("cuihui", "older city layouts have no ruins");
    if (cityInfo_->cityState == StateDefine::BlockState::Fired) {
        // fire_ doubles as the mark that the effects exist, so repeated updates of a burning city
        // don't stack them.
        if (!fire_) {
            auto fire = plat::Node::create();
            fire->setName("cuihui_effects");
            fire->addChild(mapart::effect("smoke_cuihui.plist"), 0);
            fire->addChild(mapart::effect("fire_cuihui.plist"), 1);
            fire->addChild(mapart::effect("lizi_cuihui.plist"), 1);
            fire_ = fire.get();
            (cuihui ? cuihui : blockLayer_.get())->addChild(fire);
        }
        // The fire may be a child of the ruins, so these must be visible for it to be seen.
        if (cuihui) cuihui->setVisible(true);
        fire_->setVisible(true);
    } else {
        if (cuihui) cuihui->setVisible(false);
        // Removal and clearing go together: a stale fire_ would make the next blaze skip creation
        // and touch a dead node.
        if (fire_) fire_->removeFromParent();
        fire_ = nullptr;
    }
    auto* panel = widgets_.optional<plat::Node>("zhuangtai", "a layout that did not read has none");
    // Any value of warFree other than 0 raises the shield; armature_ being set prevents a second
    // one on the next update.
    if (cityInfo_->warFree != 0) {
        if (!armature_) {
            plat::ArmatureDataManager::shared().addArmatureFileInfo("Baohuzhao.json");
            plat::Node::Ptr shield = plat::Armature::create("Baohuzhao");
            if (!shield) shield = plat::Node::create();
            shield->setName("Baohuzhao");
            if (auto* a = dynamic_cast<plat::Armature*>(shield.get())) a->getAnimation().play("Animation1");
            armature_ = shield.get();
            (panel ? panel : blockLayer_.get())->addChild(shield);
        }
    } else if (armature_) {
        armature_->removeFromParent();
        armature_ = nullptr;
        plat::ArmatureDataManager::shared().removeArmatureFileInfo("Baohuzhao.json");
    }
}

void CityBlock::refreshAidFlag() {
    auto* flag = dynamic_cast<plat::Sprite*>(widgets_.optional<plat::Node>("img_flag", "not in every city layout"));
    auto* badge = dynamic_cast<plat::Sprite*>(widgets_.optional<plat::Node>("img_badge", "not in every city layout"));
    if (!playerData_ || !flag || !badge) return;
    const auto bottom = mapart::flagFrame(playerData_->AllHeraldryBottom);
    const auto top = mapart::emblemFrame(playerData_->AllHeraldryTop);
    const bool inAlliance = playerData_->aid != 0;
    // The flag needs an alliance, a valid flag id and an emblem id no higher than
    // kEmblemWithoutFlag; a higher emblem stands alone. The emblem needs just the alliance and a
    // valid id.
    flag->setVisible(inAlliance && bottom && playerData_->AllHeraldryTop <= mapart::kEmblemWithoutFlag);
    badge->setVisible(inAlliance && top.has_value());
    if (bottom) flag->setSpriteFrame(*bottom);
    if (top) badge->setSpriteFrame(*top);
}

void CityBlock::refreshCityData() {
    if (!blockData_) return;
    // If no record comes back, the one already held is kept. A different record redraws picture
    // and name; the status and flag are refreshed in both cases.
    auto fresh = blockData_->GetCityData().second;
    if (fresh && fresh != cityInfo_) {
        cityInfo_ = fresh;
        initView();
        initNameAndLevel();
    }
    refreshCityStatus();
    refreshAidFlag();
}

// Clears the pointers along with the nodes, so that a following refreshCityStatus builds fire and
// shield anew.
void CityBlock::removeStatus() {
    if (fire_) fire_->removeFromParent();
    fire_ = nullptr;
    if (armature_) {
        armature_->removeFromParent();
        armature_ = nullptr;
        plat::ArmatureDataManager::shared().removeArmatureFileInfo("Baohuzhao.json");
    }
}

void CityBlock::resetView(const std::shared_ptr<BlockData>& blockData) {
    if (!blockData) return;
    // Must precede the base reset: fire and shield hang in the layout which that reset drops.
    removeStatus();
    // The badge is a child of blockLayer_ and goes with it; clearing the pointer lets refreshTitle
    // make a new one.
    titleLayer_ = nullptr;
    cityInfo_.reset();
    playerData_.reset();
    BaseBlock::resetView(blockData);
}

void CityBlock::refreshLayer(const std::shared_ptr<BlockData>& blockData) {
    // The base stores the data and renews the listeners first. After that the flag and status are
    // redrawn, while picture, name and title stay as they are.
    BaseBlock::refreshLayer(blockData);
    if (!blockData) return;
    cityInfo_ = blockData->GetCityData().second;
    playerData_ = blockData->GetBlongPlayer().second;
    refreshAidFlag();
    refreshCityStatus();
}

// ---- camps and resource tiles ----

void StatusBlock::addEvent() {
    if (!blockData_) return;
    const int64_t player = blockData_->data().playerID;
    // The owner's id is captured by value, so the listener keeps filtering for the owner at the
    // time of registration; refreshLayer registers again for new data. checkStatus is left to the
    // subclass, which knows whose army counts.
    listen(mgr<OtherMgr>().addModuleEventListener([this, player](const OtherMgr::PlayerChanged& e) {
        if (e.PlayerID != player) return;
        playerData_ = mgr<OtherMgr>().GetPlayerDataNotRequest(player);
        checkStatus();
    }));
}

void StatusBlock::refreshLayer(const std::shared_ptr<BlockData>& blockData) {
    // The base has to store the new data before checkStatus reads blockData_.
    BaseBlock::refreshLayer(blockData);
    if (blockData) checkStatus();
}

void StatusBlock::showStatus(BlockStatus status) {
    status_ = status;
    auto* panel = widgets_.optional<plat::Node>("zhuangtai", "a layout that did not read has none");
    if (status == BlockStatus::None) {
        if (panel) panel->setVisible(false);
        return;
    }
    // The status picks both the word and the colour: Ally shows status_ally.png and
    // status_ally_back.png with the effect beijing_tiao_blue.plist.
    const char* word = status == BlockStatus::Own ? "own" : status == BlockStatus::Ally ? "ally" : "enemy";
    const char* colour = status == BlockStatus::Own ? "green" : status == BlockStatus::Ally ? "blue" : "red";
    if (panel) {
        panel->setVisible(true);
        panel->removeChildByName("effect_lizi");
        auto fx = mapart::effect(std::string("beijing_tiao_") + colour + ".plist");
        // mapart::effect names its node after the file; this common name lets the next status
        // change find and remove it whatever its colour.
        fx->setName("effect_lizi");
        panel->addChild(fx);
    }
    if (auto* mark = dynamic_cast<plat::Sprite*>(
            widgets_.optional<plat::Node>("img_zhuangtai", "a layout that did not read has none")))
        mark->setSpriteFrame(std::string("status_") + word + ".png");
    if (auto* back = dynamic_cast<plat::Sprite*>(
            widgets_.optional<plat::Node>("img_zhuangtai_back", "a layout that did not read has none")))
        back->setSpriteFrame(std::string("status_") + word + "_back.png");
}

void BeStationedBlock::initWidget() {
    // The layout is loaded before the status is checked, since showStatus looks for its panel and
    // marks there.
    loadBlockLayout("30100.json");
    checkStatus();
}

void BeStationedBlock::initNameAndLevel() {
    playerData_ = mgr<OtherMgr>().GetPlayerData(blockData_->data().playerID);
    // A camp has no level of its own and shows a fixed 1; until the player's record is there, a
    // general text stands in for the name.
    setNameAndLevel(playerData_ ? playerData_->playerName : i18nText("station"), "1");
}

void BeStationedBlock::checkStatus() {
    if (!blockData_) return;
    playerData_ = blockData_->GetBlongPlayer().second;
    // The stationed army decides whether the camp is the player's own, and the tile's owner record
    // whether it is allied. Without that record the camp shows as an enemy's.
    if (ownPlayer(blockData_->data().armyInfo.playerID))
        showStatus(BlockStatus::Own);
    else
        showStatus(allied(playerData_) ? BlockStatus::Ally : BlockStatus::Enemy);
}

void ResourceBlock::resetView(const std::shared_ptr<BlockData>& blockData) {
    BaseBlock::resetView(blockData);
    // initWidget doesn't set the status here, so it is done once the base has built the layout.
    checkStatus();
}

void ResourceBlock::initWidget() {
    DescriptionLT::IconParams json;
    // Asks the description table for the name of the layout file instead of a picture.
    json.exttype = "json";
    const auto layout = DescriptionLT::GetIcon(blockID_, json);
    if (!layout) {
        plat::logWarnf("MapBlocks: resource {} has no layout", blockID_);
        setBlockLayout(plat::Node::create());
        return;
    }
    loadBlockLayout(*layout);
}

void ResourceBlock::initNameAndLevel() {
    setNameAndLevel(DescriptionLT::GetName(blockID_), std::to_string(WorldMapLT::GetLV(blockID_)));
}

void ResourceBlock::checkStatus() {
    if (!blockData_) return;
    const auto& gather = blockData_->data().gatherData;
    // With nobody gathering, the tile shows no status and its panel is hidden. This comes before
    // the owner checks, which would otherwise mark an idle tile as an enemy's.
    if (!gather || gather->armyInfo.playerID == 0) return showStatus(BlockStatus::None);
    playerData_ = blockData_->GetBlongPlayer().second;
    if (ownPlayer(gather->armyInfo.playerID))
        showStatus(BlockStatus::Own);
    else
        showStatus(allied(playerData_) ? BlockStatus::Ally : BlockStatus::Enemy);
}

// ---- monsters ----

MonsterBlock::Kind MonsterBlock::kindOf(int64_t blockID) {
    // The listed ids have art of their own; a monster with any other id is expected to have a
    // layout file named after it.
    switch (blockID) {
        case 30508:
        case 30509:
        case 30511:
        case 30512:
        case 30513:
            return Kind::Armature;
        case 30514:
        case 30900:
            return Kind::Frames;
        default:
            return Kind::Layout;
    }
}

void MonsterBlock::initWidget() {
    const std::string id = std::to_string(blockID_);
    switch (kind()) {
        case Kind::Armature: {
            auto look = plat::Node::create();
            look->setContentSize({kSize, kSize});
            auto shadow = plat::Sprite::create("#shadow.png", {60, 30});
            shadow->setName("shadow");
            shadow->setScale(3.5f);
            shadow->setPosition(kSize / 2, kSize / 2);
            // The negative order draws the shadow beneath the monster.
            look->addChild(shadow, -1);
            plat::ArmatureDataManager::shared().addArmatureFileInfo(id + ".json");
            plat::Node::Ptr monster = plat::Armature::create(id);
            if (!monster) monster = plat::Node::create();
            monster->setName("monster");
            if (auto* a = dynamic_cast<plat::Armature*>(monster.get())) a->getAnimation().play("Animation1");
            // Within this group it enlarges 30511, 30512 and 30513 and leaves 30508 and 30509 at
            // their own size.
            if (blockID_ >= 30511) monster->setScale(1.3f);
            monster->setPosition(kSize / 2, kSize / 2);
            look->addChild(monster);
            setBlockLayout(look);
            return;
        }
        case Kind::Frames: {
            // Picks one of two looks with equal chance: 1 to 100 rounds up to 1, and 101 to 200 to
            // 2. A draw of 150 for monster 30900 gives the frames 30900_2_01.png to
            // 30900_2_04.png, a loop of 0.8 s.
            const int variant =
                int(std::ceil(std::uniform_int_distribution<int>(1, 200)(functionCommon::randomGenerator()) / 100.0));
            const std::string stem = id + "_" + std::to_string(variant) + "_";
            auto sprite = plat::Sprite::create("#" + stem + "01.png", {120, 120});
            sprite->setName("monster");
            plat::Animation animation;
            animation.delayPerUnit = 0.2;
            for (int i = 1; i <= 4; ++i) animation.frames.push_back(stem + "0" + std::to_string(i) + ".png");
            sprite->runAction(plat::RepeatForever::create(plat::Animate::create(animation)));
            sprite->setScale(blockID_ == 30900 ? 2.5f : 1.5f);
            sprite->setPosition(kSize / 2, kSize / 2);
            setBlockLayout(sprite);
            return;
        }
        case Kind::Layout: {
            const auto layout = mapart::monsterLayout(blockID_);
            // An unknown monster still gets an empty layer, so the block can carry its name plate.
            if (!layout) return setBlockLayout(plat::Node::create());
            // The planes are looked up in the loaded widgets, so a failed load skips them.
            if (loadBlockLayout(*layout)) addAnimations();
            return;
        }
    }
}

void MonsterBlock::addAnimations() { mapart::addPlaneAnimations(widgets_); }

void MonsterBlock::initNameAndLevel() {
    // A monster without a level row keeps its name and shows an empty level.
    const auto lv = WorldMapLT::GetMLV(blockID_);
    setNameAndLevel(DescriptionLT::GetName(blockID_), lv ? std::to_string(*lv) : "");
}

// ---- the factory ----

BaseBlock::Ptr BlockFactory::createBlock(int64_t cate, const std::shared_ptr<BlockData>& blockData,
                                         MapLayer* mapLayer) {
    // The BaseBlock constructor stores the data and sets the size; layout, name and listeners come
    // with resetView, so a new block is blank until that is called. The map layer is passed on to
    // turrets alone.
    switch (cate) {
        case mc::Block_Throne:
            return std::make_shared<ThroneBlock>(blockData);
        case mc::Block_ThroneBarracks:
            return std::make_shared<BarrackBlock>(blockData);
        case mc::Block_Throne_NPC:
            return std::make_shared<NpcBlock>(blockData);
        case mc::Block_Fortress:
            return std::make_shared<FortressBlock>(blockData);
        case mc::block_turret:
            return std::make_shared<FortBlock>(blockData, mapLayer);
        case mc::Block_Monster:
            return std::make_shared<MonsterBlock>(blockData);
        case mc::Block_Resources:
            return std::make_shared<ResourceBlock>(blockData);
        case mc::Block_BeStationed:
            return std::make_shared<BeStationedBlock>(blockData);
        case mc::Block_City:
            return std::make_shared<CityBlock>(blockData);
        default:
            // Any other category shows a bare plate.
            return std::make_shared<BaseBlock>(blockData);
    }
}

}  // namespace varo
