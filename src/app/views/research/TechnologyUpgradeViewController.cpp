/*
 * Adapts the building upgrade screen to a technology: the base class supplies the layout, the
 * check and the buttons, and this class changes the pictures, the level line and what the buttons
 * send. The registration must set the id before the screen loads, because title, level and icon
 * are read from it. refreshUpgradeBtn is the meeting point: research answers and changes of the
 * watched goods both lead to it. The three buying buttons end in send, which issues the research
 * and leaves the screen.
 */
#include "app/views/research/TechnologyUpgradeViewController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/config/ltable/TechnologyLT.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Guide.h"
#include "app/constant/whole/Queues.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/moreinfo/BuildingMoreInfo.h"
#include "app/kit/window/NewStyleForm.h"
#include "app/logic/MoreInfoLogic.h"
#include "app/models/guide/GuideMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIButton.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<TechnologyUpgradeViewController> TechnologyUpgradeViewController::create() {
    return plat::makeNode<TechnologyUpgradeViewController>();
}

void TechnologyUpgradeViewController::init() {
    setName("TechnologyUpgradeViewController");
    // The listener holds a plain this and is cancelled in onCleanup.
    initWidget();
    // Every answer gives the gold buttons back their state.
    answers_ = mgr<ResearchInstituteMgr>().addEventListener<ResearchInstituteMgr::ResearchAnswer>(
        [s = this] { s->refreshUpgradeBtn(); });
}

void TechnologyUpgradeViewController::translateWidget() {
    BuildingUpgradeBaseController::translateWidget();
    // Set after the base call, so the technology's name is the title that remains.
    setTitle(DescriptionLT::GetName(oid_));
}

void TechnologyUpgradeViewController::viewDidLoad() {
    BuildingUpgradeBaseController::viewDidLoad();
    // May be null when the manager has no entry for this technology; the lines below allow for
    // that.
    const TechnologyItem* tech = mgr<ResearchInstituteMgr>().technology(oid_);
    // The guide gets the button only for a known technology below its top level whose check gave
    // NotCond. Its callback then takes the same path as a tap on the normal button.
    if (tech && tech->lv_ < tech->MaxLv_ && lastCheck().state == StateDefine::OperateState::NotCond)
        mgr<GuideMgr>().SetGuideWidget(
            WholeDefine::guideID::op_ResearchTechnology, 8, button("btn_upgrade"),
            plat::weakly(this, [](TechnologyUpgradeViewController& s, plat::Node&) { s.btnNormalCallback(); }));
    // Stretched to the layout's box: the backdrop's small picture scaled whole
    // drew its rim as broad bands.
    if (auto* bg = widgets().get<plat::ui::ImageView>("img_build_icon_bg")) {
        bg->setScale9Enabled(true);
        bg->loadTexture(kBackdrop);
    }
    if (auto* level = label("lab_cur_level")) {
        // Without an entry the level is 0 and the top comes from the table. Level 3 of 10 reads
        // "3/10", one without an entry "0/10".
        const int64_t lv = tech ? tech->lv_ : 0;
        const int64_t top = tech ? tech->MaxLv_ : TechnologyLT::GetTechnologyMaxLevel(oid_);
        level->setString(std::to_string(lv) + "/" + std::to_string(top));
    }
    // The shared layout has a picture for buildings and one for items; a technology uses the
    // item's.
    if (auto* building = widgets().get("img_building")) building->setVisible(false);
    if (auto* item = widgets().get<plat::ui::ImageView>("img_item_bg")) {
        item->setVisible(true);
        if (auto icon = DescriptionLT::GetIcon(oid_)) item->loadTexture(*icon);
    }
    refreshUpgradeBtn();
}

void TechnologyUpgradeViewController::refreshUpgradeBtn() {
    // The base sets the buttons first; the hold on the gold buttons below is then laid over its
    // result. In the other order the base could switch them on again.
    BuildingUpgradeBaseController::refreshUpgradeBtn();
    watchGoods();
    // A research out holds the gold buttons until its answer.
    if (mgr<ResearchInstituteMgr>().researchesOut() > 0)
        for (const char* name : {"btn_instant_build", "btn_upgrade_now"})
            if (auto* b = button(name)) b->setButtonEnabled(false);
}

