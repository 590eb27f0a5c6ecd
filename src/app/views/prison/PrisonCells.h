#pragma once
// The rows of the prison screen. A prisoner row shows one captured hero
// (name, portrait, owner, the countdown to its release) with a button to
// the prisoner screen; it follows its prisoner's record through the city's
// prisoner events until the screen rebuilds its rows. The buff row shows
// the execution bonus that runs now, with its time left, and opens the
// window that lists the bonuses.
#include <cstdint>
#include <memory>
#include <string>

#include "app/models/city/CityItem.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class Text;
}

namespace varo {

class LoadingBarBase;

class PrisonCellLayer : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "jian_yu_huandong.json";
    static constexpr float kBarWidth = 340, kBarHeight = 33, kLabelGap = 10;

    static std::shared_ptr<PrisonCellLayer> create(const Prisoner& data);

    // A prisoner event: the same hero's record replaces the row's.
    void refreshData(const CityMgr::PrisonRefreshTime& event);
    // A hero-name answer for the row's hero with a name shows it.
    void changeOtherNameCallBack(const HeroMgr::OtherNameSuccess& event);
    void btnDetailCheck();

    const Prisoner& data() const { return data_; }
    std::string nameText() const;
    std::string ownerText() const;
    // The bar as last drawn.
    double percent() const { return percent_; }
    std::string timeText() const { return timeText_; }
    bool ticking() const { return timer_.active(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    void init(const Prisoner& data);
    PrisonCellLayer() = default;
    void initWidget();
    void initData();
    void drawBar();

    WidgetStore widgets_{"PrisonCellLayer"};
    Prisoner data_;
    std::shared_ptr<LoadingBarBase> bar_;
    double percent_ = 0;
    std::string timeText_;
    plat::Subscription timer_;
    plat::Subscriptions listeners_;
};

class PrisonBuffCellLayer : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "prison_buff_item.json";

    static std::shared_ptr<PrisonBuffCellLayer> create();

    // Starts the timer while the bonus runs; else stops it and empties the label.
    void refreshView();
    void update();
    void btnDetailCheck();

    std::string remainText() const;
    bool ticking() const { return timer_.active(); }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    void init();
    PrisonBuffCellLayer() = default;
    void initWidget();
    void stopTimer();

    WidgetStore widgets_{"PrisonBuffCellLayer"};
    plat::Subscription timer_;
    plat::Subscription listener_;
};

}  // namespace varo
