/*
 * Drives the login screen from the first platform login to the change to the main scene. init
 * builds the picture, subscribes to the events and only then starts the login. Each event sets a
 * flag in progress_, and check shows the enter-game view once account, server list and terms are
 * all marked. From there either the player taps start or the layer starts by itself, depending on
 * the account and on how many logins in a row have failed. The gate, fed by the data and texture
 * events, finally calls enterMainScene.
 */
#include "app/views/login/LoginLayer.h"

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/global.h"
#include "app/controllers/AppScenes.h"
#include "app/kit/screen/ViewLayout.h"
#include "app/launcher/LauncherCore.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/GameTop.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/resmgr/ResLoadMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/login/EnterGameView.h"
#include "app/widgets/CommonLook.h"
#include "app/widgets/Sounds.h"
#include "platform/bridge/AccountBridge.h"
#include "platform/core/Assert.h"
#include "platform/core/Log.h"
#include "platform/engine/Action.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Director.h"
#include "platform/ui/Find.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace varo {
namespace {
using plat::ui::find;
constexpr double kSlideTime = 0.2;
constexpr double kBandFade = 1;
constexpr float kBandHeight = 100;

// One flag for the whole process rather than for one layer, so it holds across every LoginLayer
// created later. It is off until setUnattended turns it on.
bool& unattendedRun() {
    static bool on = false;
    return on;
}
}  // namespace

void LoginLayer::setUnattended(bool unattended) { unattendedRun() = unattended; }

bool LoginLayer::unattended() { return unattendedRun(); }

// Doubles once for each failed run after the first: for 3 the delay goes from 15 to 30 to 60. The
// delay test ends the loop at the ceiling, so a large count adds no steps. A count of 0 also gives
// the first delay.
double LoginLayer::retryDelay(int failedRuns) {
    double delay = kRetryFirstDelay;
    for (int run = 1; run < failedRuns && delay < kRetryMaxDelay; ++run) delay *= 2;
    return std::min(delay, kRetryMaxDelay);
}

std::shared_ptr<LoginLayer> LoginLayer::create() { return plat::makeNode<LoginLayer>(); }

// The gate calls back into this layer, which is why onCleanup makes it stop listening.
LoginLayer::LoginLayer() : gate_([this] { enterMainScene(); }) {
    setName("LoginLayer");
    setContentSize(plat::Director::shared().getWinSize());
}

// Longer codes lose their tail and shorter ones are padded on the left: "1234" with package "1.0"
// gives "V(   1234)1.0". After the cut the size is at most 7, so the subtraction cannot wrap below
// zero.
std::string LoginLayer::versionText(const std::string& versionCode, const std::string& packageVersion) {
    std::string code = versionCode.substr(0, 7);
    code.insert(0, 7 - code.size(), ' ');
    return "V(" + code + ")" + packageVersion;
}

