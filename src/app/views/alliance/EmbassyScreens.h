#pragma once
// The Embassy: how much of its room the reinforcements take and one row per
// reinforcing player, with the troop detail and the sending away of those
// that have arrived. Drawn from the embassy manager's record of the screen's
// city, again on each record of that city.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/alliance/EmbassyCmd.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat {
class Label;
}

namespace varo {

class UIListView;
class UIPushButton;

class EmbassyCellLayer : public plat::Node {
public:
    static constexpr float kWidth = 620, kHeight = 110;
    static std::shared_ptr<EmbassyCellLayer> create(int index, const EmbassyCmd::EmbassyDetail& data);
    void resetData(int index, const EmbassyCmd::EmbassyDetail& data);
    // The troops of the entry in a table.
    void btnLookCheck();
    // After a confirmation, the request that they leave.
    void disBandArmy();

    const EmbassyCmd::EmbassyDetail& data() const { return data_; }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    EmbassyCellLayer() = default;
    void init(int index, const EmbassyCmd::EmbassyDetail& data);
    void initData();

    int index_ = 0;
    EmbassyCmd::EmbassyDetail data_;
    WidgetStore widgets_{"EmbassyCellLayer"};
    plat::Subscription playerListener_;
};

class EmbassyController : public SimpleControllerBase {
public:
    static std::shared_ptr<EmbassyController> create();
    void translateWidget() override;
    void viewDidLoad() override;
    // The room line and the rows from the record of the screen's city.
    void initData();

    // The room the entries take, arrived or not, and the room of the
    // Embassy's level (none without the building).
    int64_t spaceUsed() const { return used_; }
    std::optional<int64_t> capacity() const;
    const std::vector<EmbassyCellLayer*>& rows() const { return rows_; }
    plat::Label* capacityLabel() const { return capacity_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    EmbassyController() = default;
    void init();

    ObjectIdPair city_;
    int64_t used_ = 0;
    plat::Label* capacity_ = nullptr;
    std::shared_ptr<UIListView> list_;
    std::vector<EmbassyCellLayer*> rows_;
    plat::Subscription embassyListener_;
};

}  // namespace varo
