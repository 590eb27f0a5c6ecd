#pragma once
// A hero's three skill trees (commander, aediles, vindicator) on a three-tab
// bar, the points left and the reset; and the study pop-up of one skill.
#include <cstdint>
#include <memory>

#include "app/command/ObjectIdPair.h"
#include "app/controllers/SimpleControllerBase.h"
#include "app/kit/window/WindowBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat {
class Label;
}

namespace varo {

class TabBarThreeBtnLayer;
class TechContentView;
class UIButton;

class HeroSkillController : public SimpleControllerBase {
public:
    static constexpr float kTitleHeight = 105;
    // pos: the hero's post minus one (-1 for a civilian).
    static std::shared_ptr<HeroSkillController> create(ObjectIdPair hero, int64_t pos);
    void loadView() override;
    void translateWidget() override;

    void selectTab(int tag);
    // The reset button: at once with a reset item, else the buy-and-use window.
    void resetSkills();

    int tab() const { return tab_; }
    TechContentView* content() const { return content_; }
    TabBarThreeBtnLayer* bar() const { return bar_; }
    std::string pointsText() const;

private:
    HeroSkillController() = default;
    void redrawPoints();
    void holdReset();
    void fitResetButton();

    ObjectIdPair hero_;
    int64_t pos_ = -1;
    int tab_ = -1;
    TabBarThreeBtnLayer* bar_ = nullptr;
    TechContentView* content_ = nullptr;
    plat::Label* points_ = nullptr;
    float barHeight_ = 0;
    plat::Subscription heroEvents_, resetAnswers_;
};

class HeroTechPopLayer : public WindowBase {
public:
    static constexpr const char* kLayout = "layer_hero_tech_pop.json";
    static constexpr float kLineGap = 30;
    static std::shared_ptr<HeroTechPopLayer> create(ObjectIdPair hero, int64_t skillID, bool isUnlock);

    void study(bool full);
    const WidgetStore& widgets() const { return widgets_; }
    // The unlock-condition lines drawn (for tests).
    std::vector<plat::Label*> unlockLines() const { return lines_; }

protected:
    void onCleanup() override;

private:
    friend plat::NodeMaker;
    void init(ObjectIdPair hero, int64_t skillID, bool isUnlock);
    HeroTechPopLayer() = default;
    void draw();
    void drawUnlockPanel(const class HeroItem& hero);

    WidgetStore widgets_{"HeroTechPopLayer"};
    ObjectIdPair hero_;
    int64_t sid_ = 0;
    bool isUnlock_ = false;
    std::vector<plat::Label*> lines_;
    plat::Subscription heroEvents_;
};

}  // namespace varo
