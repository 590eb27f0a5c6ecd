#pragma once
// The turret property screen, opened from the turret's ring menu with the
// turret type: the turret's current values (air and ground attack, hit
// points now and at most, range, power, self-repair per minute) as rows,
// with an upgrade button (off at the top level) and a repair button that
// opens the repair screen. The rows are rebuilt on every hit-point change.
//
// args: {type} (20020 or 20021).
#include <cstdint>
#include <memory>
#include <vector>

#include "app/views/turret/TurretScreenBase.h"
#include "platform/core/Subscription.h"

namespace varo {

class BatteryCellLayer;

class BatteryCurrPropertyController : public TurretScreenBase {
public:
    static constexpr const char* kScreenName = "BatteryCurrPropertyController";
    static std::shared_ptr<BatteryCurrPropertyController> create(int64_t type);

    // Rebuilds the rows and the buttons from the turret record.
    void Refresh();
    void lButtCallback();  // upgrade
    void rButtCallback();  // repair

    const std::vector<std::shared_ptr<BatteryCellLayer>>& rows() const { return rows_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    explicit BatteryCurrPropertyController(int64_t type) : TurretScreenBase(type) {}
    void init();
    void initWidget();
    void registerWidget();

    std::vector<std::shared_ptr<BatteryCellLayer>> rows_;
    bool noNextLevel_ = false;
    plat::Subscription hpListener_;
};

}  // namespace varo
