#include "app/support/MainSceneJourney.h"

#include <algorithm>
#include <set>

#include "app/Mgr.h"
#include "app/ScreenName.h"
#include "app/controllers/AppScenes.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/TopLayer.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/screen/BackKey.h"
#include "app/kit/window/WindowBase.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/ScreenHost.h"
#include "app/views/city/MainCityLayer.h"
#include "app/views/city/ring/SlideSplitButton.h"
#include "app/views/main/startup/StartupChain.h"
#include "platform/engine/Director.h"
#include "platform/ui/ScrollNode.h"

namespace testutil {

namespace {
constexpr double kJourneyStep = 0.05;
// What a step may wait for the server and the screens' own timers.
constexpr double kStepWait = 10;

bool seenByPlayer(const plat::Node& node) { return node.isRunning() && node.isEffectivelyVisible(); }

void collectTexts(const plat::Node& node, std::vector<std::string>& out) {
    if (!node.isVisible()) return;
    if (auto text = plat::testkit::ScreenKit::textOf(node); text && !text->empty()) out.push_back(*text);
    for (const auto& child : node.getChildren()) collectTexts(*child, out);
}

std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const auto& t : texts) out += (out.empty() ? "\"" : ", \"") + t + "\"";
    return "[" + out + "]";
}
}  // namespace

plat::Node* namedIn(plat::Node* node, const std::string& name) {
    if (!node) return nullptr;
    for (const auto& child : node->getChildren()) {
        if (child->getName() == name) return child.get();
        if (auto* found = namedIn(child.get(), name)) return found;
    }
    return nullptr;
}

std::vector<std::string> textsShownIn(const plat::Node& node) {
    std::vector<std::string> out;
    collectTexts(node, out);
    return out;
}

// A window the registry showed, under its registered name.
struct MainSceneJourney::Shown {
    std::string name;
    std::weak_ptr<plat::Node> node;
};

MainSceneJourney::MainSceneJourney() : shownByName_(std::make_shared<std::vector<Shown>>()) {
    useShippedTexts();
    varo::app::resetScenesForTests();
    varo::installSceneBuilders({[] {}, [] {}});
    varo::BackKey::attachTo(kit.scene());
    varo::installScreenHost();
    // The host the client has, remembering the windows it shows by name.
    varo::ScreenRegistry::global().setHost([shown = shownByName_](const varo::ScreenEntry& entry,
                                                                  const std::shared_ptr<plat::Node>& node,
                                                                  const plat::Record& args) {
        if (entry.kind == varo::ScreenKind::Window) shown->push_back({entry.name, node});
        return varo::showRegistered(entry, node, args);
    });
    varo::ScreenRegistry::global().clearOpened();
    varo::ScreenRegistry::global().clearAsked();
}

MainSceneJourney::~MainSceneJourney() {
    // A name asked on the way that no code declares would be missing from
    // `client --list-screens --missing`.
    std::set<std::string> declared;
    for (const auto& ask : varo::screenask::declaredAsks()) declared.insert(ask.name);
    for (const auto& asked : varo::ScreenRegistry::global().askedWhileRunning())
        if (!declared.count(asked.name))
            ADD_FAILURE() << "\"" << asked.name << "\" was asked for by " << asked.askers.front()
                          << " and no code declares the ask (VARO_SCREEN)";
    varo::StartupChain::holdPopUps(false);
    varo::ScreenRegistry::global().setHost({});
    varo::ScreenRegistry::global().clearOpened();
    varo::ScreenRegistry::global().clearAsked();
    kit.scene().removeAllChildren();
    varo::app::resetScenesForTests();
}

void MainSceneJourney::enterMainScene(bool holdPopUps, const plat::Record& scenario) {
    loadDemoCity(scenario);
    varo::mgr<varo::PlayerMgr>().SetPayerid(5001);
    // The kingdom the login's answer names (the demo server's zone 2).
    varo::mgr<varo::PlayerMgr>().SetKingdom(2);
    // The start of play's six first requests (the buffs among them).
    auto& loading = varo::mgr<varo::DataLoadMgr>();
    loading.ItemCenterCallBack();
    ASSERT_TRUE(settleUntil([&] { return loading.isDataLoadReady(); }));
    varo::StartupChain::holdPopUps(holdPopUps);
    // As the login screen does: the staged requests, then the scene.
    varo::functionCommon::RequestMainSceneData();
    ASSERT_TRUE(settleUntil([] { return varo::mgr<varo::PlayerMgr>().IsDailyLoginDataBack(); }));
    varo::app::enterScene("MainScene");
    kit.stepFrames(1);
    settle(2.2);
    ASSERT_NE(varo::gMainLayer(), nullptr);
}

