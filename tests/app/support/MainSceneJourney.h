#pragma once
// A player's road through the screens: the demo account logged in over
// loopback (its store house and city in), the main scene's first requests
// answered and the main scene entered, with the scene builders, the screen
// host and the back key as the client has them. Journeys tap the main
// scene's buttons, follow the screen stack and come back.
#include <functional>
#include <string>

#include "app/support/ScreenFixture.h"

namespace varo {
class MainLayer;
class UIViewController;
class UINavigationController;
}  // namespace varo

namespace testutil {

class MainSceneJourney : public ScreenFixture {
protected:
    MainSceneJourney();
    ~MainSceneJourney() override;

    // The first requests answered, then the main scene; the start-up
    // pop-ups held or not.
    void enterMainScene(bool holdPopUps = true);
    // `seconds` of the manual clock in short steps, the network answering
    // in between.
    void settle(double seconds);
    // Steps (answering) until `done`, for at most `seconds` of the clock.
    bool settleUntil(const std::function<bool()>& done, double seconds = 10);

    varo::MainLayer& mainLayer() const;
    varo::UINavigationController* stack() const;
    // The name of the top screen; "" with the stack empty (the main scene).
    std::string topScreen() const;
    // The device back key, then a moment for the stack to settle.
    void back();
    // The tips over the scene (a ransom demand, ...) closed by the back key,
    // as a player closes them.
    void closeTips();
    // A tap at the node's centre and the push button's click after it.
    void tapNode(plat::Node* node);
};

}  // namespace testutil
