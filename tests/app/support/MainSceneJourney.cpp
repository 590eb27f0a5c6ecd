#include "app/support/MainSceneJourney.h"

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/Mgr.h"
#include "app/ScreenName.h"
#include "app/config/ltable/DescriptionLT.h"
#include "app/controllers/AppScenes.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/TopLayer.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/overlays/WaitingView.h"
#include "app/kit/screen/BackKey.h"
#include "app/kit/window/WindowBase.h"
#include "app/models/DataLoadMgr.h"
#include "app/models/MainSceneRequests.h"
#include "app/models/ScreenFeedback.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/scenes/MainLayer.h"
#include "app/scenes/SceneBuilders.h"
#include "app/scenes/ScreenFeedbackHost.h"
#include "app/scenes/ScreenHost.h"
#include "app/support/ClientSheets.h"
#include "app/util/Localize.h"
#include "app/util/functionCommon/Language.h"
#include "app/views/city/MainCityLayer.h"
#include "app/views/city/ring/SlideSplitButton.h"
#include "app/views/main/startup/StartupChain.h"
#include "platform/engine/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollNode.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace testutil {

namespace {
constexpr double kJourneyStep = 0.05;
// What a step may wait for the server and the screens' own timers.
constexpr double kStepWait = 10;

bool seenByPlayer(const plat::Node& node) { return node.isRunning() && node.isEffectivelyVisible(); }

// The label a widget draws its own text with (a text widget's, a button's
// title): the widget's text already, not a text of its own.
const plat::Node* ownTextLabel(const plat::Node& node) {
    if (const auto* text = dynamic_cast<const plat::ui::LabelWidget*>(&node)) return &text->label();
    if (const auto* button = dynamic_cast<const plat::ui::Button*>(&node)) return button->getTitleLabel();
    return nullptr;
}

void collectTexts(const plat::Node& node, std::vector<std::string>& out) {
    if (!node.isVisible()) return;
    if (auto text = plat::testkit::ScreenKit::textOf(node); text && !text->empty()) out.push_back(*text);
    const plat::Node* own = ownTextLabel(node);
    for (const auto& child : node.getChildren())
        if (child.get() != own) collectTexts(*child, out);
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
    // Object names follow the game language, which a test before may have
    // left otherwise.
    static const int tables = varo::localize::registerStringTables();
    (void)tables;
    varo::functionCommon::setGameLanguage(varo::LanguageType::ENGLISH);
    varo::functionCommon::setMultiLanguagePostfix();
    varo::DescriptionLT::init();
    varo::app::resetScenesForTests();
    varo::installSceneBuilders({[] {}, [] {}});
    varo::BackKey::attachTo(kit.scene());
    varo::installScreenHost();
    // What the models ask of the screens (the waiting indicator's end, the
    // toasts, windows by name) reaches them as in the client.
    varo::Feedback::setHost(&varo::screenFeedbackHost());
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

namespace {

// The screens and windows a tap of the test was made on, and those a step of
// its walk found on top with what it expected to see, for the recorder.
std::set<std::string>& tappedOn() {
    static std::set<std::string> names;
    return names;
}

// With VARO_JOURNEY_RECORD naming a file, each name the registry opened during
// the test and each screen or window it tapped on or checked is appended to it beside
// the test's name (scripts/journey-coverage reads it). One write a test,
// appended: parallel runs share the file.
void recordOpened(std::set<std::string> also = {}) {
    const char* file = std::getenv("VARO_JOURNEY_RECORD");
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!file || !*file || !test) return;
    std::set<std::string> seen = std::exchange(tappedOn(), {});
    seen.insert(also.begin(), also.end());
    for (const auto& opened : varo::ScreenRegistry::global().opened()) seen.insert(opened.name);
    std::string lines;
    for (const auto& name : seen)
        if (!name.empty()) lines += name + "\t" + test->test_suite_name() + "." + test->name() + "\n";
    if (lines.empty()) return;
    std::FILE* out = std::fopen(file, "a");
    if (!out) return;
    std::fwrite(lines.data(), 1, lines.size(), out);
    std::fclose(out);
}

}  // namespace

void recordJourneyReach(const std::set<std::string>& seen) { recordOpened(seen); }

MainSceneJourney::~MainSceneJourney() {
    recordOpened();
    // A name asked on the way that no code declares would be missing from
    // `client --list-screens --missing`.
    std::set<std::string> declared;
    for (const auto& ask : varo::screenask::declaredAsks()) declared.insert(ask.name);
    for (const auto& asked : varo::ScreenRegistry::global().askedWhileRunning())
        if (!declared.count(asked.name))
            ADD_FAILURE() << "\"" << asked.name << "\" was asked for by " << asked.askers.front()
                          << " and no code declares the ask (VARO_SCREEN)";
    varo::StartupChain::holdPopUps(false);
    if (varo::Feedback::host() == &varo::screenFeedbackHost()) varo::Feedback::setHost(nullptr);
    varo::ScreenRegistry::global().setHost({});
    varo::ScreenRegistry::global().clearOpened();
    varo::ScreenRegistry::global().clearAsked();
    kit.scene().removeAllChildren();
    varo::app::resetScenesForTests();
}

void MainSceneJourney::enterMainScene(bool holdPopUps, const plat::Record& scenario) {
    loadDemoCity(scenario);
    // As the login's role choice does: the demo player of kingdom 2.
    varo::mgr<varo::PlayerMgr>().SetPayerid(5001);
    varo::mgr<varo::PlayerMgr>().SetKingdom(2);
    // The start of play's six first requests (the buffs among them): the
    // loader sends them itself when it was there as the store house came in
    // (a model of the city's made it on the way); else they start here.
    auto& loading = varo::mgr<varo::DataLoadMgr>();
    if (!loading.mstate_.count("ItemCenter") || !loading.mstate_.at("ItemCenter")) loading.ItemCenterCallBack();
    ASSERT_TRUE(settleUntil([&] { return loading.isDataLoadReady(); }));
    enterOnceTheDataIsIn(holdPopUps);
}

void MainSceneJourney::enterOnceTheDataIsIn(bool holdPopUps) {
    // The sheets the login's loading screen loads before the main scene: a
    // tap meets the pictures a finger meets.
    bool sheets = false;
    loadTheClientsSheets([&sheets] { sheets = true; });
    ASSERT_TRUE(settleUntil([&sheets] { return sheets; }));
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
        afterClockStep();
    }
    ASSERT_TRUE(handleRepliesSoFar());
}

