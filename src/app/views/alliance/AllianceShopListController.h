#pragma once
// The alliance shop's menu: the member's loyalty points and honour medals
// over three entries (the alliance shop, the item catalogue and the
// fortress shop). Opening it asks the fortress shop's purchase counts.
#include <memory>

#include "app/controllers/SimpleControllerBase.h"

namespace plat {
class Label;
}

namespace varo {

class MenuScrollView;

class AllianceShopListController : public SimpleControllerBase {
public:
    static constexpr float kHeaderHeight = 90;
    static std::shared_ptr<AllianceShopListController> create();
    void translateWidget() override;
    void viewDidLoad() override;
    void updateLoyaltyPoints();
    void btnHelpClick();
    // The entry at `position` (from 1), as its tap does.
    void openEntry(int position);

    plat::Label* loyaltyLabel() const { return loyalty_; }
    plat::Label* honourLabel() const { return honour_; }
    MenuScrollView* menu() const { return menu_; }

private:
    friend plat::NodeMaker;
    AllianceShopListController() = default;
    void init();

    plat::Label *loyalty_ = nullptr, *honour_ = nullptr;
    MenuScrollView* menu_ = nullptr;
};

}  // namespace varo
