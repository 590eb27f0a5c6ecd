/*
 * Draws one city building and keeps its look in step with the building's state, its work queue and
 * its stored gold. init loads the model for the level, subscribes to the managers and runs
 * changeState, which reads the block state again and fires the matching event of the state
 * machine. The event handlers swap the model, start the construction effect or remove the view.
 * Idle and work looks exclude each other: playAnimation first stops the work look, while
 * playWorkAnimation hides the idle placeholders or lays a skeletal animation over them. Many
 * members are plain pointers into model_, so they must be found again whenever the model is
 * replaced. onCleanup gives back the sheets and listeners.
 */
#include "app/views/city/building/BuildingsLayer.h"
#include "app/util/functionCommon/GameRules.h"

#include <algorithm>
#include <random>

#include "app/Mgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/StateDefine.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Queues.h"
#include "app/constant/whole/Sound.h"
#include "app/constant/whole/Troops.h"
#include "app/controllers/NodeActions.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/screen/SharedSheets.h"
#include "app/logic/HospitalLogic.h"
#include "app/models/buff/VipLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/dataAnalysis/WappierSDK.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/queue/QueueLogic.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/models/titan/TaiTanMgr.h"
#include "app/models/troops/BarracksMgr.h"
#include "app/views/city/anim/MainAnimations.h"
#include "app/views/city/building/BuildSpeedShakeLayer.h"
#include "app/widgets/Sounds.h"
#include "platform/core/Log.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Label.h"
#include "platform/store/Settings.h"
#include "platform/ui/Find.h"
#include "platform/ui/LayoutReader.h"

