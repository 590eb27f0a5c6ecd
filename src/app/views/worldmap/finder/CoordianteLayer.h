#pragma once
// The finder's coordinates tab: one row per bookmark as the player manager
// last heard them (go there, delete); the rows are built again whenever a
// list or a delete's answer arrives.
#include <memory>

#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class CoordianteLayer : public plat::ui::Layout {
public:
    static std::shared_ptr<CoordianteLayer> create(plat::Size size);
    size_t rowCount() const;
    void build();

private:
    friend plat::NodeMaker;
    CoordianteLayer() = default;
    void init(plat::Size size);
    void onCleanup() override;

    std::shared_ptr<plat::ui::ListView> list_;
    plat::Subscriptions events_;
};

}  // namespace varo
