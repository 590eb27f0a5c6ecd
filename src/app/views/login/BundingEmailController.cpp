/*
 * Shows the rewards for binding an e-mail and one button whose action follows the binding status.
 * init subscribes to the data and status events and then asks for the reward list; the first reply
 * builds the list through initLayer and initReardList. From then on refreshButtonState translates
 * the status into a caption, an enabled state and a tag, and btnClick acts on the tag alone. The
 * list and button are raw pointers to nodes held by the node tree, and button_ stays null until
 * the list is built.
 */
#include "app/views/login/BundingEmailController.h"

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/constant/macros.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/TopLayer.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/award/RechargeCellCenterLayer.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/models/player/SharedMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/list/UIListView.h"
#include "platform/bridge/AccountBridge.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"

namespace varo {

namespace {
SharedMgr& sharedMgr() { return mgr<SharedMgr>(); }
}  // namespace

std::shared_ptr<BundingEmailController> BundingEmailController::create() {
    return plat::makeNode<BundingEmailController>();
}

BundingEmailController::BundingEmailController() {
    setName(kName);
    setTitle(i18nText("bunding_mail_title"));
}

// Both listeners are registered before the request goes out, so that a reply cannot arrive
// unheard, even one delivered during the call.
void BundingEmailController::init() {
    setContentSize(plat::Director::shared().getWinSize());
    dataHandle_ = mgr<SharedMgr>().addEventListener<SharedMgr::BindingEmailDataSuccess>([this] { initLayer(); });
    refreshHandle_ =
        mgr<SharedMgr>().addEventListener<SharedMgr::BindingEmailButtonRefresh>([this] { refreshButtonState(); });
    sharedMgr().requestBundingEmailRewardList();
}

void BundingEmailController::initLayer() {
    // Built once: a later data reply changes nothing here.
    dataHandle_.cancel();
    const plat::Size screen = getContentSize();
    // The title bar's depth is taken off, so the list fills only the space below it.
    const float height = screen.height - TopLayer::kDepth;
    factory::ListParams params;
    params.size = plat::Size{screen.width, height};
    auto list = factory::newListView(params);
    list->setName("list_bunding");
    list_ = list.get();
    contentLayer()->addChild(list);
    initReardList();
}

// The row's height follows the label, so the label must have its text and size before it comes
// here. A label 30 high gives a row of 50 with the label centred at 25.
plat::Node::Ptr BundingEmailController::putToLayer(const plat::Node::Ptr& label) const {
    const float width = getContentSize().width;
    auto row = factory::newLayer();
    row->setContentSize({width, label->getContentSize().height + 20});
    label->setPosition(width / 2, row->getContentSize().height / 2);
    row->addChild(label);
    return row;
}

// Inserts the rows from top to bottom: blank space, description, reward heading, rewards, button,
// tip. reload comes after the last insertion, and the button takes its state at the very end, when
// button_ is set.
void BundingEmailController::initReardList() {
    const float width = getContentSize().width;
    auto text = [](const char* key, float size, plat::Color color, const char* name) {
        factory::LabelParams params;
        params.text = i18nText(key);
        params.size = size;
        params.color = color;
        params.align = plat::TextHAlignment::Center;
        params.dimensions = {kTextWidth, 0};
        auto label = factory::newLabel(params);
        label->setName(name);
        return label;
    };
    list_->putBlankLayer(100);
    list_->insertCustomItem(putToLayer(text("bunding_mail_des", 23, macros::COLOR_WHITE, "lab_des")));
    list_->insertCustomItem(putToLayer(text("bunding_mail_reward", 21, macros::COLOR_GREEN, "lab_reward")));
    int index = 0;
    for (const auto& entry : sharedMgr().getBundingEmailRewardList()) {
        // An empty or "nil" key ends the list, so entries after it are not shown. A key that is
        // merely unreadable as a number skips just its own entry.
        if (entry.key.empty() || entry.key == "nil") break;
        int64_t id = 0;
        try {
            // std::stoll throws when the key does not start with a number or the number does not
            // fit, and both exceptions derive from std::exception. Trailing text is accepted:
            // "12x" reads as 12.
            id = std::stoll(entry.key);
        } catch (const std::exception&) {
            plat::logWarnf("BundingEmailController: a reward with the object id '{}' is left out", entry.key);
            continue;
        }
        auto row = RechargeCellCenterLayer::create({id, entry.value});
        // The index grows only for rows that are really made, so the names stay consecutive: if
        // the second of three keys is unreadable, the rows are reward_1 and reward_2.
        row->setName("reward_" + std::to_string(++index));
        list_->insertCustomItem(row);
    }
    factory::ButtonParams look;
    look.normal = look.pressed = "button_l_confirm_normal_1.png";
    look.disabled = "button_l_disabled_1.png";
    look.text = i18nText("bunding_mail_btn");
    auto button = factory::newButton(look);
    button->setName("btn_bunding");
    button_ = button.get();
    // Bound weakly, so a click callback does not keep the screen alive.
    button->onButtonClicked(plat::weakly(this, [](BundingEmailController& self, ButtonEvent&) { self.btnClick(); }));
    auto buttonRow = factory::newLayer();
    buttonRow->setContentSize({width, button->getButtonSize().height + 10});
    button->setPosition(width / 2, buttonRow->getContentSize().height / 2);
    buttonRow->addChild(button);
    list_->insertCustomItem(buttonRow);
    list_->insertCustomItem(putToLayer(text("bunding_mail_tip", 21, macros::COLOR_GREEN, "lab_tip")));
    list_->reload();
    refreshButtonState();
}

// A status event can come before the list exists, and then there is no button to change. Nothing
// is lost by returning, because initReardList calls this again once the button is made and reads
// the current status.
void BundingEmailController::refreshButtonState() {
    if (!button_) return;
    switch (sharedMgr().getBundingEmailStatus()) {
        case 0:
            button_->setButtonLabelString(i18nText("bunding_mail_btn"));
            button_->setButtonEnabled(true);
            // Caption and tag have to change together, since btnClick never looks at the status
            // itself. A tag left behind would make the button do something other than what it
            // says.
            button_->setTag(kTagBind);
            break;
        case 1:
            button_->setButtonLabelString(i18nText("get_reward"));
            button_->setButtonEnabled(true);
            button_->setTag(kTagClaim);
            break;
        // Both statuses end in the same disabled state.
        case 2:
        case 3:
            button_->setButtonLabelString(i18nText("tip_repeat_get"));
            button_->setButtonEnabled(false);
            button_->setTag(kTagDone);
            break;
        default:
            break;  // an error status leaves the button as it was
    }
}

// Public, so it can be called without a tap: before the list is built it does nothing, and a
// button already marked done is just disabled again.
void BundingEmailController::btnClick() {
    if (!button_) return;
    switch (button_->getTag()) {
        case kTagBind:
            // After the logout the screen goes back to the root without animation. When the
            // controller is in no navigation stack, only the logout happens.
            plat::bridge::accountController().logout(false);
            if (auto* stack = navigationController()) stack->popToRootViewControllerAnimated(false);
            break;
        case kTagClaim:
            // The wait starts before the request, so it already covers the button when the answer
            // comes. The tag is not changed here; that is left to the next refreshButtonState.
            WaitingView::startWaiting(button_);
            sharedMgr().getBundingEmailReward();
            break;
        case kTagDone:
            button_->setButtonEnabled(false);
            break;
        default:
            break;
    }
}

void BundingEmailController::onCleanup() {
    SimpleControllerBase::onCleanup();
    dataHandle_.cancel();
    refreshHandle_.cancel();
}

namespace {
// Opened from the more menu; no arguments.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "BundingEmailController", ScreenKind::Screen,
    [](const plat::Record&) -> std::shared_ptr<plat::Node> { return BundingEmailController::create(); }};
}  // namespace

}  // namespace varo
