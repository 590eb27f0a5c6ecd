#include "app/views/worldmap/position/CollectCoordinateWindow.h"

#include "app/Mgr.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/models/gViewEvent.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/I18n.h"
#include "app/views/worldmap/position/CollectCoordinateCell.h"
#include "platform/ui/ListView.h"

namespace varo {

std::shared_ptr<CollectCoordinateWindow> CollectCoordinateWindow::create() {
    return plat::makeNode<CollectCoordinateWindow>();
}

void CollectCoordinateWindow::init() {
    initWindow({i18nText("CollectCoordinateWindow_1"), "Medium", std::nullopt, false});
    setName(kName);
    const ViewSize view = getViewSize();
    list_ = plat::ui::ListView::create({view.width, std::max(0.f, view.height - 60)});
    list_->setName("list_collect");
    addToWindow(list_);
    events_ += mgr<PlayerMgr>().addEventListener<PlayerMgr::CollectRefresh>([this] { onList(); });
    events_ += mgr<PlayerMgr>().addEventListener<PlayerMgr::CollectDeleteRefresh>([this] { onDeleted(); });
    events_ += mgr<PlayerMgr>().addEventListener<PlayerMgr::CollectDeleteRefused>([this] { onRefused(); });
    mgr<PlayerMgr>().RequestGetCollect();
}

size_t CollectCoordinateWindow::rowCount() const {
    size_t n = 0;
    for (const auto& item : list_->getItems())
        if (dynamic_cast<CollectCoordinateCell*>(item.get())) ++n;
    return n;
}

void CollectCoordinateWindow::onList() {
    auto spacer = plat::ui::Layout::create();
    spacer->setContentSize({10, 6});
    list_->pushBackCustomItem(spacer);
    // A row is drawn 600 wide; in a narrower window it is scaled to fit, so
    // neither its coordinates nor its buttons are cut by the list's edge. It
    // keeps its own size: the list lays it out by its scaled box.
    const float width = list_->getContentSize().width;
    for (const auto& site : mgr<PlayerMgr>().GetDtatList()) {
        auto cell = CollectCoordinateCell::create(site);
        if (width > 0 && width < CollectCoordinateCell::kWidth) cell->setScale(width / CollectCoordinateCell::kWidth);
        list_->pushBackCustomItem(cell);
    }
    list_->doLayout();
}

void CollectCoordinateWindow::onDeleted() {
    const auto& items = list_->getItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (auto* cell = dynamic_cast<CollectCoordinateCell*>(items[i].get()); cell && cell->isRmove()) {
            list_->removeItem(i);
            break;
        }
    list_->doLayout();
}

// The answers come in the order of the requests, as the removal of the
// first marked row on a success assumes: a refusal answers that same row.
void CollectCoordinateWindow::onRefused() {
    for (const auto& item : list_->getItems())
        if (auto* cell = dynamic_cast<CollectCoordinateCell*>(item.get()); cell && cell->isRmove()) {
            cell->unmark();
            return;
        }
}

void CollectCoordinateWindow::onCleanup() {
    events_.clear();
    WindowBase::onCleanup();
}

namespace {
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    CollectCoordinateWindow::kName, ScreenKind::Window,
    [](const plat::Record&) { return CollectCoordinateWindow::create(); },
    ScreenOptions().z(CollectCoordinateWindow::kZOrder).fills("list_collect")};
}  // namespace

}  // namespace varo
