/*
 * Holds the battle screen together: the map, the two side layers, the music and the release of
 * model sheets. create builds the scene and starts the first record, and each StartNewBattle from
 * FightMgr then runs addBattleArmyAndStartBattle again on the same layer. Sheet names gathered
 * from events are released before each record and once more at cleanup. At load time the file also
 * hands FightMgr the functions through which the model opens and covers this view.
 */
#include "app/views/battle/BattleLayer.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/overlays/CloudLayer.h"
#include "app/kit/overlays/LoadingIndicatorLayer.h"
#include "app/models/battle/BattleBlockItf.h"
#include "app/models/battle/BattleEvents.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/battle/RoundMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/I18n.h"
#include "app/views/battle/BattleDefine.h"
#include "app/views/battle/BattleEffectFactory.h"
#include "app/widgets/Sounds.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/engine/Texture.h"

namespace varo {

namespace {
constexpr const char* kBattleMusic = "BattleMusic.mp3";
// Seconds from the start of a record to the VS effect.
constexpr double kVsDelay = 0.5;
}  // namespace

std::shared_ptr<BattleLayer> BattleLayer::create() {
    auto layer = std::make_shared<BattleLayer>();
    const auto& t = BattleDefine::tables();
    layer->setName("BattleLayer");
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setContentSize({t.W, t.H});
    layer->setPosition(t.W / 2, t.H / 2);
    layer->setTouchEnabled(true);
    layer->setSwallowTouches(true);
    auto& bus = gViewEvent();
    // Subscribed before the armies are made, so sheets announced while they are being built are
    // noted as well.
    layer->listeners_ += bus.addEventListener<ViewEvents::BattleAddTpResource>(plat::weakly(
        layer.get(),
        [](BattleLayer& l, const ViewEvents::BattleAddTpResource& e) { l.willReleaseTpResource_.insert(e.resName); }));
    layer->listeners_ += mgr<FightMgr>().addEventListener<FightMgr::StartNewBattle>(
        plat::weakly(layer.get(), [](BattleLayer& l) { l.addBattleArmyAndStartBattle(); }));
    // The map must exist before the next call, which creates the army layers on it.
    layer->map_ = BattleMapLayer::create();
    layer->addChild(layer->map_, 0, kGroundTag);
    layer->addBattleArmyAndStartBattle();
    // The battle's tune follows the music setting like every other tune.
    if (functionCommon::musicOn()) plat::audio::audioEngine().playMusic(kBattleMusic, true);
    // Only the id is stored, and a later achievement replaces an earlier one.
    layer->listeners_ += mgr<TaskMgr>().addEventListener<TaskMgr::AchievementBack>(
        plat::weakly(layer.get(), [](BattleLayer& l, const TaskMgr::AchievementBack& e) { l.achiID_ = e.id; }));
    return layer;
}

// Prepares and starts one record. The old sheets go first: releasing them after the new armies
// were created could take away sheets those had just loaded. The side layers are made once and
// kept, so their health carries on from record to record, while the map's army layers are created
// each time.
void BattleLayer::addBattleArmyAndStartBattle() {
    removeunUsedTp();
    if (!my_) {
        my_ = BattleArmyLayer::create(0);
        addChild(my_, 0);
    }
    if (!enemy_) {
        enemy_ = BattleArmyLayer::create(1);
        addChild(enemy_, 0);
    }
    map_->CreateAtkArmyLayer();
    map_->CreateDefArmyLayer();
    StartBattle();
}

void BattleLayer::StartBattle() {
    // The replay starts at once; the VS effect and its sound join it half a second later.
    mgr<RoundMgr>().Start();
    vsDelay_ = scheduleOnce(
        [this] {
            BattleEffectFactory::createBattleBeginEffect(this);
            functionCommon::playSoundDeffect("startBattle");
        },
        kVsDelay);
}

void BattleLayer::removeunUsedTp() {
    auto& frames = plat::SpriteFrameCache::shared();
    auto& images = plat::TextureCache::shared();
    // A model's image goes with its frames: a long battle's earlier records
    // would otherwise keep every model's image in memory. A name whose sheet
    // is not loaded (a shared sheet) releases nothing.
    for (const auto& name : willReleaseTpResource_) {
        // The image key is read from the sheet while its frames are still loaded, since the
        // texture is released by that key afterwards. The names stay in the set, so a sheet loaded
        // again for a later record is released by a later call too.
        const std::string image = frames.textureOfSheet(name + ".plist");
        if (image.empty()) continue;
        frames.removeSpriteFramesFromFile(name + ".plist");
        images.removeTextureForKey(image);
    }
}

// Listeners go first so that no event reaches the layer while it is being taken down. The usual
// background tune then takes over, and the base class cleans up last.
void BattleLayer::onCleanup() {
    listeners_.clear();
    removeunUsedTp();
    functionCommon::playBackgroudMusic();
    // An achievement finished during the battle was held back: it shows now.
    if (achiID_) {
        ScreenRegistry::global().open(VARO_SCREEN("AchievementInfoController"), {{"id", *achiID_}});
        // Cleared so that another cleanup would not open the same screen twice.
        achiID_.reset();
    }
    plat::ui::Layout::onCleanup();
}

namespace {

// The model reaches the view through these, installed when the view loads.
const bool VARO_UNIQUE_NAME(installed) = [] {
    // The functions are matched by position, so their order must follow the fields of the
    // parameter: create the view, show progress, stop progress, stop the music, show the clouds,
    // hide them.
    FightMgr::installViews({
        [] { return std::static_pointer_cast<plat::Node>(BattleLayer::create()); },
        [](int percent) {
            LoadingIndicatorLayer::Params params;
            // The text is put together on each call, so 40 percent shows the loading tip followed
            // by 40%.
            params.text = i18nText("tip_loading") + std::to_string(percent) + "%";
            params.provalue = percent;
            LoadingIndicatorLayer::start(params);
        },
        [] { LoadingIndicatorLayer::stop(); },
        [] { functionCommon::stopBackgroundMusic(); },
        [](std::function<void()> covered) { CloudLayer::show(std::move(covered)); },
        [] { CloudLayer::hide(); },
    });
    return true;
}();

}  // namespace

}  // namespace varo
