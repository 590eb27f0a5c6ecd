/*
 * Shows the prison as one scrolling list: the running execution bonus if there is one, a row for
 * each prisoner, and a last row that opens the building's information. The list is rebuilt as a
 * whole whenever the city reports new prison data, while the changes in time between rebuilds are
 * handled by the rows themselves. The building's ids are set at creation and used later for the
 * information page.
 */
#include "app/views/prison/PrisonViewController.h"

#include "app/ModuleMgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ViewEventEnum.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/kit/building/BuildingInfoController.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/util/I18n.h"
#include "app/views/prison/PrisonCells.h"
#include "app/views/prison/PrisonTexts.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"

namespace varo {

std::shared_ptr<PrisonViewController> PrisonViewController::create(int64_t oid, int64_t pid) {
    std::shared_ptr<PrisonViewController> screen(new PrisonViewController());
    screen->setName(kScreenName);
    // The ids are set before the screen is handed out, because openMoreInfo reads pid() later.
    screen->setBuildingID(oid, pid);
    return screen;
}

void PrisonViewController::loadView() {
    const plat::Size win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // The list takes the window's height less the space kept at the top and bottom, and is centred
    // across the width below.
    list_ = plat::ui::ListView::create({kListWidth, win.height - kTopHeight - kBottomGap});
    list_->setName("list_prison");
    list_->setGravity(plat::ui::ListView::Gravity::Center);
    list_->setItemsMargin(4);
    list_->setPosition((win.width - kListWidth) / 2, kBottomGap);
    (contentLayer() ? contentLayer() : this)->addChild(list_);
}

void PrisonViewController::translateWidget() { setTitle(i18nText("prison_title")); }

void PrisonViewController::viewDidLoad() {
    refreshPrisonData();
    // Subscribed after the first fill. Only PrisonDataRefresh rebuilds the list; PrisonRefreshTime
    // goes to the rows, which update in place and keep the list as it is.
    listener_ = mgr<CityMgr>().addEventListener<CityMgr::PrisonDataRefresh>([this] { refreshPrisonData(); });
}

void PrisonViewController::refreshPrisonData() {
    // The list may not exist yet when a refresh comes, so it is built on demand.
    if (!list_) loadView();
    list_->removeAllItems();
    if (const CityItem* city = prison::currentCity()) {
        // The bonus is checked only during a rebuild. When it runs out in between, its row stays
        // with an empty time label until the next PrisonDataRefresh.
        if (city->GetExecutionBuffTime() > 0) list_->pushBackCustomItem(PrisonBuffCellLayer::create());
        // A copy: a row's events may replace the city's record meanwhile.
        const std::vector<Prisoner> prisoners = city->GetPrisonData().prisoners;
        for (const Prisoner& p : prisoners) list_->pushBackCustomItem(PrisonCellLayer::create(p));
    }
    // Added outside the city check, so the information row is there even without a city or
    // prisoners.
    list_->pushBackCustomItem(getMoreInfoCell());
    list_->doLayout();
}

plat::Node::Ptr PrisonViewController::getMoreInfoCell() {
    auto row = plat::ui::Layout::create();
    row->setName("more");
    // The store is needed only while the row is built. The button's handler works on the
    // controller and not on the store, so the store can end with this method.
    WidgetStore widgets{"PrisonViewController"};
    if (auto loaded = factory::loadLayer(kMoreLayout, &widgets)) {
        loaded->root->setTouchEnabled(false);
        row->setContentSize(loaded->root->getContentSize());
        row->addChild(loaded->root);
    }
    if (auto* b = widgets.get<UIButton>("btn_more")) {
        b->setButtonLabelString(i18nText("btn_title_moreinfo"));
        b->onButtonClicked(plat::weakly(this, [](PrisonViewController& self, ButtonEvent&) { self.openMoreInfo(); }));
    }
    return row;
}

void PrisonViewController::openMoreInfo() {
    // The page is chosen by building kind and by the pid of this prison.
    const auto page = MoreInfoLogic::GetMoreInfo(Build_Cate::Build_Prison, pid());
    NewStyleFormParam p;
    p.title = DescriptionLT::GetName(Build_Cate::Build_Prison);
    p.info = infoSectionsOf(page);
    functionCommon::addWidgetToCurWindow(NewStyleForm::create(std::move(p)), 99);
}

std::vector<std::string> PrisonViewController::rowNames() const {
    // Names come in list order. With a running bonus and two prisoners they are
    // PrisonBuffCellLayer, PrisonCellLayer, PrisonCellLayer, more.
    std::vector<std::string> names;
    if (list_)
        for (const auto& item : list_->getItems()) names.push_back(item->getName());
    return names;
}

void PrisonViewController::onCleanup() {
    // The handler captures the screen, so it has to end before the base class cleans up.
    listener_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
// args: {ObjectID, PrivateID} of the prison of the current city.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    PrisonViewController::kScreenName, ScreenKind::Screen,
    [](const plat::Record& args) {
        // Missing ids fall back to the prison's building kind and to 1, so the screen can be
        // opened without arguments.
        return PrisonViewController::create(plat::field<int64_t>(args, "ObjectID", Build_Cate::Build_Prison),
                                            plat::field<int64_t>(args, "PrivateID", 1));
    },
    ScreenOptions().demo(R"({"ObjectID": 20005, "PrivateID": 1})").fills("list_prison")};
}  // namespace

}  // namespace varo
