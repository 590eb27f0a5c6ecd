#pragma once
// The move-city window: moves the city to an idle tile with the timed
// teleport when the player owns one, else the ordinary one, else offers to
// buy an ordinary teleport for gold first. The price shows only once the
// shop's row is loaded, and a purchase holds the button until its answer.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/command/TimeInfo.h"
#include "app/kit/window/WindowBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class TransmitWindow : public WindowBase {
public:
    static constexpr const char* kName = "TransmitWindow";
    static constexpr const char* kLayout = "chuan_song.json";
    static constexpr int kZOrder = 10;

    enum class State { Timed, Ordinary, Buy, NoPrice };
    static std::shared_ptr<TransmitWindow> create(const MapPoint& point);

    State state() const { return state_; }
    std::optional<int64_t> price() const { return price_; }
    bool buying() const { return buying_; }
    // The timed teleport's seconds as shown; none while its line is hidden.
    std::optional<int64_t> timedLeft() const;
    const WidgetStore& widgets() const { return widgets_; }
    void btnTransmit();
    void refresh();

    // The pick among timed teleports' remaining seconds, in list order: the
    // first, replaced by a later one with time left when the pick has none
    // or the later one has less.
    static std::optional<size_t> pickTimed(const std::vector<int64_t>& remaining);

private:
    friend plat::NodeMaker;
    TransmitWindow() = default;
    void init(const MapPoint& point);
    void chooseTimed();
    void tickTimed();
    void onCleanup() override;

    WidgetStore widgets_{kName};
    MapPoint point_;
    ObjectIdPair cityID_;
    State state_ = State::NoPrice;
    std::optional<int64_t> price_;
    bool buying_ = false;
    std::shared_ptr<const TimeInfo> timed_;
    plat::Subscription timer_;
    plat::Subscriptions events_;
};

}  // namespace varo
