/*
 * Builds the update screen and steers the start of the app. Entering the scene starts the tip
 * timer and the platform set-up; a good answer leads to the updater's check after a short delay, a
 * bad or absent one to the error alert. The updater is given this scene as its view and calls back
 * into it for the status line, the progress labels, the tips and the alerts. The alerts' buttons
 * lead back into the same steps, so a failed start can be repeated. An attempt counter and a ready
 * flag decide which platform answers still count.
 */
#include "app/scenes/launcher/LauncherScene.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/launcher/L_Tip.h"
#include "app/launcher/Launcher.h"
#include "app/models/TipWindow.h"
#include "app/scenes/launcher/GameMain.h"
#include "app/scenes/launcher/LauncherAlert.h"
#include "app/widgets/CommonLook.h"
#include "platform/bridge/LauncherBridge.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrameCache.h"

namespace varo {

namespace {

const plat::Color kOutline{0, 0, 0, 255};
constexpr float kLabelWidth = 600;
constexpr float kGearSize = 400;
constexpr double kTurnSeconds = 6;

std::shared_ptr<plat::Label> launcherLabel(const std::string& text, float size, plat::Vec2 anchor) {
    auto label = plat::Label::createWithSystemFont(text, LauncherScene::kFont, size, {kLabelWidth, 0},
                                                   plat::TextHAlignment::Center);
    label->setTextColor(plat::colors::White);
    label->enableOutline(kOutline, 2);
    label->setAnchorPoint(anchor);
    return label;
}

// A turn every six seconds, for ever; clockwise for a positive direction.
void turn(plat::Node& node, float direction) {
    // A whole circle per repeat ends at the angle it began with, so the endless loop shows no
    // jump; a direction of -1 gives -360 degrees.
    node.runAction(plat::RepeatForever::create(plat::RotateBy::create(kTurnSeconds, 360 * direction)));
}

}  // namespace

std::shared_ptr<LauncherScene> LauncherScene::create(std::function<void()> enterGame) {
    return create(std::move(enterGame), Updatemgr::Options{});
}

std::shared_ptr<LauncherScene> LauncherScene::create(std::function<void()> enterGame, Updatemgr::Options options) {
    return plat::makeNode<LauncherScene>(std::move(enterGame), std::move(options));
}

void LauncherScene::init(std::function<void()> enterGame, Updatemgr::Options options) {
    updatemgr_ = Updatemgr::create(std::move(options));
    // The updater receives a plain pointer to this scene, which is why both onCleanup and the
    // destructor detach it.
    updatemgr_->init(this, std::move(enterGame));
    build();
}

LauncherScene::LauncherScene() { setName(kName); }

LauncherScene::~LauncherScene() {
    // The pointer is still null if the scene is destroyed without init having run.
    if (updatemgr_) updatemgr_->detach();
}

void LauncherScene::build() {
    const plat::Size visible = plat::Director::shared().getVisibleSize();
    setContentSize(visible);
    const float cx = visible.width / 2, cy = visible.height / 2;

    // Behind the background image: the launcher stays readable without it.
    addChild(plat::LayerColor::create({18, 24, 38, 255}, visible), -1);
    // Loaded ahead of the sprites below, so that the sheet's frames are in the cache by the time
    // an image is looked up.
    plat::SpriteFrameCache::shared().addSpriteFramesWithFile(kSpriteSheet);
    auto background = plat::Sprite::create(kBackground, visible);
    background->setAnchorPoint({0.5f, 0.5f});
    background->setPosition(cx, cy);
    addChild(background);

    status_ = launcherLabel(L_Tip::text("STR_LCHER_UPDATING_TEXT"), 24, {0.5f, 0});
    status_->setName("lab_status");
    status_->setPosition(cx, cy - 180);
    addChild(status_);
    tip_ = launcherLabel(L_Tip::getTip(), 22, {0.5f, 1});
    tip_->setName("lab_tip");
    tip_->setPosition(cx, 150);
    addChild(tip_);
    size_ = launcherLabel("", 22, {0.5f, 0});
    size_->setName("lab_size");
    size_->setPosition(cx, cy - 140);
    addChild(size_);
    buildGear(cx, cy);
}

void LauncherScene::buildGear(float cx, float cy) {
    auto gear = plat::Node::create();
    gear->setName("gear");
    gear->setContentSize({kGearSize, kGearSize});
    gear->setAnchorPoint({0.5f, 0.5f});
    gear->setPosition(cx, cy);
    addChild(gear);
    // Drawing order and motion of the five images. The sizes are what a
    // missing image stands in with: small enough that a turning stand-in
    // never covers the status line.
    const struct {
        const char* image;
        float size;
        float direction;  // 0 still, 1 clockwise, -1 anticlockwise
    } parts[] = {
        {"logo/img_gear_inner_1.png", 160, 0}, {"logo/img_gear_outer_1.png", 200, -1},
        {"logo/img_gear_outer_2.png", 180, 1}, {"logo/img_gear_inner_2.png", 120, 0},
        {"logo/img_gear_inner_3.png", 80, 1},
    };
    for (const auto& p : parts) {
        auto image = plat::Sprite::create(p.image, {p.size, p.size});
        image->setAnchorPoint({0.5f, 0.5f});
        // The position is in the gear's own coordinates: half of kGearSize, 200, puts each image
        // on the gear's centre whatever the size of the screen.
        image->setPosition(kGearSize / 2, kGearSize / 2);
        // The images turn one by one, not the gear node itself. This allows opposite directions,
        // and the percentage label, which is also a child of the gear, stays upright.
        if (p.direction != 0) turn(*image, p.direction);
        gear->addChild(image);
    }
    percent_ = launcherLabel("0%", 25, {0.5f, 0.5f});
    percent_->setName("lab_percent");
    percent_->setPosition(kGearSize / 2, kGearSize / 2);
    gear->addChild(percent_);
}

void LauncherScene::onEnter() {
    plat::Scene::onEnter();
    // Entering again stops here, so the tip timer and the platform set-up are started from here
    // once per scene, while the base class still hears of each entry.
    if (started_) return;
    started_ = true;
    startUpdateTips();
    initPlatform();
}

void LauncherScene::onCleanup() {
    // The updater is let go before the base class cleans up. The destructor calls detach again, so
    // detach has to bear a second call.
    if (updatemgr_) updatemgr_->detach();
    plat::Scene::onCleanup();
}

void LauncherScene::initPlatform() {
    // The callback carries the number of its attempt. The first try is number 1; handling its
    // result moves the counter to 2, so another answer marked 1 no longer matches, and a retry
    // takes number 3.
    const int attempt = ++platformAttempt_;
    auto answer = plat::weakly(this, [attempt](LauncherScene& self, const std::string& message) {
        if (self.platformAttempt_ == attempt) self._initPlatformResult(message);
    });
    // Timer and bridge share one callback, and whichever answers first decides. The timer is set
    // before the bridge is asked, so that an answer given during that call finds a timer to
    // cancel; in the other order the timer would start after the result had been handled.
    platformTimeout_ = scheduleOnce([answer] { answer("no answer from the platform"); }, kPlatformTimeoutSeconds);
    plat::bridge::initPlatform(answer);
}

void LauncherScene::_initPlatformResult(const std::string& message) {
    if (platformReady_) return;
    platformTimeout_.cancel();
    ++platformAttempt_;  // a late second answer of this attempt is ignored
    // The comparison is exact, spelling included. Any other text, the timeout's own message among
    // them, counts as a failure.
    if (message != "successed") {
        plat::logErrorf("launcher: the platform set-up failed: {}", message);
        alertUpdateErrView();
        return;
    }
    // Set on success alone: alert_callback reads it to choose between asking the platform again
    // and going straight to the update check.
    platformReady_ = true;
    // The lambda holds a bare this, so the timer must not outlive the scene; its handle is passed
    // to own() for that reason.
    own(scheduleOnce([this] { checkUpdate(); }, 0.2));
}

void LauncherScene::checkUpdate() { updatemgr_->checkUpdate(); }

void LauncherScene::updateTipLabel(const std::string& text) { status_->setString(text); }

void LauncherScene::onResProgress(uint64_t done, uint64_t total) {
    _hasDownloadSize = done;
    _needDownloadSize = total;
    // A total of 0 shows 0% instead of dividing by zero, and done is capped at total so that the
    // figure stays within 100. With 1572864 of 3145728 bytes the labels read "50%" and
    // "1.5MB/3MB". The size label shows done without the cap.
    const uint64_t percent = total == 0 ? 0 : std::min<uint64_t>(done, total) * 100 / total;
    percent_->setString(std::to_string(percent) + "%");
    size_->setString(convertToPackageSize(done) + "/" + convertToPackageSize(total));
}

void LauncherScene::startUpdateTips() {
    // A timer that is already running is cancelled first, so a repeated call does not leave two of
    // them changing the tip.
    stopUpdateTips();
    tipTimer_ = schedule([this](double) { refreshTips(); }, kTipSeconds);
}

void LauncherScene::refreshTips() { tip_->setString(L_Tip::getTip()); }

void LauncherScene::stopUpdateTips() { tipTimer_.cancel(); }

// Reached in three ways: from a failed platform set-up, from the updater through its view
// interface, and on the way back from the FAQ.
void LauncherScene::alertUpdateErrView() {
    logShownText("alert", "UPDATE_ERR_1");
    LauncherAlert::show(*this, L_Tip::text("UPDATE_ERR_TITLE"), L_Tip::text("UPDATE_ERR_1"),
                        {L_Tip::text("UPDATE_ERR_OK"), L_Tip::text("FEED_BACK")},
                        [this](int button) { alert_callback(button); });
}

// Index 1 is taken as the retry and any other index as the request for the FAQ. A retry with the
// platform ready checks for updates at once, without the short delay of the first run.
void LauncherScene::alert_callback(int buttonIndex) {
    if (buttonIndex == 1) {
        // A platform that never got ready is asked again first.
        if (!platformReady_) return initPlatform();
        return checkUpdate();
    }
    // Back from the FAQ: the choice is offered again.
    plat::bridge::openSupportFaq("VERSION_FAILD", plat::weakly(this, &LauncherScene::alertUpdateErrView));
}

void LauncherScene::alertForceUpdateTip() {
    logShownText("alert", "STR_LCHER_NEW_BASE_VERSION");
    LauncherAlert::show(*this, L_Tip::text("STR_LCHER_NEW_BASE_VERSION_TITLE"),
                        L_Tip::text("STR_LCHER_NEW_BASE_VERSION"),
                        {L_Tip::text("STR_LCHER_NEW_BASE_VERSION_BUTTOM_LABEL")}, [this](int) { goToDownload(); });
}

// Each press opens the address and puts the alert up again, so this alert offers no way past the
// forced update.
void LauncherScene::goToDownload() {
    plat::bridge::openUrl(Launcher::current().downloadUrl);
    // The store page is all that remains to do here; the button stays.
    alertForceUpdateTip();
}

std::string LauncherScene::convertToPackageSize(uint64_t bytes) {
    // Whole hundredths of a megabyte, multiplied before dividing so that the decimals survive:
    // 1600000 bytes give 152, shown as "1.52MB". Less than one hundredth, up to 10485 bytes, shows
    // as "0MB".
    const uint64_t hundredths = bytes * 100 / (1024 * 1024);
    std::string text = std::to_string(hundredths / 100);
    const uint64_t fraction = hundredths % 100;
    if (fraction != 0) {
        text += '.';
        text += static_cast<char>('0' + fraction / 10);
        // A trailing zero is dropped but a leading one stays: 150 hundredths read "1.5MB" and 105
        // read "1.05MB".
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return text + "MB";
}

const std::string& LauncherScene::statusText() const { return status_->getString(); }
const std::string& LauncherScene::tipText() const { return tip_->getString(); }
const std::string& LauncherScene::sizeText() const { return size_->getString(); }
const std::string& LauncherScene::percentText() const { return percent_->getString(); }

}  // namespace varo

namespace varo {
namespace {
// Opened by name, the scene ignores the record of arguments; its way into the game is fetched from
// enterGameHandler() each time the factory runs.
const ScreenRegistration VARO_UNIQUE_NAME(kRegistration){LauncherScene::kName, ScreenKind::Scene,
                                                         [](const plat::Record&) -> std::shared_ptr<plat::Node> {
                                                             return LauncherScene::create(launcher::enterGameHandler());
                                                         }};
}  // namespace
}  // namespace varo
