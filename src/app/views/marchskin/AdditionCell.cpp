/*
 * Makes a text row from a shared layout loader and adds `kExtraHeight` to the loaded height. If
 * the layout can't be loaded, the caller still gets a cell, but an empty one.
 */
#include "app/views/marchskin/AdditionCell.h"

#include "app/kit/troops/TroopRowParts.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<AdditionCell> AdditionCell::create(const std::string& text) {
    std::shared_ptr<AdditionCell> cell(new AdditionCell());
    if (troopRow::loadRow(*cell, "AdditionCell", kLayout, cell->widgets_)) {
        const plat::Size size = cell->getContentSize();
        cell->setContentSize({size.width, size.height + kExtraHeight});
        cell->widgets_.require<plat::ui::Text>("lab_addition").setString(text);
    }
    return cell;
}

}  // namespace varo
