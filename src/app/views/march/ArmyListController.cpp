/*
 * Shows the player's marches as ArmyListCell rows under a header. init builds the header and an
 * empty list once. onEnter subscribes to the map's data and fills the list, and each later event
 * builds the rows anew. onExit ends the subscription, so the screen does no work off the scene and
 * catches up at its next onEnter.
 */
#include "app/views/march/ArmyListController.h"

#include <algorithm>

#include "app/Mgr.h"
#include "app/constant/macros.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/worldmap/WorldMapMgr.h"
#include "app/util/I18n.h"
#include "app/views/march/ArmyListCell.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<ArmyListController> ArmyListController::create() { return plat::makeNode<ArmyListController>(); }

void ArmyListController::translateWidget() { setTitle(i18nText("title_army_list")); }

void ArmyListController::init() {
    setName(kName);
    setContentSize(plat::Director::shared().getWinSize());
    translateWidget();
    const plat::Size size = getContentSize();
    // In a window 1136 high the header sits at y 1136 - 101 - 40 = 995.
    const float headerY = size.height - kTitleBarHeight - kHeaderGap;
    auto header = factory::newImageView(
        factory::ImageParams{"number_bk_2_1.png", true, {}, plat::Size{kListWidth, kHeaderHeight}});
    header->setName("img_header");
    header->setPosition(size.width / 2, headerY);
    auto text = plat::ui::Text::create(i18nText("title_army_list"), "", 26);
    text->setName("lab_header");
    text->setTextColor(macros::COLOR_SOIL_YELLOW);
    text->setPosition(kListWidth / 2, kHeaderHeight / 2);
    header->addChild(text);
    addChild(header, 100);
    // For the same window this gives 1136 - 70 - 101 = 965. The lower bound keeps a window of less
    // than 171 from giving a negative height.
    const float listHeight = std::max(0.0f, size.height - kHeaderHeight - kTitleBarHeight);
    auto list = plat::ui::ListView::create({kListWidth, listHeight});
    list->setName("list_armies");
    list->setPosition((size.width - kListWidth) / 2, 0);
    list_ = list.get();
    addChild(list, 99);
}

void ArmyListController::onEnter() {
    SimpleControllerBase::onEnter();
    // The test keeps a second onEnter without an onExit between from subscribing twice.
    if (!mapData_.active())
        mapData_ = mgr<WorldMapMgr>().addEventListener<WorldMapMgr::WorldmapData>(
            plat::weakly(this, [](ArmyListController& s) { s.rebuild(); }));
    rebuild();
}

void ArmyListController::onExit() {
    mapData_.cancel();
    SimpleControllerBase::onExit();
}

void ArmyListController::rebuild() {
    // rows_ only borrows the rows that the list holds, so both are emptied together; otherwise
    // rows() could hand out pointers to rows that are gone.
    list_->removeAllItems();
    rows_.clear();
    for (const auto& march : mgr<WorldMapMgr>().GetArmyList()) {
        // The row stays as it is until the map says otherwise.
        auto row = ArmyListCell::create({march, [](int64_t) {}});
        rows_.push_back(row.get());
        list_->pushBackCustomItem(row);
    }
    list_->doLayout();
}

void ArmyListController::onCleanup() {
    // Covers a node that is cleaned up while its subscription still runs.
    mapData_.cancel();
    SimpleControllerBase::onCleanup();
}

namespace {
// The name given to fills is the one that init sets on the list, so the two must change together.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    ArmyListController::kName, ScreenKind::Screen, [](const plat::Record&) { return ArmyListController::create(); },
    ScreenOptions().delay(3).fills("list_armies")};
}  // namespace

}  // namespace varo
