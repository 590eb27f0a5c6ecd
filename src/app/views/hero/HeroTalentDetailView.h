#pragma once
// The pop-up over the talent bar for one talent: its description and
// cool-down, a live countdown while it runs or cools down, and the button
// that uses a learned talent or opens the talent screen of its hero.
#include <cstdint>
#include <functional>
#include <memory>

#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace varo {

class TalentItem;

class HeroTalentDetailView : public plat::Node {
public:
    static constexpr const char* kLayout = "talent_use_view_1.csb";
    static constexpr float kPopScale = 1.1f;
    static constexpr double kPopTime = 0.1;
    static std::shared_ptr<HeroTalentDetailView> create(const TalentItem& talent);

    // Shows the pop-up again for another (or the same) talent.
    void upTalentDate(const TalentItem& talent);
    // Hides it: the countdown stops and the bar's selection marks go.
    void VisibleViewWindow();
    // The bar's way to clear its selection marks when the pop-up hides.
    void setOnHidden(std::function<void()> fn) { onHidden_ = std::move(fn); }
    // The button: use the learned talent, else open its hero's talent screen.
    void useOrSee();

    int64_t talentID() const { return talentID_; }
    bool counting() const { return countdown_.active(); }
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onEnter() override;
    void onCleanup() override;

private:
    HeroTalentDetailView() = default;
    void draw();
    void tick();
    bool heldByCaptor() const;

    WidgetStore widgets_{"HeroTalentDetailView"};
    int64_t talentID_ = 0;
    std::function<void()> onHidden_;
    plat::Subscription heroEvents_, countdown_;
};

}  // namespace varo