namespace varo {

namespace {

namespace Sound = WholeDefine::Sound;
namespace BlockState = StateDefine::BlockState;
namespace amrsList = WholeDefine::amrsList;

constexpr const char* kBuildSheet = "build.plist";
// Holds the last castle level passed to the analysis manager, kept in the settings so that it
// outlives the program run.
constexpr const char* kLevelSettingKey = "CommanderCenterLV";
constexpr int kBadgeZ = 100001;

// A static inside the function is made at its first use, so a hook can be bound at any moment,
// even during start-up.
BuildingsLayer::AnimationHook& animationHook() {
    static BuildingsLayer::AnimationHook hook;
    return hook;
}

// The building animation table fills each placeholder; a stand-in bound
// with setAnimationHook takes its place. The table is made once, and only
// while none is bound.
bool attachAnimation(int64_t type, plat::Node& placeholder) {
    if (auto& hook = animationHook()) return hook(type, placeholder);
    static const MainAnimations table;
    return table.addBuildingAnimationSprite(type, placeholder);
}

std::string sheetOf(int64_t type) { return std::to_string(type) + "_ani.plist"; }

// These types listen for city changes, because their grey lock look is checked again whenever the
// castle changes.
bool isLockable(int64_t type) {
    using namespace Build_Cate;
    return type == Build_Battery_1 || type == Build_Battery_2 || type == Build_Prison || type == Build_HeroCemetery ||
           type == Build_Titan;
}

bool isTroopBuilding(int64_t type) {
    using namespace Build_Cate;
    return type == Build_Barrack || type == Build_ArmouredBase || type == Build_Airport;
}

// The skeletal work animations of the smithy and the institute.
struct SpecialAnimation {
    const char* name;
    plat::Vec2 offset;
};
// The result points to static data and needs no release. Null means that the type shows its work
// through the work placeholders instead.
const SpecialAnimation* specialAnimation(int64_t type) {
    static const SpecialAnimation smithy{"zhuangbeikeyanbu", {7, 65}};
    static const SpecialAnimation institute{"jungongyanjiuyuan", {-10, 60}};
    if (type == Build_Cate::Build_Smithy) return &smithy;
    if (type == Build_Cate::Build_Institute) return &institute;
    return nullptr;
}

std::vector<int64_t> troopListOf(int64_t type) {
    using namespace Build_Cate;
    if (type == Build_Barrack) return {amrsList::Barrack.begin(), amrsList::Barrack.end()};
    if (type == Build_ArmouredBase) return {amrsList::Armor.begin(), amrsList::Armor.end()};
    if (type == Build_Airport) return {amrsList::Plane.begin(), amrsList::Plane.end()};
    return {};
}

// Each bubble waits its own 0.02 to 2 s, so that bubbles of different
// buildings rise out of step.
double bubbleDelay() {
    return double(std::uniform_int_distribution<int>(1, 100)(functionCommon::randomGenerator())) / 50.0;
}

// Collects prefix0, prefix1 and so on up to the first gap, so a layout must number its
// placeholders from 0 without holes: with img_ani_0 and img_ani_2 only the first is found. The
// prefix img_ani_ does not catch img_ani_work_0, since the number has to follow it directly.
std::vector<plat::Node*> placeholders(plat::Node& root, const std::string& prefix) {
    std::vector<plat::Node*> found;
    for (int i = 0;; ++i) {
        plat::Node* n = root.findDescendantByName(prefix + std::to_string(i));
        if (!n) break;
        found.push_back(n);
    }
    return found;
}

void hideAndStop(const std::vector<plat::Node*>& nodes) {
    for (auto* n : nodes) {
        n->setVisible(false);
        n->stopAllActions();
    }
}

}  // namespace

// Binding an empty hook hands the placeholders back to the table. Placeholders already filled stay
// as they are until their next fill.
void BuildingsLayer::setAnimationHook(AnimationHook hook) { animationHook() = std::move(hook); }

BuildingsLayer::Ptr BuildingsLayer::create(const BuildingViewRecord& record) {
    return plat::makeNode<BuildingsLayer>(record);
}

// The sheets go back at the cleanup: a view still standing when the program
// ends outlives the caches, which it must not touch then.
BuildingsLayer::~BuildingsLayer() = default;

// Where the model stands relative to the view's origin, which is the middle of a view of size
// zero. Types not named here share the last line's offset.
plat::Vec2 BuildingsLayer::modelOffset(int64_t type) {
    using namespace Build_Cate;
    if (type == Build_Castle) return {-15, 50};
    if (type == Build_Prison || type == Build_HeroCemetery) return {0, 43};
    if (type >= Build_Farm && type <= Build_Gold) return {0, 50};
    if (type == Build_GoblinShop) return {0, 0};
    if (type == Build_Titan) return {-2, 70};
    if (type == Build_Airport) return {-4, 101};
    if (type == Build_Bunker) return {-2, 18};
    return {0, 65};
}

// Zero stands for a building without a work queue; initAnimation and addEvent use it as a
// yes-or-no test as well.
int64_t BuildingsLayer::workQueueType(int64_t type) {
    using namespace Build_Cate;
    switch (type) {
        case Build_Barrack:
            return WholeDefine::QueueType::ArmyProQue;
        case Build_ArmouredBase:
            return WholeDefine::QueueType::ArmoredProQue;
        case Build_Airport:
            return WholeDefine::QueueType::AirharborProQue;
        case Build_Titan:
            return WholeDefine::QueueType::TaiTanRepair;
        case Build_Institute:
            return WholeDefine::QueueType::TechProQue;
        case Build_Smithy:
            return WholeDefine::QueueType::EquipMergeProQue;
        default:
            return 0;
    }
}

// ---- creation ----

void BuildingsLayer::init(const BuildingViewRecord& record) {
    record_ = record;
    setName("BuildingsLayer");
    setContentSize({0, 0});
    setAnchorPoint({0.5f, 0.5f});
    building_ = record.building;
    // Without a building the view stays an empty node: no model, no listeners and no state
    // machine.
    if (!building_) {
        plat::logError("BuildingsLayer: made without a building");
        return;
    }
    buildID_ = building_->ObjectID();
    privateID_ = building_->PrivateID();
    setName("BuildingsLayer_" + std::to_string(buildID_) + "_" + std::to_string(privateID_));
    // The current city's own item is preferred. When the city has none, rereadBuilding leaves
    // building_ null and the item from the record takes over, as for a view shown before a city is
    // loaded.
    rereadBuilding();
    if (!building_) building_ = record.building;
    // Needed before initWidget, since the grey copies and the idle look both depend on the block
    // state.
    blockState_ = building_->mapBlock_.blockState;
    initWidget();
    addEvent();
    initLastingEffect();
    initStateMachine();
    // The model has just been built, so changeState must not fire a reset for a normal building;
    // that would load it a second time and play the upgrade sound.
    creating_ = true;
    changeState();
    creating_ = false;
    if (record.bEffect && level_ > 0) functionCommon::playSoundDeffect(Sound::BUILDING_UPGRADE);
}

// On failure building_ is null afterwards and not the old pointer, so callers have to check the
// result before using it.
bool BuildingsLayer::rereadBuilding() {
    CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    building_ = city ? city->GetBuilding({buildID_, privateID_}) : nullptr;
    return building_ != nullptr;
}

void BuildingsLayer::holdSheet(const std::string& sheet) {
    // Only the first insert of a name acquires the sheet. loadModel runs again on each reset, yet
    // a sheet is acquired once and released once in onCleanup.
    if (sheets_.insert(sheet).second) sharedSheets::acquire(sheet);
}

void BuildingsLayer::loadModel() {
    // level_ is the level the model was loaded for. changeState compares it with the building's
    // level to notice a finished upgrade.
    level_ = building_ ? building_->level() : 0;
    holdSheet(sheetOf(buildID_));
    if (buildID_ == Build_Cate::Build_Wall) holdSheet(sheetOf(Build_Cate::Build_ArmouredBase));
    // The ore mine plays the farm's frames.
    if (buildID_ == Build_Cate::Build_Ore) holdSheet(sheetOf(Build_Cate::Build_Farm));
    holdSheet(kBuildSheet);
    // Level 0, a building not yet finished for the first time, borrows the model of level 1.
    auto name = BuildLT::GetModelID(buildID_, std::max<int64_t>(level_, 1));
    if (!name) {
        plat::logErrorf("BuildingsLayer: building {} has no model at level {}", buildID_, std::max<int64_t>(level_, 1));
        // Keeps the view going when the table has no row: building 20000 would then load the model
        // 20000_4.
        name = std::to_string(buildID_) + "_4";
    }
    modelName_ = *name;
    model_ = plat::ui::LayoutReader::shared().load(modelName_ + ".json").root;
    model_->setName("model");
    // These belong to the previous model. A grey copy left in the list would make setBuildingView
    // return early and leave the new model ungreyed, and nameLevel_ would point to a label that
    // may be gone.
    greyCopies_.clear();
    glow_.reset();
    namePlate_.reset();
    nameLevel_ = nullptr;

    plat::Node& root = *model_;
    // Plain pointers into model_, good only as long as this model lives. A layout may lack some of
    // the parts, which is why they are tested for null before use.
    buildingImage_ = plat::ui::find(root, "building");
    jianzao_ = plat::ui::find(root, "jianzao");
    imgJianzao_ = plat::ui::find(root, "img_jianzao");
    chijiu_ = plat::ui::find(root, "chijiu");
    plat::Node* zhuangtai = plat::ui::find(root, "zhuangtai");
    if (buildID_ == Build_Cate::Build_Titan) {
        buildingImage0_ = plat::ui::find(root, "building_0");
        titanFigure_ = plat::ui::find(root, "img_taitan");
        titanBase_ = plat::ui::find(root, "img_tiebi");
    }
    idlePlaceholders_ = placeholders(root, "img_ani_");
    workPlaceholders_ = placeholders(root, "img_ani_work_");
    // These parts start hidden whatever the layout says: initLastingEffect shows chijiu_ again and
    // playBuildAnimation shows jianzao_.
    for (auto* n : {jianzao_, imgJianzao_, chijiu_, zhuangtai})
        if (n) n->setVisible(false);
    if (chijiu_) chijiu_->setLocalZOrder(2);
    model_->setAnchorPoint({0.5f, 0.5f});
    model_->setPosition(modelOffset(buildID_));
    addChild(model_);
}

// The order matters. loadModel finds the parts, setBuildingView makes the grey copies that
// initAnimation looks at when it shows placeholders, and the name plate needs both the model and
// level_.
void BuildingsLayer::initWidget() {
    loadModel();
    setBuildingView();
    initAnimation();
    initBuildingName();
}

void BuildingsLayer::initLastingEffect() {
    if (chijiu_) chijiu_->setVisible(true);
    setLevelLabel();
}

// Goes by blockState_ as last read and does not ask the building itself. The list of grey copies
// doubles as the record of which look is up, so repeated calls with the same state change nothing.
void BuildingsLayer::setBuildingView() {
    if (blockState_ == BlockState::BuildingLock) {
        if (!greyCopies_.empty()) return;
        auto copy = [this](plat::Node* image, int z) {
            auto* sprite = dynamic_cast<plat::Sprite*>(image);
            // A missing part or one that is not a sprite has no picture to turn grey and is passed
            // over.
            if (!sprite || !sprite->getParent()) return;
            auto grey = functionCommon::createGraySprite(*sprite);
            grey->setName("img_grey");
            grey->setAnchorPoint(sprite->getAnchorPoint());
            grey->setPosition(sprite->getPosition());
            grey->setScaleX(sprite->getScaleX());
            grey->setScaleY(sprite->getScaleY());
            sprite->getParent()->addChild(grey, z);
            greyCopies_.push_back(grey);
        };
        copy(buildingImage_, 2);
        // The titan building is drawn from two images, and both need a grey copy to look locked.
        if (buildID_ == Build_Cate::Build_Titan) copy(buildingImage0_, 12);
    } else if (!greyCopies_.empty()) {
        for (auto& grey : greyCopies_) grey->removeFromParent();
        // The list has to be empty before playAnimation, because loadAnimationAsset keeps
        // placeholders hidden while grey copies exist.
        greyCopies_.clear();
        playAnimation();
    }
}

// ---- looks ----

void BuildingsLayer::initAnimation() {
    using namespace Build_Cate;
    // A building with a work queue starts in the look its queue calls for: the work look if the
    // queue has an entry, else the idle look with its bubble. Later changes arrive through
    // updateTimeQueue.
    if (const int64_t queueType = workQueueType(buildID_)) {
        auto queues = QueueLogic::GetTimeQueue(queueType);
        if (queues && !queues->empty()) {
            playWorkAnimation();
            stopIdleAnimation();
        } else {
            stopIdleAnimation();
            playAnimation();
            playIdleAnimation();
        }
    } else if (buildID_ == Build_Bunker) {
        auto& data = plat::ArmatureDataManager::shared();
        data.addArmatureFileInfo("21007_animation.json");
        auto bunker = plat::Armature::create("21007_animation");
        data.removeArmatureFileInfo("21007_animation.json");
        bunker->getAnimation().play("Animation1");
        const plat::Size s = model_->getContentSize();
        bunker->setPosition(s.width / 2 + 15, s.height / 2 + 5);
        model_->addChild(bunker, 2);
    } else if (buildID_ == Build_Gold) {
        CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
        const int64_t gold = city ? city->GetBuildingResource(buildID_, privateID_, objectCateID::GOLD) : 0;
        // Without a city the gold counts as 0 and the animation plays. From the threshold up it
        // stays off, as refreshResource shows the alert in its place.
        if (gold < kGoldCollectThreshold) playAnimation();
    } else {
        playAnimation();
    }
}

void BuildingsLayer::hideIdlePlaceholders() { hideAndStop(idlePlaceholders_); }

// Brings back the idle look from any other. The work look is stopped first, so a delayed work
// start cannot follow, and then the placeholders are filled again.
void BuildingsLayer::playAnimation() {
    stopWorkAnimation();
    const bool locked = blockState_ == BlockState::BuildingLock;
    const bool titan = buildID_ == Build_Cate::Build_Titan;
    if (titan) {
        if (titanFigure_) titanFigure_->setVisible(false);
        if (titanBase_) titanBase_->setVisible(!locked);
    }
    loadAnimationAsset();
    if (titan && !locked) showTitan();
}

void BuildingsLayer::loadAnimationAsset() {
    const bool titan = buildID_ == Build_Cate::Build_Titan;
    for (auto* placeholder : idlePlaceholders_) {
        const bool had = attachAnimation(buildID_, *placeholder);
        // This line has the last word on visibility after the fill. The titan's placeholders are
        // shown in any case; for other types one needs an animation row and a building that is not
        // greyed.
        placeholder->setVisible(titan || (had && greyCopies_.empty()));
    }
}

void BuildingsLayer::showTitan() {
    // While the figure is still rising, a further call leaves its movement alone instead of
    // starting it again from the ground.
    if (!titanRising_ && titanFigure_) {
        titanFigure_->stopAllActions();
        titanRising_ = true;
        if (titanBase_) titanBase_->setVisible(false);
        titanFigure_->setVisible(true);
        titanFigure_->setPosition(titanFigure_->getPositionX(), 0);
        titanFigure_->runAction(
            plat::Sequence::create({plat::MoveTo::create(2.8, {101, 99}), plat::CallFunc::create([this] {
                                        // The base returns once the figure is up, unless the work
                                        // look has begun, which hides the base.
                                        if (titanBase_) titanBase_->setVisible(!titanWorking_);
                                        titanRising_ = false;
                                    })}));
    }
    // Runs even when the figure is already rising, because loadAnimationAsset has just shown the
    // placeholders again.
    hideIdlePlaceholders();
}

void BuildingsLayer::playWorkAnimation() {
    if (const SpecialAnimation* special = specialAnimation(buildID_)) {
        // Besides giving the idle look beneath, this removes an earlier work armature, so a second
        // queue entry does not stack another one.
        playAnimation();
        workArmature_ = functionCommon::createArmature(special->name, "Animation1");
        workArmature_->setPosition(special->offset);
        // Added to the view and not to the model, so replacing the model does not take it away;
        // stopWorkAnimation has to.
        addChild(workArmature_);
        return;
    }
    hideIdlePlaceholders();
    // The start is kept in workStart_ so that stopWorkAnimation can cancel it. The titan's 3 s
    // exceed the 2.8 s of the figure's rise, so a rise already under way is over before the work
    // look begins.
    workStart_ = scheduleOnce([this] { startWorkAnimation(); }, buildID_ == Build_Cate::Build_Titan ? 3.0 : 1.0);
}

void BuildingsLayer::startWorkAnimation() {
    titanWorking_ = true;
    for (auto* placeholder : workPlaceholders_) {
        const bool had = attachAnimation(buildID_, *placeholder);
        placeholder->setVisible(had && greyCopies_.empty());
    }
    if (titanBase_) titanBase_->setVisible(false);
}

// Works from any state: with no work look up and none pending, its steps change nothing visible.
void BuildingsLayer::stopWorkAnimation() {
    titanWorking_ = false;
    // A work start still pending would bring the work look back over the
    // idle one.
    workStart_.cancel();
    hideAndStop(workPlaceholders_);
    if (workArmature_) workArmature_->removeFromParent();
    workArmature_.reset();
}

// A view has at most one bubble, since the old one is removed first. A round is the random wait,
// 1.5 s of rising, 0.5 s of fading and 3 s of rest; with a wait of 1 s the bubble returns every 6
// s.
void BuildingsLayer::makeBubble(const std::string& frame, float endScale) {
    stopIdleAnimation();
    auto bubble = plat::Sprite::create(frame, {60, 60});
    bubble->setName("img_bubble");
    bubble->setOpacity(0);
    bubble->setPosition(-60, 20);
    bubble->setScale(0);
    addChild(bubble);
    // The callback belongs to the bubble's own endless action; a shared pointer in it could keep
    // the bubble alive after its removal.
    plat::Node* raw = bubble.get();
    const double delay = bubbleDelay();
    bubble->runAction(plat::RepeatForever::create(plat::Sequence::create(
        {plat::CallFunc::create([raw] {
             raw->setPosition(-60, 20);
             raw->setScale(0);
         }),
         plat::DelayTime::create(delay),
         plat::Spawn::create({plat::FadeTo::create(1.5, 255), plat::ScaleTo::create(1.5, endScale),
                              plat::MoveTo::create(1.5, {50, 130})}),
         plat::FadeTo::create(0.5, 0), plat::DelayTime::create(3)})));
    bubble_ = bubble;
}

void BuildingsLayer::playIdleAnimation() {
    if (buildID_ == Build_Cate::Build_Titan) return;
    bool heal = false;
    // Only the three troop buildings ask the hospital. The heal bubble appears when one of the
    // building's own troop types has an entry there, otherwise the idle bubble does.
    if (isTroopBuilding(buildID_)) {
        const auto ids = mgr<BarracksMgr>().sortTroopIdByUnlock(troopListOf(buildID_));
        heal = !HospitalLogic::GetHospitalInfo(ids).entries.empty();
    }
    if (heal)
        makeBubble("#icon_treat.png", 0.5f);
    else
        makeBubble("#icon_idle.png", 1.f);
}

void BuildingsLayer::stopIdleAnimation() {
    if (bubble_) bubble_->removeFromParent();
    bubble_.reset();
}

void BuildingsLayer::playBuildAnimation() {
    if (!jianzao_) return;
    jianzao_->setVisible(true);
    auto effect = plat::Sprite::create("#building_00000.png", {120, 120});
    effect->setName("img_build_effect");
    effect->setAdditiveBlending(true);
    if (imgJianzao_) {
        effect->setAnchorPoint(imgJianzao_->getAnchorPoint());
        effect->setPosition(imgJianzao_->getPosition());
        // The effect takes over the place of the layout's image at twice its scale; without that
        // image it keeps the sprite's default position and size.
        effect->setScaleX(imgJianzao_->getScaleX() * 2);
        effect->setScaleY(imgJianzao_->getScaleY() * 2);
    }
    plat::Animation frames;
    frames.frames = plat::numberedFrames("building_%05d.png", 0, 8);
    frames.delayPerUnit = 0.1;
    effect->runAction(plat::RepeatForever::create(plat::Animate::create(frames)));
    jianzao_->addChild(effect);
    // Remembered here because removeBuildAnimation only hides the parent; onReset_ is where the
    // effect sprites are taken out.
    effects_.push_back(effect);
}

void BuildingsLayer::removeBuildAnimation() {
    if (jianzao_) jianzao_->setVisible(false);
}

plat::Node* BuildingsLayer::speedLayer() const { return speedLayer_.get(); }

void BuildingsLayer::setSpeedLayer() {
    // Stands before the early return, so the castle's guide check is scheduled even if the badge
    // is already up. It runs later and tests the conditions itself.
    if (buildID_ == Build_Cate::Build_Castle) guideCheck_ = scheduleOnce([this] { addGuide(); }, kGuideCheckDelay);
    if (speedLayer_) return;
    HeadShakeRecord record;
    const plat::Size s = getContentSize();
    record.parentWidth = s.width;
    record.parentHeight = s.height;
    record.buildID = buildID_;
    record.privateId = privateID_;
    record.speedType = HeadShakeLayer::BUILD_SPEED;
    // The badge calls this when it goes by itself, so speedLayer_ never keeps a removed badge and
    // a later setSpeedLayer can make a new one.
    record.releaseIndexFun = [this] { speedLayer_.reset(); };
    auto badge = BuildSpeedShakeLayer::create(record);
    // Without time left it is gone as soon as it is made.
    if (badge->removed()) return;
    // Stored only after the check above: a badge that ended while being made has already called
    // its release function, and storing it now would block later badges.
    speedLayer_ = badge;
    speedLayer_->setAnchorPoint({0.5f, 0.f});
    speedLayer_->setPosition(s.width / 2, s.height / 2 + 30);
    addChild(speedLayer_, kBadgeZ);
}

void BuildingsLayer::removeSpeedLayer() {
    // The release function empties speedLayer_ during this call; the badge holds itself alive
    // until its method returns.
    if (speedLayer_) speedLayer_->removeShakeLayer();
    speedLayer_.reset();
}

// ---- the state machine ----

void BuildingsLayer::initStateMachine() {
    // Build is the one event that lists its source states, kNone and kNormal. Reset is also fired
    // from the building state, when the work is done.
    fsm_.setup({{"reset", {}, kNormal},
                {"lock", {}, kLocking},
                {"build", {kNone, kNormal}, kBuilding},
                {"demolish", {}, kDemolishing},
                {"destroy", {}, kNone}});
    fsm_.onEvent("reset", [this](const plat::Record&) { onReset_(); });
    fsm_.onEvent("lock", [this](const plat::Record&) { onLock_(); });
    fsm_.onEvent("build", [this](const plat::Record&) { onBuild_(); });
    fsm_.onEvent("demolish", [this](const plat::Record&) { onDemolish_(); });
    fsm_.onEvent("destroy", [this](const plat::Record&) { onDestroy_(); });
}

// Translates the city's block state into an event of the state machine. It runs at creation and
// must be called again after a change of the building, as the view does not watch the block state
// itself.
void BuildingsLayer::changeState() {
    // Both old values are taken before anything is read anew, for the comparison below.
    const int64_t before = blockState_;
    const std::string modelBefore = modelName_;
    if (!rereadBuilding()) return;
    blockState_ = building_->mapBlock_.blockState;
    switch (blockState_) {
        case BlockState::Normal_State: {
            const int64_t level = building_->level();
            // Has to be worked out before the reset, which brings level_ up to date. With level_
            // at 4 and the building now at 5 it is true; at creation the two are equal, so no gift
            // screen opens.
            const bool finished = level_ < level;
            if (!creating_) {
                const auto model = BuildLT::GetModelID(buildID_, std::max<int64_t>(level, 1));
                // A missing model row counts as the same model. The state machine is tested too,
                // because a view still in the building or demolishing state needs the reset to
                // clear the effect and the badge.
                const bool unchanged = before == BlockState::Normal_State && level == level_ &&
                                       model.value_or(modelBefore) == modelBefore &&
                                       (fsm_.isState(kNone) || fsm_.isState(kNormal));
                // A push that changes nothing the model shows (a turret's hit
                // points, stored output) keeps the model and stays silent.
                if (unchanged)
                    onUnchanged_();
                else
                    fsm_.doEvent("reset");
            }
            // Comes after a possible reset, so that it acts on the new model and not on the one
            // being removed.
            if (CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
                city && city->GetCityBlockState() == BlockState::Fired)
                eventFire();
            if (finished) {
                removeBuildAnimation();
                if (buildID_ == Build_Cate::Build_Castle) showLvGift(level);
            }
            break;
        }
        case BlockState::UnderConstruction:
            // Further pushes during the same construction are ignored, so neither the sound nor
            // the effect starts twice.
            if (!fsm_.isState(kBuilding)) {
                fsm_.doEvent("build");
                if (buildID_ == Build_Cate::Build_Castle) BuildingLevelChange(building_->level());
            }
            break;
        case BlockState::Demolishing:
            fsm_.doEvent("demolish");
            break;
        case BlockState::BuildingLock:
            fsm_.doEvent("lock");
            break;
        default:
            break;
    }
}

void BuildingsLayer::eventDestroy() {
    auto keep = shared_from_this();  // the scene may hold the last reference
    fsm_.doEvent("destroy");
}

void BuildingsLayer::onReset_() {
    // The effect sprites are children of the old model's jianzao_ and are taken out while that
    // node still exists.
    for (auto& effect : effects_) effect->removeFromParent();
    effects_.clear();
    removeBuildAnimation();
    functionCommon::playSoundDeffect(Sound::BUILDING_UPGRADE);
    // Must precede the removal of the model, since the work placeholders are plain pointers into
    // it.
    stopWorkAnimation();
    // The rising figure disappears with the old model and its closing callback may not come; a
    // flag left true would keep showTitan from raising the new figure.
    titanRising_ = false;
    if (model_) model_->removeFromParent();
    model_.reset();
    initWidget();
    initLastingEffect();
    // A building back to normal has no queue time to show, so the badge goes even if its own timer
    // has not noticed yet.
    removeSpeedLayer();
}

void BuildingsLayer::onBuild_() {
    hideIdlePlaceholders();
    stopWorkAnimation();
    playBuildAnimation();
    functionCommon::playSoundDeffect(Sound::BUILD);
    setSpeedLayer();
}

// Demolition shares the construction effect and the badge, but leaves the idle placeholders as
// they are and makes no sound of its own.
void BuildingsLayer::onDemolish_() {
    playBuildAnimation();
    setSpeedLayer();
}

void BuildingsLayer::onDestroy_() {
    functionCommon::playSoundDeffect(Sound::BUILD_DESTROY);
    removeFromParent();
}

// Nothing is drawn here: the grey look comes from setBuildingView, which follows blockState_.
void BuildingsLayer::onLock_() { plat::logInfof("BuildingsLayer: building {} {} is locked", buildID_, privateID_); }

// ---- listeners ----

void BuildingsLayer::addEvent() {
    using namespace Build_Cate;
    // The active() tests in this method keep a second call from subscribing twice. The callbacks
    // hold a plain this, so removeEvent must run before the view is gone.
    if (workQueueType(buildID_) && !queueListener_.active()) {
        queueListener_ = mgr<TimeQueueMgr>().addModuleEventListener(
            [this](const TimeQueueMgr::QueueChanged& e) { updateTimeQueue(e.op, e.queueType); });
    }
    const bool checksAtOnce = buildID_ == Build_Gold || isLockable(buildID_);
    if ((checksAtOnce || buildID_ == Build_Titan) && !cityListener_.active()) {
        cityListener_ = mgr<CityMgr>().addModuleEventListener(
            [this](const CityMgr::BuildingChanged& e) { refreshResource(e.id.ObjectID, e.id.PrivateID); });
        // A gold mine that is already full when its view is made shows the alert now instead of
        // waiting for the next change.
        if (checksAtOnce && buildID_ != Build_Titan) refreshResource(buildID_, privateID_);
    }
    if (isTroopBuilding(buildID_) && !troopListener_.active()) {
        troopListener_ =
            mgr<BarracksMgr>().addModuleEventListener<BarracksMgr::TroopsChanged>([this] { updateTreatInfo(); });
    }
    if (buildID_ == Build_Titan && titanListeners_.empty()) {
        titanListeners_ += mgr<TaiTanMgr>().addEventListener<TaiTanMgr::TitanViewRefresh>([this] { setLevelLabel(); });
    }
}

void BuildingsLayer::removeEvent() {
    queueListener_.cancel();
    cityListener_.cancel();
    troopListener_.cancel();
    titanListeners_.clear();
}

size_t BuildingsLayer::listenerCount() const {
    return size_t(queueListener_.active()) + size_t(cityListener_.active()) + size_t(troopListener_.active()) +
           titanListeners_.size();
}

void BuildingsLayer::updateTimeQueue(const std::string& type, int64_t queueType) {
    // The event reports changes of all queue types, so those of other buildings are dropped here.
    // Operations other than ADD and REMOVE have no effect on the look.
    if (queueType != workQueueType(buildID_)) return;
    if (type == "ADD") {
        playWorkAnimation();
        stopIdleAnimation();
    } else if (type == "REMOVE") {
        stopIdleAnimation();
        playAnimation();
        playIdleAnimation();
    }
}

void BuildingsLayer::refreshResource(int64_t objectID, int64_t privateID) {
    // A castle change makes a listening view check its lock look again, whichever building it
    // shows. The rest of the method is for this very gold mine, matched by both ids.
    if (objectID == Build_Cate::Build_Castle) setBuildingView();
    if (buildID_ != Build_Cate::Build_Gold || objectID != buildID_ || privateID != privateID_) return;
    CityItem* city = mgr<CityMgr>().GetCurrentCityItem();
    const int64_t gold = city ? city->GetBuildingResource(buildID_, privateID_, objectCateID::GOLD) : 0;
    // Testing goldAlert_ along with the amount makes each branch act once per crossing of the
    // threshold. Exactly at the threshold the alert is up, which fits the strict comparison in
    // initAnimation.
    if (gold >= kGoldCollectThreshold && !goldAlert_) {
        goldAlert_ = functionCommon::createArmature("shiqunzuanshitixing", "Animation1");
        goldAlert_->setScale(0.5f);
        goldAlert_->setPosition(0, 90);
        addChild(goldAlert_);
        hideIdlePlaceholders();
    } else if (gold < kGoldCollectThreshold && goldAlert_) {
        playAnimation();
        goldAlert_->removeFromParent();
        goldAlert_.reset();
    }
}

// Troop changes can add or empty hospital entries, so the bubble is removed and playIdleAnimation
// chooses between heal and idle afresh.
void BuildingsLayer::updateTreatInfo() {
    stopIdleAnimation();
    playAnimation();
    playIdleAnimation();
}

// ---- the castle ----

void BuildingsLayer::BuildingLevelChange(int64_t level) {
    auto& settings = plat::Settings::shared();
    const std::string text = std::to_string(level);
    // Reports a level once, even across restarts. With nothing stored the level counts as 1, so a
    // new player's level 1 is not reported.
    if (settings.getString(kLevelSettingKey, "1") == text) return;
    settings.setString(kLevelSettingKey, text);
    settings.flush();
    mgr<DataAnalysisMgr>().ArchieveLevel(level);
}

void BuildingsLayer::addGuide() {
    // The castle going up to level 4 (3) teaches the items (the speed-up)
    // once, over an empty stack.
    GuideMgr& guides = mgr<GuideMgr>();
    // The call comes after a delay, so everything is tested again here: by now another guide may
    // be running or the construction may be over.
    if (buildID_ != Build_Cate::Build_Castle || !building_ || guides.InGuide()) return;
    if (building_->mapBlock_.blockState != StateDefine::BlockState::UnderConstruction) return;
    const int64_t level = building_->level();
    int64_t guide = 0;
    if (level == 4 && !guides.GuideIsFinish(WholeDefine::guideID::op_UserItem))
        guide = WholeDefine::guideID::op_UserItem;
    else if (level == 3 && !guides.GuideIsFinish(WholeDefine::guideID::op_Accelerate) && !VipLogic::IsVipActive())
        guide = WholeDefine::guideID::op_Accelerate;
    if (!guide) return;
    if (auto stack = gNavigationController()) stack->popToRootViewControllerAnimated(true);
    guides.StartTriggerGuide(guide);
}

void BuildingsLayer::showLvGift(int64_t level) {
    // The gift screen needs a level above 1, no running guide and a level gift in the shop. The
    // tracking call below is made in every case.
    if (!mgr<GuideMgr>().InGuide() && level > 1) {
        if (auto gift = mgr<ShopMgr>().isHaveLVGift())
            ScreenRegistry::global().open(VARO_SCREEN("MainFortUpgrade"), {{"shopID", gift->shopID}, {"level", level}});
    }
    WappierSDK::trackWappierAction("LEVELCOMPLETE");
}

// ---- labels and tap effects ----

void BuildingsLayer::initBuildingName() {
    const plat::Size m = model_->getContentSize();
    auto plate = plat::Sprite::create("#img_cityName_bg.png", {240, 34});
    plate->setName("img_cityName_bg");
    plate->setAnchorPoint({0.5f, 0.f});
    // The plate hangs above the middle of the model, and higher over the castle than over other
    // buildings.
    plate->setPosition(m.width / 2, buildID_ == Build_Cate::Build_Castle ? 280 : 180);
    const float h = plate->getContentSize().height;
    auto label = [&](const std::string& text, float x, const char* name) {
        auto l = plat::Label::createWithSystemFont(text, "Arial-BoldMT", 21);
        l->setName(name);
        l->setColor({255, 255, 255});
        l->enableOutline({0, 0, 0, 100}, 2);
        l->setAnchorPoint({0.5f, 0.5f});
        l->setPosition(x, h / 2);
        plate->addChild(l);
        // The plate owns the label, so the plain pointer kept in nameLevel_ lasts as long as the
        // plate does; loadModel clears it when the model changes.
        return l.get();
    };
    label(DescriptionLT::GetName(buildID_), 135, "lab_name");
    nameLevel_ = label(std::to_string(level_), 28, "lab_level");
    plate->setVisible(false);
    model_->addChild(plate, 100);
    namePlate_ = plate;
    setLevelLabel();
}

void BuildingsLayer::setLevelLabel() {
    // The cast also covers a null nameLevel_, so a call that comes before the plate exists does
    // nothing.
    auto* label = dynamic_cast<plat::Label*>(nameLevel_);
    if (!label) return;
    // The titan building shows the highest titan level, not its own.
    label->setString(std::to_string(buildID_ == Build_Cate::Build_Titan ? mgr<TaiTanMgr>().getTaiTanMaxLv() : level_));
}

void BuildingsLayer::setNameVisible(bool visible) {
    nameVisible_ = visible;
    if (namePlate_) namePlate_->setVisible(visible);
}

void BuildingsLayer::buildingHighLight() {
    if (buildingImage_) functionCommon::addHighLightSprite(*buildingImage_, "#" + modelName_ + ".png");
}

void BuildingsLayer::startFadeAction() {
    if (!buildingImage_) return;
    // One glow is made per model and then only shown and hidden. It hangs under the building
    // image, so loadModel forgets it together with the old model.
    if (glow_) {
        glow_->setVisible(true);
        return;
    }
    auto glow = plat::Sprite::create("#building_light.png", buildingImage_->getContentSize());
    glow->setName("img_glow");
    const plat::Size s = buildingImage_->getContentSize(), g = glow->getContentSize();
    glow->setPosition(s.width / 2, s.height / 2);
    // Stretches the glow over the whole image: a 200-wide building with a 100-wide glow gives a
    // scale of 2. A picture without a size is left unscaled, which avoids a division by zero.
    if (g.width > 0 && g.height > 0) {
        glow->setScaleX(s.width / g.width);
        glow->setScaleY(s.height / g.height);
    }
    glow->runAction(plat::RepeatForever::create(
        plat::Sequence::create({plat::FadeTo::create(1.5, 100), plat::FadeTo::create(1.5, 255)})));
    buildingImage_->addChild(glow);
    glow_ = glow;
}

void BuildingsLayer::stopFadeAction() {
    if (glow_) glow_->setVisible(false);
}

void BuildingsLayer::onCleanup() {
    cleaningUp_ = true;
    // The badge goes first because its release function still reaches into this view.
    removeSpeedLayer();
    removeEvent();
    // One release for each sheet acquired by holdSheet; clearing the set afterwards keeps a
    // repeated cleanup from releasing them again.
    for (const auto& sheet : sheets_) sharedSheets::release(sheet);
    sheets_.clear();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
