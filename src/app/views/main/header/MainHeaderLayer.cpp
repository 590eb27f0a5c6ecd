/*
 * Shows the player's avatar, name, power, gold and VIP level from PlayerMgr over a loaded layout,
 * and opens the screens behind them on a tap. init finds the widgets, fills them once and hooks
 * the show methods to the goods changes they depend on, so a later change redraws just that part.
 * Screens open in two ways: through the main layer, which may refuse a repeat, or directly on the
 * navigation stack. Animations are optional; a build without their files keeps the plain widgets.
 * onCleanup ends the listening, since the callbacks hold the header by a bare pointer.
 */
#include "app/views/main/header/MainHeaderLayer.h"

#include "app/Mgr.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/images/UpdateCustomAvatar.h"
#include "app/kit/screen/OpenByName.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/buff/VipLogic.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Format.h"
#include "app/views/main/bottom/MainBottomLayer.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Find.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace varo {
namespace {

// Used as file stems: effectIfPresent looks for the name with .json added, and onCleanup builds
// the same file name to unload two of them.
constexpr const char* kDiamondFx = "Fxchongzhi";
constexpr const char* kFlashFx = "FxUIxijie";
constexpr const char* kVipFx = "VIP_UI";
constexpr const char* kRiseFx = "zhanlitishengtexiao";

// An animation whose file this build carries; the header shows its widgets
// without the ones it lacks.
std::shared_ptr<plat::Node> effectIfPresent(const std::string& name) {
    if (!plat::FileUtils::shared().isFileExist(name + ".json")) return nullptr;
    return functionCommon::createArmature(name, "Animation1");
}

std::shared_ptr<UIViewController> makeScreen(const ScreenName& name,
                                             const plat::Record& args = plat::Record::object()) {
    return std::dynamic_pointer_cast<UIViewController>(ScreenRegistry::global().make(name, args));
}

// The main layer's opener: refused as a repeat of the top screen.
void openThroughMainLayer(BottomBarHost* main, const ScreenName& name) {
    auto screen = makeScreen(name);
    if (!screen) return;
    if (main)
        main->initNavigationController(screen);
    else
        plat::logError("gNavigationController  layer is nil!!!!");
}

// Straight onto the stack, over what is open.
void pushOnStack(const ScreenName& name, const plat::Record& args = plat::Record::object(),
                 std::optional<std::string> key = std::nullopt) {
    auto stack = gNavigationController();
    if (!stack) {
        plat::logError("gNavigationController  layer is nil!!!!");
        return;
    }
    if (auto screen = makeScreen(name, args)) stack->pushViewController(screen, true, false, std::move(key));
}

}  // namespace

// The host is kept as a bare pointer and copied into tap handlers, so it has to outlive the
// header. With null the avatar and VIP taps log an error and open nothing; recharge and power do
// not go through it.
std::shared_ptr<MainHeaderLayer> MainHeaderLayer::create(BottomBarHost* mainLayer) {
    return plat::makeNode<MainHeaderLayer>(mainLayer);
}

// Level 3 gives "VIP3"; 0 or less gives the bare "VIP".
std::string MainHeaderLayer::vipText(int64_t level) { return level > 0 ? "VIP" + std::to_string(level) : "VIP"; }

