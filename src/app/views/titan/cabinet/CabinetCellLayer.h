#pragma once
// The cabinet's posts tab for one category (`CabinetCellLayer`): the head
// post above the other three, each locked, open or holding a hero; a tap on
// a post selects it and slides up the strip of hero cards
// (`CabinetHeroCell`); a tap on a hero asks in `CabinetWindow` before the
// appointment goes to the city manager. The panel redraws on the manager's
// appointment, removal and unlock events only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/kit/window/WindowNewStyleBase.h"
#include "app/views/titan/cabinet/CabinetRules.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat {
class Action;
}

namespace varo {

class HeroItem;

class CabinetHeroCell : public plat::ui::Layout {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "cabinet_hero_cell1.csb";
    using Highlight = std::function<void(int64_t heroObjectID)>;
    static std::shared_ptr<CabinetHeroCell> create(int64_t heroObjectID, const HeroItem& hero, Highlight highlight);
    void getCabinetID(int64_t post) { CabinetID_ = post; }
    void setSelected(bool on);
    // The appointment, captive or dead mark.
    void refreshStateMark();
    bool takesTaps() const { return usable_; }
    // Tests: the tap on the card's frame.
    void tapHero();
    int64_t heroObjectID() const { return objectID_; }
    ObjectIdPair heroID() const { return heroID_; }
    const WidgetStore& widgets() const { return widgets_; }

private:
    CabinetHeroCell() = default;
    void init(const HeroItem& hero, Highlight highlight);

    WidgetStore widgets_{"CabinetHeroCell"};
    int64_t objectID_ = 0;
    ObjectIdPair heroID_;
    int64_t state_ = 0;
    bool usable_ = false;
    int64_t CabinetID_ = 0;
    Highlight highlight_;
};

class CabinetCellLayer : public plat::ui::Layout {
public:
    friend plat::NodeMaker;
    static constexpr const char* kCellLayout = "cabinet_cell.csb";
    static constexpr const char* kStripLayout = "cabinet_bottom.csb";
    static constexpr double kSlide = 0.5;
    static std::shared_ptr<CabinetCellLayer> create(int category, plat::Size size);

    // A tap on a post's frame, on its close button.
    void imgCallBack(int64_t post);
    void imgCloseCallback(int64_t post);
    // A hero card's tap: the highlight and the confirm (or the tip).
    void selectHero(int64_t heroObjectID);

    int category() const { return category_; }
    int64_t selectedPost() const { return cabinetID_; }
    bool stripOpen() const { return sliderDown_; }
    plat::Node* strip() const { return strip_; }
    const std::array<int64_t, 4>& posts() const { return posts_; }
    const WidgetStore* postWidgets(int64_t post) const;
    CabinetHeroCell* heroCard(int64_t heroObjectID) const;
    const std::vector<CabinetHeroCell*>& heroCards() const { return cardList_; }

protected:
    void onCleanup() override;

private:
    struct Post {
        std::unique_ptr<WidgetStore> widgets;
        plat::Node* root = nullptr;
    };
    CabinetCellLayer() = default;
    void init(int category, plat::Size size);
    void buildPost(int64_t post, plat::Vec2 at);
    void buildStrip();
    void slide(bool open);
    void setData(int64_t post, const HeroItem& hero);
    void showEmpty(int64_t post);
    void setImgLockIsvisible(int64_t post);
    void setLabel(int64_t post, int64_t stars);
    void isUnlockCabinet(int64_t post);
    void appointmentCallBack();
    void refreshUnlockHeroCard(int64_t post);
    void refreshMarks();

    int category_ = 0;
    std::array<int64_t, 4> posts_{};
    std::map<int64_t, Post> cells_;
    int64_t cabinetID_ = 0;
    int64_t oldTag_ = 0;
    bool sliderDown_ = false;
    plat::Node* strip_ = nullptr;
    float stripOpenY_ = 0, stripClosedY_ = 0;
    std::vector<CabinetHeroCell*> cardList_;
    plat::Subscription unlocked_, appointed_, removed_;
};

// The confirm of an appointment: the bonus gained (and lost where the hero
// leaves a post) at the new hero's stars, and the case's text.
class CabinetWindow : public WindowNewStyleBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "cabinet_window.csb";
    static std::shared_ptr<CabinetWindow> create(std::optional<int64_t> oldPost, int64_t newPost,
                                                 std::optional<ObjectIdPair> oldHero, ObjectIdPair newHero,
                                                 int caseNumber);
    void btnSureCallback();
    const WidgetStore& widgets() const { return widgets_; }

private:
    CabinetWindow() = default;
    void init();

    WidgetStore widgets_{"CabinetWindow"};
    std::optional<int64_t> oldPost_;
    int64_t newPost_ = 0;
    std::optional<ObjectIdPair> oldHero_;
    ObjectIdPair newHero_;
    int case_ = 1;
};

}  // namespace varo
