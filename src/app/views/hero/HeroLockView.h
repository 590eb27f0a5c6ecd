#pragma once
// The page of a locked hero on the hero altar's screen: its name,
// description and grey still figure, the talents its stars will bring, and
// how it is unlocked: pieces against the pieces needed, with a way to the
// piece shop and, once they suffice, the unlock (a purchase in the hero
// exchange shop), or for two heroes the castle's level. One page serves
// every locked hero in turn.
#include <cstdint>
#include <memory>

#include "app/command/ObjectIdPair.h"
#include "app/views/hero/HeroFigure.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

// One talent icon of the locked page; a tap tells its name and description.
class HeroTalentItem : public plat::Node {
public:
    static constexpr const char* kLayout = "hero_talent_cell.csb";
    static std::shared_ptr<HeroTalentItem> create(int64_t talentID);
    void showTip();
    int64_t talentID() const { return talentID_; }

private:
    HeroTalentItem() = default;
    WidgetStore widgets_{"HeroTalentItem"};
    int64_t talentID_ = 0;
};

class HeroLockView : public plat::Node {
public:
    static constexpr const char* kLayout = "hero_lock.csb";
    static constexpr float kTalentSpacing = 80;

    static std::shared_ptr<HeroLockView> create(ObjectIdPair hero);
    void updateView(ObjectIdPair hero);
    void updatePiecesCount();

    void btnAddCallback();
    void btnUnlockCallback();

    ObjectIdPair hero() const { return hero_; }
    const WidgetStore& widgets() const { return widgets_; }
    const HeroFigure& figure() const { return figure_; }
    std::vector<HeroTalentItem*> talents() const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    HeroLockView() = default;
    void init(ObjectIdPair hero);
    void showFigure();
    void showTalents();
    void refreshUnlockButton();

    WidgetStore widgets_{"HeroLockView"};
    ObjectIdPair hero_;
    HeroFigure figure_;
    plat::Node* still_ = nullptr;
    plat::Subscriptions listening_;
};

}  // namespace varo