void MainHeaderLayer::init(BottomBarHost* mainLayer) {
    mainLayer_ = mainLayer;
    setName("MainHeaderLayer");
    auto layout = plat::ui::LayoutReader::shared().load(kLayout);
    root_ = layout.root.get();
    setContentSize(layout.root->getContentSize());
    // Touches on the header never reach the city under it.
    setTouchEnabled(true);
    setSwallowTouches(true);
    addChild(layout.root);

    auto& root = *layout.root;
    // Each of these four texts is checked for null before use, so a layout may lack one and lose
    // just that figure.
    name_ = plat::ui::find<plat::ui::Text>(root, "img_text_power");
    power_ = plat::ui::find<plat::ui::Text>(root, "lab_power");
    gold_ = plat::ui::find<plat::ui::Text>(root, "lab_gold_value");
    vip_ = plat::ui::find<plat::ui::Text>(root, "lab_vip_level");
    // The layout's caption is a stand-in; the player reads it in the game's language.
    if (auto* caption = plat::ui::find<plat::ui::Text>(root, "lab_power_title"))
        caption->setString(i18nText("player_info_title_power"));
    avatarButton_ = plat::ui::find(root, "btn_avatar");
    vipButton_ = plat::ui::find(root, "btn_vip");

    // 1. Buttons, name, the diamond animation, the avatar.
    BottomBarHost* main = mainLayer_;
    functionCommon::registerWidgetTouchEventListener(avatarButton_, [main](plat::ui::Widget&) {
        openThroughMainLayer(main, VARO_SCREEN("PlayerMainMessageController"));
    });
    functionCommon::registerWidgetTouchEventListener(plat::ui::find(root, "btn_recharge"),
                                                     [](plat::ui::Widget&) { gotoRecharge(); });
    functionCommon::registerWidgetTouchEventListener(
        vipButton_, [main](plat::ui::Widget&) { openThroughMainLayer(main, VARO_SCREEN("VIPControllerNew")); });
    functionCommon::registerWidgetTouchEventListener(plat::ui::find(root, "btn_power"), [](plat::ui::Widget&) {
        pushOnStack(VARO_SCREEN("PlayerInfoController"), {{"playerID", mgr<PlayerMgr>().GetPlayerid()}});
    });
    if (vip_) vip_->setString("VIP");
    auto& player = mgr<PlayerMgr>();
    if (name_) name_->setString(player.GetName());
    if (auto* diamond = plat::ui::find(root, "img_diamond")) {
        if (auto fx = effectIfPresent(kDiamondFx)) {
            // The animation joins the image's parent, so it takes over the image's position, 10
            // lower, and is drawn one step above. The image is only made transparent, and only
            // once the animation exists; otherwise it stays visible.
            diamond->setOpacity(0);
            fx->setPosition(diamond->getPositionX(), diamond->getPositionY() - 10);
            diamond->getParent()->addChild(fx, diamond->getLocalZOrder() + 1);
        }
    }
    showAvatar();

    // 2. Gold, power, VIP; their listeners.
    showGold();
    // Set directly, not through showPower: that compares with the text on the label, which is
    // still the layout's, and could play the rise effect at start.
    if (power_) power_->setString(std::to_string(player.GetGoodsCount(objectCateID::POWER)));
    // Wraps a show method without parameters as a goods listener; the event's content is ignored,
    // as each method reads the current value from PlayerMgr again.
    auto on = [this](void (MainHeaderLayer::*fn)()) {
        return [this, fn](const PlayerMgr::GoodsChanged&) { (this->*fn)(); };
    };
    listeners_ += player.addObjectIDEventListener(objectCateID::POWER, 0, on(&MainHeaderLayer::showPower));
    listeners_ += player.addObjectIDEventListener(objectCateID::GOLD, 0, on(&MainHeaderLayer::showGold));
    showVip();
    listeners_ += mgr<BuffMgr>().addModuleEventListener([this](const BuffMgr::PropertyChanged& e) {
        if (e.addPropertyID == PropertyAdditionID::VipActiveBuff) checkVipLight();
    });
    listeners_ += player.addObjectIDEventListener(objectCateID::VIP_LV, 0, on(&MainHeaderLayer::showVip));

    // 3. Renames and avatar changes.
    listeners_ += mgr<PlayerMgr>().addEventListener([this](const PlayerMgr::PlayerNameSuccess& e) {
        if (name_ && !e.PlayerName.empty()) name_->setString(e.PlayerName);
    });
    listeners_ += player.addObjectIDEventListener(objectCateID::ICON, 0, on(&MainHeaderLayer::showAvatar));

    // 4. Guide widgets and the flash.
    auto& guide = mgr<GuideMgr>();
    guide.SetGuideWidget(WholeDefine::guideID::op_PVE_Equipment, 3, avatarButton_, [main](plat::Node&) {
        openThroughMainLayer(main, VARO_SCREEN("PlayerMainMessageController"));
    });
    guide.SetGuideWidget(WholeDefine::guideID::op_secretary_1_5, 2, plat::ui::find(root, "btn_recharge"));
    for (int64_t id : {WholeDefine::guideID::op_secretary_2_4, WholeDefine::guideID::op_secretary_4_6,
                       WholeDefine::guideID::op_secretary_4_5})
        guide.SetGuideWidget(id, 2, avatarButton_);
    if (auto flash = effectIfPresent(kFlashFx)) {
        flash->setPosition(447, 46);
        root.addChild(flash, 100);
    }
}