void LoginLayer::init() {
    progress_ = {};
    functionCommon::playBackgroudMusic();
    auto& loader = mgr<ResLoadMgr>();
    loader.loadUITexturePacker("launchertp");
    loader.loadUITexturePacker("loginlayertp");
    if (plat::ArmatureDataManager::shared().addArmatureFileInfo(kArmatureFile)) {
        if (auto armature = plat::Armature::create(kArmature)) {
            armature->getAnimation().play("Animation1");
            armature->setPosition(getContentSize().width / 2, getContentSize().height / 2);
            armature->setTouchEnabled(false);
            addChild(armature, -1);
        }
    }
    adoptLayout(*this, kLayout);
    // Set again after the layout is adopted, so that the name holds whatever the layout brought
    // with it.
    setName("LoginLayer");
    if (auto* logo = find<plat::ui::ImageView>(*this, "img_icon")) {
        logo->loadTexture(functionCommon::getImageByLanguage("logo.png"));
        // The logo starts raised by the same distance that slideIn later takes off again.
        logo->setPosition(logo->getPosition().x, logo->getPosition().y + kLogoRise);
    }
    if (auto* button = find<plat::ui::Widget>(*this, "btn_login"))
        button->addClickEventListener([](plat::ui::Widget&) { plat::bridge::accountController().login(false); });
    if (auto* caption = find<plat::ui::Text>(*this, "lab_enter")) caption->setString(i18nText("start_game"));
    // The start panel waits past the right edge, hidden, until it slides in.
    if (auto* panel = find(*this, "panel_enter_game")) {
        panel->setPosition(panel->getPosition().x + kPanelShift, panel->getPosition().y);
        panel->setVisible(false);
    }

    gate_.listenForDataReady([this] {
        progress_.mainSceneInitData = true;
        if (enterGame_) enterGame_->setButtonHide();
        // Reported before the gate may leave this scene.
        mgr<DataAnalysisMgr>().EnterMainSceneFinish();
    });
    placeLabels();
    own(gViewEvent().addEventListener<ViewEvents::LoginAccountSuccess>([this] {
        // Marked before the list is requested, so that a list event raised during the request
        // would already find the account known.
        progress_.loginUserCenter = true;
        check();
        mgr<ServerMgr>().ReqServerList(global().openid);
    }));
    own(mgr<ServerMgr>().addEventListener<ServerMgr::ServerListSuccess>([this] {
        progress_.requestServer = true;
        check();
        // The list can arrive more than once; from the second time on there is no band left to
        // remove.
        if (band_) {
            band_->removeFromParent(true);
            band_ = nullptr;
        }
    }));
    own(gViewEvent().addEventListener<ViewEvents::CloseSdkView>([this] { slideIn(); }));
    own(gViewEvent().addEventListener<ViewEvents::LoadMainSceneTexture>([this] {
        progress_.loadMainSceneTexture = true;
        gate_.markTexturesLoaded();
    }));
    // Comes last, so that the listeners above are in place before the login can answer.
    startAccountLogin();
}

void LoginLayer::placeLabels() {
    const auto size = getContentSize();
    auto version =
        plat::ui::Text::create(versionText(launcher::getAppVersionCode(), launcher::getAppPackageVersion()), {}, 20);
    version->setName("lab_version");
    version->setTextHorizontalAlignment(plat::TextHAlignment::Right);
    version->setAnchorPoint({1, 0});
    version->setPosition(630, size.height - 35);
    addChild(version, 2);
    auto notice = plat::ui::Text::create(i18nText("login_legal_notice"), {}, 18);
    notice->setName("lab_notice");
    notice->setTextHorizontalAlignment(plat::TextHAlignment::Center);
    notice->setAnchorPoint({0.5f, 0});
    notice->setPosition(size.width / 2, 5);
    addChild(notice, 2);
}

void LoginLayer::showBand() {
    const auto size = getContentSize();
    band_ = plat::Node::create();
    band_->setName("band_request_server_list");
    band_->setContentSize({size.width, kBandHeight});
    band_->setPosition(0, kBandHeight);
    // Lets the fade that runs on the band reach its frame and label.
    band_->setCascadeOpacityEnabled(true);
    auto frame = plat::ui::ImageView::create("#btm_frame.png");
    frame->setScale9Enabled(true);
    frame->setCapInsets({30, 30, 10, 10});
    frame->setContentSize({500, 70});
    frame->setScaleY(0.6f);
    frame->setPosition(size.width / 2, kBandHeight / 2);
    band_->addChild(frame);
    const std::string text = i18nText("request_server_list");
    auto label = plat::ui::Text::create(text, {}, 30);
    label->setName("lab_request_server_list");
    label->setTextColor(plat::colors::White);
    // The text without dots stays centred; the dots grow away from it.
    const bool arabic = functionCommon::isArabLanguageVersion();
    const float half = label->getContentSize().width / 2;
    // Pins the edge the dots do not grow from. With a text 200 wide on a screen of 640, the left
    // edge stays at 220; in Arabic the right edge stays at 420.
    label->setAnchorPoint({arabic ? 1.0f : 0.0f, 0.5f});
    label->setPosition(size.width / 2 + (arabic ? half : -half), kBandHeight / 2);
    band_->addChild(label);
    auto dots = std::make_shared<int>(0);
    // The band owns both the label and the schedule, so the raw pointer is good for as long as the
    // schedule runs. The count goes from 0 to 4 dots and then back to 0.
    plat::ui::Text* raw = label.get();
    band_->own(band_->schedule(
        [raw, text, dots](double) {
            *dots = (*dots + 1) % 5;
            raw->setString(text + std::string(static_cast<size_t>(*dots), '.'));
        },
        kDotInterval));
    band_->runAction(plat::RepeatForever::create(
        plat::Sequence::create({plat::FadeIn::create(kBandFade), plat::FadeOut::create(kBandFade)})));
    addChild(band_, 3);
}

