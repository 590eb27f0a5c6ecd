#pragma once
// The upgrade window of one troop kind: one page per level with that
// level's stats beside the next level's, the pieces the next level of the
// kind needs against those the player owns, the action button (upgrade,
// unlock, or the ways to get the pieces) and the extra properties that the
// later levels add and that this level has. Pages are paged by dragging or
// with the arrows; dots mark the page shown. The pages are built one per
// tenth of a second after the current level's, so opening stays quick. The
// server decides every upgrade; the window follows the troop model.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/kit/window/WindowNewStyleBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace plat::ui {
class PageView;
class ImageView;
class Text;
}  // namespace plat::ui

namespace varo {

class UIPushButton;

// One entry of a page's list of extra properties: a title over a described
// background that grows with its text.
class TroopUpgradeSkill : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "troop_skill_info.csb";
    static constexpr float kWrapWidth = 440;

    static std::shared_ptr<TroopUpgradeSkill> create();
    void setTitleAndDes(const std::string& title, const std::string& des);
    std::string title() const;
    std::string description() const;

private:
    friend plat::NodeMaker;
    TroopUpgradeSkill() = default;
    void init();
    WidgetStore widgets_{"TroopUpgradeSkill"};
};

// One page: the stats of one level and the next, the pieces row and the
// extra properties. Every page's pieces row follows the kind's current
// level, so all pages show the same count and button.
class TroopUpgradeInfo : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "troop_upgrade_info.csb";
    static constexpr float kPiecesScale = 0.8f;
    static constexpr float kRussianButtonFontSize = 18;
    enum class BtnType { upgrade = 1, get = 2, unlock = 3 };

    struct Param {
        int64_t troopID = 0;
        int64_t level = 1;
        int64_t max = 1;
        std::function<void()> close;
    };
    static std::shared_ptr<TroopUpgradeInfo> create(Param param);

    int64_t level() const { return param_.level; }
    int64_t piecesItem() const { return piecesItem_; }
    BtnType btnType() const { return btnType_; }
    UIPushButton* upgradeButton() const;
    const WidgetStore& widgets() const { return widgets_; }
    // The entries of the list of extra properties, in order.
    std::vector<TroopUpgradeSkill*> skillEntries() const;

    // The count, the bar, the button's title, mode and state from the
    // kind's current level and the pieces owned.
    void updatePiecesInfo();
    void btnUpgradeClick();

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    TroopUpgradeInfo() = default;
    void init(Param param);
    void initCaptions();
    void initPiecesIcon();
    void initStats();
    void initSkillList();

    Param param_;
    int64_t piecesItem_ = 0;
    BtnType btnType_ = BtnType::get;
    WidgetStore widgets_{"TroopUpgradeInfo"};
    std::vector<plat::ui::Text*> values_;
    std::vector<plat::ui::Text*> nextValues_;
    std::vector<plat::Node*> arrows_;
    plat::Node* skillList_ = nullptr;
    plat::Subscriptions listening_;
};

class TroopUpgradeWin : public WindowNewStyleBase {
public:
    static constexpr const char* kLayout = "troop_upgrade_win.csb";
    static constexpr float kPageWidth = 485;
    static constexpr float kPageHeight = 540;
    static constexpr float kDotGap = 20;
    static constexpr double kBuildInterval = 0.1;

    static std::shared_ptr<TroopUpgradeWin> create(int64_t troopID);

    int64_t troopID() const { return troopID_; }
    int64_t curLevel() const { return curLevel_; }
    int64_t maxLevel() const { return maxLevel_; }
    // 1-based, as the dots count.
    int pageShown() const { return curPage_; }
    plat::ui::PageView* pageView() const { return pageView_; }
    // The page of a level, once built; null before.
    TroopUpgradeInfo* page(int64_t level) const;
    // The levels built so far, in the order they were built.
    const std::vector<int64_t>& builtLevels() const { return built_; }
    bool buildingPages() const { return timer_.active(); }
    // Whether dot n (1-based) is the red one.
    bool dotIsRed(int n) const;
    const WidgetStore& widgets() const { return widgets_; }

    // The arrows: one page back or on.
    void preLevelCheck();
    void nextLevelCheck();

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    TroopUpgradeWin() = default;
    void init(int64_t troopID);
    void initWidget();
    void initDots();
    void initPages();
    void buildPage(int64_t level);
    void buildNextPage();
    void pageChanged(int page);
    void levelUp();
    void placeArrows();
    void showArrows();

    int64_t troopID_ = 0;
    int64_t curLevel_ = 1;
    int64_t maxLevel_ = 1;
    int64_t openLevel_ = 1;
    int curPage_ = 1;
    int64_t nextToBuild_ = 1;
    WidgetStore widgets_{"TroopUpgradeWin"};
    plat::ui::PageView* pageView_ = nullptr;
    std::vector<plat::ui::ImageView*> dots_;
    std::vector<std::shared_ptr<plat::ui::Layout>> containers_;
    std::vector<TroopUpgradeInfo*> pages_;
    std::vector<int64_t> built_;
    plat::Subscription timer_;
    plat::Subscription levelUp_;
    plat::Subscription troops_;
};

}  // namespace varo