void MainHeaderLayer::showAvatar() {
    auto* holder = root_ ? plat::ui::find(*root_, "img_avator") : nullptr;
    if (!holder) return;
    // updateIcon is given a shared pointer, made from the node found. The cast yields null if the
    // widget is no image view, and the avatar stays as it is.
    auto image = std::dynamic_pointer_cast<plat::ui::ImageView>(holder->shared_from_this());
    auto& player = mgr<PlayerMgr>();
    if (image) UpdateCustomAvatar::updateIcon(image, player.GetIcon(), player.GetPlayerid());
}

void MainHeaderLayer::showGold() {
    if (gold_) gold_->setString(functionCommon::setGoldString(mgr<PlayerMgr>().GetGoodsCount(objectCateID::GOLD)));
}

// The label doubles as the memory of the last power shown: its text is read back with stoll, so it
// must stay plain digits. Grouped as "1,250" it would read as 1. Going from 1200 to 1500 plays the
// rise; from 1500 to 1200 only the text changes.
void MainHeaderLayer::showPower() {
    if (!power_) return;
    const int64_t now = mgr<PlayerMgr>().GetGoodsCount(objectCateID::POWER);
    int64_t before = 0;
    try {
        before = std::stoll(power_->getString());
    } catch (const std::exception&) {
        // Text that is no number, or too large for one, counts as unchanged, so no rise plays.
        before = now;
    }
    power_->setString(std::to_string(now));
    if (before >= now) return;
    ++powerRises_;
    if (auto fx = effectIfPresent(kRiseFx)) {
        fx->setTouchEnabled(false);
        fx->setPosition(318, 78);
        if (auto* parent = power_->getParent()) parent->addChild(fx, 100);
    }
    // ScaleBy multiplies the current scale, so 1.2 and then 1/1.2 end at kRiseScale again. Without
    // the stop and the reset, a second rise during the first would start from a half-grown label
    // and leave it at the wrong size.
    power_->stopAllActions();
    power_->setScale(kRiseScale);
    power_->runAction(
        plat::Sequence::create({plat::DelayTime::create(kRiseDelay), plat::ScaleBy::create(kRiseStep, 1.2f),
                                plat::ScaleBy::create(kRiseStep, 1 / 1.2f)}));
}

void MainHeaderLayer::showVip() {
    if (vip_) vip_->setString(vipText(mgr<PlayerMgr>().GetGoodsCount(objectCateID::VIP_LV)));
    checkVipLight();
}

// Called on level changes and buff changes alike; vipLight_ keeps a second light from being
// stacked on the first.
void MainHeaderLayer::checkVipLight() {
    if (vipLight_ || !vipButton_) return;
    if (!VipLogic::IsVipActive()) return;
    auto light = effectIfPresent(kVipFx);
    if (!light) {
        // Without its animation the light is a glow behind the VIP text.
        auto glow = plat::ui::Layout::create();
        glow->setBackGroundColor({255, 214, 90}, 70);
        glow->setContentSize(vipButton_->getContentSize());
        light = glow;
    } else {
        light->setPosition(vipButton_->getContentSize().width / 2, vipButton_->getContentSize().height / 2);
    }
    light->setName("vipActiveLight");
    vipLight_ = light.get();
    vipButton_->addChild(light, -1);
}

// The button is made on the first call, even one with false, and afterwards only shown or hidden.
// It hangs 90 below the header's origin, as a child of the header itself and not of the loaded
// layout.
void MainHeaderLayer::setRightBtnVisible(bool visible) {
    if (!btnArmyList_) {
        auto button = plat::ui::Button::create("icon_todo_expedition.png", "icon_todo_expedition.png",
                                               "icon_todo_expedition.png");
        button->setName("btn_army_list");
        button->setScale(0.7f);
        button->setPosition(589, -90);
        functionCommon::registerWidgetTouchEventListener(
            button.get(), [](plat::ui::Widget&) { pushOnStack(VARO_SCREEN("ArmyListController")); });
        btnArmyList_ = button.get();
        addChild(button, 3);
    }
    btnArmyList_->setVisible(visible);
}

void MainHeaderLayer::gotoRecharge() { playerscreens::openRecharge(); }

void MainHeaderLayer::onCleanup() {
    // Listeners go first, so no late power change can start the label's actions again after they
    // are stopped.
    listeners_.clear();
    if (power_) power_->stopAllActions();
    for (const char* file : {kFlashFx, kDiamondFx})
        plat::ArmatureDataManager::shared().removeArmatureFileInfo(std::string(file) + ".json");
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
