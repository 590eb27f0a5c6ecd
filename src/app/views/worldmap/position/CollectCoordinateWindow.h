#pragma once
// The bookmark list window: asks for the list when it opens, adds a row per
// bookmark when it arrives and drops the first marked row when a delete
// is answered.
#include <memory>

#include "app/kit/window/WindowBase.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class CollectCoordinateWindow : public WindowBase {
public:
    static constexpr const char* kName = "CollectCoordinateWindow";
    static constexpr int kZOrder = 100;
    static std::shared_ptr<CollectCoordinateWindow> create();
    size_t rowCount() const;
    plat::ui::ListView* list() const { return list_.get(); }

private:
    friend plat::NodeMaker;
    CollectCoordinateWindow() = default;
    void init();
    void onList();
    void onDeleted();
    void onRefused();
    void onCleanup() override;
    std::shared_ptr<plat::ui::ListView> list_;
    plat::Subscriptions events_;
};

}  // namespace varo
