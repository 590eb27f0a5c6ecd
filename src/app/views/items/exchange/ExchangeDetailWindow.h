#pragma once
// The detail window of an exchange-shop row, and the information window of
// any object: the goal object's frame, icon, name, description and owned
// count; with a shop id also the count slider, the total price in the cost
// item and the exchange button, which asks for the chosen count once and
// closes the window.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/kit/window/WindowBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/RecordFwd.h"

namespace plat::ui {
class Slider;
}

namespace varo {

class ExchangeDetailWindow : public WindowBase {
public:
    static constexpr const char* kLayout = "prop_window.json";
    // Every exchange is asked of the goblin exchange shop; the row's shop id
    // names the row.
    static constexpr int64_t kExchangeShop = 2550;

    struct Param {
        int64_t maxCount = 0;
        double exchageRate = 0;
        std::optional<int64_t> shopID;  // absent: the information use
        int64_t origialKey = 0;         // the cost item, 0 for none
        int64_t goalKey = 0;
        std::optional<std::string> title;  // the text of "exchange" when absent
    };
    // {maxCount, exchageRate, shopID, origialKey, goalKey, title}.
    static Param paramOf(const plat::Record& args);

    // The slider's bounds and the count at the start.
    struct Bounds {
        double low = 1;
        double high = 1;
        bool exchangeOff = false;
        bool operator==(const Bounds&) const = default;
    };
    static Bounds boundsOf(int64_t maxCount);

    static std::shared_ptr<ExchangeDetailWindow> create(const Param& param);

    int64_t goalKey() const { return param_.goalKey; }
    int64_t count() const { return count_; }
    bool informationOnly() const { return !param_.shopID; }
    void plus();
    void minus();
    // The slider's value (its bounds' units).
    void setValue(double value);
    void exchange();

private:
    friend plat::NodeMaker;
    ExchangeDetailWindow() = default;
    void init(const Param& param);
    void showGoal();
    void showCount();
    int percentOf(double value) const;

    Param param_;
    Bounds bounds_;
    double value_ = 1;
    int64_t count_ = 1;
    bool exchanged_ = false;
    WidgetStore widgets_{"ExchangeDetailWindow"};
};

}  // namespace varo
