#include "app/views/main/side/MainLayerBtnManager.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/main/BottomBarFeeds.h"
#include "app/kit/main/SideButtonFeeds.h"
#include "app/kit/screen/ViewParts.h"
#include "app/launcher/Launcher.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/views/main/side/SideButtons.h"
#include "platform/engine/Director.h"
#include "platform/engine/LayerColor.h"

namespace varo {

namespace {

plat::Node::Ptr makePanel(const char* name, float height) {
    auto panel = plat::Node::create();
    panel->setName(name);
    panel->setContentSize({MainLayerBtnManager::kPanelWidth, height});
    if (Launcher::current().model == "ipad") panel->setScale(MainLayerBtnManager::kIpadScale);
    return panel;
}

// Centred on its column; its top edge (anchor y 1) or bottom edge (0) at y.
void placeOn(plat::Node& button, float y, float anchorY, float scale) {
    button.setAnchorPoint({0.5f, anchorY});
    button.setScale(scale);
    button.setPosition(MainLayerBtnManager::kPanelWidth / 2, y);
}

void openRegistered(const ScreenName& name, plat::Record args = plat::Record::object()) {
    ScreenRegistry::global().open(name, args);
}

}  // namespace

MainLayerBtnManager::MainLayerBtnManager(const Params& params) : params_(params) {
    const auto win = plat::Director::shared().getWinSize();
    blank_ = win.height - params_.topHeight - params_.bottomHeight;
    buildLeftBottom();
    buildRight();
}

MainLayerBtnManager::~MainLayerBtnManager() = default;

void MainLayerBtnManager::buildLeftBottom() {
    auto panel = makePanel("side_left_bottom", blank_);
    panel->setPosition(kLeftX, params_.bottomHeight + kLeftRaise);
    auto activity = AllianceActivityButton::create([] { openRegistered(VARO_SCREEN("MainActivityLayer")); });
    placeOn(*activity, 0, 0, 0.8f);
    activity_ = activity;
    panel->addChild(activity);
    // The buttons features declare for the column stand above it, each a
    // step above the last.
    float y = kButtonStep;
    for (auto& [button, place] :
         makeSideButtons(sidecolumn::kLeftBottom, {{kPanelWidth, kButtonStep}, params_.mainLayer})) {
        placeOn(*button, y, 0, place.scale);
        y += place.step > 0 ? place.step : kButtonStep;
        panel->addChild(button);
    }
    leftBottom_ = panel;
    if (params_.mainLayer) params_.mainLayer->addChild(panel, kZOrder);
}

void MainLayerBtnManager::buildRight() {
    const auto win = plat::Director::shared().getWinSize();
    // The right top column: its top right under the header.
    auto top = makePanel("side_right_top", blank_);
    top->setAnchorPoint({1, 1});
    top->setPosition(win.width, win.height - params_.topHeight);
    // The buttons features declare for the column stand from its top down,
    // each its step below the last (recharge, activity set, secretary, ...).
    float y = blank_;
    for (auto& [button, place] :
         makeSideButtons(sidecolumn::kRightTop, {{kPanelWidth, kButtonStep}, params_.mainLayer})) {
        placeOn(*button, y, 1, place.scale);
        y -= place.step > 0 ? place.step : kButtonStep;
        top->addChild(button);
    }
    rightTop_ = top;

    // The right bottom column: the help button over the talent button.
    auto bottom = makePanel("side_right_bottom", blank_);
    bottom->setAnchorPoint({1, 0});
    bottom->setPosition(win.width, params_.bottomHeight + kRightRaise);
    // The hero feature's button, which slides in the talent bar.
    auto talent = makePart("HeroTalentExpandButton", {{}, params_.mainLayer});
    placeOn(*talent, 0, 0, 1);
    talent_ = talent;
    bottom->addChild(talent, 1);
    BaseTypeButtonRecord helpRecord;
    helpRecord.btnImage = "icon_invite_code.png";
    helpRecord.callBack = [] {
        if (bottomBarFeeds().inAlliance()) {
            openRegistered(VARO_SCREEN("AllianceHelpController"));
            return;
        }
        // A player who left the alliance since the list came is shown the way in.
        openRegistered(VARO_SCREEN("AllianceCreateController"));
        openRegistered(VARO_SCREEN("NotJoinAllianceView"));
    };
    auto help = BaseTypeButton::create(helpRecord);
    help->setName("AllianceHelpButton");
    help->setAnchorPoint({0.5f, 0.5f});
    help->setScale(0.75f);
    help->setPosition(kPanelWidth / 2, talent->getContentSize().height + kHelpOverTalent);
    help_ = help;
    bottom->addChild(help, 0);
    bottom->own(mgr<AllianceExtMgr>().addEventListener<AllianceExtMgr::AllianceHelpListRefresh>(
        [this] { refreshHelpButton(); }));
    rightBottom_ = bottom;

    if (params_.mainLayer) {
        params_.mainLayer->addChild(top, kZOrder);
        params_.mainLayer->addChild(bottom, kZOrder);
    }
    refreshHelpButton();
}

void MainLayerBtnManager::setVisibleType(const std::string& type) {
    const bool city = type == CITY;
    if (auto* p = leftBottomPanel()) p->setVisible(city);
    if (auto* p = rightTopPanel()) p->setVisible(city);
}

void MainLayerBtnManager::refreshHelpButton() {
    const int64_t count = sideButtonFeeds().allianceHelpCount();
    auto* help = allianceHelpButton();
    if (!help) return;
    help->setVisible(count > 0);
    auto* holder = static_cast<plat::Node*>(help);
    helpBadge_.setCount(
        *holder, count,
        [](BadgeLayer& badge, plat::Node& h) {
            badge.setAnchorPoint({0.5f, 0.5f});
            badge.setPosition(h.getContentSize().width - 8, h.getContentSize().height - 8);
        },
        10);
}

namespace {
template <class T>
T* alive(const std::weak_ptr<plat::Node>& p) {
    return dynamic_cast<T*>(p.lock().get());
}
}  // namespace

BaseTypeButton* MainLayerBtnManager::activityButton() const { return alive<BaseTypeButton>(activity_); }
BaseTypeButton* MainLayerBtnManager::allianceHelpButton() const { return alive<BaseTypeButton>(help_); }
plat::Node* MainLayerBtnManager::heroTalentButton() const { return alive<plat::Node>(talent_); }

}  // namespace varo

namespace varo {
namespace {
// The columns alone, over the running scene, as they stand on the main
// screen between a header of 120 and a bottom bar of 148.
class SideColumnsPreview : public plat::Node {
public:
    static std::shared_ptr<SideColumnsPreview> create() {
        auto node = std::make_shared<SideColumnsPreview>();
        node->setName("SideColumns");
        node->setContentSize(plat::Director::shared().getWinSize());
        // On a backdrop of their own: over the main screen, whose columns
        // stand at the same places, each button would show twice.
        node->addChild(plat::LayerColor::create({24, 28, 36, 255}, node->getContentSize()), -1);
        node->manager_ = std::make_unique<MainLayerBtnManager>(MainLayerBtnManager::Params{node.get(), 120, 148});
        return node;
    }

private:
    std::unique_ptr<MainLayerBtnManager> manager_;
};

const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "MainLayerBtnManager", ScreenKind::Window, [](const plat::Record&) { return SideColumnsPreview::create(); },
    ScreenOptions().z(2)};
}  // namespace
}  // namespace varo
