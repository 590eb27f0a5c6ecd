#pragma once
// A player's road through the screens: the demo account logged in over
// loopback (its store house and city in), the main scene's first requests
// answered and the main scene entered, with the scene builders, the screen
// host and the back key as the client has them. Journeys tap what a player
// sees (through the real touch dispatch), follow the screen stack and the
// windows over the scene, read the texts shown and come back.
//
// A journey is a table of steps (walk): each taps something a player sees,
// waits on the manual clock until what it expects is on the screen (the
// server answered what was sent) and checks the screen on top and its texts.
// A step that cannot be taken yet names what is missing and the journey
// stops there (skipped).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/controllers/UINavigationController.h"
#include "app/support/ScreenFixture.h"

namespace varo {
class MainLayer;
}  // namespace varo

namespace testutil {

// The first node named `name` below `node`, depth first.
plat::Node* namedIn(plat::Node* node, const std::string& name);
// The first node of type T at or below `node`, depth first.
template <class T>
T* firstOf(plat::Node* node) {
    if (!node) return nullptr;
    if (auto* t = dynamic_cast<T*>(node)) return t;
    for (const auto& child : node->getChildren())
        if (auto* found = firstOf<T>(child.get())) return found;
    return nullptr;
}
// The first widget named `name` below `node`, not hidden, that shows the
// text (one of the texts at or below it, whole).
plat::Node* showingIn(plat::Node* node, const std::string& name, const std::string& text);
// Where a finger's touch reaches the node (its centre, else a point of a
// grid over it); none where whatever lies over it takes every touch.
std::optional<plat::Vec2> touchPointOf(const plat::Node& node);
// Why a finger cannot tap the node: what covers it wherever it shows (""
// when a point reaches it, or when nothing there takes a touch at all).
std::string coveredTapFault(const plat::Node& node);

// For a journey of another fixture (the login scene's): appends to the
// recorder's file, as MainSceneJourney does when it ends, the names the
// registry opened during the test and those its steps found on the screen.
void recordJourneyReach(const std::set<std::string>& seen);

class MainSceneJourney : public ScreenFixture {
protected:
    MainSceneJourney();
    ~MainSceneJourney() override;

    // The first requests answered, then the main scene; the start-up
    // pop-ups held or not. `scenario`: the demo account or a variant of it
    // (a player without an alliance, ...).
    void enterMainScene(bool holdPopUps = true, const plat::Record& scenario = startofplay::demoAccount());
    // The rest of that entry once the start of play's data is in (however
    // the game started): the staged requests, then the main scene.
    void enterOnceTheDataIsIn(bool holdPopUps);
    // `seconds` of the manual clock in short steps, the network answering
    // in between.
    void settle(double seconds);
    // Steps (answering) until `done`, for at most `seconds` of the clock.
    // A wait that runs out says what the player sees instead: the screens,
    // the windows and the front's texts (`whatIsShown`).
    ::testing::AssertionResult settleUntil(const std::function<bool()>& done, double seconds = 10);
    std::string whatIsShown() const;
    std::string whatTheWaitFound() const override;
    // After every step of the clock while a journey waits: what a player
    // does then without thinking (the unattended player closes the prompts
    // that pop up at any moment).
    virtual void afterClockStep() {}

