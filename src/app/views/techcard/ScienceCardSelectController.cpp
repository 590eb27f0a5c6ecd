/*
 * Shows a list of selectable cards and reports the one chosen. The records are shared with the
 * opener, so a tick set on a record here is seen there without any message. Confirming dispatches
 * ScienceCardSelect and then pops the screen. The registration at the end builds the records
 * itself for screens opened by name, with a one-tick rule for a cabinet slot and an unrestricted
 * one otherwise.
 */
#include "app/views/techcard/ScienceCardSelectController.h"
#include "app/views/techcard/ScienceCardScreens.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/buttons/BottomButtonOne.h"
#include "app/models/city/CityMgr.h"
#include "app/models/gViewEvent.h"
#include "app/util/I18n.h"
#include "app/views/techcard/ScienceCardViewEvents.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/ui/Button.h"

namespace varo {

// The records and the size are set here because loadView lays out from the size and its list asks
// for the records as soon as it is created.
std::shared_ptr<ScienceCardSelectController> ScienceCardSelectController::create(
    std::vector<SelectRecordPtr> selectCardList, int64_t slotID) {
    std::shared_ptr<ScienceCardSelectController> screen(new ScienceCardSelectController());
    screen->setName("ScienceCardSelectController");
    screen->setContentSize(plat::Director::shared().getWinSize());
    screen->list_ = std::move(selectCardList);
    screen->slotID_ = slotID;
    return screen;
}

void ScienceCardSelectController::loadView() {
    const plat::Size win = getContentSize();
    bottom_ = sciencecardscreens::addActionBar(*this, "btn_sure_click",
                                               plat::weakly(this, &ScienceCardSelectController::comfirmClick));
    // The list stands on the bar and ends 105 below the top of the window: with a height of 960
    // and a bar of 100 it is 755 high and reaches from 100 to 855.
    const float bottomH = bottom_->getContentSize().height;
    auto list = ScienceCardListViewLayer::create(this, win.width, win.height - bottomH - 105);
    list->setPosition(0, bottomH);
    addChild(list, 1);
    listLayer_ = list.get();
    if (list_.empty()) {
        noCard_ = sciencecardscreens::addNoCardNotice(*this, {win.width / 2, win.height / 2});
    }
    // The equipped marks follow the cabinet's slots.
    slots_ = mgr<CityMgr>().addEventListener<CityMgr::TitanTechRefresh>([this] { listLayer_->refreshListLayer(); });
}

void ScienceCardSelectController::translateWidget() { setTitle(i18nText("titan_science_card")); }

// Before loadView there is no list layer; the new records are then only stored and shown once the
// view loads.
void ScienceCardSelectController::refreshEquipState(std::vector<SelectRecordPtr> list) {
    list_ = std::move(list);
    if (listLayer_) listLayer_->refreshListLayer();
}

// The first ticked record in list order wins, whatever order the ticks were made in; with none
// ticked the result is a default id pair.
ObjectIdPair ScienceCardSelectController::getCardItemData() const {
    for (const auto& r : list_)
        if (r && r->isSelect && r->cardItem) return r->cardItem->id();
    return {};
}

void ScienceCardSelectController::comfirmClick() {
    // Holds the screen alive to the end of the method, as a listener or the pop may release the
    // last other reference to it.
    auto self = plat::weakRef(this).lock();
    gViewEvent().dispatchEvent(ViewEvents::ScienceCardSelect{slotID_, getCardItemData()});
    if (auto stack = gNavigationController()) stack->popViewControllerAnimated();
}

void ScienceCardSelectController::onCleanup() {
    // The handler captures a bare this, so it must not outlive the screen.
    slots_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {

// A cabinet slot's choice: the cards of its category at its quality or
// better, one ticked at most (a tap on another card moves the tick). The
// records hold the rule, the rule only weak references to them.
std::vector<SelectRecordPtr> cabinetSlotChoice(int64_t color, int64_t category) {
    struct Ticks {
        std::vector<std::weak_ptr<SelectRecord>> records;
        std::weak_ptr<plat::Node> lastView;
    };
    // Shared by the rules of all records in this list. Strong references to the records would
    // close a cycle, record to rule to ticks to record, and none would be freed.
    auto ticks = std::make_shared<Ticks>();
    std::vector<SelectRecordPtr> list;
    for (const auto& c : mgr<ScienceCardMgr>().getScienceCardTypeDataList(color, category)) {
        auto r = std::make_shared<SelectRecord>();
        r->cardItem = c;
        r->checkMostCardNum = [ticks](ScienceCardClickSelect& view) {
            auto* before = dynamic_cast<ScienceCardClickSelect*>(ticks->lastView.lock().get());
            // The previously tapped view is told first, so that it can change its own look; the
            // loop below then clears the flag on records whose view is not at hand.
            if (before && before != &view && before->record() && before->record()->isSelect) before->setSelected();
            for (const auto& weak : ticks->records)
                if (auto rec = weak.lock()) rec->isSelect = false;
            ticks->lastView = view.weak_from_this();
            return true;
        };
        ticks->records.push_back(r);
        list.push_back(r);
    }
    return list;
}

// With a slot (the cabinet's {"slotID", "color", "cate"}) the slot's choice;
// without, the demo account's cards, nothing ticked.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "ScienceCardSelectController", ScreenKind::Screen,
    [](const plat::Record& args) {
        // The presence of slotID alone decides the branch; a missing color or cate counts as 0.
        if (auto slot = integerArg(args, "slotID"))
            return ScienceCardSelectController::create(
                cabinetSlotChoice(integerArg(args, "color").value_or(0), integerArg(args, "cate").value_or(0)), *slot);
        std::vector<SelectRecordPtr> list;
        for (const auto& c : mgr<ScienceCardMgr>().getScienceCardDataList()) {
            auto r = std::make_shared<SelectRecord>();
            r->cardItem = c;
            r->checkMostCardNum = [](ScienceCardClickSelect&) { return true; };
            list.push_back(r);
        }
        return ScienceCardSelectController::create(std::move(list));
    },
    ScreenOptions().delay(1)};
}  // namespace

}  // namespace varo
