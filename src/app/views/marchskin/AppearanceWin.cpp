/*
 * Builds the all-skins pop-up: a scrolling list whose rows hold up to three cells, with one tap
 * handler given to them all. A tap goes from the cell to that handler, which calls the owner and
 * then closes the window. cells_ holds plain pointers to cells that their rows keep.
 */
#include "app/views/marchskin/AppearanceWin.h"

#include "app/Mgr.h"
#include "app/models/marchskin/MarchAppearanceMgr.h"
#include "app/util/I18n.h"
#include "app/views/marchskin/AppearanceCell.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ListView.h"

namespace varo {

std::shared_ptr<AppearanceWin> AppearanceWin::create(std::function<void(int index)> callback) {
    return plat::makeNode<AppearanceWin>(
        plat::beforeInit([](AppearanceWin& window) {
            // The frame is set up before init runs, because init sizes the list from getViewSize.
            window.initWindow({i18nText("all_appearance"), std::string("Medium"), std::nullopt, false});
        }),
        std::move(callback));
}

void AppearanceWin::init(std::function<void(int)> callback) {
    setName("AppearanceWin");
    const ViewSize view = getViewSize();
    const float width = view.width, height = std::max(0.0f, view.height - kListHeightCut);
    auto list = plat::ui::ListView::create({width, height});
    list->setName("list_appearances");
    list->setPosition(kListShift, kListRise);
    const auto items = mgr<MarchAppearanceMgr>().getAppearanceList();
    // The close goes through a weak handle, so it does nothing if the owner's callback has already
    // taken the window away.
    auto chosen = [callback = std::move(callback),
                   self = plat::weakly(this, [](AppearanceWin& w) { w.closeWindow(); })](int index) {
        if (callback) callback(index);
        self();
    };
    // Seven skins make rows of 3, 3 and 1; a short last row fills from the left.
    for (size_t first = 0; first < items.size(); first += 3) {
        auto row = plat::ui::Layout::create();
        row->setContentSize({kRowWidth, kRowHeight});
        for (size_t j = 0; j < 3 && first + j < items.size(); ++j) {
            auto cell = AppearanceCell::create(*items[first + j], static_cast<int>(first + j) + 1, chosen);
            cell->setAnchorPoint({0.5f, 0});
            // Columns 0, 1 and 2 stand -1, 0 and +1 cell widths from the middle.
            cell->setPosition(width / 2 + cell->getContentSize().width * (static_cast<float>(j) - 1), 5);
            cells_.push_back(cell.get());
            row->addChild(cell);
        }
        list->pushBackCustomItem(row);
    }
    list->doLayout();
    addToWindow(list);
}

}  // namespace varo
