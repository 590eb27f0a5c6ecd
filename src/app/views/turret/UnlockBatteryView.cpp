/*
 * Shows a locked turret's level 1 figures and price, and sends the request that unlocks it.
 * UnlockBuildingViewController fills the screen, loads the sprite sheet and holds one
 * UnlockBatteryView as its child. The window fills its texts and price_ while it is built, then
 * waits: a tap disables the button and sends the request, the unlock event closes the window, and
 * a refused answer enables the button again. Closing the window removes the holder with it, whose
 * cleanup releases the sheet.
 */
#include "app/views/turret/UnlockBatteryView.h"

#include <fmt/format.h>

#include "app/Mgr.h"
#include "app/config/ltable/BatteryLT.h"
#include "app/config/ltable/BuildLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Troops.h"
#include "app/controllers/GameRuleHelpers.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/troops/BuildingBattryMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/FileUtils.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {

// A whole number without a fraction, a real one as it is.
std::string numberText(std::optional<double> v) {
    // A missing figure counts as 0; 5.0 becomes "5" and 2.5 stays "2.5".
    const double n = v.value_or(0);
    if (n == static_cast<double>(static_cast<int64_t>(n))) return std::to_string(static_cast<int64_t>(n));
    return fmt::format("{}", n);
}

// The text of the key with the value in its placeholder, or followed by the
// value when the text has none.
std::string valueText(const char* key, const std::string& value) {
    const std::string plain = i18nText(key);
    // Looking the key up twice is the test for a placeholder: if both texts match, the value was
    // not used.
    const std::string filled = i18nText(key, {{"time", value}});
    return filled == plain ? plain + value : filled;
}

}  // namespace

std::shared_ptr<UnlockBatteryView> UnlockBatteryView::create(int64_t type, int64_t instance) {
    return plat::makeNode<UnlockBatteryView>(type, instance);
}

void UnlockBatteryView::init(int64_t type, int64_t instance) {
    type_ = type;
    instance_ = instance;
    initWindow();
    initWidget();
    initView();
}

std::vector<std::string> UnlockBatteryView::advantaged(const std::vector<int64_t>& troopTypes) {
    namespace T = WholeDefine::TroopType;
    std::vector<std::string> texts;
    // The order of the input is kept, as refreshStateView shows the first two texts as first and
    // second advantage.
    for (int64_t t : troopTypes) {
        switch (t) {
            case T::Infantry:
                texts.push_back(i18nText("build_battery_advantaged_Infantry"));
                break;
            case T::Cavalry:
                texts.push_back(i18nText("build_battery_advantaged_Cavalry"));
                break;
            case T::Ranged:
                texts.push_back(i18nText("build_battery_advantaged_Ranged"));
                break;
            case T::TaiTan:
                texts.push_back(i18nText("build_battery_advantaged_TaiTan"));
                break;
            case T::Trap:
                // The empty text keeps a trap's place: {Trap, Infantry} gives an empty first text
                // and the infantry text second.
                texts.emplace_back();
                break;
            default:
                break;
        }
    }
    return texts;
}

void UnlockBatteryView::initWidget() {
    setName("UnlockBatteryView");
    auto layout = factory::loadLayer(kLayout);
    if (!layout) {
        plat::logError("UnlockBatteryView: no layout " + std::string(kLayout));
        return;
    }
    // Fills widgets_, which the require calls below and in initView read, so it must come first.
    functionCommon::getAllChildFromWidget(layout->root.get(), widgets_);
    addToWindowCenter(layout->root);
    auto close = plat::weakly(this, [](UnlockBatteryView& self, UIButton&) { self.closeWindow(); });
    functionCommon::registerButtonEvent(&widgets_.require<UIButton>("btn_close"), close);
    functionCommon::registerButtonEvent(&widgets_.require<UIButton>("btn_cancel"), close);
    functionCommon::bindButton(widgets_.get<UIButton>("btn_unlock"), this, &UnlockBatteryView::actionCallBack);
}

void UnlockBatteryView::initView() {
    // Any type other than Build_Battery_1 is shown as Build_Battery_2, in title and picture.
    const bool air = type_ == Build_Cate::Build_Battery_1;
    auto setText = [this](const char* name, const std::string& text) {
        widgets_.require<plat::ui::Text>(name).setString(text);
    };
    setText("lab_title", i18nText(air ? "build_battery_type_title_2" : "build_battery_type_title_1"));
    widgets_.require<plat::ui::ImageView>("img_battery")
        .loadTexture(std::to_string(air ? Build_Cate::Build_Battery_1 : Build_Cate::Build_Battery_2) + "_4.png");
    setText("lab_details_title", i18nText("build_battery_type_details"));
    widgets_.require<UIPushButton>("btn_cancel").setButtonLabelString(i18nText("build_battery_cancle_btn_titlt"));
    setText("lab_unlock", i18nText("build_battery_lock_btn_titlt"));
    refreshStateView();
    // Held for the call: the window closes itself.
    unlocked_ = mgr<BuildingBattryMgr>().addEventListener<BuildingBattryMgr::BatteryUnlockDataRefresh>(
        plat::weakly(this, [](UnlockBatteryView& self) { self.closeWindow(); }));
    // A refused unlock (its tip comes from the manager) may be tried again.
    answered_ = mgr<BuildingBattryMgr>().addModuleEventListener([this](const BuildingBattryMgr::UnlockAnswered& e) {
        // An error of 0 leaves the button off, as the window closes on the unlock event.
        if (e.err != 0) widgets_.require<UIPushButton>("btn_unlock").setButtonEnabled(true);
        return true;
    });
}

