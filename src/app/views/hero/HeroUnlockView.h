#pragma once
// The page of a hero with at least one star on the hero altar's screen: its
// animated figure, name and state (or what its army does), stars, level and
// experience, post, skill points, the six equipment slots, and the pieces
// panel whose one button raises the star, leads to the piece shop or pays
// the ransom. A captured or dead hero shows who holds or killed it and where
// that player's city stands. One page serves every unlocked hero in turn; it
// keeps hearing its events while hidden.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/command/MapPoint.h"
#include "app/command/ObjectIdPair.h"
#include "app/views/hero/HeroFigure.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat::ui {
class Text;
}

namespace varo {

class LoadingBarCommon;
class BadgeLayer;

class HeroUnlockView : public plat::Node {
public:
    static constexpr const char* kLayout = "hero_unlock.csb";
    static constexpr float kStrip = 160, kTitle = 101;
    static constexpr float kStarSpacing = 40;
    static constexpr float kStateFont = 22;
    static constexpr float kRenameX = 560;

    static std::shared_ptr<HeroUnlockView> create(ObjectIdPair hero);
    void updateView(ObjectIdPair hero);

    // ---- the parts, redrawn by the events ----
    void updateStars();
    void updateNameAndState();
    void setHeroArmyListState();
    void setHeroBeArrestInfo(const std::vector<int64_t>& players);
    void updatePieces();
    void updateLevel();
    void updatePosition();
    void updateEquip();
    void updateSkillPoint();

    // ---- the controls ----
    void btnUpgradeCallback();
    void btnExpCallback();
    void btnSkillCallback();
    void btnTalentCallback();
    void btnPositionCallback();
    void btnRenameCallback();
    void slotCallback(int slot);
    void jumpToCaptor();
    void openRename();

    ObjectIdPair hero() const { return hero_; }
    bool isEnough() const { return isEnough_; }
    const WidgetStore& widgets() const { return widgets_; }
    plat::Node* captureBox() const { return box_; }
    std::string captorText() const;
    std::string captorPlace() const;
    size_t starCount() const;
    const HeroFigure& figure() const { return figure_; }
    // The text and the state of the exp bar.
    std::string expText() const;
    float expPercent() const;

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    HeroUnlockView() = default;
    void init(ObjectIdPair hero);
    void layoutForScreen();
    void updateFigure();
    void fitStateLabel();

    WidgetStore widgets_{"HeroUnlockView"};
    ObjectIdPair hero_;
    bool isEnough_ = false;
    std::optional<MapPoint> captorCity_;
    HeroFigure figure_;
    plat::Node* figureNode_ = nullptr;
    std::shared_ptr<LoadingBarCommon> expBar_;
    BadgeLayer* badge_ = nullptr;
    plat::Node* box_ = nullptr;
    plat::ui::Text* captor_ = nullptr;
    plat::ui::Text* place_ = nullptr;
    plat::Node* boxBg_ = nullptr;
    plat::Subscriptions listening_;
};

}  // namespace varo