void TechnologyUpgradeViewController::watchGoods() {
    // The goods of the conditions and the gold: a change of any of them may
    // turn a button on or off.
    std::vector<int64_t> ids;
    for (const auto& [id, line] : lastCheck().record.ResourceCond) ids.push_back(id);
    ids.push_back(objectCateID::GOLD);
    // Gold may already be among the conditions. Sorting puts equal ids side by side for unique to
    // drop, so 7, 3, 7 becomes 3, 7, and it makes the comparison with watched_ independent of
    // order.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    // refreshUpgradeBtn is called by these very listeners. Without this return, each change of
    // goods would drop and rebuild the subscriptions from inside one of their own callbacks.
    if (ids == watched_) return;
    watched_ = ids;
    // The old subscriptions go first, so a good that stays on the list is not watched twice.
    goods_.clear();
    for (int64_t id : watched_)
        goods_ += mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(
            id, 0, plat::weakly(this, [](TechnologyUpgradeViewController& s) { s.refreshUpgradeBtn(); }));
}

// Shared end of the three buttons; only the mode differs. A missing PrivateID is sent as 0. The
// screen is popped at once, without waiting for the answer.
void TechnologyUpgradeViewController::send(int64_t mode) {
    mgr<ResearchInstituteMgr>().ResearchTechnology(oid_, pid_.value_or(0), mode);
    if (auto stack = gNavigationController()) stack->popViewControllerAnimated(true);
}

// Spends no gold, so it checks neither for a research still out nor for the gold tap.
void TechnologyUpgradeViewController::btnNormalCallback() { send(WholeDefine::ProductionMode::PM_Resources); }

void TechnologyUpgradeViewController::btnInstantCallback() {
    // The order matters: while a research is out the test stops at its first half and takeGoldTap
    // is not called.
    if (mgr<ResearchInstituteMgr>().researchesOut() > 0 || !takeGoldTap()) return;
    send(WholeDefine::ProductionMode::PM_Instant);
}

void TechnologyUpgradeViewController::btnNowCallback() {
    if (mgr<ResearchInstituteMgr>().researchesOut() > 0 || !takeGoldTap()) return;
    send(WholeDefine::ProductionMode::PM_Replace);
}

void TechnologyUpgradeViewController::openMoreInfo() {
    NewStyleFormParam form;
    form.title = DescriptionLT::GetName(oid_);
    // The technology's details are converted to the section form that buildings use, so the same
    // form can show them.
    form.info = BuildingMoreInfo::sectionsOf(MoreInfoLogic::GetTechnologyMoreInfo(oid_));
    functionCommon::addWidgetToCurWindow(NewStyleForm::create(std::move(form)), functionCommon::PopupZ::kWindow);
}

void TechnologyUpgradeViewController::onCleanup() {
    // Listeners go before the base's cleanup, so that no late event refreshes buttons of a screen
    // being torn down.
    goods_.clear();
    answers_.cancel();
    BuildingUpgradeBaseController::onCleanup();
}

namespace {
// args: {ObjectID, PrivateID} of a technology.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "TechnologyUpgradeViewController", ScreenKind::Screen,
    [](const plat::Record& args) {
        // The id is set before the screen is handed out. Missing arguments fall back to technology
        // 50002 and PrivateID 0.
        auto screen = TechnologyUpgradeViewController::create();
        screen->setBuildingID(plat::field<int64_t>(args, "ObjectID", 50002),
                              plat::field<int64_t>(args, "PrivateID", 0));
        // The cast holds because this callback is attached only to the screen created just above.
        screen->setMoreInfoCallBack(
            [](BuildingUpgradeBaseController& s) { static_cast<TechnologyUpgradeViewController&>(s).openMoreInfo(); });
        return screen;
    },
    ScreenOptions().demo(R"({"ObjectID": 50002, "PrivateID": 0})")};
}  // namespace

}  // namespace varo
