#include "app/views/alliance/AllianceCreateController.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/tabs/TabBarThreeBtnLayer.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/gViewEvent.h"
#include "app/util/I18n.h"
#include "app/views/alliance/AllianceJoinList.h"
#include "app/views/alliance/AllianceViewController.h"
#include "app/views/alliance/CreateAllianceView.h"
#include "app/views/alliance/PlayerApplyAndInviteView.h"
#include "app/widgets/PopupPlacement.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/Button.h"

namespace varo {

namespace {
// The invitations' badge's centre stands this far in from its tab's right edge.
constexpr float kInviteBadgeInset = 17;
}  // namespace

std::shared_ptr<AllianceCreateController> AllianceCreateController::create(int tab) {
    return plat::makeNode<AllianceCreateController>(tab);
}

void AllianceCreateController::translateWidget() { setTitle(i18nText("alliance_title")); }

void AllianceCreateController::init(int tab) {
    setName("AllianceCreateController");
    setContentSize(plat::Director::shared().getWinSize());
    translateWidget();
    mgr<AllianceBaseMgr>().ReqPlayerInviteList();
    const plat::Size screen = getContentSize();
    auto bar = TabBarThreeBtnLayer::create();
    bar->setAnchorPoint({0.5f, 1});
    bar->setPosition(screen.width / 2, screen.height - kTopHeight);
    tabBar_ = bar.get();
    addChild(bar, 2);
    bottom_ = screen.height - kTopHeight - bar->getContentSize().height;
    TabBarBase::Titles titles;
    titles.title[0] = i18nText("alliance_create");
    titles.title[1] = i18nText("alliance_join");
    titles.title[2] = i18nText("alliance_invite");
    // The bar's buttons are tagged 1 to 3, the tabs 0 to 2.
    titles.listener = plat::weakly(this, [](AllianceCreateController& self, plat::ui::Widget& button) {
        self.tabBarCallBack(button.getTag() - 1);
    });
    tabBar_->setTitle(titles);
    tabBar_->switchTab(tab == kCreate || tab == kInvites ? tab : kJoin);
}

void AllianceCreateController::viewDidLoad() {
    own(gViewEvent().addEventListener<ViewEvents::EnterAlliance>([this] { enterAlliance(); }));
    own(mgr<AllianceBaseMgr>().addEventListener<AllianceBaseMgr::InviteListRefresh>([this] { refreshInviteCount(); }));
    refreshInviteCount();
}

void AllianceCreateController::tabBarCallBack(int tab) {
    if (tab != kCreate && tab != kJoin && tab != kInvites) return;
    tab_ = tab;
    if (list_) {
        list_->setVisible(false);
        list_->onShown(false);
    }
    if (form_) {
        form_->setVisible(false);
        form_->onShown(false);
    }
    if (invites_) invites_->setVisible(false);
    const plat::Size size{640, bottom_};
    if (tab == kJoin) {
        if (!list_) {
            auto list = AllianceListView::create(size);
            list_ = list.get();
            addChild(list, 1);
        }
        list_->setVisible(true);
        list_->onShown(true);
    } else if (tab == kCreate) {
        if (!form_) {
            auto form = CreateAllianceView::create(size);
            form_ = form.get();
            addChild(form, 1);
        }
        form_->setVisible(true);
        form_->onShown(true);
    } else {
        if (!invites_) {
            auto view = PlayerApplyAndInviteView::create(size);
            invites_ = view.get();
            addChild(view, 1);
        }
        invites_->setVisible(true);
    }
}

void AllianceCreateController::refreshInviteCount() {
    auto got = mgr<AllianceBaseMgr>().GetPlayerInviteList();
    if (!got) return;
    // On the screen over the third tab's upper right corner (the bar's own
    // badge of its turned third tab stands past the screen's edge), on the
    // tab's corner so that a long title (Russian) stays clear of it. The
    // third tab stands leftmost in Arabic: its own edge is taken.
    const float top = bottom_ + tabBar_->getContentSize().height;
    float right = getContentSize().width;
    if (auto* third = tabBar_->tab(kInvites)) {
        const plat::Size s = third->getContentSize();
        right = convertToNodeSpace(third->convertToWorldSpace({s.width / 2, s.height / 2})).x + s.width / 2;
    }
    inviteBadge_.setCount(
        *this, (long long)got.value->size(),
        [top, right](BadgeLayer& badge, plat::Node&) {
            badge.setAnchorPoint({0.5f, 0.5f});
            badge.setPosition(right - kInviteBadgeInset, top - 12);
        },
        3);
}

void AllianceCreateController::enterAlliance() {
    WaitingView::stopWaiting();
    // Main and one hub: the stack is cut back first.
    functionCommon::popToMain();
    if (auto stack = gNavigationController()) stack->pushViewController(AllianceViewController::create(), true);
}

namespace {
// args: {tab} 0 create, 1 join (the default), 2 the own applications and invitations.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "AllianceCreateController", ScreenKind::Screen, [](const plat::Record& args) {
        int tab = AllianceCreateController::kJoin;
        if (args.is_object() && args.contains("tab") && args["tab"].is_number_integer()) tab = args["tab"].get<int>();
        return AllianceCreateController::create(tab);
    }};
}  // namespace

}  // namespace varo