void UnlockBatteryView::refreshStateView() {
    auto setText = [this](const char* name, const std::string& text) {
        widgets_.require<plat::ui::Text>(name).setString(text);
    };
    setText("lab_hp", valueText("build_battery_property_Hp", numberText(BatteryLT::getHp(type_, kLevel))));
    setText("lab_rang_attack",
            valueText("build_battery_property_RangAttack", numberText(BatteryLT::getRangAttack(type_, kLevel))));
    setText("lab_attack", valueText("build_battery_property_Attack", numberText(BatteryLT::getAttack(type_, kLevel))));
    setText("lab_range", valueText("build_battery_property_Range", numberText(BatteryLT::getRange(type_, kLevel))));
    setText("lab_power", valueText("build_battery_property_Power", numberText(BatteryLT::getPower(type_, kLevel))));
    // Kept in a variable because the details text below uses the same figure.
    const std::string repair = numberText(BatteryLT::getAutoRepair(type_, kLevel));
    setText("lab_auto_repair", i18nText("build_battery_property_AutoRepair", {{"time", repair}}));
    const auto texts = advantaged(BatteryLT::GetInhibitInfo(type_, kLevel));
    // One or no advantage leaves the second label empty; more than two are cut to the first two.
    const std::string first = texts.empty() ? std::string() : texts[0];
    const std::string second = texts.size() > 1 ? texts[1] : std::string();
    setText("lab_advantage_1", i18nText("build_battery_advantaged", {{"str", first}}));
    setText("lab_advantage_2", second);
    // The text may name its placeholders either way, so each advantage is passed under two names.
    setText("lab_details",
            i18nText(
                "build_battery_property_details",
                {{"attackType", first}, {"type", first}, {"attackType_", second}, {"type_", second}, {"num", repair}}));
    const auto cond = BuildLT::GetBuildCond(type_, kLevel);
    // Reset first, so without a condition or a gold entry the price is 0.
    price_ = 0;
    if (cond)
        if (auto it = cond->find(objectCateID::GOLD); it != cond->end()) price_ = static_cast<int64_t>(it->second);
    setText("lab_price", std::to_string(price_));
}

void UnlockBatteryView::actionCallBack() {
    // price_ is the figure read when the window was built, so the check and the label agree.
    if (!functionCommon::checkDiamondIsEnough(static_cast<double>(price_))) {
        closeWindow();
        return;
    }
    // One unlock at a time: the button waits for the answer.
    widgets_.require<UIPushButton>("btn_unlock").setButtonEnabled(false);
    // Sent after the button is off, so an answer that comes during the call can still turn it back
    // on.
    mgr<BuildingBattryMgr>().ReqUnlockBattery(type_, instance_);
}

void UnlockBatteryView::closeWindow() {
    // Taken before the base closes the window, since getParent may no longer give the holder
    // afterwards. The weak pointer keeps nothing alive.
    std::weak_ptr<plat::Node> holder;
    // Under a parent of another kind only the window goes.
    if (auto* parent = getParent(); parent && dynamic_cast<UnlockBuildingViewController*>(parent))
        holder = parent->shared_from_this();
    WindowNewStyleBase::closeWindow();
    // Skipped when the holder is already gone or has left its parent.
    if (auto h = holder.lock(); h && h->getParent()) h->removeFromParent(true);
}

void UnlockBatteryView::onCleanup() {
    // Both listeners end here; the answer listener captures a plain this and must not outlive the
    // window.
    unlocked_.cancel();
    answered_.cancel();
    WindowNewStyleBase::onCleanup();
}

// ---- the holder ----

std::shared_ptr<UnlockBuildingViewController> UnlockBuildingViewController::create(int64_t type, int64_t instance) {
    // Type and instance go to the constructor here, as init takes no arguments.
    return plat::makeNode<UnlockBuildingViewController>(plat::constructWith(type, instance));
}

void UnlockBuildingViewController::init() {
    setName("UnlockBuildingViewController");
    setContentSize(plat::Director::shared().getWinSize());
    // Not a screen of the stack: no common background shows.
    if (auto* bk = img_bk()) bk->setVisible(false);
    // The flag records a successful load, so that onCleanup releases the sheet just when this
    // holder added it.
    if (plat::FileUtils::shared().isFileExist(kSheet))
        sheetLoaded_ = plat::SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet);
    loadView();
}

void UnlockBuildingViewController::loadView() { refreshStateView(); }

void UnlockBuildingViewController::refreshStateView() {
    // window_ is weak, so it expires when the window is gone; a repeated call while the window
    // lives adds no second one.
    if (!window_.expired()) return;
    auto window = UnlockBatteryView::create(type_, instance_);
    window_ = window;
    addChild(window);
}

void UnlockBuildingViewController::onCleanup() {
    SimpleControllerBase::onCleanup();
    // Released after the base cleanup, and the flag is cleared so that a second cleanup does not
    // release it again.
    if (sheetLoaded_) plat::SpriteFrameCache::shared().removeSpriteFramesFromFile(kSheet);
    sheetLoaded_ = false;
}

namespace {
// The city opens it for a locked turret, with the turret's type and
// instance ("type", "instance").
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "UnlockBuildingViewController", ScreenKind::Window,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        // Without arguments it opens Build_Battery_2, instance 1.
        return UnlockBuildingViewController::create(plat::field<int64_t>(args, "type", Build_Cate::Build_Battery_2),
                                                    plat::field<int64_t>(args, "instance", 1));
    },
    ScreenOptions().demo(R"({"type": 20021, "instance": 1})").z(UnlockBuildingViewController::kZOrder)};
}  // namespace

}  // namespace varo
