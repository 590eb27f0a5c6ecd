#pragma once
// The commanders who can lead a march, one row each from the top, in the
// owner's order.
#include <memory>
#include <vector>

#include "app/kit/troops/MarchHeroCell.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class MarchHeroListView : public plat::ui::Layout {
public:
    struct Param {
        std::vector<const HeroItem*> heroList;
        MarchHeroCell::Callback callback;
        plat::Size viewSize;
    };
    static std::shared_ptr<MarchHeroListView> create(Param param);

    // As a tap on the first row.
    void setFirstHeroSelected();
    const std::vector<MarchHeroCell*>& rows() const { return rows_; }

private:
    friend plat::NodeMaker;
    MarchHeroListView() = default;
    void init(Param param);

    std::vector<MarchHeroCell*> rows_;
};

}  // namespace varo