::testing::AssertionResult MainSceneJourney::settleUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += kJourneyStep) {
        if (done()) return ::testing::AssertionSuccess();
        if (!handleRepliesSoFar())
            return ::testing::AssertionFailure() << "the server stopped answering; " << whatIsShown();
        if (done()) return ::testing::AssertionSuccess();
        kit.advance(kJourneyStep);
        afterClockStep();
    }
    if (done()) return ::testing::AssertionSuccess();
    std::ostringstream clock;
    clock << seconds;
    return ::testing::AssertionFailure() << "not there after " << clock.str() << " s of the clock; " << whatIsShown();
}

std::string MainSceneJourney::whatIsShown() const {
    const auto list = [](const std::vector<std::string>& items, size_t most) {
        std::string out;
        for (size_t i = 0; i < items.size() && i < most; ++i) out += (i ? ", \"" : "\"") + items[i] + "\"";
        if (items.size() > most) out += ", ... (" + std::to_string(items.size() - most) + " more)";
        return "[" + out + "]";
    };
    return "the player sees the screens " + list(screens(), 8) + ", the windows " + list(windows(), 8) +
           " and on the front the texts " + list(textsShown(), 12);
}

std::string MainSceneJourney::whatTheWaitFound() const {
    return StartOfPlayFixture::whatTheWaitFound() + "; " + whatIsShown();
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
        // A registered window the scene holds under its name counts at any
        // depth (the turret's unlock window stands below 99).
        const auto* entry = varo::ScreenRegistry::global().find(child->getName());
        const bool registeredWindow = entry && entry->kind == varo::ScreenKind::Window;
        if (child->getLocalZOrder() < 99 && !registeredWindow && !dynamic_cast<varo::WindowBase*>(child.get()))
            continue;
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
    return screenFront();
}

plat::Node* MainSceneJourney::screenFront() const {
    auto* nav = stack();
    if (nav && nav->getParent() && nav->topViewController()) return nav->topViewController();
    return varo::gMainLayer();
}

