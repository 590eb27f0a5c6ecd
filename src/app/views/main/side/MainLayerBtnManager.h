#pragma once
// The side columns of the main screen, between the header and the bottom
// bar: the left bottom one (alliance activity), the right top one (the
// buttons features declare for it: recharge, activity set, secretary, ...;
// app/kit/screen/ViewParts.h) and the right bottom one (alliance help over
// the hero talent button). The city view shows all three; the
// world view (and a city zoomed onto a building) only the right bottom one.
#include <memory>
#include <string>

#include "app/kit/buttons/BadgeLayer.h"
#include "app/kit/main/MainScreen.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace varo {

class BaseTypeButton;

class MainLayerBtnManager {
public:
    static constexpr const char* CITY = "city";
    static constexpr const char* WORLD = "world";
    static constexpr float kPanelWidth = mainscreen::kSideColumnWidth;
    static constexpr int kZOrder = 2;
    static constexpr float kLeftX = mainscreen::kSideColumnX, kLeftRaise = 95, kRightRaise = 85;
    // A declared button's room along its column, unless it names its own.
    static constexpr float kButtonStep = 115, kHelpOverTalent = 50;
    static constexpr float kIpadScale = 0.8f;

    struct Params {
        plat::Node* mainLayer = nullptr;
        float topHeight = 0;
        float bottomHeight = 0;
    };
    explicit MainLayerBtnManager(const Params& params);
    ~MainLayerBtnManager();
    MainLayerBtnManager(const MainLayerBtnManager&) = delete;
    MainLayerBtnManager& operator=(const MainLayerBtnManager&) = delete;

    // CITY shows the left bottom and right top columns; anything else hides
    // them. The right bottom column stays.
    void setVisibleType(const std::string& type);
    float blankHeight() const { return blank_; }
    plat::Node* leftBottomPanel() const { return panel(leftBottom_); }
    plat::Node* rightTopPanel() const { return panel(rightTop_); }
    plat::Node* rightBottomPanel() const { return panel(rightBottom_); }
    BaseTypeButton* activityButton() const;
    BaseTypeButton* allianceHelpButton() const;
    // The talent bar's button (a HeroTalentExpandButton).
    plat::Node* heroTalentButton() const;
    // The help button follows the help list.
    void refreshHelpButton();

private:
    static plat::Node* panel(const std::weak_ptr<plat::Node>& p) { return p.lock().get(); }
    void buildLeftBottom();
    void buildRight();

    Params params_;
    float blank_ = 0;
    std::weak_ptr<plat::Node> leftBottom_, rightTop_, rightBottom_;
    std::weak_ptr<plat::Node> activity_, help_, talent_;
    BadgeSlot helpBadge_;
};

}  // namespace varo
