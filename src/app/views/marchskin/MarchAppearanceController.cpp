/*
 * Runs the march skin screen: the 1-based index_ picks a skin from items_, and refresh redraws the
 * buttons, name, info layer and extra cell from it. Arrows and pop-up choices come in through
 * next, previous and choose, which end in setIndex. A use request goes to MarchAppearanceMgr, and
 * its MarchAppearanceDataBack event leads back to refresh. init must fill items_ and load the
 * layout before it builds the info layer and wires the buttons.
 */
#include "app/views/marchskin/MarchAppearanceController.h"

#include "app/Mgr.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCate.h"
#include "app/controllers/BuildingOpeners.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/marchskin/MarchAppearanceMgr.h"
#include "app/util/I18n.h"
#include "app/views/marchskin/AdditionCell.h"
#include "app/views/marchskin/AppearanceRules.h"
#include "app/views/marchskin/MarchInfoLayer.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIPushButton.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

namespace st = MarchAppearanceDefine::status;

std::shared_ptr<MarchAppearanceController> MarchAppearanceController::create() {
    return plat::makeNode<MarchAppearanceController>();
}

void MarchAppearanceController::translateWidget() { setTitle(i18nText("more_help_march")); }

// Null when index_ lies outside 1 to the list's size. With no skins, previous gives index 0, so
// callers have to expect null.
const MarchAppearanceItem* MarchAppearanceController::current() const {
    return index_ >= 1 && index_ <= static_cast<int>(items_.size()) ? items_[index_ - 1] : nullptr;
}

void MarchAppearanceController::init() {
    setName(kName);
    setContentSize(plat::Director::shared().getWinSize());
    translateWidget();
    items_ = mgr<MarchAppearanceMgr>().getAppearanceList();
    auto loaded = factory::loadLayer(kLayout, &widgets_);
    // Without the layout both stay 0 and the list takes the full height.
    float top = 0, bottom = 0;
    if (loaded) {
        loaded->root->setContentSize(getContentSize());
        addChild(loaded->root, 99);
        // The list runs from the bottom panel up to the top panel.
        top = getContentSize().height - widgets_.require("panel_top").getPositionY();
        bottom = widgets_.require("panel_bottom").getContentSize().height;
    }
    const plat::Size size = getContentSize();
    // Clamped, since panels taller than the screen would give a negative height.
    auto list = plat::ui::ListView::create({size.width, std::max(0.0f, size.height - bottom - top)});
    list->setName("list_appearance");
    list->setPosition(0, bottom);
    list_ = list.get();
    addChild(list, 98);
    // The layer's callbacks reach the screen through weak handles, so a late tap does not touch a
    // screen that is gone.
    auto info = MarchInfoLayer::create({plat::weakly(this, [](MarchAppearanceController& s) { s.previous(); }),
                                        plat::weakly(this, [](MarchAppearanceController& s) { s.next(); }),
                                        static_cast<int>(items_.size()), index_, current(),
                                        plat::weakly(this, [](MarchAppearanceController& s, int i) { s.choose(i); })});
    info_ = info.get();
    list->pushBackCustomItem(info);
    // A placeholder: refresh replaces the last item, and does so just when the list holds at least
    // two.
    list->pushBackCustomItem(AdditionCell::create());
    auto wire = [this](const char* name, void (MarchAppearanceController::*action)()) {
        functionCommon::registerButtonEvent(
            &widgets_.require<UIPushButton>(name),
            plat::weakly(this, [action](MarchAppearanceController& s, UIButton&) { (s.*action)(); }));
    };
    wire("btn_use", &MarchAppearanceController::use);
    wire("btn_activation", &MarchAppearanceController::activation);
    wire("btn_unlock", &MarchAppearanceController::unlock);
    // The event ends the hold on the use button and redraws. items_ keeps the pointers fetched
    // above; refresh reads their status again through them.
    dataBack_ = mgr<MarchAppearanceMgr>().addEventListener<MarchAppearanceMgr::MarchAppearanceDataBack>(
        plat::weakly(this, [](MarchAppearanceController& s) {
            s.useHeld_ = false;
            s.refresh();
        }));
    refresh();
}

void MarchAppearanceController::next() {
    setIndex(appearancerules::nextIndex(index_, static_cast<int>(items_.size())));
}