plat::Node* MainSceneJourney::beneath(const plat::Node& over) const {
    const auto shown = windowNodes();
    const auto at = std::find(shown.begin(), shown.end(), &over);
    if (at == shown.end()) return nullptr;
    if (at != shown.begin()) return *(at - 1);
    return screenFront();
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

namespace {

// Whether `a` is `b` or holds it.
bool holds(const plat::Node* a, const plat::Node* b) {
    for (const plat::Node* n = b; n; n = n->getParent())
        if (n == a) return true;
    return false;
}

// The nodes that claim a finger's touch at `point` (a probe: cancelled).
std::vector<plat::Node*> claimersAt(plat::Vec2 point) {
    auto& director = plat::Director::shared();
    constexpr int kProbe = 7;
    director.touchBegan(kProbe, point);
    std::vector<std::weak_ptr<plat::Node>> held;
    for (plat::Node* n : director.touchDispatcher().claimersOf(kProbe)) held.push_back(n->weak_from_this());
    director.touchCancelled(kProbe, point);
    // A claimer may go with the cancel (a guide's overlay leaves at a touch).
    std::vector<plat::Node*> claimers;
    for (const auto& w : held)
        if (auto n = w.lock()) claimers.push_back(n.get());
    return claimers;
}

// The order in which the running scene's nodes are drawn.
class DrawingOrder : public plat::NodeVisitor {
public:
    DrawingOrder() {
        if (auto* scene = plat::Director::shared().getRunningScene()) scene->visit(*this);
    }
    void drawNode(const plat::Node& n, const plat::AffineTransform&, uint8_t) override {
        order.emplace(&n, order.size());
    }
    // The place of the node, or of the last drawn of what it holds.
    std::optional<size_t> lastOf(const plat::Node& node) const {
        std::optional<size_t> last;
        if (auto at = order.find(&node); at != order.end()) last = at->second;
        for (const auto& child : node.getChildren())
            if (auto below = lastOf(*child); below && (!last || *below > *last)) last = below;
        return last;
    }

private:
    std::unordered_map<const plat::Node*, size_t> order;
};

// What keeps a finger's touch at a point from the node, or null when it
// reaches it. The claimers of the touch come top first. The node or a part
// of it takes the touch; or, where the node takes none itself (a label, a
// picture), the first to take it is what holds the node (the button a label
// titles, the scroll view a picture lies in) or what the node is drawn over
// (the cell's background under its name) where the node shows, not a
// widget drawn over the node. With no claimer nothing is reached.
// The point lies within every clip over the node (a list's view).
bool unclippedAt(const plat::Node& node, plat::Vec2 point) {
    for (const plat::Node* p = node.getParent(); p; p = p->getParent())
        if (const plat::Rect* clip = p->clipRect())
            if (!p->nodeToWorldTransform().applyToRect(*clip).containsPoint(point)) return false;
    return true;
}

const plat::Node* coverAt(const plat::Node& node, plat::Vec2 point, const std::vector<plat::Node*>& claimers) {
    if (std::any_of(claimers.begin(), claimers.end(), [&](const plat::Node* c) { return holds(&node, c); }))
        return nullptr;
    if (claimers.empty()) return &node;
    const plat::Node* top = claimers.front();
    if (holds(top, &node)) return unclippedAt(node, point) ? nullptr : top;
    // The finger must be on the node where it shows, not where a clip hides
    // it; a widget that takes touches and did not take this one is missed.
    if (node.isTouchEnabled() || !unclippedAt(node, point) || !node.hitTest(point)) return top;
    const DrawingOrder drawn;
    const auto topAt = drawn.lastOf(*top);
    const auto nodeAt = drawn.lastOf(node);
    return topAt && nodeAt && *topAt > *nodeAt ? top : nullptr;
}

std::string describedNode(const plat::Node& node) {
    std::string out = node.getName().empty() ? std::string("an unnamed node") : "\"" + node.getName() + "\"";
    out += " (" + std::string(typeid(node).name()) + ")";
    if (const auto text = plat::testkit::ScreenKit::textOf(node); text && !text->empty())
        out += " showing \"" + *text + "\"";
    return out;
}

}  // namespace

// Where a finger reaches the node: its centre, else the first point of a
// grid over it whose touch it gets (a walker parked in front of a building
// takes the touch at the building's centre). A probe's touch is cancelled.
std::optional<plat::Vec2> touchPointOf(const plat::Node& node) {
    const plat::Vec2 centre = plat::testkit::ScreenKit::centreOf(node);
    if (!coverAt(node, centre, claimersAt(centre))) return centre;
    const plat::Size size = node.getContentSize();
    constexpr int kCells = 6;
    for (int y = 1; y < kCells; ++y)
        for (int x = 1; x < kCells; ++x) {
            const plat::Vec2 point =
                node.convertToWorldSpace({size.width * float(x) / kCells, size.height * float(y) / kCells});
            if (!coverAt(node, point, claimersAt(point))) return point;
        }
    return std::nullopt;
}

std::string coveredTapFault(const plat::Node& node) {
    if (touchPointOf(node)) return "";
    const plat::Vec2 centre = plat::testkit::ScreenKit::centreOf(node);
    const auto claimers = claimersAt(centre);
    // Nothing takes a touch there (a tap on a picture that listens to no
    // touch): the tap lands, and whatever the step expects says the rest.
    if (claimers.empty()) return "";
    const plat::Node* over = coverAt(node, centre, claimers);
    return "the tap on " + describedNode(node) + " is covered: a finger there touches " +
           describedNode(over ? *over : *claimers.front());
}

namespace {
// The registered names a node stands for: its own name, and its class's (a
// shared window or widget its screen makes itself, named after its base or
// not at all).
std::vector<std::string> registeredNamesOf(const plat::Node& node) {
    const auto& registry = varo::ScreenRegistry::global();
    std::vector<std::string> names;
    if (registry.find(node.getName())) names.push_back(node.getName());
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status),
                                                std::free);
    if (status != 0 || !full) return names;
    std::string type = full.get();
    if (const auto colons = type.rfind("::"); colons != std::string::npos) type = type.substr(colons + 2);
    if (type != node.getName() && registry.find(type)) names.push_back(type);
    return names;
}
}  // namespace

