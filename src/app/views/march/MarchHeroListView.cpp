/*
 * Builds a scrolling list with one tappable row per commander. The list owns the rows, and `rows_`
 * only points at them, so those pointers are good only while the list keeps its items.
 */
#include "app/views/march/MarchHeroListView.h"

#include "platform/ui/ListView.h"

namespace varo {

std::shared_ptr<MarchHeroListView> MarchHeroListView::create(Param param) {
    return plat::makeNode<MarchHeroListView>(std::move(param));
}

void MarchHeroListView::init(Param param) {
    setName("MarchHeroListView");
    setContentSize(param.viewSize);
    auto list = plat::ui::ListView::create(param.viewSize);
    list->setName("list_heroes");
    for (const HeroItem* hero : param.heroList) {
        auto row = MarchHeroCell::create(hero, param.callback, false);
        rows_.push_back(row.get());
        list->pushBackCustomItem(row);
    }
    addChild(list);
}

void MarchHeroListView::setFirstHeroSelected() {
    // Goes through the row's own `tapped()` instead of setting a state here; with no commanders it
    // does nothing.
    if (!rows_.empty()) rows_.front()->tapped();
}

}  // namespace varo