void MainSceneJourney::settle(double seconds) {
    for (double t = 0; t < seconds; t += kJourneyStep) {
        ASSERT_TRUE(handleRepliesSoFar());
        kit.advance(kJourneyStep);
    }
    ASSERT_TRUE(handleRepliesSoFar());
}

bool MainSceneJourney::settleUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += kJourneyStep) {
        if (done()) return true;
        if (!handleRepliesSoFar()) return false;
        if (done()) return true;
        kit.advance(kJourneyStep);
    }
    return done();
}

varo::MainLayer& MainSceneJourney::mainLayer() const { return *varo::gMainLayer(); }

varo::UINavigationController* MainSceneJourney::stack() const { return varo::gNavigationController().get(); }

std::string MainSceneJourney::topScreen() const {
    auto* nav = stack();
    if (!nav || nav->viewControllers().empty() || !nav->getParent()) return "";
    auto* top = nav->topViewController();
    return top ? top->getName() : "";
}

std::vector<std::string> MainSceneJourney::screens() const {
    std::vector<std::string> names;
    auto* nav = stack();
    if (!nav || !nav->getParent()) return names;
    for (const auto& screen : nav->viewControllers()) names.push_back(screen->getName());
    return names;
}

namespace {
// The scene's windows in drawing order: its children over the main layer
// that a player sees.
std::vector<plat::Node*> windowNodes() {
    std::vector<plat::Node*> out;
    auto* scene = plat::Director::shared().getRunningScene();
    if (!scene) return out;
    for (const auto& child : scene->getChildren()) {
        if (child.get() == varo::gMainLayer() || !seenByPlayer(*child)) continue;
        if (child->getLocalZOrder() < 99 && !dynamic_cast<varo::WindowBase*>(child.get())) continue;
        out.push_back(child.get());
    }
    std::stable_sort(out.begin(), out.end(),
                     [](plat::Node* a, plat::Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    return out;
}
}  // namespace

std::vector<std::string> MainSceneJourney::windows() const {
    std::vector<std::string> names;
    for (plat::Node* node : windowNodes()) {
        std::string name = node->getName();
        for (const Shown& s : *shownByName_)
            if (s.node.lock().get() == node) name = s.name;
        names.push_back(name);
    }
    return names;
}

plat::Node* MainSceneJourney::front() const {
    const auto shown = windowNodes();
    if (!shown.empty()) return shown.back();
    auto* nav = stack();
    if (nav && nav->getParent() && nav->topViewController()) return nav->topViewController();
    return varo::gMainLayer();
}

std::vector<std::string> MainSceneJourney::textsShown() const {
    std::vector<std::string> texts;
    plat::Node* shown = front();
    if (!shown) return texts;
    texts = textsShownIn(*shown);
    auto* nav = stack();
    if (nav && shown == nav->topViewController() && nav->navigationBar()) {
        auto title = textsShownIn(*nav->navigationBar());
        texts.insert(texts.begin(), title.begin(), title.end());
    }
    return texts;
}

plat::Node* MainSceneJourney::seen(const std::string& name) const {
    std::function<plat::Node*(plat::Node*)> look = [&](plat::Node* node) -> plat::Node* {
        for (const auto& child : node->getChildren()) {
            if (!child->isVisible()) continue;
            if (child->getName() == name) return child.get();
            if (auto* found = look(child.get())) return found;
        }
        return nullptr;
    };
    plat::Node* shown = front();
    return shown ? look(shown) : nullptr;
}

void MainSceneJourney::back() {
    kit.backKey();
    kit.advance(0.3);
}

void MainSceneJourney::closeTips() {
    auto shownTip = [] {
        auto* scene = plat::Director::shared().getRunningScene();
        if (!scene) return false;
        for (const auto& child : scene->getChildren())
            if (dynamic_cast<varo::WindowBase*>(child.get()) && child->isVisible()) return true;
        return false;
    };
    for (int i = 0; i < 5 && shownTip(); ++i) back();
}

void MainSceneJourney::tapNode(plat::Node* node) {
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(kit.tapAt(plat::testkit::ScreenKit::centreOf(*node)));
    kit.advance(0.3);
}

std::function<plat::Node*()> MainSceneJourney::widget(const std::string& name) const {
    return [this, name] { return seen(name); };
}

std::function<plat::Node*()> MainSceneJourney::widgetIn(const std::string& holder, const std::string& name) const {
    return [this, holder, name]() -> plat::Node* {
        plat::Node* h = seen(holder);
        plat::Node* found = h ? namedIn(h, name) : nullptr;
        return found && seenByPlayer(*found) ? found : nullptr;
    };
}

std::function<plat::Node*()> MainSceneJourney::inRowShowing(const std::string& row, const std::string& text,
                                                            const std::string& name) const {
    return [this, row, text, name]() -> plat::Node* {
        std::function<plat::Node*(plat::Node*)> look = [&](plat::Node* node) -> plat::Node* {
            for (const auto& child : node->getChildren()) {
                if (!child->isVisible()) continue;
                if (child->getName() == row)
                    for (const auto& shown : textsShownIn(*child))
                        if (shown.find(text) != std::string::npos) return namedIn(child.get(), name);
                if (auto* found = look(child.get())) return found;
            }
            return nullptr;
        };
        plat::Node* shown = front();
        return shown ? look(shown) : nullptr;
    };
}

std::function<plat::Node*()> MainSceneJourney::cityBuilding(int64_t tag) const {
    return [tag]() -> plat::Node* {
        auto* main = varo::gMainLayer();
        auto* city = main ? main->layerMainCity() : nullptr;
        auto* slot = city ? city->slots().byTag(tag) : nullptr;
        if (!slot || !slot->button || !seenByPlayer(*slot->button)) return nullptr;
        auto& scroll = city->scrollView();
        scroll.setZoomScale(1);
        const plat::Vec2 at = slot->button->getPosition();
        const plat::Size view = scroll.getViewSize();
        scroll.setContentOffset({view.width / 2 - at.x, view.height / 2 - at.y});
        return slot->button;
    };
}

std::function<plat::Node*()> MainSceneJourney::ringButton(const std::string& icon) const {
    return [icon]() -> plat::Node* {
        auto* ring = firstOf<varo::SlideSplitButton>(plat::Director::shared().getRunningScene());
        if (!ring) return nullptr;
        for (const auto& slot : ring->buttons())
            if (slot.iconName == icon && slot.btn && seenByPlayer(*slot.btn)) return slot.btn;
        return nullptr;
    };
}

void MainSceneJourney::walk(const std::vector<Step>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + step.what);
        if (!step.missing.empty()) GTEST_SKIP() << step.what << ": " << step.missing;
        if (step.tap) {
            // What is tapped may still be on its way (a ring growing in, a
            // list filling).
            plat::Node* target = nullptr;
            settleUntil([&] { return (target = step.tap()) != nullptr; }, kStepWait);
            ASSERT_NE(target, nullptr) << "nothing to tap for \"" << step.what << "\" on " << joined(screens())
                                       << " under " << joined(windows()) << ", showing " << joined(textsShown());
            tapNode(target);
            if (::testing::Test::HasFatalFailure()) return;
        }
        auto shows = [&] {
            if (step.until && !step.until()) return false;
            if (topScreen() != step.screen) return false;
            if (!step.window.empty()) {
                const auto shown = windows();
                if (std::find(shown.begin(), shown.end(), step.window) == shown.end()) return false;
            }
            const auto texts = textsShown();
            for (const auto& expected : step.texts)
                if (std::none_of(texts.begin(), texts.end(),
                                 [&](const std::string& t) { return t.find(expected) != std::string::npos; }))
                    return false;
            return true;
        };
        if (settleUntil(shows, kStepWait)) continue;
        FAIL() << "after \"" << step.what << "\": the screens " << joined(screens()) << ", the windows "
               << joined(windows()) << ", showing " << joined(textsShown()) << "; expected \"" << step.screen
               << "\" on top" << (step.window.empty() ? "" : " under the window \"" + step.window + "\"") << " showing "
               << joined(step.texts) << (step.until && !step.until() ? ", and its wait" : "");
        return;
    }
}

}  // namespace testutil
