#include "app/views/share/FBSharedController.h"

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/tabs/TabBarTwoBtnLayer.h"
#include "app/models/player/SharedMgr.h"
#include "app/util/I18n.h"
#include "app/views/share/FBSharedViews.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"

namespace varo {

std::shared_ptr<FBSharedController> FBSharedController::create(Enum_Tab tab) {
    return plat::makeNode<FBSharedController>(tab);
}

void FBSharedController::init(Enum_Tab tab) {
    initTab_ = tab;
    setName("FBSharedController");
    setTitle(i18nText("send_to_friend"));
    const plat::Size screen = plat::Director::shared().getWinSize();
    setContentSize(screen);
    viewHeight_ = screen.height - 180;
    auto bar = TabBarTwoBtnLayer::create();
    bar->setAnchorPoint({0.5f, 1});
    bar->setPosition(screen.width / 2, screen.height - kTopHeight);
    bar_ = bar.get();
    addChild(bar);
    TabBarBase::Titles titles;
    titles.title[0] = i18nText("share");
    titles.title[1] = i18nText("reward");
    titles.listener =
        plat::weakly(this, [](FBSharedController& self, plat::ui::Widget& button) { self.showTab(button.getTag()); });
    // The bar starts on its left tab, marked before the listener is set: no
    // content until the data arrives.
    bar_->setTitle(titles);
    dataHandle_ = mgr<SharedMgr>().addEventListener<SharedMgr::SharedDataSuccess>([this] { onData(); });
    mgr<SharedMgr>().requestRewardList();
}

void FBSharedController::onData() {
    if (initTab_ == Enum_Tab::REWARD)
        bar_->clickRightBtn();
    else
        bar_->clickLeftBtn();
}

void FBSharedController::showTab(int tag) {
    const plat::Size screen = getContentSize();
    // Each view is made the first time and then only shown or hidden.
    if (tag == 1) {
        if (!shared_) {
            auto view = FBSharedView::create(plat::Rect((screen.width - 620) / 2, 0, 620, viewHeight_));
            shared_ = view.get();
            addChild(view, 2);
        }
        shared_->setVisible(true);
        if (reward_) reward_->setVisible(false);
    } else if (tag == 2) {
        if (!reward_) {
            auto view = FBRewardView::create(plat::Rect((screen.width - 580) / 2, 0, 580, viewHeight_));
            reward_ = view.get();
            addChild(view, 2);
        }
        reward_->setVisible(true);
        if (shared_) shared_->setVisible(false);
    }
}

void FBSharedController::onCleanup() {
    SimpleControllerBase::onCleanup();
    dataHandle_.cancel();
}

namespace {
// The more menu opens it on the share tab; the build screens on the reward
// tab ("tbid": 2) when the gold mine's item is what they lack.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "FBSharedController", ScreenKind::Screen,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        const int64_t tab = plat::field<int64_t>(args, "tbid", 1);
        return FBSharedController::create(tab == 2 ? FBSharedController::Enum_Tab::REWARD
                                                   : FBSharedController::Enum_Tab::SHARED);
    },
    ScreenOptions().demo(R"({"tbid": 1})")};
}  // namespace

}  // namespace varo
