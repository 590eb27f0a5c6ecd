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
    // A line's pitch at most, the texts' inset from their ground's edges, a
    // value's gap after its caption and the titan's lost health's least gap.
    static constexpr float kLine = 26, kInset = 18, kCaptionGap = 14, kGap = 10;
    static constexpr size_t kBatteriesShown = 2;

    // `army` null for an empty slot; `sortIndex` from 1 (the main army).
    static std::shared_ptr<MailArmyLayer> create(const MailCmd::BattleArmy* army, bool isNPC, bool isSelf,
                                                 int sortIndex);
    const WidgetStore& widgets() const { return widgets_; }
    bool locked() const { return locked_; }

private:
    MailArmyLayer() = default;
    void init(const MailCmd::BattleArmy* army, bool isSelf, int sortIndex);
    // Every shown line from the ground's top, in reading order, kept to
    // the ground's width and height.
    void placeLines(bool main, bool titan, size_t batteries);
    WidgetStore widgets_{"MailArmyLayer"};
    bool locked_ = false;
};

}  // namespace varo
