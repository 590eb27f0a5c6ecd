#pragma once
// The month cards: the screen of the cards held (each with its daily
// reward, days left and a claim button) or, when none is held, the cards
// for sale; and the claim pop-up of the first held card whose reward is
// still to take. The server counts days and claims; these views show what
// it sent and rebuild (the pop-up closes) on each new month-card record.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/window/WindowNewStyleBase.h"
#include "app/models/shop/RechargeMgr.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class MonthCardItem : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static constexpr float kWidth = 620;
    static constexpr float kHeight = 250;
    // A held card (its daily reward) or a card for sale (its recharge row).
    static std::shared_ptr<MonthCardItem> create(const RechargeCmd::MonthCard& card);
    static std::shared_ptr<MonthCardItem> create(RechargeMgr::RowPtr forSale);
    void setItemBg(const std::string& image);
    void tapButton();
    size_t rewardIcons() const { return icons_; }

private:
    MonthCardItem() = default;
    void init(const std::vector<GeneralLogic::KeyValue>& rewards);
    std::optional<RechargeCmd::MonthCard> held_;
    RechargeMgr::RowPtr forSale_;
    size_t icons_ = 0;
    WidgetStore widgets_{"MonthCardItem"};
};

class MonthCardViewController : public SimpleControllerBase {
public:
    static std::shared_ptr<MonthCardViewController> create();
    const std::vector<MonthCardItem*>& items() const { return items_; }
    void buildList();

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    MonthCardViewController() = default;
    void init();
    plat::ui::ListView* list_ = nullptr;
    std::vector<MonthCardItem*> items_;
    bool sheet_ = false;
};

class MonthCardPopWindowView : public WindowNewStyleBase {
public:
    static std::shared_ptr<MonthCardPopWindowView> create();
    // The card the pop-up claims; 0 when every held card is claimed.
    int64_t cardID() const { return cardID_; }
    void claim();
    size_t rewardTiles() const { return tiles_; }

private:
    friend plat::NodeMaker;
    void init();
    MonthCardPopWindowView() = default;
    void build();
    int64_t cardID_ = 0;
    size_t tiles_ = 0;
    WidgetStore widgets_{"MonthCardPopWindowView"};
};

}  // namespace varo
