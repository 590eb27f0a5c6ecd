#pragma once
// The castle-level gift pop-up: the due gift's name and contents in the
// congratulation frame; its button takes the gift through the shop's buy
// request, after which it shows the next due gift or closes. A failed take
// keeps the same gift on show.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/command/shop/ShopCmd.h"
#include "app/kit/frames/FrameCommonBase.h"

namespace plat::ui {
class ListView;
}
namespace plat {
class Label;
}

namespace varo {

class MainFortUpgrade : public FrameCommonBig {
    friend plat::NodeMaker;

public:
    static std::shared_ptr<MainFortUpgrade> create(const ShopCmd::ShopGoods& gift);
    int64_t shopID() const { return gift_.shopID; }
    size_t rewardRows() const { return rows_; }
    void btnGetClick();

private:
    MainFortUpgrade() = default;
    void init();
    void initContentView();
    void updateData(const std::string& op, int64_t managerID);
    void onCleanup() override;

    ShopCmd::ShopGoods gift_;
    plat::Label* name_ = nullptr;
    plat::ui::ListView* list_ = nullptr;
    size_t rows_ = 0;
};

}  // namespace varo
