#pragma once
// The Market: the player's own resource request at the top, then the
// members (those who ask first) with their cities and the trade march time;
// from a member the send screen, five sliders within the own stock and what
// the Market carries, tax included. A trade the server refuses keeps the
// send screen and its amounts; one it takes returns to the city.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat::ui {
class CheckBox;
class Slider;
}  // namespace plat::ui

namespace varo {

class UIListView;
class UIPushButton;

namespace market {

// Stone, wood, ore, food, silver: the order of every resource line here.
inline constexpr std::array<int64_t, 5> kResources{359, 358, 360, 357, 341};

// The own request's choice: at most two resources, the earliest chosen
// giving way to a third.
struct RequestChoice {
    std::vector<int64_t> chosen;
    // Returns the resource unselected to make room, if one was.
    std::optional<int64_t> tap(int64_t resource);
};

// The send limits of a Market level and the five sliders' rule.
struct SendRule {
    double capacity = 0;  // what may arrive, after tax
    double tax = 0;       // the share taken off
    int64_t reserve = 0;  // ceil(capacity / (1 - tax) - capacity)
    int64_t limit = 0;    // capacity + reserve: what may leave
    std::array<int64_t, 5> stockLimit{};
    std::array<double, 5> position{};  // per cent
    std::array<int64_t, 5> amount{};
    bool full = false;  // the total reached the limit: no slider grows

    static SendRule of(double capacity, double tax, const std::array<int64_t, 5>& stock);
    // The slider i moved to v per cent; returns the position it is put at.
    double move(size_t i, double v);
    int64_t total() const;
    int64_t taxTaken() const;
    int64_t arriving() const { return total() - taxTaken(); }
};

}  // namespace market

// The own request row: the five resources to choose from, the request
// button, and the countdown of an open request.
class MarketGetResHelpCellLayer : public plat::Node {
public:
    static constexpr float kWidth = 620, kHeight = 217;
    static std::shared_ptr<MarketGetResHelpCellLayer> create(int64_t playerID);
    void refreshView();
    void btnCheckClick(int64_t resource);
    void btnRequest();
    void onEnter() override;

    const market::RequestChoice& choice() const { return choice_; }
    plat::ui::CheckBox* box(size_t index) const;
    UIPushButton* requestButton() const;
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    MarketGetResHelpCellLayer() = default;
    void init(int64_t playerID);
    void setBoxes(bool enabled);
    void tick();

    int64_t playerID_ = 0;
    market::RequestChoice choice_;
    WidgetStore widgets_{"MarketGetResHelpCellLayer"};
    plat::Subscription timer_, answer_;
};

// A member: name, rank, city position and march time, what the member asks
// for and the help button.
class MarketCellLayer : public plat::Node {
public:
    static constexpr float kWidth = 620, kHeight = 137;
    struct Row {
        int64_t playerID = 0;
        ObjectIdPair city;
        std::optional<MapPoint> point;  // a known city's position
        double moveTime = 600;
    };
    static std::shared_ptr<MarketCellLayer> create(const Row& row);
    void btnHelpCheck();
    const Row& row() const { return row_; }
    const WidgetStore& widgets() const { return widgets_; }
    UIPushButton* helpButton() const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    MarketCellLayer() = default;
    void init(const Row& row);
    void initData();
    void tick();

    Row row_;
    WidgetStore widgets_{"MarketCellLayer"};
    plat::Subscription playerListener_, timer_;
};

class MarketController : public SimpleControllerBase {
public:
    static std::shared_ptr<MarketController> create();
    void translateWidget() override;
    // Once the cities, the aid list and the member cities have each come:
    // the rows again.
    void refreshListView();

    bool ready() const { return cities_ && aid_ && members_; }
    UIListView* list() const { return list_.get(); }
    size_t rowCount() const { return rows_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    MarketController() = default;
    void init();

    bool cities_ = false, aid_ = false, members_ = false;
    size_t rows_ = 0;
    std::shared_ptr<UIListView> list_;
};

// The send screen of resources to one member.
class MarketHelpController : public SimpleControllerBase {
public:
    static constexpr const char* kName = "MarketHelpController";
    static std::shared_ptr<MarketHelpController> create(int64_t playerID, const MapPoint& point,
                                                        std::vector<int64_t> asked);
    void translateWidget() override;
    void slider(size_t i, int percent);
    // The trade march; the screen waits for its answer.
    void btnHelpCheck();

    const market::SendRule& rule() const { return rule_; }
    const WidgetStore& widgets() const { return widgets_; }
    bool waiting() const { return waiting_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    MarketHelpController() : SimpleControllerBase(kName) {}
    void init(int64_t playerID, const MapPoint& point, std::vector<int64_t> asked);
    void setHelpCount();

    int64_t playerID_ = 0;
    MapPoint point_;
    market::SendRule rule_;
    bool waiting_ = false;
    plat::Subscription answer_;
};

}  // namespace varo
