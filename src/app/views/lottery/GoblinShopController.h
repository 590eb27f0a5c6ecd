#pragma once
// The goblin shop's hub: the timed exchange shops that are open, the slot
// machine once its wheels are known, the goblin list (the daily bonus, the
// roulette, the goblin exchange shop while it is open) and the more-info
// window, each opening its screen by name.
#include <cstdint>
#include <map>
#include <memory>

#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class GoblinShopController : public SimpleControllerBase {
public:
    // The more-info window's tag: one at a time.
    static constexpr int kMoreInfoTag = 1111;
    static std::shared_ptr<GoblinShopController> create();
    WidgetStore& widgets() { return widgets_; }
    // The rows in list order, by name.
    std::vector<std::string> rowNames() const;
    void tapMoreInfo();

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    GoblinShopController() : SimpleControllerBase("GoblinShopController") {}
    void init();
    void buildHead(float top);
    void refreshTimedShops();
    void refreshGoblinShop();
    plat::Node::Ptr shopRow(int64_t shopID);
    plat::Node::Ptr goblinList();

    plat::ui::ListView* list_ = nullptr;
    std::map<int64_t, plat::Node*> timedRows_;
    plat::Subscription shops_;
    plat::Subscription goblinTimer_;
    bool goblinTicking_ = false;
    plat::Subscriptions rowTimers_;
};

}  // namespace varo
