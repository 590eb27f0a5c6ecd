#pragma once
// What the login chain and the game top ask of the screens. The models call
// these interfaces and never include a screen; the start-up hands the
// screens' implementation (ScreenLoginViews) to the game top, tests hand
// fakes.
#include <string>

#include "app/models/general/SelectAccountWindow.h"

namespace varo {

// The role choice's needs: the role window, the loading indicator and the
// cloud overlay.
class LoginViews : public SelectAccountWindowHost {
public:
    virtual void stopLoadingIndicator() = 0;
    virtual void hideCloud() = 0;
};

// The game top's needs besides the login's: the scene changes and the toast
// queue.
class GameTopViews : public LoginViews {
public:
    // Replaces the running scene with a new one of the name ("LoginScene",
    // "EnterForegroundScene", "MainScene").
    virtual void enterScene(const std::string& name) = 0;
    virtual void stopBottomPop() = 0;
};

}  // namespace varo
