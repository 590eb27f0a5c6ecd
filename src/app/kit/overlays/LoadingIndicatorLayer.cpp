/*
 * Shows loading progress on a single node while the facts about it (shown or not, lit dots,
 * listeners) live in a state outside the node. The first start() resets that state, subscribes and
 * builds the node; later calls only pass new values to apply(). Arrival events go through light(),
 * which records the dot and then colours it on the node if there is one. stop() and the node's own
 * cleanup both end in forget(), which drops the listeners.
 */
#include "app/kit/overlays/LoadingIndicatorLayer.h"
#include "app/controllers/ScreenRegistry.h"

#include <map>

#include "app/Mgr.h"
#include "app/constant/ViewEventEnum.h"
#include "app/launcher/L_Tip.h"
#include "app/models/gViewEvent.h"
#include "app/models/general/ItemCenter.h"
#include "app/util/I18n.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/WidgetFactories.h"
#include "platform/core/Log.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/Find.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace varo {
namespace {
// shown may be true while layer is null, when the node found no scene; dots are still recorded
// then. layer does not own the node, so it has to be cleared before the node goes.
struct IndicatorState {
    bool shown = false;
    std::array<bool, 7> dots{};
    LoadingIndicatorLayer* layer = nullptr;
    plat::Subscriptions listening;
};
// Built on first use, so the order in which the program's globals are set up does not matter.
IndicatorState& indicatorState() {
    static IndicatorState s;
    return s;
}

constexpr float kDotCell = 30;

// Dots count from 1 and the array from 0: "TaskMgr" gives dot 4 and sets dots[3]. Names without a
// dot give 0 and stop here.
void light(const std::string& name) {
    int dot = LoadingIndicatorLayer::dotFor(name);
    if (dot <= 0) return;
    indicatorState().dots[dot - 1] = true;
    if (auto* layer = indicatorState().layer) layer->lightDot(dot);
}

// Adds to the subscriptions without clearing them, so it must run once per showing; start()
// ensures that through the shown flag.
void listen() {
    auto& s = indicatorState();
    s.listening += gViewEvent().addEventListener([](const ViewEvents::InitNotice& e) { light(e.moduleName); });
    s.listening += mgr<ItemCenter>().addEventListener<ItemCenter::DataReady>([] { light("ItemCenter"); });
}

// The dots are left alone: dots() still tells the last showing's result after a stop, until the
// next start() clears them.
void forget() {
    indicatorState().listening.clear();
    indicatorState().shown = false;
    indicatorState().layer = nullptr;
}
}  // namespace

int LoadingIndicatorLayer::dotFor(const std::string& moduleName) {
    static const std::map<std::string, int> dots = {{"ItemCenter", 1}, {"PVEMgr", 2},   {"WorldMapMgr", 3},
                                                    {"TaskMgr", 4},    {"GuideMgr", 5}, {"ArmyMgr", 6},
                                                    {"BuffMgr", 7}};
    auto it = dots.find(moduleName);
    return it == dots.end() ? 0 : it->second;
}

LoadingIndicatorLayer::LoadingIndicatorLayer() {
    setName("LoadingIndicatorLayer");
    plat::SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet, kSheetTexture);
    WidgetStore widgets{"LoadingIndicatorLayer"};
    if (auto layout = factory::loadLayer(kLayout, &widgets)) {
        setContentSize({layout->width, layout->height});
        addChild(layout->root);
    }
    // These lookups come before the two build calls, which place the dots and the bullet by bar_.
    // Without the layout they should be taken as possibly null, as the later uses do.
    title_ = widgets.get<plat::ui::Text>("lab_title");
    tips_ = widgets.get<plat::ui::Text>("lab_tips");
    bar_ = widgets.get<plat::ui::LoadingBar>("pro_loading");
    if (tips_) tips_->setString(L_Tip::getTip());
    buildDotRow();
    buildBullet();
}

// A small layer on the bar's parent: the trail behind the bullet image.
void LoadingIndicatorLayer::buildBullet() {
    // Without a bar bullet_ stays null, and apply() skips it.
    if (!bar_ || !bar_->getParent()) return;
    auto bullet = plat::Node::create();
    bullet->setName("bullet");
    auto trail = plat::ParticleSystem::create(kTrail);
    trail->setName("bullet_trail");
    trail->setAnchorPoint({1, 0.5f});
    bullet->addChild(trail);
    auto image = plat::Sprite::create(kBullet, {30, 30});
    image->setName("img_bullet");
    bullet->addChild(image, 1);
    bullet->setPosition(bulletX(0), bar_->getPositionY());
    bullet_ = bullet.get();
    // A sibling of the bar, one z order above it, so that bulletX() can work in the parent's
    // space.
    bar_->getParent()->addChild(bullet, bar_->getLocalZOrder() + 1);
}

