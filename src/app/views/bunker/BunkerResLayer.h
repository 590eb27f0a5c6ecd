#pragma once
// The resource payment of a bunker protection: the player splits the
// bunker's resource price over the five resources with one slider each, and
// confirms once the amounts total exactly the price; the order then goes on
// to the troop choice. The tab bar above keeps the stock current and leads to
// the resource screens (the caps of an open payment stay as they were read).
#include <array>
#include <cstdint>
#include <memory>

#include "app/controllers/SimpleControllerBase.h"
#include "app/views/bunker/BunkerOrder.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class ResourceGetTab;
class UIPushButton;

class BunkerResCell : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "bunker_res_zi_yuan.json";
    static constexpr float kDescWidth = 600;

    struct Resource {
        int64_t id = 0;
        const char* slider = "";
        const char* label = "";
        double stock = 0;
        double cap = 0;  // the smaller of stock and price
        double percent = 0;
        int64_t amount = 0;
    };

    static std::shared_ptr<BunkerResCell> create(int64_t timeID, int64_t needTime, bool type);

    // Resource r's slider moved to the percent v.
    void sliderMoved(size_t r, double v);
    // Goes on to the troop choice with the payment.
    void confirm();

    double price() const { return price_; }
    int64_t total() const;
    bool full() const { return full_; }
    const std::array<Resource, 5>& resources() const { return resources_; }
    UIPushButton* confirmButton() const;
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    BunkerResCell() = default;
    void init(int64_t timeID, int64_t needTime, bool type);
    void showTotal();

    bunkerorder::OrderValues order_;
    double price_ = 0;
    bool full_ = false;
    std::array<Resource, 5> resources_{};
    WidgetStore widgets_{"BunkerResCell"};
    plat::Subscription removal_;
};

class BunkerResLayer : public SimpleControllerBase {
public:
    static constexpr float kTitleBarHeight = 101;
    static constexpr float kListGap = 131;
    static constexpr float kListWidth = 640;

    static std::shared_ptr<BunkerResLayer> create(const bunkerorder::OrderValues& order);

    void translateWidget() override;
    BunkerResCell* cell() const { return cell_; }
    ResourceGetTab* tabBar() const { return tabBar_; }

private:
    friend plat::NodeMaker;
    BunkerResLayer() = default;
    void init(const bunkerorder::OrderValues& order);

    bunkerorder::OrderValues order_;
    BunkerResCell* cell_ = nullptr;
    ResourceGetTab* tabBar_ = nullptr;
};

}  // namespace varo
