/*
 * Holds the arithmetic and the server-facing steps that the campaign screens share. The path
 * functions build on one another: `arrowRotation` works from two results of `slotCentre`, and
 * `containerSize` uses the same cell sizes and column table. A vitality purchase runs from `open`
 * through the confirm callback to `cancel`, which is both the normal end and the way to give up
 * the wait.
 */
#include "app/views/campaign/PVERules.h"

#include <algorithm>
#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/PVELT.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/WorldMap.h"
#include "app/kit/march/MarchOpener.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/models/ErrHandle.h"
#include "app/models/campaign/PVEMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Log.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/Text.h"

namespace varo::pve {

// A total of 0 has to be caught first, or 0 of 0 would count as complete and light 3. Multiplying
// avoids the rounding of a division: 7 of 10 gives 21 >= 20, so 2 stars.
int litStars(int64_t stars, int64_t total) {
    if (total <= 0) return 0;
    if (stars >= total) return 3;
    if (stars * 3 >= total * 2) return 2;
    if (stars * 3 >= total) return 1;
    return 0;
}

// Columns repeat 0, 1, 2, 1 while each slot is one row higher: slot 5 is in column 1, at x 320 and
// y 775.
plat::Vec2 slotCentre(int slot) {
    return {100 + float(kOperator[slot % 4]) * kCellWidth, 200 + float(slot) * kCellHeight};
}

// Needs a slot of at least 1, as it reads the one before. Neighbouring slots always differ by one
// column, so `dx` is never 0. `atan` covers only half the circle, hence the 180 for steps to the
// left: slot 1 gives about 12.4, slot 3 about -112.4.
float arrowRotation(int slot) {
    const plat::Vec2 from = slotCentre(slot - 1), to = slotCentre(slot);
    const double dx = to.x - from.x, dy = to.y - from.y;
    double a = std::atan(dy / dx) * 180 / M_PI;
    if (dx < 0) a += 180;
    return float(40 - a);
}

plat::Size containerSize(int64_t openCount, plat::Size view) {
    float height = std::min(float(openCount) * kCellHeight + 300, kContainerHeight);
    // Applied after the cap, so a view taller than `kContainerHeight` is still filled.
    height = std::max(height, view.height);
    const int index = openCount <= 0 ? 3 : int((openCount - 1) % 4);
    float width = std::min(float(kOperator[index]) * kCellWidth + 200, kContainerWidth);
    width = std::max(width, view.width);
    return {width, height};
}

void outline(plat::ui::Text& label) { label.enableOutline({0, 0, 0, 255}, 1); }

plat::Node::Ptr loadLayout(const char* file, WidgetStore& widgets) {
    auto layout = factory::loadLayer(file);
    if (!layout) {
        plat::logError(widgets.owner() + ": no layout " + file);
        return nullptr;
    }
    functionCommon::getAllChildFromWidget(layout->root.get(), widgets);
    return layout->root;
}

void enterZone(int64_t chapterID, int64_t zoneID) {
    // A zone whose condition is missing or not a pair of numbers is entered without a check.
    // Holding exactly the amount is enough.
    const plat::Record* cond = PVELT::getEnterCond(zoneID);
    if (cond && cond->is_array() && cond->size() >= 2 && (*cond)[0].is_number() && (*cond)[1].is_number()) {
        const int64_t goods = (*cond)[0].get<int64_t>(), amount = (*cond)[1].get<int64_t>();
        if (mgr<PlayerMgr>().GetGoodsCount(goods) < amount) {
            ErrHandle::HandleKey(std::nullopt, "pve_vitality_nil", {{"count", amount}});
            return;
        }
    }
    MarchParam p;
    p.mType = WholeDefine::BattleQueue_Cate::BattleQueue_PVE;
    p.isEnenmy = true;
    p.chapterID = chapterID;
    p.zoneID = zoneID;
    marchopener::march(p);
}

void VitalityPurchase::open(plat::Node& opener) {
    if (waiting()) return;
    opener_ = opener.weak_from_this();
    SimpleWindow::Param p;
    p.title = i18nText("pve_buy_vitality");
    p.content = i18nText("pve_buy_content",
                         {{"money", mgr<PVEMgr>().getMoney()}, {"count", int64_t(PVELT::getBuyVitalityCount())}});
    // Bought only while the screen that asked is still there.
    p.lBtnCallback = plat::weakly(&opener, [this](plat::Node&) {
        // Checked again because `open` does not block a second window before a confirm.
        if (waiting()) return;
        hold(true);
        // Listens before sending, so an immediate answer is not missed. Any answer ends the wait,
        // whatever it says.
        answer_ = mgr<PVEMgr>().addModuleEventListener([this](const PVEMgr::VitalityAnswer&) { cancel(); });
        mgr<PVEMgr>().ReqBuyvitality();
    });
    functionCommon::addWidgetToCurWindow(SimpleWindow::create(std::move(p)), 99);
}

void VitalityPurchase::cancel() {
    answer_.cancel();
    hold(false);
}

// The opener is held weakly, so one that is already gone, or was never set, is skipped.
void VitalityPurchase::hold(bool held) {
    auto node = opener_.lock();
    if (!node) return;
    if (auto* button = dynamic_cast<UIButton*>(node.get()))
        button->setButtonEnabled(!held);
    else
        node->setTouchEnabled(!held);
}

void VitalityCounter::refresh() {
    widgets_.require<plat::ui::Text>(label_).setString(
        std::to_string(mgr<PlayerMgr>().GetGoodsCount(objectCateID::VITALITY)));
}

void VitalityCounter::start() {
    listener_ = mgr<PlayerMgr>().addObjectIDEventListener<PlayerMgr::GoodsChanged>(objectCateID::VITALITY, 0,
                                                                                   [this] { refresh(); });
    refresh();
}

// Also drops a purchase still waiting for its answer, whose listener points into this object.
void VitalityCounter::end() {
    stop();
    purchase_.cancel();
}

}  // namespace varo::pve
