#pragma once
// The hero altar's screen: a strip of every hero's avatar, locked heroes
// included, in the order of the moment of opening (most stars first), and
// above it the page of the selected hero: the locked page for a hero
// without a star, the unlocked page for any other. The screen itself sends
// nothing.
//
// args: {heroID} (optional), the hero to select first.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class ListView;
}

namespace varo {

class HeroItem;
class HeroLockView;
class HeroUnlockView;

// One avatar of the strip: grey with a lock while the hero has no star.
class HeroHeadCell : public plat::Node {
public:
    static constexpr const char* kLayout = "hero_head_cell.csb";
    using Callback = std::function<void(HeroHeadCell&, ObjectIdPair)>;
    static std::shared_ptr<HeroHeadCell> create(ObjectIdPair hero, Callback callback);

    void cellClick();
    void selected();
    void unselected();
    void updateLock();

    ObjectIdPair hero() const { return hero_; }
    bool isSelected() const { return frame_ && frame_->isVisible(); }
    bool locked() const;
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    HeroHeadCell() = default;
    void init(ObjectIdPair hero, Callback callback);

    WidgetStore widgets_{"HeroHeadCell"};
    ObjectIdPair hero_;
    Callback callback_;
    plat::Node* avatar_ = nullptr;
    plat::Node* greyFrame_ = nullptr;
    plat::Node* frame_ = nullptr;
    plat::Subscription heroes_;
};

class HeroController : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "hero_view_controller.csb";
    static constexpr float kPageY = 160;
    static constexpr float kCellWidth = 140;

    static std::shared_ptr<HeroController> create(std::optional<int64_t> heroID);

    void loadView() override;
    void translateWidget() override;

    void heroItemClick(HeroHeadCell& cell, ObjectIdPair hero);
    void updateView();

    // ---- for tests ----
    const std::vector<HeroHeadCell*>& cells() const { return cells_; }
    HeroHeadCell* selectedCell() const { return selected_; }
    std::optional<ObjectIdPair> selectedHero() const { return selectedHero_; }
    HeroLockView* lockPage() const { return lockView_; }
    HeroUnlockView* unlockPage() const { return unlockView_; }
    float stripX() const;

protected:
    void onCleanup() override;

private:
    HeroController() : SimpleControllerBase("HeroController") {}
    void initHeroList();
    void heroDataChanged(ObjectIdPair changed);

    std::optional<int64_t> heroID_;
    std::vector<ObjectIdPair> heroes_;
    plat::ui::ListView* strip_ = nullptr;
    std::vector<HeroHeadCell*> cells_;
    HeroHeadCell* selected_ = nullptr;
    std::optional<ObjectIdPair> selectedHero_;
    HeroLockView* lockView_ = nullptr;
    HeroUnlockView* unlockView_ = nullptr;
    bool loaded_ = false;
    plat::Subscription heroEvents_;
};

}  // namespace varo