    varo::MainLayer& mainLayer() const;
    varo::UINavigationController* stack() const;
    // The name of the top screen; "" with the stack empty (the main scene).
    std::string topScreen() const;
    template <class T>
    T* top() const {
        auto* nav = stack();
        return nav ? dynamic_cast<T*>(nav->topViewController()) : nullptr;
    }
    // The screens on the stack, the lowest first; none on the main scene.
    std::vector<std::string> screens() const;
    // The windows shown over the scene, the lowest first: their registered
    // names (the node's own name for a window not opened by name).
    std::vector<std::string> windows() const;
    // What takes the player's taps: the top window, else the top screen,
    // else the main layer.
    plat::Node* front() const;
    // What stands under `over` among the front's candidates: the window below
    // it, else the top screen, else the main layer (null for the main layer).
    plat::Node* beneath(const plat::Node& over) const;
    // The texts shown on the front (with the title bar over a screen).
    std::vector<std::string> textsShown() const;
    // A widget of that name the player sees on the front; null when none.
    plat::Node* seen(const std::string& name) const;
    // The device back key, then a moment for the stack to settle.
    void back();
    // The tips over the scene (a ransom demand, ...) closed by the back key,
    // as a player closes them.
    void closeTips();
    // A tap where a finger reaches the node (its centre, else a point of it
    // that shows); fails naming what covers it where nothing does.
    void tapNode(plat::Node* node);
    // A finger's drag from where it reaches the node (a list brought along
    // to show what lies further on), then a moment for it to come to rest.
    void dragOver(plat::Node* node, plat::Vec2 delta);
    // Drags over the node (a list pulled past its end for the rows it loads
    // then) until `done` holds, at most `drags` times; after each drag the
    // player waits for the spinner of what the list asked for to go.
    ::testing::AssertionResult dragUntil(plat::Node* node, plat::Vec2 delta, const std::function<bool()>& done,
                                         int drags = 12);
    // What `find` finds in a scroll view (a list, the city's ground),
    // brought to the middle of the view by drags whose finger stays on the
    // view and stops before it lifts (the view does not glide on); found
    // again after each drag, as a list may make its rows anew as they come
    // near. Null when `find` finds nothing.
    plat::Node* dragIntoView(const std::function<plat::Node*()>& find);
    // Where a drag aims: the scroll view to drag (a list, the city's ground,
    // the world map) and the point in the world to bring to its middle.
    struct DragAim {
        plat::Node* view = nullptr;
        plat::Vec2 point;
    };
    // Drags as dragIntoView does until the point `aim` gives (asked anew
    // after each drag) stands near the view's middle, or the view goes no
    // further; none while `aim` gives none. Whether it dragged.
    bool dragToMiddle(const std::function<std::optional<DragAim>()>& aim);

    // One step of a journey.
    struct Step {
        std::string what;  // the player's words for it
        // What is tapped (found when the step is taken); none: the step
        // only waits and looks.
        std::function<plat::Node*()> tap;
        std::string screen;              // on top after it; "" the main scene
        std::vector<std::string> texts;  // each shown on the front (a part of a text)
        std::string window;              // a window over the scene after it, when named
        // Holds once the step is done (the server answered); waited for on
        // the manual clock before the checks.
        std::function<bool()> until;
        std::string missing;  // what the step waits for, when it cannot be taken yet
    };
    // The steps in order; stops at the first that fails or that waits for
    // something missing (the test is then skipped with that reason).
    void walk(const std::vector<Step>& steps);
    // Taps for the steps: the widget of that name the player sees on the
    // front, or within the first widget named `holder` there.
    std::function<plat::Node*()> widget(const std::string& name) const;
    std::function<plat::Node*()> widgetIn(const std::string& holder, const std::string& name) const;
    // The widget named `name` in the first row named `row` on the front
    // whose shown texts hold `text` (a part of one).
    std::function<plat::Node*()> inRowShowing(const std::string& row, const std::string& text,
                                              const std::string& name) const;
    // The first widget of that name on the front that shows the text (one
    // of the texts at or below it, whole).
    std::function<plat::Node*()> widgetShowing(const std::string& name, const std::string& text) const;
    // The first widget on the front whose own text is that text (a button's
    // title, a tab's caption): the tap lands on it or the button it titles.
    std::function<plat::Node*()> textShown(const std::string& text) const;
    // The device back key, as a step's tap.
    std::function<plat::Node*()> backKey();
    // A tap on the world map's tile, brought into view as a drag brings it
    // (once the map is up).
    std::function<plat::Node*()> mapTile(int64_t x, int64_t y);
    // A button of the title bar over the top screen ("btn_return").
    std::function<plat::Node*()> titleBar(const std::string& name) const;
    // The last widget of that name the player sees on the front.
    std::function<plat::Node*()> lastWidget(const std::string& name) const;
    // The city's building on the slot of that tag, brought into the middle
    // of the view by a drag of the ground (dragIntoView) unless it shows
    // there already.
    std::function<plat::Node*()> cityBuilding(int64_t tag);
    // What `find` finds on the city's ground, brought into the middle of the
    // view as a drag brings it; none while a window or screen is in front.
    std::function<plat::Node*()> inCity(std::function<plat::Node*()> find);
    // The button showing that icon on the ring over a tapped building.
    std::function<plat::Node*()> ringButton(const std::string& icon) const;

private:
    // The top screen, else the main layer.
    plat::Node* screenFront() const;
    struct Shown;
    std::shared_ptr<std::vector<Shown>> shownByName_;
};

}  // namespace testutil