// Goes through the bar's centre so that any anchor works. A bar 400 wide, unscaled, at x 320 with
// anchor 0.5 has its left end at 120, so 25 percent gives 220; with anchor 0 at x 120 the result
// is the same. The percentage is not clamped here: 150 lands beyond the right end.
float LoadingIndicatorLayer::bulletX(double percent) const {
    if (!bar_) return 0;
    const float width = bar_->getContentSize().width * bar_->getScaleX();
    const float centre = bar_->getPositionX() + (0.5f - bar_->getAnchorPoint().x) * width;
    return centre - width / 2 + width * static_cast<float>(percent) / 100;
}

// Seven 30 x 30 cells, centred on the screen, 20 above the bar's centre.
void LoadingIndicatorLayer::buildDotRow() {
    auto row = plat::Node::create();
    row->setName("dot_row");
    row->setContentSize({kDotCell * 7, kDotCell});
    row->setAnchorPoint({0.5f, 0.5f});
    const float barY = bar_ ? bar_->getPositionY() : 0;
    row->setPosition(getContentSize().width / 2, barY + 20);
    for (int i = 0; i < 7; ++i) {
        auto dot = plat::Sprite::create(kDotOff, {20, 20});
        dot->setName("dot_" + std::to_string(i + 1));
        dot->setAnchorPoint({0.5f, 0.5f});
        dot->setScale(0.7f);
        // The cell centres run from x 15 for the first dot to 195 for the seventh, in a row 210
        // wide.
        dot->setPosition(kDotCell * i + kDotCell / 2, kDotCell / 2);
        dotNodes_[i] = dot.get();
        row->addChild(dot);
    }
    addChild(row, 1);
}

// If no scene takes the node, it dies at the end of the block while shown stays true. Later calls
// then neither build a node nor subscribe again until stop() resets the state.
void LoadingIndicatorLayer::start(const Params& params) {
    auto& s = indicatorState();
    if (!s.shown) {
        s.shown = true;
        s.dots = {};
        listen();
        std::shared_ptr<LoadingIndicatorLayer> layer(new LoadingIndicatorLayer());
        if (functionCommon::addWidgetToCurWindow(layer, kZOrder)) s.layer = layer.get();
        plat::logInfo("LoadingIndicatorLayer: show");
    }
    if (s.layer) s.layer->apply(params);
}

// Text and tip visibility change only when given, but provalue is always applied: show(), with its
// default parameters, puts the bar and bullet back to 0.
void LoadingIndicatorLayer::apply(const Params& params) {
    if (params.text && title_) title_->setString(*params.text);
    if (bar_) bar_->setPercent(static_cast<float>(params.provalue));
    if (bullet_) bullet_->setPosition(bulletX(params.provalue), bullet_->getPositionY());
    if (params.showtips && tips_) tips_->setVisible(*params.showtips);
}

void LoadingIndicatorLayer::lightDot(int dot) {
    if (dot >= 1 && dot <= 7 && dotNodes_[dot - 1]) dotNodes_[dot - 1]->setSpriteFrame(kDotOn);
}

float LoadingIndicatorLayer::percent() const { return bar_ ? bar_->getPercent() : 0; }

void LoadingIndicatorLayer::stop() {
    auto& s = indicatorState();
    if (!s.shown) return;
    LoadingIndicatorLayer* layer = s.layer;
    // Clearing the state before the removal makes onCleanup() find another layer value than its
    // own, so the reset happens once and no pointer to a removed node remains.
    forget();
    if (layer) layer->removeFromParent(true);
    plat::logInfo("LoadingIndicatorLayer: stop");
}

// Covers the node leaving with its scene, without stop(). The comparison keeps a node that is not
// the current one from resetting the state.
void LoadingIndicatorLayer::onCleanup() {
    if (indicatorState().layer == this) forget();
}

bool LoadingIndicatorLayer::isShown() { return indicatorState().shown; }
const std::array<bool, 7>& LoadingIndicatorLayer::dots() { return indicatorState().dots; }
LoadingIndicatorLayer* LoadingIndicatorLayer::current() { return indicatorState().layer; }

namespace {
// args: {text, provalue, showtips}, all optional.
const ScreenRegistration VARO_UNIQUE_NAME(registration){
    "LoadingIndicatorLayer", ScreenKind::Overlay,
    [](const plat::Record& args) -> std::shared_ptr<plat::Node> {
        LoadingIndicatorLayer::Params params;
        params.text = screenArg(args, "text");
        params.provalue = plat::field<double>(args, "provalue", 0);
        if (args.is_object() && args.contains("showtips")) params.showtips = plat::field<bool>(args, "showtips", true);
        LoadingIndicatorLayer::start(params);
        LoadingIndicatorLayer* layer = LoadingIndicatorLayer::current();
        // The state holds a plain pointer, so shared ownership is taken from the node itself; null
        // when no scene took it.
        return layer ? layer->shared_from_this() : nullptr;
    },
    // The sample reads as the main scene's gate writes its progress.
    ScreenOptions().demoFrom([] {
        return plat::Record{{"text", i18nText("tip_loading") + "40%"}, {"provalue", 40}};
    })};
}  // namespace

}  // namespace varo
