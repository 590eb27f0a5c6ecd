#include "app/views/alliance/AllianceCreateController.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/util/I18n.h"
#include "app/views/TabBar/TabBarTwoBtnLayer.h"
#include "app/views/alliance/AllianceJoinList.h"
#include "app/views/alliance/CreateAllianceView.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"

namespace varo {

std::shared_ptr<AllianceCreateController> AllianceCreateController::create(int tab) {
    std::shared_ptr<AllianceCreateController> screen(new AllianceCreateController());
    screen->init(tab);
    return screen;
}

void AllianceCreateController::translateWidget() { setTitle(i18nText("alliance_title")); }

void AllianceCreateController::init(int tab) {
    setName("AllianceCreateController");
    setContentSize(plat::Director::shared().getWinSize());
    translateWidget();
    const plat::Size screen = getContentSize();
    auto bar = TabBarTwoBtnLayer::create();
    bar->setAnchorPoint({0.5f, 1});
    bar->setPosition(screen.width / 2, screen.height - kTopHeight);
    tabBar_ = bar.get();
    addChild(bar, 2);
    const float bottom = screen.height - kTopHeight - bar->getContentSize().height;
    auto list = AllianceListView::create({640, bottom});
    list_ = list.get();
    addChild(list, 1);
    auto form = CreateAllianceView::create({640, bottom});
    form_ = form.get();
    addChild(form, 1);
    TabBarBase::Titles titles;
    titles.title[0] = i18nText("alliance_join");
    titles.title[1] = i18nText("create_alliance");
    titles.listener = plat::weakly(
        this, [](AllianceCreateController& self, plat::ui::Widget& button) { self.tabBarCallBack(button.getTag()); });
    tabBar_->setTitle(titles);
    if (tab == 2)
        tabBar_->clickRightBtn();
    else
        tabBar_->clickLeftBtn();
    tabBarCallBack(tab == 2 ? 2 : 1);
}

void AllianceCreateController::tabBarCallBack(int tab) {
    if (tab != 1 && tab != 2) return;
    tab_ = tab;
    list_->setVisible(tab == 1);
    list_->onShown(tab == 1);
    form_->setVisible(tab == 2);
    form_->onShown(tab == 2);
}

namespace {
// args: {tab} 1 join (the default), 2 create.
const ScreenRegistration registration{
    "AllianceCreateController", ScreenKind::Screen, [](const plat::Record& args) {
        int tab = 1;
        if (args.is_object() && args.contains("tab") && args["tab"].is_number_integer()) tab = args["tab"].get<int>();
        return AllianceCreateController::create(tab);
    }};
}  // namespace

}  // namespace varo
