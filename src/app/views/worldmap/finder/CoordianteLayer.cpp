/*
 * Shows a scrolling list with a row for each bookmark the player manager holds, and keeps no copy
 * of them. The manager's events and the first opening both end in build(), which reads the list
 * afresh.
 */
#include "app/views/worldmap/finder/CoordianteLayer.h"

#include "app/Mgr.h"
#include "app/controllers/UINavigationController.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/views/worldmap/position/CollectCoordinateCell.h"
#include "platform/ui/ListView.h"

namespace varo {

std::shared_ptr<CoordianteLayer> CoordianteLayer::create(plat::Size size) {
    return plat::makeNode<CoordianteLayer>(size);
}

void CoordianteLayer::init(plat::Size size) {
    setName("CoordianteLayer");
    setContentSize(size);
    list_ = plat::ui::ListView::create(size);
    list_->setName("list_collect");
    addChild(list_);
    auto& bus = gViewEvent();
    events_ += bus.addEventListener<ViewEvents::RemoveMinMapLayer>([] {
        if (auto stack = gNavigationController()) stack->popToRootViewControllerAnimated();
    });
    events_ += mgr<PlayerMgr>().addEventListener<PlayerMgr::CollectRefresh>([this] { build(); });
    events_ += mgr<PlayerMgr>().addEventListener<PlayerMgr::CollectDeleteRefresh>([this] { build(); });
    // Rows made anew from the kept list carry no mark of a refused removal.
    events_ += mgr<PlayerMgr>().addEventListener<PlayerMgr::CollectDeleteRefused>([this] { build(); });
    // An empty list may mean not yet asked for or no bookmarks at all, so both cases ask. The
    // listeners above are already in place, so the answer reaches build().
    if (mgr<PlayerMgr>().GetDtatList().empty())
        mgr<PlayerMgr>().RequestGetCollect();
    else
        build();
}

size_t CoordianteLayer::rowCount() const { return list_->getItems().size(); }

void CoordianteLayer::build() {
    list_->removeAllItems();
    for (const auto& site : mgr<PlayerMgr>().GetDtatList())
        list_->pushBackCustomItem(CollectCoordinateCell::create(site));
    list_->doLayout();
}

void CoordianteLayer::onCleanup() {
    // The listeners hold a bare this, so they must go before the layer does.
    events_.clear();
    plat::ui::Layout::onCleanup();
}

}  // namespace varo