namespace {
// The first node at or below `node`, depth first among the shown, whose text
// holds `text`.
const plat::Node* nodeShowing(const plat::Node& node, const std::string& text) {
    if (!node.isVisible()) return nullptr;
    if (const auto own = plat::testkit::ScreenKit::textOf(node); own && own->find(text) != std::string::npos)
        return &node;
    for (const auto& child : node.getChildren())
        if (const plat::Node* found = nodeShowing(*child, text)) return found;
    return nullptr;
}
}  // namespace

void MainSceneJourney::tapNode(plat::Node* node) {
    ASSERT_NE(node, nullptr);
    const std::string covered = coveredTapFault(*node);
    ASSERT_EQ(covered, "");
    if (std::getenv("VARO_JOURNEY_RECORD")) {
        for (const auto& name : screens()) tappedOn().insert(name);
        for (const auto& name : windows()) tappedOn().insert(name);
        // The registered layers the widget lies in (the main scene, the
        // city, a building's ring), which no stack of screens names.
        for (const plat::Node* up = node; up; up = up->getParent())
            for (auto& name : registeredNamesOf(*up)) tappedOn().insert(name);
    }
    ASSERT_TRUE(kit.tapAt(touchPointOf(*node).value_or(plat::testkit::ScreenKit::centreOf(*node))));
    kit.advance(0.3);
}

namespace {
// A finger on the node (at `at`, else where a finger reaches it) moved by
// `delta` in `moves` even steps and lifted; held still at the end first
// when `hold` (no speed is left to glide on).
::testing::AssertionResult fingerDrag(plat::Node* node, plat::Vec2 delta, int moves, bool hold,
                                      std::optional<plat::Vec2> at = std::nullopt) {
    if (!node) return ::testing::AssertionFailure() << "nothing to drag";
    const std::optional<plat::Vec2> from = at ? at : touchPointOf(*node);
    if (!from)
        return ::testing::AssertionFailure()
               << "no finger reaches " << node->getName() << ": " << coveredTapFault(*node);
    auto& director = plat::Director::shared();
    director.touchBegan(0, *from);
    for (int i = 1; i <= moves; ++i) director.touchMoved(0, *from + delta * (float(i) / float(moves)));
    if (hold) director.touchMoved(0, *from + delta);
    director.touchEnded(0, *from + delta);
    return ::testing::AssertionSuccess();
}
}  // namespace

