/*
 * Builds one side's battle panel and the layer that carries it. The panel takes its starting
 * health from FightMgr once, then listens on gViewEvent for its own side's loss events and
 * subtracts each one before redrawing the label and bar. The layer listens for FightMgr's
 * BattleEndCleanup, which cancels both subscriptions and takes panel and layer out of the scene.
 * Side 0 is the attacker; any other value is treated as the defender.
 */
#include "app/views/battle/BattleArmySides.h"

#include "app/Mgr.h"
#include "app/models/battle/BattleEvents.h"
#include "app/models/battle/FightMgr.h"
#include "app/models/gViewEvent.h"
#include "app/views/battle/BattleDefine.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "platform/core/WeakCallback.h"
#include "platform/ui/Text.h"

namespace varo {

namespace {
// The bar's X scale at full health: 50 troops left of 200 give a scale of 125.
constexpr float kArmyBarFull = 500;
}

std::shared_ptr<BattleInfoLayer> BattleInfoLayer::create(int64_t side) {
    auto panel = std::make_shared<BattleInfoLayer>();
    panel->side_ = side;
    const bool atk = side == 0;
    // Without a loaded layout the widget pointers stay null; show_ tests for that, so the health
    // count still runs.
    if (auto loaded = factory::loadLayer(atk ? "warPlayerInfoDown.json" : "warProInfoUp.json")) {
        plat::Node* root = loaded->root.get();
        panel->addChild(loaded->root);
        if (!atk) {
            const auto& t = BattleDefine::tables();
            // Anchored by its top right corner to that corner of the screen.
            root->setAnchorPoint({1, 1});
            root->setPosition(t.W, t.H);
        }
        const std::string prefix = atk ? "down" : "up";
        functionCommon::getWidget(functionCommon::Target{root}, "ImageView", prefix + "HeroPic");
        panel->hp_ = functionCommon::getWidget(functionCommon::Target{root}, "ImageView", "hp");
        panel->label_ = functionCommon::getWidget(functionCommon::Target{root}, "Label", prefix + "Label");
        if (atk) {
            panel->quick_ = functionCommon::getWidget(functionCommon::Target{root}, "Button", "quickBtn");
            functionCommon::registerWidgetTouchEventListener(
                panel->quick_, [](plat::ui::Widget&) { mgr<FightMgr>().exitBattleScene(false, true); });
        }
    }
    const FightMgr& fight = mgr<FightMgr>();
    panel->MaxHP_ = panel->curHp_ = atk ? fight.calcAtkHP() : fight.calcDefHP();
    panel->show_();
    // The listener holds the panel weakly, so the subscription does not keep it alive.
    auto weak = plat::weakly(panel.get(), [](BattleInfoLayer& p, int64_t n) { p.setHP(n); });
    if (atk)
        panel->listener_ =
            gViewEvent().addEventListener([weak](const ViewEvents::BattleUpdateHpAtk& e) { weak(e.bloodNum); });
    else
        panel->listener_ =
            gViewEvent().addEventListener([weak](const ViewEvents::BattleUpdateHpDef& e) { weak(e.bloodNum); });
    return panel;
}

// The argument is a loss, not the new total: 100 less 30 gives 70, and a further 90 stops at 0. A
// value of -1 empties the side, and other negative values change nothing.
void BattleInfoLayer::setHP(int64_t bloodNum) {
    if (bloodNum == -1) curHp_ = 0;
    const int64_t loss = bloodNum < 0 ? 0 : bloodNum;
    curHp_ = std::max<int64_t>(0, curHp_ - loss);
    show_();
}

void BattleInfoLayer::show_() {
    if (auto* text = dynamic_cast<plat::ui::Text*>(label_))
        text->setString(std::to_string(curHp_) + "/" + std::to_string(MaxHP_));
    // An empty side (a row of fewer than three troops) has a maximum of 0.
    if (hp_) hp_->setScaleX(MaxHP_ > 0 ? float(double(curHp_) / double(MaxHP_)) * kArmyBarFull : 0.0f);
}

std::shared_ptr<BattleArmyLayer> BattleArmyLayer::create(int64_t side) {
    auto layer = std::make_shared<BattleArmyLayer>();
    layer->panel_ = BattleInfoLayer::create(side);
    layer->addChild(layer->panel_);
    layer->listener_ = mgr<FightMgr>().addEventListener<FightMgr::BattleEndCleanup>(
        plat::weakly(layer.get(), [](BattleArmyLayer& l) { l.Cleanup(); }));
    return layer;
}

void BattleArmyLayer::Cleanup() {
    // Leaving the parent can drop the last other reference to this layer, so this one keeps it
    // alive until the method returns.
    auto keep = shared_from_this();
    listener_.cancel();
    panel_->Remove();
    panel_->removeFromParent();
    removeFromParent();
}

}  // namespace varo
