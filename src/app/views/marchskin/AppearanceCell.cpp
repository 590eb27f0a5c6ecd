/*
 * Builds one appearance's cell, with its name and an icon centred on the background, and turns a
 * tap into a callback carrying the cell's index. The owner has to map that index back to an
 * appearance, as the cell doesn't keep the id.
 */
#include "app/views/marchskin/AppearanceCell.h"

#include "app/views/marchskin/AppearanceRules.h"

#include "app/config/ltable/DescriptionLT.h"
#include "app/kit/troops/TroopRowParts.h"
#include "app/models/marchskin/MarchAppearanceMgr.h"
#include "app/widgets/TapHandling.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<AppearanceCell> AppearanceCell::create(const MarchAppearanceItem& info, int index,
                                                       std::function<void(int index)> callback) {
    std::shared_ptr<AppearanceCell> cell(new AppearanceCell());
    cell->index_ = index;
    cell->callback_ = std::move(callback);
    const int64_t id = info.getAppearanceID();
    if (troopRow::loadRow(*cell, "AppearanceCell", kLayout, cell->widgets_)) {
        const plat::Size size = cell->getContentSize();
        cell->setContentSize({size.width + kExtraWidth, size.height});
        cell->widgets_.require<plat::ui::Text>("lab_name").setString(appearancerules::appearanceName(id));
        // Background and icon are both optional: if either is missing the cell shows just the
        // name, whereas `lab_name` is required.
        if (auto* bg = cell->widgets_.get<plat::ui::ImageView>("img_bg"))
            if (auto icon = DescriptionLT::GetIcon(id)) {
                auto image = plat::ui::ImageView::create(*icon);
                image->setName("img_icon");
                image->setPosition(bg->getContentSize().width / 2, bg->getContentSize().height / 2);
                // Only this one appearance has its icon rescaled; the others keep their picture's
                // own size.
                if (id == MarchAppearanceDefine::appearances::Appearance_1) image->setScale(kDefaultIconScale);
                bg->addChild(image);
            }
    }
    // Touches pass on to the list for scrolling.
    cell->setTouchEnabled(true);
    cell->setSwallowTouches(false);
    // Comes after `loadRow`, which had switched touch off. The cell is bound weakly, so the
    // listener it holds doesn't keep it alive.
    functionCommon::registerWidgetTouchEventListenerWithNoMove(
        cell.get(), plat::weakly(cell.get(), [](AppearanceCell& c, plat::ui::Widget&) { c.tapped(); }));
    return cell;
}

void AppearanceCell::tapped() {
    if (callback_) callback_(index_);
}

}  // namespace varo
