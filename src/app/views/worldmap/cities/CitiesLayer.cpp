/*
 * Draws one special block of the world map, such as a monster, resource field, city, stationed
 * army, fortress or throne, with its name plate, alliance badge, status mark, fire and shield.
 * init() puts up the art once, as a loaded layout or an armature figure; refreshLayer() then binds
 * a block record to it and may be called again with a new record or none. Between refreshes,
 * player, city and protection events redraw just the parts they touch. The node pointers kept here
 * do not own their nodes, so removing a node and clearing its pointer belong together. Layouts
 * differ, so parts are looked up as optional and skipped when absent.
 */
#include "app/views/worldmap/cities/CitiesLayer.h"

#include <random>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/whole/WorldMap.h"
#include "app/controllers/NodeActions.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/WidgetPlacing.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/player/other/OtherMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/GameRules.h"
#include "app/views/worldmap/MapBlocks.h"
#include "app/views/worldmap/popups/TilePopup.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Text.h"

namespace varo {

namespace mc = WholeDefine::MapBlockCate;

namespace {
// Badges above this stand without the flag behind them.
constexpr int64_t kBadgeWithoutFlag = 2014;

// Two monster kinds are drawn as figures instead of a layout.
// The armatures' files, unloaded when their figure goes.
constexpr const char* kThroneFile = "xingyushengdian.json";
constexpr const char* kShieldFile = "mianzhan.json";

// For these ids the layout name given to create() is not used; buildFigure() takes the armature
// named after the id.
bool drawnAsFigure(int64_t objID) { return objID == 30508 || objID == 30509; }

// Layout parts are sprites or image views: the frame goes to whichever.
void showFrame(plat::Node* node, const std::string& frame) {
    // A null node passes through the cast as null, so callers may hand in the result of an
    // optional lookup unchecked.
    if (auto* sprite = dynamic_cast<plat::Sprite*>(node)) sprite->setSpriteFrame(frame);
}
}  // namespace

std::shared_ptr<CitiesLayer> CitiesLayer::create(const std::string& jsonName, int64_t objID) {
    return plat::makeNode<CitiesLayer>(jsonName, objID);
}

// Only sets up the art. No block is known yet, so name, flag and status wait for the first
// refreshLayer().
void CitiesLayer::init(const std::string& jsonName, int64_t objID) {
    setName(kName);
    monJson_ = jsonName;
    objID_ = objID;
    setContentSize({kSize, kSize});
    setAnchorPoint({0.5f, 0.5f});
    if (drawnAsFigure(objID)) {
        // This way widgets_ stays empty: the later lookups for flag, ruins, shield and status find
        // nothing and those steps are passed over, while the name plate, built in code, still
        // appears.
        buildFigure();
    } else if (auto loaded = factory::loadLayer(jsonName, &widgets_)) {
        // The art layouts differ: each part below is looked up silently and
        // left out when a layout lacks it.
        art_ = loaded->root.get();
        addChild(loaded->root);
        if (ItemLibClassify::GetCateTypeOID(objID) == "MONSTER_BLOCK") planes_ = mapart::addPlaneAnimations(widgets_);
    }
    clearFire();
}

void CitiesLayer::buildFigure() {
    auto figure = plat::Node::create();
    figure->setName("figure");
    figure->setContentSize({kSize, kSize});
    auto shadow = plat::Sprite::create("#shadow.png", {60, 30});
    shadow->setName("shadow");
    shadow->setScale(3.5f);
    shadow->setPosition(kSize / 2, kSize / 2);
    figure->addChild(shadow, -1);
    auto monster = mapart::armature(std::to_string(objID_));
    monster->setPosition(kSize / 2, kSize / 2);
    figure->addChild(monster);
    art_ = figure.get();
    addChild(figure);
}

// The starting number is drawn from 0 to 9, both included. For object 30508 the frame pattern is
// "30508_%02d.png".
std::optional<std::vector<std::string>> CitiesLayer::GetRandomMonImg() const {
    const int first = std::uniform_int_distribution<int>(0, 9)(functionCommon::randomGenerator());
    return functionCommon::randomFrames(std::to_string(objID_) + "_%02d.png", first, 9);
}

// Gives name and level as the plate shows them. An empty level means no figure, and
// refreshNamePlate() then gives its room to the name.
std::pair<std::string, std::string> CitiesLayer::plateOf(const BlockRow& block) {
    auto& others = mgr<OtherMgr>();
    switch (block.cate) {
        case mc::Block_Monster:
            return {DescriptionLT::GetName(block.blockID),
                    std::to_string(WorldMapLT::GetMLV(block.blockID).value_or(1))};
        case mc::Block_Resources:
            return {DescriptionLT::GetName(block.blockID), std::to_string(WorldMapLT::GetLV(block.blockID))};
        case mc::Block_City: {
            const auto city = others.GetCityData(block.playerID, block.cityID);
            // A city whose record is not at hand gets a blank name and level 1; the city listener
            // draws the plate again when the record changes.
            if (!city) return {std::string(), "1"};
            const bool own = block.playerID == mgr<PlayerMgr>().GetPlayerid();
            return {own ? i18nText("my_base_name") : city->cityName, std::to_string(city->cityLv)};
        }
        case mc::Block_BeStationed: {
            // Uses the lookup that sends no request, since refreshLayer() has already asked for
            // this player. Until the record is there the name is blank.
            const auto player = block.playerID > 0 ? others.GetPlayerDataNotRequest(block.playerID) : nullptr;
            return {player ? player->playerName : std::string(), std::string()};
        }
        case mc::Block_Fortress:
            return {i18nText("fortress"),
                    std::to_string(WorldMapLT::GetFortressLV(block.fortressData ? block.fortressData->lv : 0))};
        default:
            return {std::string(), "1"};
    }
}

// Order matters: the old subscriptions go first, since they captured the former block's ids, and
// the three records are set before the refresh steps, which read them. addListeners() reads data_
// as well, so it cannot run earlier.
void CitiesLayer::refreshLayer(const std::optional<BlockRow>& block) {
    removeListeners();
    if (!block) {
        data_.reset();
        playerData_.reset();
        cityData_.reset();
        status_ = Status::None;
        if (auto* fire = widgets_.optional<plat::Node>("cuihui", "not every block layout has the ruins"))
            fire->setVisible(false);
        clearFire();
        return;
    }
    data_ = block;
    // The block's getters: an uncached player is asked for, and its arrival
    // redraws the flag and the status through the listener.
    playerData_ = block->playerID > 0 ? mgr<OtherMgr>().GetPlayerData(block->playerID) : nullptr;
    cityData_ = block->cityID.ObjectID > 0 ? mgr<OtherMgr>().GetCityData(block->playerID, block->cityID) : nullptr;
    // The category is taken from the first block and kept, also through a refresh without a block.
    // The plate's height and the throne's armature are chosen by it.
    if (cate_ == 0) cate_ = block->cate;
    refreshStatus();
    refreshNamePlate();
    refreshFlag();
    addListeners();
    throneStep();
}

void CitiesLayer::addListeners() {
    auto& others = mgr<OtherMgr>();
    const int64_t player = data_->playerID;
    // The event comes for other players too, hence the test on the id. The status is redrawn with
    // the flag because the player's alliance decides between ally and enemy.
    if (player > 0)
        playerEvents_ = others.addModuleEventListener([this, player](const OtherMgr::PlayerChanged& e) {
            if (e.PlayerID != player) return;
            playerData_ = mgr<OtherMgr>().GetPlayerData(player);
            refreshFlag();
            refreshStatus();
        });
    // The city events are keyed by the owner: a block without one has none.
    const ObjectIdPair city = data_->cityID;
    // Redraws the plate, for name and level, and the ruins and shield; the own, ally or enemy mark
    // does not depend on the city record.
    if (city.ObjectID > 0 && player > 0)
        cityEvents_ =
            others.addObjectIDEventListener(player, city.PrivateID, [this, player, city](const OtherMgr::CityChanged&) {
                cityData_ = mgr<OtherMgr>().GetCityData(player, city);
                refreshNamePlate();
                refreshCityState();
            });
    if (player > 0 && player == mgr<PlayerMgr>().GetPlayerid())
        protectEvents_ = mgr<BuffMgr>().addEventListener([this](const BuffMgr::DeleteNewProtect&) {
            // The shield goes at once, before the city's record says so.
            removeShield();
            protectEvents_.cancel();
        });
}

// Needed before a new block is bound and at cleanup, because the callbacks hold a bare pointer to
// this layer.
void CitiesLayer::removeListeners() {
    playerEvents_.cancel();
    cityEvents_.cancel();
    protectEvents_.cancel();
}

void CitiesLayer::throneStep() {
    // refreshLayer() runs this each time: the pointer test keeps the armature single, and the
    // barracks' offset is a fixed position, so repeating it does not add up.
    if (cate_ == mc::Block_Throne && !throneAni_) {
        auto ani = mapart::armature(kThroneArmature);
        ani->setScale(1.4f);
        ani->setPosition(kSize / 2, kSize / 2);
        throneAni_ = ani.get();
        addChild(ani);
    } else if (cate_ == mc::Block_ThroneBarracks && art_) {
        art_->setPosition(-75, 30);
    }
}

// The sum of the tile coordinates, so a block at 103, 96 gets 199 and stands above one at 102, 96.
// Without a block it is 0.
int64_t CitiesLayer::getZOrderByData() const { return data_ ? data_->point.x + data_->point.y : 0; }

// The plate is built on the first call and afterwards only its texts change. The throne and its
// barracks have none.
void CitiesLayer::refreshNamePlate() {
    if (!data_ || cate_ == mc::Block_Throne || cate_ == mc::Block_ThroneBarracks) return;
    const auto [name, level] = plateOf(*data_);
    plateName_ = name;
    if (!plate_) {
        // Stretched to the plate's size (the picture is a small square).
        auto plate = plat::Scale9Sprite::create("#img_cityName_bg.png", {}, {220, 40});
        plate->setName("img_cityName_bg");
        plate->setScale(0.7f);
        plate->setPosition(kSize / 2, kSize - (cate_ == mc::Block_City ? 10 : 30));
        auto label = plat::ui::Text::create("", "Arial-BoldMT", 20);
        label->setName("lab_name");
        label->setPosition(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
        auto lv = plat::ui::Text::create("", "Arial-BoldMT", 26);
        lv->setName("lab_lv");
        lv->setPosition(16, plate->getContentSize().height / 2);
        plateLabel_ = label.get();
        levelLabel_ = lv.get();
        plate->addChild(label);
        plate->addChild(lv);
        plate_ = plate.get();
        addChild(plate, 5);
    }
    levelLabel_->setString(level);
    // The name keeps to the room right of the level figure, centred there
    // and cut with an ellipsis when wider (a long Arabic or Russian name ran
    // over the figure).
    constexpr float kInset = 6;
    // The room starts right of the level figure. With a figure 20 wide centred at 16, `from` is
    // 32, the room is 220 - 6 - 32 = 182 and the name's centre lies at 123. Without a level these
    // are 6, 208 and 110.
    const float from =
        level.empty() ? kInset : levelLabel_->getPositionX() + levelLabel_->getContentSize().width / 2 + kInset;
    const float room = plate_->getContentSize().width - kInset - from;
    // The whole name is set first because its width can only be measured on the label; it is
    // shortened only if that exceeds the room. The level has to be set before all this, as its
    // width enters into `from`.
    plateLabel_->setString(name);
    if (plateLabel_->getContentSize().width > room)
        plateLabel_->setString(functionCommon::convertOmissionText(room, name, 20, "Arial-BoldMT").text);
    plateLabel_->setPosition(from + room / 2, plateLabel_->getPositionY());
}

void CitiesLayer::refreshFlag() {
    auto* flag = widgets_.optional<plat::Node>("img_flag", "not every block layout has the flag");
    auto* badge = widgets_.optional<plat::Node>("img_badge", "not every block layout has the badge");
    // While the player's record is missing, flag and badge stay as they are; the player listener
    // calls this again when it arrives.
    if (!data_ || !flag || !badge || !playerData_) return;
    // An aid of 0 means no alliance. Both parts are hidden rather than skipped, since an earlier
    // refresh may have shown them.
    if (playerData_->aid == 0) {
        flag->setVisible(false);
        badge->setVisible(false);
        return;
    }
    // Ids from the server go through the one lookup that holds them in range.
    const auto image =
        AllianceLogic::getAllianceBadgeImage(playerData_->AllHeraldryBottom, playerData_->AllHeraldryTop);
    showFrame(flag, std::to_string(image.flagId) + ".png");
    showFrame(badge, std::to_string(image.badgeId) + ".png");
    badge->setVisible(true);
    // Badge 2014 still has the flag behind it, 2015 stands alone. Set on every pass, so a change
    // of badge brings the flag back.
    flag->setVisible(image.badgeId <= kBadgeWithoutFlag);
}

void CitiesLayer::refreshStatus() {
    if (!data_) return;
    if (cate_ == mc::Block_Resources) {
        // Without gather data the holder counts as 0: the panel is hidden, the status is None and
        // no marker is chosen.
        const int64_t holder = data_->gatherData ? data_->gatherData->armyInfo.playerID : 0;
        auto* panel = widgets_.optional<plat::Node>("zhuangtai", "not every block layout has the status panel");
        if (panel) panel->setVisible(holder != 0);
        status_ = Status::None;
        if (holder != 0) showMarker(holder == mgr<PlayerMgr>().GetPlayerid() ? Status::Own : Status::Enemy);
    } else if (cate_ == mc::Block_BeStationed) {
        // A holder of 0 is not taken for the own player, even if the own id were 0 as well; such a
        // block goes to showMarker() as Enemy.
        const int64_t holder = data_->armyInfo.playerID;
        showMarker(holder != 0 && holder == mgr<PlayerMgr>().GetPlayerid() ? Status::Own : Status::Enemy);
    }
    refreshCityState();
}

void CitiesLayer::showMarker(Status status) {
    // Ally outranks enemy: the block player's record has the own, set alliance.
    const int64_t own = mgr<AllianceBaseMgr>().GetAllianceID();
    // The own alliance must not be 0, or two players without an alliance would pass as allies.
    if (status == Status::Enemy && own != 0 && playerData_ && playerData_->aid == own) status = Status::Ally;
    status_ = status;
    auto* icon = widgets_.optional<plat::Node>("img_zhuangtai", "not every block layout has the status mark");
    if (!icon) return;
    // Both tables are indexed by the Status value, so their order has to follow the enum's. Ally,
    // for instance, gives "status_ally.png", "status_ally_back.png" and the blue glow.
    static const char* const words[] = {"", "own", "ally", "enemy"};
    static const char* const glows[] = {"", "green", "blue", "red"};
    const std::string word = words[static_cast<int>(status)];
    showFrame(icon, "status_" + word + ".png");
    showFrame(widgets_.optional<plat::Node>("img_zhuangtai_back", "not every block layout has the status mark"),
              "status_" + word + "_back.png");
    if (auto* panel = widgets_.optional<plat::Node>("zhuangtai", "not every block layout has the status panel")) {
        // One glow at a time: the previous goes before the new one comes.
        if (statusEffect_) statusEffect_->removeFromParent();
        auto glow = mapart::effect(std::string("beijing_tiao_") + glows[static_cast<int>(status)] + ".plist");
        glow->setName("effect_lizi");
        glow->setPosition(icon->getPosition());
        statusEffect_ = glow.get();
        panel->addChild(glow);
    }
}

// Shows ruins and shield as the city record has them. Without a record both are taken away, so
// blocks that are no city can pass through here too.
void CitiesLayer::refreshCityState() {
    const auto& city = cityData_;
    auto* overlay = widgets_.optional<plat::Node>("cuihui", "not every block layout has the ruins");
    if (city && city->cityState == StateDefine::BlockState::Fired) {
        if (overlay) {
            overlay->setVisible(true);
            // Refreshes come repeatedly while a city burns; the test keeps one set of effects. The
            // smoke lies at z 0, below the other two at 1.
            if (fire_.empty()) {
                const plat::Vec2 centre{overlay->getContentSize().width / 2, overlay->getContentSize().height / 2};
                for (const auto& [file, z] : {std::pair{"fire_cuihui.plist", 1}, std::pair{"smoke_cuihui.plist", 0},
                                              std::pair{"lizi_cuihui.plist", 1}}) {
                    auto fx = mapart::effect(file);
                    fx->setPosition(centre);
                    fire_.push_back(fx.get());
                    overlay->addChild(fx, z);
                }
            }
        }
    } else {
        if (overlay) overlay->setVisible(false);
        clearFire();
        if (auto* building = widgets_.optional<plat::Node>("building", "not every block layout has the building"))
            building->setVisible(true);
    }
    auto* place = widgets_.optional<plat::Node>("mianzhan1", "not every block layout has the shield's place");
    if (city && city->warFree != 0 && place) {
        // A standing shield is left alone, so its animation does not start over with each city
        // event.
        if (shield_) return;
        auto shield = mapart::armature(kShieldArmature);
        shield->setScale(0.9f);
        shield->setPosition(place->getPosition());
        shield_ = shield.get();
        auto* panel = widgets_.optional<plat::Node>("zhuangtai", "not every block layout has the status panel");
        (panel ? panel : place->getParent() ? place->getParent() : this)->addChild(shield);
        place->setVisible(false);
    } else {
        removeShield();
    }
}

// The parent owns the effects and the list holds bare pointers, so it is emptied at once; an empty
// list also lets the fire be built again.
void CitiesLayer::clearFire() {
    for (plat::Node* fx : fire_) fx->removeFromParent();
    fire_.clear();
}

// Does nothing without a shield, so the armature file is dropped only after one was shown. The
// pointer is cleared so that refreshCityState() can put up a new one.
void CitiesLayer::removeShield() {
    if (!shield_) return;
    shield_->removeFromParent();
    shield_ = nullptr;
    plat::ArmatureDataManager::shared().removeArmatureFileInfo(kShieldFile);
}

// Listeners are cancelled first, so no event reaches the layer while it is taken down; the base
// class's cleanup comes last.
void CitiesLayer::onCleanup() {
    removeListeners();
    plat::ArmatureDataManager::shared().removeArmatureFileInfo(kThroneFile);
    plat::ui::Layout::onCleanup();
}

namespace {
// args: {kingdom, x, y, layout, objID}: the block the map's cache holds there.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    CitiesLayer::kName, ScreenKind::Window,
    [](const plat::Record& args) {
        const BlockRow row = TilePopup::rowAt(args);
        auto layer = CitiesLayer::create(plat::textField(args, "layout", "30300.json"),
                                         plat::field<int64_t>(args, "objID", row.blockID));
        layer->setPosition(320, 480);
        // Must follow create(): the refresh steps look up parts in the widgets that init() loaded.
        layer->refreshLayer(row);
        return layer;
    },
    ScreenOptions().demo(R"({"kingdom": 2, "x": 103, "y": 96, "layout": "30300.json"})").z(1)};
}  // namespace

}  // namespace varo