void MarchAppearanceController::previous() {
    setIndex(appearancerules::previousIndex(index_, static_cast<int>(items_.size())));
}

void MarchAppearanceController::choose(int index) {
    // The pop-up may return the skin already shown; then nothing is redrawn.
    if (auto chosen = appearancerules::chosenIndex(index_, index, static_cast<int>(items_.size()))) setIndex(*chosen);
}

void MarchAppearanceController::setIndex(int index) {
    index_ = index;
    refresh();
}

// Redraws from current() in full, so it serves a changed index and new data alike. With no item
// the name is emptied and the buttons are hidden.
void MarchAppearanceController::refresh() {
    const MarchAppearanceItem* item = current();
    drawButtons();
    widgets_.require<plat::ui::Text>("lab_name")
        .setString(item ? appearancerules::appearanceName(item->getAppearanceID()) : "");
    if (info_) info_->refreshView(item, index_);
    if (list_ && list_->getItems().size() >= 2) {
        // The extra cell is rebuilt rather than changed, as its text is given at creation: the
        // purchase hint for a locked skin, empty text otherwise. It is removed by position, so it
        // has to stay last in the list.
        list_->removeItem(list_->getItems().size() - 1);
        const bool locked = item && item->getStatus() == st::Type_Lock;
        list_->pushBackCustomItem(AdditionCell::create(locked ? i18nText("appearance_lab_buy") : ""));
        list_->doLayout();
    }
}

void MarchAppearanceController::drawButtons() {
    const MarchAppearanceItem* item = current();
    const auto look =
        item ? appearancerules::buttonsFor(item->getStatus(), item->getIsFree()) : appearancerules::Buttons{};
    const std::pair<const char*, appearancerules::ButtonLook> buttons[] = {
        {"btn_unlock", look.unlock}, {"btn_use", look.use}, {"btn_activation", look.activation}};
    for (const auto& [name, b] : buttons) {
        auto* button = widgets_.get<UIPushButton>(name);
        if (!button) continue;
        button->setVisible(b.shown);
        // One use request at a time: the button waits for the server's list.
        const bool held = useHeld_ && std::string(name) == "btn_use";
        button->setButtonEnabled(b.enabled && !held);
        if (b.shown) button->setButtonLabelString(i18nText(b.key));
    }
    // The y stays as the layout has it; x is 320 for a free skin not yet in use, else 160.
    if (auto* use = widgets_.get("btn_use")) use->setPosition(look.useX, use->getPositionY());
}

void MarchAppearanceController::use() {
    const MarchAppearanceItem* item = current();
    if (!item || useHeld_) return;
    // Set before the redraw, which reads it to disable btn_use. The hold belongs to the screen,
    // not to one skin: paging while it lasts shows the other skins' use button disabled too.
    useHeld_ = true;
    drawButtons();
    mgr<MarchAppearanceMgr>().ReqUseAppearance(item->getAppearanceID());
}

void MarchAppearanceController::activation() {
    const MarchAppearanceItem* item = current();
    if (!item) return;
    // The offers travel as condIDs; Appearance_4, for example, gives 136003, 136004 and 136005.
    plat::Record ids = plat::Record::array();
    for (int64_t id : appearancerules::shopIDs(item->getAppearanceID())) ids.push_back(id);
    navigator().pushViewController(VARO_SCREEN("PropGetController"),
                                   {{"managerid", objectCateID::GET_SHOP_APPEARANCE},
                                    {"title", i18nText("appearance_shop")},
                                    {"isCanUse", true},
                                    {"condIDs", ids}},
                                   false);
}

void MarchAppearanceController::unlock() { functionCommon::openBuildingLayerByObjID(Build_Cate::Build_GoblinShop); }

void MarchAppearanceController::onCleanup() {
    // Ends the listener before the base class cleans up, so a list arriving later does not redraw
    // a closing screen.
    dataBack_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
// A static object that registers the screen at start-up, under the name init also gives the node.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    MarchAppearanceController::kName, ScreenKind::Screen,
    [](const plat::Record&) { return MarchAppearanceController::create(); },
    ScreenOptions().delay(3).fills("list_appearance")};
}  // namespace

}  // namespace varo
