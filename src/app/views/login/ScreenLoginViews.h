#pragma once
// The screens' side of the game top and the login chain: the role window on
// the running scene, the loading indicator stopped, the cloud overlay
// hidden, the scene changes and the toast queue.
#include "app/models/general/LoginViews.h"

namespace varo {

class ScreenLoginViews : public GameTopViews {
public:
    void showRoleWindow(std::shared_ptr<SelectAccountWindow> window, int zOrder) override;
    void stopLoadingIndicator() override;
    void hideCloud() override;
    void enterScene(const std::string& name) override;
    void stopBottomPop() override;
};

// The one instance the start-up hands to the game top.
ScreenLoginViews& screenLoginViews();

}  // namespace varo
