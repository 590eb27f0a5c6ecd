#pragma once
// One army of one side of a battle report: its commander, the experience
// gained (the main army only), the titan and its lost health, up to two
// batteries and the troop totals; or, where the side has fewer armies, an
// empty slot with a lock.
#include <cstdint>
#include <memory>

#include "app/command/mail/MailCmd.h"
#include "app/widgets/WidgetStore.h"
#include "platform/ui/Layout.h"

namespace varo {

class MailArmyLayer : public plat::ui::Layout {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "mail_army.json";
    static constexpr float kLine = 26, kMainShift = 10, kHelpShift = 30, kEnemyShift = 60;
    static constexpr size_t kBatteriesShown = 2;

    // `army` null for an empty slot; `sortIndex` from 1 (the main army).
    static std::shared_ptr<MailArmyLayer> create(const MailCmd::BattleArmy* army, bool isNPC, bool isSelf,
                                                 int sortIndex);
    const WidgetStore& widgets() const { return widgets_; }
    bool locked() const { return locked_; }

private:
    MailArmyLayer() = default;
    void init(const MailCmd::BattleArmy* army, bool isSelf, int sortIndex);
    void shift(const char* name, float dx, float dy);
    WidgetStore widgets_{"MailArmyLayer"};
    bool locked_ = false;
};

}  // namespace varo