void LoginLayer::startAccountLogin() {
    showBand();
    own(scheduleOnce([] { plat::bridge::accountController().login(false); }, kLoginDelay));
    // Set nowhere else, so once check has emptied the progress, later account or list events
    // cannot satisfy it again.
    progress_.termsProtocolAccept = true;
}

// Called after the account event and after the list event, so either may come last.
void LoginLayer::check() {
    if (progress_.loginUserCenter && progress_.requestServer && progress_.termsProtocolAccept) {
        progress_ = {};
        showEnterGameView();
    }
}

void LoginLayer::showEnterGameView() {
    if (enterGame_) return;
    for (const char* name : {"img_icon", "btn_login", "panel_enter_game"})
        if (auto* node = find(*this, name)) node->setVisible(false);
    enterGame_ = EnterGameView::create();
    enterGame_->setAnchorPoint({0, 1});
    enterGame_->setPosition(0, getContentSize().height);
    addChild(enterGame_, 1);
    auto& servers = mgr<ServerMgr>();
    auto& account = plat::bridge::accountController();
    const auto usersList = account.haveUsersList();
    // A start by itself needs a guest account or a definite "no" from haveUsersList; an empty
    // answer does not count as "no". doLoginOut_ overrides both. In the remaining cases the view's
    // actions run and the start is left to the player.
    if (servers.doLoginOut_ || !((usersList && !*usersList) || account.isGuest())) {
        enterGame_->runActions();
        return;
    }
    const int failed = gametop().failedLoginRuns();
    if (failed == 0) {
        startByItself();
        return;
    }
    // A server that breaks every login must not see a new run at once, and
    // for ever: the player starts the next one, an unattended run waits.
    if (!unattended()) {
        plat::logInfof("LoginLayer: {} logins in a row ended without play; the next starts at the player's tap",
                       failed);
        enterGame_->runActions();
        return;
    }
    const double delay = retryDelay(failed);
    plat::logInfof("LoginLayer: {} logins in a row ended without play; the next starts by itself in {} s", failed,
                   delay);
    // Kept in autoStart_ so that onCleanup can cancel the wait if the scene is left first.
    autoStart_ = scheduleOnce([this] { startByItself(); }, delay);
}

void LoginLayer::startByItself() {
    if (mgr<ServerMgr>().fetchedLists() > 0) {
        // The player may have tapped start during the wait; a start already counted is not
        // repeated.
        if (enterGame_->starts() == 0) enterGame_->loginGameWithServerInfo();
        return;
    }
    // The list is the cache of an earlier run, whose addresses may have
    // moved: a start by itself waits for the user centre's own answer (a
    // tap needs no wait).
    autoStart_ = scheduleUpdate([this](double) {
        // Checked on each update until a fetched list is in, then the polling ends and the start
        // is made at most once.
        if (mgr<ServerMgr>().fetchedLists() == 0) return;
        autoStart_.cancel();
        if (enterGame_->starts() == 0) enterGame_->loginGameWithServerInfo();
    });
}

void LoginLayer::slideIn() {
    // The moves are relative, so a second run would push the logo and the panel past their places.
    if (slidIn_) return;
    slidIn_ = true;
    if (auto* logo = find(*this, "img_icon")) logo->runAction(plat::MoveBy::create(kSlideTime, {0, -kLogoRise}));
    if (auto* panel = find(*this, "panel_enter_game")) {
        // Once the start view took its place, the panel stays hidden.
        panel->setVisible(!enterGame_);
        panel->runAction(plat::MoveBy::create(kSlideTime, {-kPanelShift, 0}));
    }
}

void LoginLayer::enterMainScene() {
    progress_ = {};
    functionCommon::RequestMainSceneData();
    app::enterScene("MainScene");
}

void LoginLayer::onCleanup() {
    // Stops what could still call into this layer, the gate and a pending start, and then gives
    // back the animation file that init registered.
    gate_.stopListening();
    autoStart_.cancel();
    plat::ArmatureDataManager::shared().removeArmatureFileInfo(kArmatureFile);
}

}  // namespace varo
