#pragma once
// The draw tab of the tech-card screen (`ScienceCardObtainLayer`): a list of
// the four draw options (`ScienceCardLotteryItem`), diamonds and silver, one
// and ten. The diamond single option shows the free draw or, without one,
// its price and the countdown to the next. A tap checks the card limit and
// the currency and sends the draw; the option's button stays off until the
// manager reports the draw's answer, and taps are spaced a second apart.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/views/techcard/ScienceCardRules.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat {
class Label;
}
namespace plat::ui {
class Button;
class ImageView;
}  // namespace plat::ui

namespace varo {

class ScienceCardLotteryItem : public plat::ui::Layout {
public:
    static constexpr float CELL_HEIGHT = 275;
    enum LOTTERY { GOLD_ONE = 1, GOLD_TEN = 2, SLIVER_ONE = 3, SLIVER_TEN = 4 };
    static std::shared_ptr<ScienceCardLotteryItem> create(int lottertIndex);

    void tapLottery();
    plat::ui::Button* button() const { return button_; }
    plat::Label* countdown() const { return time_; }
    plat::Label* cost() const { return cost_; }
    const sciencecard::DrawOption& option() const { return option_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ScienceCardLotteryItem() = default;
    void init(int index);
    void refreshFree();
    void tick();
    void showAnswered();

    sciencecard::DrawOption option_;
    std::optional<int64_t> lastTap_;
    plat::ui::Button* button_ = nullptr;
    plat::Label* time_ = nullptr;
    plat::Label* cost_ = nullptr;
    plat::ui::ImageView* clock_ = nullptr;
    plat::ui::ImageView* costIcon_ = nullptr;
    plat::Subscription timer_;
    plat::Subscription lotteryRefresh_;
    plat::Subscription answered_;
    bool waiting_ = false;
};

class ScienceCardObtainLayer : public plat::ui::Layout {
public:
    static std::shared_ptr<ScienceCardObtainLayer> create(float width, float height);
    ScienceCardLotteryItem* option(int index) const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    ScienceCardObtainLayer() = default;
    void init(float width, float height);
    std::vector<ScienceCardLotteryItem*> options_;
};

}  // namespace varo
