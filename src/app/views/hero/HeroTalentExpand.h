#pragma once
// The main screen's talent bar: the button in the lower right column that
// slides in, over a dimmed screen, a bar of every hero's active talents;
// a talent's tap opens the talent pop-up above the bar.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Node.h"

namespace plat {
class Armature;
}

namespace varo {

class HeroTalentDetailView;
class HeroTalentExpandView;
class TalentItem;
class UIListView;

// One talent in the bar: its icon, grey until learned, and a selection mark.
class HeroTalentButton : public plat::Node {
public:
    static constexpr const char* kLayout = "btnTalent.csb";
    static constexpr float kExtraWidth = 15;
    static constexpr float kSelectedScale = 1.1f;
    static std::shared_ptr<HeroTalentButton> create(const TalentItem& talent, HeroTalentExpandView& bar);
    void setSelected(bool on);
    bool selected() const;
    int64_t talentID() const { return talentID_; }
    const WidgetStore& widgets() const { return widgets_; }
    void tap();

private:
    HeroTalentButton() = default;
    WidgetStore widgets_{"HeroTalentButton"};
    plat::Node* inner_ = nullptr;
    std::weak_ptr<HeroTalentExpandView> bar_;
    int64_t talentID_ = 0;
};

// The bar (600 by 200): title, divider, arrows and a list of the talents,
// the learned ones first.
class HeroTalentExpandView : public plat::Node {
    friend plat::NodeMaker;

public:
    static constexpr float kWidth = 600, kHeight = 200;
    static constexpr int kPopUpZ = 20;
    static constexpr const char* kSheet = "dailyEffect.plist";
    static constexpr const char* kSheetTexture = "dailyEffect.pvr.ccz";
    static std::shared_ptr<HeroTalentExpandView> create();

    // Hides the talent pop-up if it shows.
    void VisibleView();
    // Marks the button of the talent as selected and unmarks the others
    // (with 0, unmarks all).
    void updateTalentData(int64_t talentID);
    // Shows the pop-up for the talent (made on the first call, then re-targeted).
    void upTalentViewWindow(int64_t talentID);

    const std::vector<HeroTalentButton*>& buttons() const { return buttons_; }
    HeroTalentDetailView* popUp() const { return popUp_.get(); }
    bool popUpShowing() const { return popUpShowing_; }

protected:
    void onCleanup() override;

private:
    HeroTalentExpandView() = default;
    void init();
    void fill();

    UIListView* list_ = nullptr;
    std::vector<HeroTalentButton*> buttons_;
    std::shared_ptr<HeroTalentDetailView> popUp_;
    bool popUpShowing_ = false;
    plat::Subscription heroEvents_;
};

// The button: owns the bar and the dimming on the main layer.
class HeroTalentExpandButton : public plat::Node {
public:
    friend plat::NodeMaker;
    static constexpr float kSize = 96;
    static constexpr float kSmallBackground = 0.75f;
    static constexpr int kDimZ = 6, kBarZ = 10;
    static constexpr uint8_t kDimOpacity = 179;
    static constexpr float kOpenX = 20, kOutside = 30;
    static constexpr double kSlideTime = 0.2;
    static constexpr float kGlowScale = 0.9f;
    static std::shared_ptr<HeroTalentExpandButton> create(plat::Node* mainLayer);

    // A tap (and the toggle view event): open a closed bar, close an open one.
    void toggle();
    // The glow while any listed talent's effect runs.
    void addAnimation();

    bool switchOn() const { return switchOn_; }
    HeroTalentExpandView* bar() const { return bar_.lock().get(); }
    plat::Node* dimming() const { return dim_.lock().get(); }
    plat::Node* touchLayer() const { return catcher_.lock().get(); }
    plat::Node* glow() const { return glow_.lock().get(); }

protected:
    void onCleanup() override;

private:
    HeroTalentExpandButton() = default;
    void init(plat::Node* mainLayer);
    plat::Node::Ptr coverLayer(const char* name, bool dark);
    void slideIn();
    void slideOut();
    void tapOnDimming();

    std::weak_ptr<plat::Node> mainLayer_;
    std::weak_ptr<plat::Node> dim_, catcher_, glow_;
    std::weak_ptr<HeroTalentExpandView> bar_;
    plat::Node* background_ = nullptr;
    bool switchOn_ = false;
    plat::Subscription toggleEvents_;
};

}  // namespace varo
