/*
 * Shows the secretary window, first with the topics and a button for the on/off switch, then with
 * the questions of the chosen topic. Both button grids come from fillButtons, which replaces the
 * previous grid. A topic tap goes to showTopic, which stores the topic in btnId_; a question tap
 * goes to askQuestion, which combines the two into a guide, starts it and closes the window. The
 * switch lives in the settings under a key for each player, and a change is announced by an event.
 */
#include "app/views/todo/SecretaryController.h"

#include <functional>

#include "app/Mgr.h"
#include "app/constant/whole/Guide.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/models/gViewEvent.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "platform/engine/Armature.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Touch.h"
#include "platform/store/Settings.h"

namespace varo {

namespace {

const plat::Size kSecretaryPanel{460, 420};
const plat::Size kSecretaryButton{200, 64};
constexpr float kSecretaryColumnGap = 16;
constexpr float kSecretaryRowGap = 12;
constexpr const char* kSecretaryHelpNormal = "button_confirm_normal_mid_1.png";
constexpr const char* kSecretaryHelpDisabled = "button_confirm_normal_disable_mid_1.png";

// The guide of question q of topic t (24 guides in id order).
int64_t secretaryGuide(int topic, int question) {
    // Topics and questions count from 1, the offset from 0. With six questions to a topic,
    // question 6 of topic 2 gives 1 * 6 + 5 = 11, so the first guide's id plus 11.
    return WholeDefine::guideID::op_secretary_1_1 + (topic - 1) * SecretaryController::kQuestions + (question - 1);
}

// An unset key counts as on; a stored value other than "on" counts as off.
bool secretaryOn() { return plat::Settings::shared().getString(SecretaryController::settingKey(), "on") == "on"; }

void storeSecretary(bool on) {
    plat::Settings::shared().setString(SecretaryController::settingKey(), on ? "on" : "off");
    // Flushed at once so the choice does not wait for a later save.
    plat::Settings::shared().flush();
}

}  // namespace

// secretaryGuide finds ids by arithmetic, so the build stops if the range from the first to the
// last guide does not have exactly one id for each topic and question.
static_assert(WholeDefine::guideID::op_secretary_4_6 - WholeDefine::guideID::op_secretary_1_1 + 1 ==
              SecretaryController::kTopics * SecretaryController::kQuestions);

// The player id comes first, so players on one device keep separate switches: player 42 uses
// "42secretary_setting".
std::string SecretaryController::settingKey() {
    return std::to_string(mgr<PlayerMgr>().GetPlayerid()) + "secretary_setting";
}

SecretaryController::Ptr SecretaryController::create(bool isSuper) {
    return plat::makeNode<SecretaryController>(plat::constructWith(isSuper));
}

SecretaryController::SecretaryController(bool isSuper) : isSuper_(isSuper) {
    setName("SecretaryController");
    setContentSize(plat::Director::shared().getWinSize());
    setTouchEnabled(true);
    // Keeps touches from also reaching the screen below the window.
    setSwallowTouches(true);
    // A tap outside the buttons closes the secretary.
    setTouchHandler([this](const plat::Touch&, plat::TouchPhase phase) {
        if (phase == plat::TouchPhase::Ended) close();
        return true;
    });
}

void SecretaryController::init() {
    // The opening writes the switch back, so the key always exists after.
    storeSecretary(secretaryOn());
    const plat::Size win = getContentSize();
    addChild(plat::LayerColor::create({0, 0, 0, 120}, win), 0);
    auto layout = plat::Node::create();
    layout->setName("todo_secretary");
    layout->setContentSize(kSecretaryPanel);
    // Moved 60 to the right of the centre, with the character standing at the left edge.
    layout->setPosition((win.width - kSecretaryPanel.width) / 2 + 60, (win.height - kSecretaryPanel.height) / 2);
    auto bg = plat::Scale9Sprite::create("todo_secretary_bg.png", {}, kSecretaryPanel);
    bg->setAnchorPoint({0, 0});
    layout->addChild(bg, 0);
    auto title = plat::Label::createWithSystemFont(i18nText("secretary_name"), "", 26);
    title->setName("lab_name");
    title->setPosition(kSecretaryPanel.width / 2, kSecretaryPanel.height - 30);
    title_ = title.get();
    layout->addChild(title, 1);
    const bool arab = functionCommon::isArabLanguageVersion();
    auto prompt = plat::Label::createWithSystemFont(i18nText("secretary_prompt"), "", 20, {kPromptWidth, 0},
                                                    arab ? plat::TextHAlignment::Right : plat::TextHAlignment::Left);
    prompt->setName("lab_secretary");
    prompt->setAnchorPoint(arab ? plat::Vec2{1, 1} : plat::Vec2{0, 1});
    // The text box covers the same area in both cases: it starts at 20 from its left corner, or in
    // Arabic ends at 20 + kPromptWidth from its right corner.
    prompt->setPosition(arab ? 20 + kPromptWidth : 20, kSecretaryPanel.height - 60);
    layout->addChild(prompt, 1);
    auto panel = plat::Node::create();
    panel->setName("panel_btn");
    panel->setContentSize({kSecretaryPanel.width, 300});
    panel->setPosition(0, 10);
    // fillButtons measures panel_ and adds to it, so it must be set before the first call below.
    panel_ = panel.get();
    layout->addChild(panel, 1);
    addChild(layout, 1);
    auto character = functionCommon::createArmature("yingdao", "Animation1");
    character->setScale(0.8f);
    character->setPosition(90, layout->getPosition().y + 40);
    addChild(character, 2);

    std::vector<std::string> keys;
    for (int t = 1; t <= kTopics; ++t) keys.push_back("secretary_btn_" + std::to_string(t));
    fillButtons(keys, std::vector<bool>(kTopics, true), [this](int t) { showTopic(t); });
    auto help = UIPushButton::create({{kSecretaryHelpNormal}, {kSecretaryHelpNormal}, {kSecretaryHelpDisabled}});
    help->setName("btn_help");
    help->setButtonSize(kSecretaryButton.width, kSecretaryButton.height);
    // The label names what a tap will do, not the present state: while the switch is on it offers
    // to close.
    help->setButtonLabelString(i18nText(secretaryOn() ? "secretary_close" : "secretary_open"));
    if (auto* label = help->getButtonLabel()) label->setSystemFontSize(22);
    help->setPosition(kSecretaryPanel.width / 2, 50);
    functionCommon::bindButton(help.get(), this, &SecretaryController::helpTap);
    // Kept apart from buttons_, so fillButtons does not remove it.
    help_ = help.get();
    panel_->addChild(help, 1);
}

// Lays the buttons out in two columns, filled row by row from the top. keys and enabled must have
// the same length, as both are read with one index. In the 460 by 300 panel top is 268 and left is
// 22, so the columns are centred at x 122 and 338 and the rows at y 268, 192 and 116. The sixth
// key has index 5, which is column 1 and row 2, at (338, 116).
void SecretaryController::fillButtons(const std::vector<std::string>& keys, const std::vector<bool>& enabled,
                                      const std::function<void(int)>& tap) {
    for (UIPushButton* b : buttons_) b->removeFromParent();
    buttons_.clear();
    const float top = panel_->getContentSize().height - kSecretaryButton.height / 2;
    const float left = (kSecretaryPanel.width - 2 * kSecretaryButton.width - kSecretaryColumnGap) / 2;
    for (size_t i = 0; i < keys.size(); ++i) {
        auto button =
            UIPushButton::create({{"button_todo_normal.png"}, {"button_todo_pressed.png"}, {kSecretaryHelpDisabled}});
        button->setName("btn_secretary");
        button->setButtonSize(kSecretaryButton.width, kSecretaryButton.height);
        button->setScale(kButtonScale);
        button->setButtonLabelString(i18nText(keys[i]));
        const int column = int(i % 2), row = int(i / 2);
        button->setPosition(left + kSecretaryButton.width / 2 + column * (kSecretaryButton.width + kSecretaryColumnGap),
                            top - row * (kSecretaryButton.height + kSecretaryRowGap));
        button->setButtonEnabled(enabled[i]);
        // The tap gets a number counted from 1, matching the topic and question numbers in the
        // text keys. Each button holds its own copy of tap, because the caller's function lasts
        // only for this call.
        const int number = int(i) + 1;
        functionCommon::registerButtonEvent(
            button.get(), plat::weakly(this, [tap, number](SecretaryController&, UIButton&) { tap(number); }));
        buttons_.push_back(button.get());
        panel_->addChild(button, 1);
    }
}

void SecretaryController::showTopic(int topic) {
    // The switch belongs to the topic page only. Clearing the pointer matters because the removed
    // button may be gone afterwards.
    if (help_) {
        help_->removeFromParent();
        help_ = nullptr;
    }
    // Stored before the question buttons exist, since askQuestion needs it to find the guide.
    btnId_ = topic;
    if (auto* label = dynamic_cast<plat::Label*>(title_))
        label->setString(i18nText("secretary_btn_" + std::to_string(topic)));
    std::vector<std::string> keys;
    std::vector<bool> enabled;
    for (int q = 1; q <= kQuestions; ++q) {
        keys.push_back("secretary_btn_" + std::to_string(topic) + "_" + std::to_string(q));
        // The growth plan's question waits for the offer.
        enabled.push_back(isSuper_ || topic != 2 || q != 6);
    }
    fillButtons(keys, enabled, [this](int q) { askQuestion(q); });
}

void SecretaryController::askQuestion(int question) {
    // Without a chosen topic there is no guide to work out.
    if (!btnId_) return;
    mgr<GuideMgr>().StartTriggerGuide(secretaryGuide(*btnId_, question));
    close();
}

// The new state is stored before the event goes out, because listeners such as the side button
// read the setting again when they hear it. Switching off closes the window; switching on leaves
// it open and only changes the label.
void SecretaryController::helpTap() {
    const bool wasOn = secretaryOn();
    storeSecretary(!wasOn);
    gViewEvent().dispatchEvent(ViewEvents::SecretaryOpenClose{});
    if (wasOn) {
        close();
        return;
    }
    if (help_) help_->setButtonLabelString(i18nText("secretary_close"));
}

void SecretaryController::close() {
    // Removal from the parent may drop the last owner, so this reference keeps the window alive
    // until the function ends.
    auto self = shared_from_this();
    removeFromParent();
}

namespace {
// args: {isSuper}.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "SecretaryController", ScreenKind::Window,
    [](const plat::Record& args) { return SecretaryController::create(plat::field<bool>(args, "isSuper", false)); },
    ScreenOptions().z(functionCommon::PopupZ::kSecretary).demo(R"({"isSuper": false})")};
}  // namespace

}  // namespace varo