void MainSceneJourney::dragOver(plat::Node* node, plat::Vec2 delta) {
    ASSERT_TRUE(fingerDrag(node, delta, 5, false));
    settle(1);
}

::testing::AssertionResult MainSceneJourney::dragUntil(plat::Node* node, plat::Vec2 delta,
                                                       const std::function<bool()>& done, int drags) {
    for (int i = 0; i < drags; ++i) {
        if (done()) return ::testing::AssertionSuccess();
        if (auto dragged = fingerDrag(node, delta, 5, false); !dragged) return dragged;
        settle(1);
        (void)settleUntil([] { return !varo::WaitingView::isWaiting(); }, 3);
    }
    if (done()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << drags << " drags over " << describedNode(*node) << " and still not there; "
                                         << whatIsShown();
}

namespace {
// A scrolling view (a list, the city's ground, the world map): its view in
// the world and the ways it scrolls.
struct ScrollingHolder {
    plat::Node* node = nullptr;
    plat::Rect view;
    bool alongX = true, alongY = true;
};
std::optional<ScrollingHolder> asScrollingHolder(plat::Node& node) {
    if (auto* list = dynamic_cast<plat::ui::ScrollView*>(&node))
        return ScrollingHolder{list, list->nodeToWorldTransform().applyToRect(list->getViewRect()),
                               list->scrollsAlongX(), list->scrollsAlongY()};
    if (auto* ground = dynamic_cast<plat::ui::ScrollNode*>(&node)) {
        using Direction = plat::ui::ScrollNode::Direction;
        const Direction d = ground->getDirection();
        const plat::Size size = ground->getViewSize();
        return ScrollingHolder{ground, ground->nodeToWorldTransform().applyToRect({0, 0, size.width, size.height}),
                               d != Direction::Vertical, d != Direction::Horizontal};
    }
    return std::nullopt;
}
// The scrolling view a node lies in; none when it lies in none.
ScrollingHolder scrollingHolderOf(const plat::Node& target) {
    for (plat::Node* up = target.getParent(); up; up = up->getParent())
        if (auto holder = asScrollingHolder(*up)) return *holder;
    return {};
}
}  // namespace

bool MainSceneJourney::dragToMiddle(const std::function<std::optional<DragAim>()>& aim) {
    // A far point takes a few drags, each with the finger kept on the view,
    // until it stands near the middle or the view goes no further.
    constexpr int kMostDrags = 8;
    constexpr float kNearMiddle = 12;
    bool dragged = false;
    for (int drag = 0; drag < kMostDrags; ++drag) {
        const std::optional<DragAim> aimed = aim();
        const std::optional<ScrollingHolder> holder = aimed ? asScrollingHolder(*aimed->view) : std::nullopt;
        if (!holder) break;
        const plat::Rect& view = holder->view;
        const plat::Vec2 middle{view.minX() + view.size.width / 2, view.minY() + view.size.height / 2};
        const plat::Vec2 before = aimed->point;
        plat::Vec2 delta = middle - before;
        if (!holder->alongX) delta.x = 0;
        if (!holder->alongY) delta.y = 0;
        if (std::hypot(delta.x, delta.y) < kNearMiddle) break;
        // The finger goes down as far back as the view allows, so that one
        // drag does it where it can, and ends within the view.
        constexpr float kEdge = 10;
        const plat::Rect inner{view.minX() + kEdge, view.minY() + kEdge, view.size.width - 2 * kEdge,
                               view.size.height - 2 * kEdge};
        const auto within = [&inner](plat::Vec2 p) {
            return plat::Vec2{std::clamp(p.x, inner.minX(), inner.maxX()), std::clamp(p.y, inner.minY(), inner.maxY())};
        };
        std::optional<plat::Vec2> from = within(middle - delta * 0.5f);
        if (coverAt(*holder->node, *from, claimersAt(*from))) from = touchPointOf(*holder->node);
        if (!from) {
            ADD_FAILURE() << "no finger reaches " << describedNode(*holder->node) << ": "
                          << coveredTapFault(*holder->node);
            break;
        }
        delta = within(*from + delta) - *from;
        // Short steps, as a finger moves: a list may cap the step it follows.
        constexpr float kFingerStep = 40;
        const int moves = std::max(5, int(std::ceil(std::hypot(delta.x, delta.y) / kFingerStep)));
        EXPECT_TRUE(fingerDrag(holder->node, delta, moves, true, from));
        dragged = true;
        settle(0.2);
        // At the end of what the view scrolls: as near as it comes.
        const std::optional<DragAim> after = aim();
        if (after && std::hypot(after->point.x - before.x, after->point.y - before.y) < 1) break;
    }
    if (dragged) settle(1);
    return dragged;
}

plat::Node* MainSceneJourney::dragIntoView(const std::function<plat::Node*()>& find) {
    dragToMiddle([&find]() -> std::optional<DragAim> {
        plat::Node* target = find();
        if (!target) return std::nullopt;
        const ScrollingHolder holder = scrollingHolderOf(*target);
        if (!holder.node) return std::nullopt;
        return DragAim{holder.node, plat::testkit::ScreenKit::centreOf(*target)};
    });
    return find();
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

plat::Node* showingIn(plat::Node* node, const std::string& name, const std::string& text) {
    if (!node) return nullptr;
    for (const auto& child : node->getChildren()) {
        if (!child->isVisible()) continue;
        if (child->getName() == name) {
            const auto texts = textsShownIn(*child);
            if (std::find(texts.begin(), texts.end(), text) != texts.end()) return child.get();
        }
        if (auto* found = showingIn(child.get(), name, text)) return found;
    }
    return nullptr;
}

std::function<plat::Node*()> MainSceneJourney::widgetShowing(const std::string& name, const std::string& text) const {
    return [this, name, text] { return showingIn(front(), name, text); };
}

std::function<plat::Node*()> MainSceneJourney::textShown(const std::string& text) const {
    return [this, text]() -> plat::Node* {
        std::function<plat::Node*(plat::Node*)> look = [&](plat::Node* node) -> plat::Node* {
            for (const auto& child : node->getChildren()) {
                if (!child->isVisible()) continue;
                if (plat::testkit::ScreenKit::textOf(*child) == text && seenByPlayer(*child)) return child.get();
                if (auto* found = look(child.get())) return found;
            }
            return nullptr;
        };
        plat::Node* shown = front();
        return shown ? look(shown) : nullptr;
    };
}

namespace {
// What a step's tap returns when it made its gesture itself (the back key,
// a tap on the map): never on a scene.
plat::Node& doneMark() {
    static const auto mark = plat::Node::create();
    return *mark;
}
}  // namespace

std::function<plat::Node*()> MainSceneJourney::backKey() {
    return [this]() -> plat::Node* {
        back();
        return &doneMark();
    };
}

std::function<plat::Node*()> MainSceneJourney::mapTile(int64_t x, int64_t y) {
    return [this, x, y]() -> plat::Node* {
        auto* main = varo::gMainLayer();
        auto* map = main ? main->layerWorldMap() : nullptr;
        // Only a map the player sees takes the tap, with no window over it.
        if (!map || !seenByPlayer(*map) || front() != main) return nullptr;
        const varo::MapPoint tile{varo::mgr<varo::PlayerMgr>().GetKingdom(), x, y};
        const auto tileAt = [map, tile] { return map->meadowMap().convertToWorldSpace(map->mapPosFromTilePos(tile)); };
        // The player drags the map to bring the tile to the middle.
        dragToMiddle([map, &tileAt]() -> std::optional<DragAim> { return DragAim{&map->dragPanel(), tileAt()}; });
        const plat::Vec2 at = tileAt();
        if (!kit.tapAt(at)) return nullptr;
        kit.advance(0.3);
        return &doneMark();
    };
}

std::function<plat::Node*()> MainSceneJourney::titleBar(const std::string& name) const {
    return [this, name]() -> plat::Node* {
        auto* nav = stack();
        if (!nav || !nav->getParent() || !nav->navigationBar() || front() != nav->topViewController()) return nullptr;
        plat::Node* found = namedIn(nav->navigationBar(), name);
        return found && seenByPlayer(*found) ? found : nullptr;
    };
}

std::function<plat::Node*()> MainSceneJourney::lastWidget(const std::string& name) const {
    return [this, name]() -> plat::Node* {
        plat::Node* found = nullptr;
        std::function<void(plat::Node*)> look = [&](plat::Node* node) {
            for (const auto& child : node->getChildren()) {
                if (!child->isVisible()) continue;
                if (child->getName() == name) found = child.get();
                look(child.get());
            }
        };
        if (plat::Node* shown = front()) look(shown);
        return found;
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

std::function<plat::Node*()> MainSceneJourney::cityBuilding(int64_t tag) {
    return inCity([tag]() -> plat::Node* {
        auto* main = varo::gMainLayer();
        auto* city = main ? main->layerMainCity() : nullptr;
        auto* slot = city ? city->slots().byTag(tag) : nullptr;
        return slot ? slot->button : nullptr;
    });
}

std::function<plat::Node*()> MainSceneJourney::inCity(std::function<plat::Node*()> find) {
    return [this, find = std::move(find)]() -> plat::Node* {
        plat::Node* node = find ? find() : nullptr;
        if (!node || !seenByPlayer(*node) || front() != varo::gMainLayer()) return nullptr;
        // Where it shows well within the city's view already, the player
        // taps it where it is; else drags the ground to bring it there.
        if (const ScrollingHolder ground = scrollingHolderOf(*node); ground.node) {
            const plat::Rect& view = ground.view;
            const plat::Rect middle{view.minX() + view.size.width / 4, view.minY() + view.size.height / 4,
                                    view.size.width / 2, view.size.height / 2};
            if (middle.containsPoint(plat::testkit::ScreenKit::centreOf(*node)) && touchPointOf(*node)) return node;
        }
        node = dragIntoView(find);
        return node && seenByPlayer(*node) ? node : nullptr;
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
            if (target != &doneMark()) {
                ASSERT_NE(target, nullptr) << "nothing to tap for \"" << step.what << "\" on " << joined(screens())
                                           << " under " << joined(windows()) << ", showing " << joined(textsShown());
                // A player taps a widget where it stays, not where a panel
                // growing in carries it through.
                auto placeOf = [](const plat::Node& node) {
                    return std::pair{node.convertToWorldSpace({0, 0}), plat::testkit::ScreenKit::centreOf(node)};
                };
                // Something passing over it (a tip shown for a moment) hides
                // it for a while: the player waits until it is back.
                bool still = false;
                for (double t = 0; !still && t < kStepWait; t += kJourneyStep) {
                    const bool seenBefore = target != nullptr;
                    const auto was = seenBefore ? placeOf(*target) : decltype(placeOf(*target)){};
                    settle(kJourneyStep);
                    if (::testing::Test::HasFatalFailure()) return;
                    target = step.tap();
                    still = seenBefore && target && placeOf(*target) == was;
                }
                ASSERT_NE(target, nullptr) << "\"" << step.what << "\" went from the screen before it was tapped, on "
                                           << joined(screens()) << " under " << joined(windows());
                tapNode(target);
                if (::testing::Test::HasFatalFailure()) return;
            }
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
        if (settleUntil(shows, kStepWait)) {
            // A screen read and left by the back key is reached as much as one
            // tapped in.
            if (std::getenv("VARO_JOURNEY_RECORD")) {
                tappedOn().insert(step.screen);
                tappedOn().insert(step.window);
                for (plat::Node* shown : windowNodes())
                    for (auto& name : registeredNamesOf(*shown)) tappedOn().insert(name);
                // A view that takes no tap is reached where a check reads its texts.
                if (plat::Node* shown = front())
                    for (const auto& expected : step.texts)
                        for (const plat::Node* at = nodeShowing(*shown, expected); at && at != shown;
                             at = at->getParent())
                            for (auto& name : registeredNamesOf(*at)) tappedOn().insert(name);
            }
            continue;
        }
        FAIL() << "after \"" << step.what << "\": the screens " << joined(screens()) << ", the windows "
               << joined(windows()) << ", showing " << joined(textsShown()) << "; expected \"" << step.screen
               << "\" on top" << (step.window.empty() ? "" : " under the window \"" + step.window + "\"") << " showing "
               << joined(step.texts) << (step.until && !step.until() ? ", and its wait" : "");
        return;
    }
}

}  // namespace testutil
