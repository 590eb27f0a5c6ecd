#pragma once
// The to-do button: a tap opens the to-do list. While it stands it keeps
// the to-do statuses current (the chip coins, the login bonus, every time
// queue's change, the events once a second).
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace varo {

class UIPushButton;

class WidgetToDo : public plat::Node {
    friend plat::NodeMaker;

public:
    static constexpr float kSize = 72;
    static std::shared_ptr<WidgetToDo> create();

    UIPushButton* button() const { return button_; }
    void onTap();

    // The category whose status a change of that time queue moves; none for
    // the building queue and for an event without a queue type.
    static std::optional<int64_t> categoryOfQueue(int64_t queueType);

    WidgetToDo() = default;

protected:
    void onCleanup() override;

private:
    void init();

    UIPushButton* button_ = nullptr;
    plat::Subscriptions listening_;
    plat::Subscription tick_;
};

}  // namespace varo
