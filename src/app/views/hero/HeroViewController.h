#pragma once
// The hero detail pager: every hero of the player, locked ones included, one
// at a time with circular next and previous; each shows its figure (grey
// and still while locked), name and state or army activity, level and
// experience, post, skill points, six equipment slots, and the pieces,
// stars and captor panels. The figures stand one a page in a circular page
// view: a swipe over the figure slides to the next or previous page, the
// buttons turn at once. A locked hero's hero actions answer with a tip.
//
// args: {heroIndex} (from 1), {heroID: {ObjectID, PrivateID}} (that hero
// alone, no paging), {oid} (start on that hero); all optional.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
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
class UIPageViewEx;

class HeroViewController : public SimpleControllerBase {
public:
    static constexpr const char* kLayout = "yingxiong.json";
    static constexpr const char* kAtlas = "heroviewtp";
    static constexpr float kNameWidth = 240, kNameFont = 30;
    // The pages reach 30 below the figure's panel and 100 above its height;
    // swipes count only 100 in from either side, clear of the slot columns.
    static constexpr float kPagesBelow = 30, kPagesTaller = 100, kSwipeMargin = 100;

    static std::shared_ptr<HeroViewController> create(std::optional<int64_t> heroIndex = std::nullopt,
                                                      std::optional<ObjectIdPair> hero = std::nullopt,
                                                      std::optional<int64_t> oid = std::nullopt);

    void loadView() override;
    void translateWidget() override;
    void viewDidAppear(bool animated) override;

    void next();
    void previous();
    // The page view has settled on a page (after a swipe or a turn).
    void pageSettled(int page);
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
    UIPageViewEx* pages() const { return pager_; }

protected:
    void onCleanup() override;

private:
    HeroViewController() : SimpleControllerBase("HeroViewController") {}
    void bindControls();
    void adaptLayout();
    void addPageView();
    void turnBy(int step);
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
    std::shared_ptr<LoadingBarCommon> expBar_;
    UIPushButton* rename_ = nullptr;
    // The name plate's ends as laid out.
    std::optional<std::pair<float, float>> plateEnds_;
    std::optional<MapPoint> captorCity_;
    HeroFigure figure_;
    UIPageViewEx* pager_ = nullptr;
    // Off from a button's turn until the page view reports its page.
    bool pagingAllowed_ = true;
    // Each page's figure (made when its page first shows) and whether it is
    // a locked hero's grey one.
    std::vector<plat::Node*> pageFigures_;
    std::vector<bool> pageGrey_;
    bool grey_ = false;
    float figureScale_ = 1;
    bool loaded_ = false;
    plat::Subscription heroListener_;
    plat::Subscription firstFigure_;
};

}  // namespace varo
