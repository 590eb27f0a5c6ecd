#pragma once
// The hero cemetery: its screen lists the dead heroes with their revival
// countdowns; a row's check button opens the revival screen of that hero,
// which tells the experience and level the hero keeps through the altar
// and revives it with the revival item. `MiniClockView` is the small
// countdown block of the revival screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/views/hero/HeroFigure.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class UIListView;
class HeroItem;

namespace cemetery {

inline constexpr int64_t kReviveItem = 102015;

// The share of experience a revived hero keeps: the altar's at its level in
// the current city, 0 without an altar.
double keptFraction();
// The experience kept: the whole part of (exp within the level + the
// experience needed to reach the level) times the fraction.
int64_t keptExp(double expToLevel, int64_t exp, double fraction);
// The level the kept experience gives.
int64_t revivedLevel(int64_t keptExp);

}  // namespace cemetery

// A block of 247 by 66 with a clock and the seconds `callback` answers, once
// a second; it stops at 0 and at its cleanup.
class MiniClockView : public plat::ui::Layout {
public:
    static std::shared_ptr<MiniClockView> create(std::function<int64_t()> callback);
    void startTimer();
    void stopTimer();
    bool running() const { return timer_.active(); }
    const std::string& shown() const;

protected:
    void onCleanup() override;

private:
    MiniClockView() = default;
    void tick();
    std::function<int64_t()> callback_;
    plat::Node* label_ = nullptr;
    plat::Subscription timer_;
};

// One dead hero: avatar, name, level, post and the revival countdown.
class CemeteryCellLayer : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "ying_xiong_mu_di.json";
    static std::shared_ptr<CemeteryCellLayer> create(ObjectIdPair hero);
    ObjectIdPair hero() const { return hero_; }
    bool ticking() const { return timer_.active(); }
    void check();
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    CemeteryCellLayer() = default;
    void init(ObjectIdPair hero);
    void tick();
    ObjectIdPair hero_;
    WidgetStore widgets_{"CemeteryCellLayer"};
    plat::Subscription timer_;
};

class CemeteryController : public SimpleControllerBase {
public:
    static std::shared_ptr<CemeteryController> create();
    void loadView() override;
    void translateWidget() override;
    void rebuild();
    void moreInfo();
    const std::vector<CemeteryCellLayer*>& rows() const { return rows_; }
    // Every row, the more-information row included.
    size_t items() const;

protected:
    void onCleanup() override;

private:
    CemeteryController() = default;
    UIListView* list_ = nullptr;
    std::vector<CemeteryCellLayer*> rows_;
    plat::Subscription revived_;
};

class DeadHeroInfoController : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "fu_huo.json";
    static constexpr const char* kAtlas = "heroviewtp";
    static std::shared_ptr<DeadHeroInfoController> create(ObjectIdPair hero);
    void loadView() override;
    void translateWidget() override;
    void revive();
    void updateReviveButton();
    ObjectIdPair hero() const { return hero_; }
    const WidgetStore& widgets() const { return widgets_; }
    MiniClockView* clock() const { return clock_; }

protected:
    void onCleanup() override;

private:
    DeadHeroInfoController() : SimpleControllerBase("DeadHeroInfoController") {}
    ObjectIdPair hero_;
    bool loaded_ = false;
    HeroFigure figure_;
    MiniClockView* clock_ = nullptr;
};

}  // namespace varo
