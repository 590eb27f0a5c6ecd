#pragma once
// The hero detail pager: every hero of the player, locked ones included, one
// at a time with circular next and previous; each shows its figure (grey
// and still while locked), name and state or army activity, level and
// experience, post, skill points, six equipment slots, and the pieces,
// stars and captor panels. A sideways drag over the figure pages too. A
// locked hero's hero actions answer with a tip.
//
// args: {heroIndex} (from 1), {heroID: {ObjectID, PrivateID}} (that hero
// alone, no paging), {oid} (start on that hero); all optional.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/views/hero/HeroFigure.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace varo {

class LoadingBarCommon;
class UIPushButton;

class HeroViewController : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "yingxiong.json";
    static constexpr const char* kAtlas = "heroviewtp";
    static constexpr float kNameWidth = 240, kNameFont = 30;
    // The shortest sideways drag in the figure's area that turns the page.
    static constexpr float kSwipeDistance = 40;
    static constexpr int kSwipeZ = 100;

    static std::shared_ptr<HeroViewController> create(std::optional<int64_t> heroIndex = std::nullopt,
                                                      std::optional<ObjectIdPair> hero = std::nullopt,
                                                      std::optional<int64_t> oid = std::nullopt);

    void loadView() override;
    void translateWidget() override;
    void viewDidAppear(bool animated) override;

    void next();
    void previous();
    // A drag in the figure's area: leftward shows the next hero, rightward
    // the previous, both with wrap.
    void swipe(float dx, float dy);
    void loadPageInfo();
    void loadFragment();
    void setHeroBeArrestInfo(const std::vector<int64_t>& players);
    void createFigure();

    // ---- the controls ----
    void btnBoost();
    void btnSkillPoint();
    void btnPosition();
    void btnRename();
    void btnUnlock();
    void btnStarUp();
    void btnPieceShop();
    void slotCallback(int slot);
    void jumpToCaptor();

    // ---- for tests ----
    size_t current() const { return current_; }
    const std::vector<ObjectIdPair>& heroes() const { return heroes_; }
    ObjectIdPair currentHero() const;
    const WidgetStore& widgets() const { return widgets_; }
    const HeroFigure& figure() const { return figure_; }
    bool figureGrey() const { return grey_; }
    float figureScale() const { return figureScale_; }

protected:
    void onCleanup() override;

private:
    HeroViewController() = default;
    void bindControls();
    void adaptLayout();
    void addSwipeArea();
    void updateState();
    void updateMedals();
    void updateEquip();
    void moveHeroListener();
    // True (after a tip) when the current hero is locked.
    bool judgeIsUnlock();
    void tip(const char* title, const char* text);

    std::vector<ObjectIdPair> heroes_;
    size_t current_ = 1;
    bool single_ = false;
    WidgetStore widgets_{"HeroViewController"};
    std::shared_ptr<LoadingBarCommon> expBar_;
    UIPushButton* rename_ = nullptr;
    std::optional<MapPoint> captorCity_;
    HeroFigure figure_;
    plat::Node* figureNode_ = nullptr;
    bool grey_ = false;
    float figureScale_ = 1;
    bool loaded_ = false;
    plat::Subscriptions listening_;
    plat::Subscription heroListener_;
    plat::Subscription firstFigure_;
};

}  // namespace varo
