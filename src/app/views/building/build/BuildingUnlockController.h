#pragma once
// The screen that unlocks a locked area of building slots: the area's
// conditions (building levels, then resources) and one button, enabled
// once every condition is met, that asks the server and leaves. The
// server's answer and the new locked tags reach the turret and area
// manager; the new state arrives by push.
#include <cstdint>
#include <memory>

#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class UIPushButton;

class BuildingUnlockController : public SimpleControllerBase {
public:
    struct Param {
        int64_t index = 1;  // the area, from 1
    };
    static std::shared_ptr<BuildingUnlockController> create(Param param);

    void translateWidget() override;
    void setResState();
    void refreshUpgradeBtn();
    void btnBuildClick();

    int64_t index() const { return index_; }
    size_t conditionRows() const { return rows_; }
    bool sent() const { return sent_; }
    UIPushButton* unlockButton() const;
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    BuildingUnlockController() : SimpleControllerBase("BuildingUnlockController") {}
    void init(Param param);

    int64_t index_ = 1;
    size_t rows_ = 0;
    bool sent_ = false;
};

}  // namespace varo
