/*
 * Forwards each view request of the game top to the matching overlay, window or scene function,
 * holding no state of its own, so that the models can ask for screen changes without including
 * screen code.
 */
#include "app/views/login/ScreenLoginViews.h"

#include "app/controllers/AppScenes.h"
#include "app/kit/overlays/BottomPopControl.h"
#include "app/kit/overlays/CloudLayer.h"
#include "app/kit/overlays/LoadingIndicatorLayer.h"
#include "app/views/login/SelectAccountWindowView.h"
#include "app/widgets/PopupPlacement.h"

namespace varo {

// A null window is ignored. Otherwise ownership of the model moves into the view.
void ScreenLoginViews::showRoleWindow(std::shared_ptr<SelectAccountWindow> window, int zOrder) {
    if (!window) return;
    functionCommon::addWidgetToCurWindow(SelectAccountWindowView::create(std::move(window)), zOrder);
}

void ScreenLoginViews::stopLoadingIndicator() { LoadingIndicatorLayer::stop(); }

void ScreenLoginViews::hideCloud() { CloudLayer::hide(); }

void ScreenLoginViews::enterScene(const std::string& name) { app::enterScene(name); }

void ScreenLoginViews::stopBottomPop() { BottomPopControl::stopBottomPop(); }

ScreenLoginViews& screenLoginViews() {
    static ScreenLoginViews views;
    return views;
}

}  // namespace varo
