#pragma once
// What the login chain asks of the screens: the role window on the running
// scene, the loading indicator stopped, the cloud overlay hidden.
#include "app/models/general/LoginResultPorcess.h"

namespace varo {

class ScreenLoginViews : public LoginViews {
public:
    void showRoleWindow(std::shared_ptr<SelectAccountWindow> window, int zOrder) override;
    void stopLoadingIndicator() override;
    void hideCloud() override;
};

// The one instance the start-up hands to the game top.
ScreenLoginViews& screenLoginViews();

}  // namespace varo
