#include "app/views/worldmap/cities/CitiesLayer.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/WorldMapLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/WholeDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/ccs.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceLogic.h"
#include "app/models/other/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/views/worldmap/popups/TilePopup.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace mc = WholeDefine::MapBlockCate;

namespace {
// Badges above this stand without the flag behind them.
constexpr int64_t kBadgeWithoutFlag = 2014;
}  // namespace

std::shared_ptr<CitiesLayer> CitiesLayer::create(const std::string& jsonName, int64_t objID) {
    std::shared_ptr<CitiesLayer> layer(new CitiesLayer());
    layer->init(jsonName, objID);
    return layer;
}

void CitiesLayer::init(const std::string& jsonName, int64_t objID) {
    setName(kName);
    objID_ = objID;
    setContentSize({kSize, kSize});
    setAnchorPoint({0.5f, 0.5f});
    // The art layouts differ: each part below is looked up silently and
    // left out when a layout lacks it.
    if (auto loaded = ccs::loadLayer(jsonName, &widgets_)) addChild(loaded->root);
}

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
            if (!city) return {std::string(), "1"};
            const bool own = block.playerID == mgr<PlayerMgr>().GetPlayerid();
            return {own && city->cityName.empty() ? i18nText("my_base_name") : city->cityName,
                    std::to_string(city->cityLv)};
        }
        case mc::Block_BeStationed: {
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

void CitiesLayer::refreshLayer(const std::optional<BlockRow>& block) {
    playerEvents_.cancel();
    if (!block) {
        data_.reset();
        status_ = Status::None;
        if (auto* fire = widgets_.optional<plat::Node>("cuihui")) fire->setVisible(false);
        return;
    }
    data_ = block;
    if (cate_ == 0) cate_ = block->cate;
    refreshStatus();
    refreshNamePlate();
    refreshFlag();
    if (block->playerID > 0)
        playerEvents_ = mgr<OtherMgr>().addModuleEventListener([this](const OtherMgr::PlayerChanged& e) {
            if (data_ && e.PlayerID == data_->playerID) {
                refreshFlag();
                refreshStatus();
            }
        });
}

int64_t CitiesLayer::getZOrderByData() const { return data_ ? data_->point.x + data_->point.y : 0; }

void CitiesLayer::refreshNamePlate() {
    if (!data_ || cate_ == mc::Block_Throne || cate_ == mc::Block_ThroneBarracks) return;
    const auto [name, level] = plateOf(*data_);
    plateName_ = name;
    if (!plate_) {
        auto plate = plat::Sprite::create("#img_cityName_bg.png", {220, 40});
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
    plateLabel_->setString(name);
    levelLabel_->setString(level);
}

void CitiesLayer::refreshFlag() {
    auto* flag = widgets_.optional<plat::ui::ImageView>("img_flag");
    auto* badge = widgets_.optional<plat::ui::ImageView>("img_badge");
    if (!data_ || !flag || !badge) return;
    const auto player = data_->playerID > 0 ? mgr<OtherMgr>().GetPlayerDataNotRequest(data_->playerID) : nullptr;
    if (!player) return;
    if (player->aid == 0) {
        flag->setVisible(false);
        badge->setVisible(false);
        return;
    }
    // Ids from the server go through the one lookup that holds them in range.
    const auto image = AllianceLogic::getAllianceBadgeImage(player->AllHeraldryBottom, player->AllHeraldryTop);
    flag->loadTexture("#" + std::to_string(image.flagId) + ".png");
    badge->loadTexture("#" + std::to_string(image.badgeId) + ".png");
    badge->setVisible(true);
    flag->setVisible(image.badgeId <= kBadgeWithoutFlag);
}

void CitiesLayer::refreshStatus() {
    if (!data_) return;
    int64_t holder = 0;
    if (cate_ == mc::Block_Resources) {
        holder = data_->gatherData ? data_->gatherData->armyInfo.playerID : 0;
        if (auto* panel = widgets_.optional<plat::Node>("zhuangtai")) panel->setVisible(holder != 0);
    } else if (cate_ == mc::Block_BeStationed) {
        holder = data_->armyInfo.playerID;
    }
    status_ = Status::None;
    if (holder != 0) {
        const int64_t own = mgr<AllianceBaseMgr>().GetAllianceID();
        const auto player = data_->playerID > 0 ? mgr<OtherMgr>().GetPlayerDataNotRequest(data_->playerID) : nullptr;
        if (holder == mgr<PlayerMgr>().GetPlayerid())
            status_ = Status::Own;
        else if (own != 0 && player && player->aid == own)
            status_ = Status::Ally;
        else
            status_ = Status::Enemy;
        if (auto* icon = widgets_.optional<plat::ui::ImageView>("img_zhuangtai")) {
            static const char* const icons[] = {"", "#status_own.png", "#status_ally.png", "#status_enemy.png"};
            icon->loadTexture(icons[static_cast<int>(status_)]);
        }
    }
    refreshCityState();
}

void CitiesLayer::refreshCityState() {
    const auto city =
        data_ && data_->cityID.ObjectID > 0 ? mgr<OtherMgr>().GetCityData(data_->playerID, data_->cityID) : nullptr;
    const bool burning = city && city->cityState == StateDefine::BlockState::Fired;
    if (auto* fire = widgets_.optional<plat::Node>("cuihui")) fire->setVisible(burning);
    if (auto* building = widgets_.optional<plat::Node>("building"); building && !burning) building->setVisible(true);
    if (auto* shield = widgets_.optional<plat::Node>("mianzhan1")) shield->setVisible(city && city->warFree != 0);
}

void CitiesLayer::onCleanup() {
    playerEvents_.cancel();
    plat::ui::Layout::onCleanup();
}

namespace {
// args: {kingdom, x, y, layout, objID}: the block the map's cache holds there.
const ScreenRegistration registration{
    CitiesLayer::kName, ScreenKind::Window,
    [](const plat::Record& args) {
        const BlockRow row = TilePopup::rowAt(args);
        auto layer = CitiesLayer::create(plat::textField(args, "layout", "30300.json"),
                                         plat::field<int64_t>(args, "objID", row.blockID));
        layer->setPosition(320, 480);
        layer->refreshLayer(row);
        return layer;
    },
    ScreenOptions().demo(R"({"kingdom": 2, "x": 103, "y": 96, "layout": "30300.json"})").z(1)};
}  // namespace

}  // namespace varo
