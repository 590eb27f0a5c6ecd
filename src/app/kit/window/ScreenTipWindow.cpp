/*
 * Opens message windows with one or two buttons and remembers them, so that they can be closed or
 * moved later. Both show methods build a window and pass it to opened(), which attaches it and
 * records it with its text key. The records are weak and keep no window alive; entries of closed
 * windows are passed over until forgetClosed() erases them.
 */
#include "app/kit/window/ScreenTipWindow.h"

#include <algorithm>

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/UINavigationController.h"
#include "app/kit/window/SimpleTipWindow.h"
#include "app/kit/window/SimpleWindow.h"
#include "app/widgets/PopupPlacement.h"
#include "platform/engine/Director.h"

namespace varo {

void ScreenTipWindow::showSimpleTip(const SimpleTipParam& param, int zOrder) {
    SimpleTipWindow::Param tip;
    tip.title = param.title;
    tip.content = param.content;
    tip.btnTitle = param.btnTitle;
    tip.callback = param.callback;
    auto window = SimpleTipWindow::create(std::move(tip));
    if (param.hideCloseBtn) window->HideCloseBtn();
    if (param.closeWithOk) window->setCloseWithOkCallBack();
    opened(window, zOrder, param.textKey);
}

void ScreenTipWindow::showSureTip(const SureTipParam& param, int zOrder) {
    SimpleWindow::Param windowParam;
    windowParam.title = param.title;
    windowParam.content = param.content;
    windowParam.lBtnCallback = param.lBtnCallback;
    windowParam.rBtnCallback = param.rBtnCallback;
    auto window = SimpleWindow::create(std::move(windowParam));
    opened(window, zOrder, param.textKey);
}

void ScreenTipWindow::opened(const std::shared_ptr<WindowBase>& window, int zOrder, std::string textKey) {
    forgetClosed();
    // On false nothing is recorded, and last_ still refers to the earlier tip.
    if (!functionCommon::addWidgetToCurWindow(window, zOrder)) return;
    open_.push_back({window, std::move(textKey)});
    last_ = window;
}

void ScreenTipWindow::closeLastTip() {
    // Only the newest tip: one closed already leaves the older ones open.
    if (auto last = last_.lock()) last->closeWindow();
    // A second call does nothing until another tip has been opened.
    last_.reset();
}

void ScreenTipWindow::closeTipsOf(const std::string& textKey) {
    forgetClosed();
    // closeWindow() does not touch open_; the closed entries stay in it until the next
    // forgetClosed().
    for (const auto& tip : open_)
        if (auto window = tip.window.lock(); window && tip.textKey == textKey) window->closeWindow();
}

bool ScreenTipWindow::hasScreenStack() const { return gNavigationController() != nullptr; }

bool ScreenTipWindow::isLayerOpen(const std::string& key) const { return functionCommon::getLayerIsOpend(key); }

void ScreenTipWindow::pushLayer(const std::string& key) { ScreenRegistry::global().open(key, {{"keys", key}}); }

void ScreenTipWindow::carryOpenTipsTo(plat::Scene& scene) {
    for (const auto& window : openTips()) {
        if (window->getParent() == &scene) continue;
        const int z = window->getLocalZOrder();
        // The z-order is read before the window leaves its parent. Passing false skips the
        // cleanup, which would mark the window closed and end its back event; the shared pointer
        // from openTips() keeps it alive between the two scenes.
        window->removeFromParent(false);
        scene.addChild(window, z);
    }
}

std::vector<std::shared_ptr<WindowBase>> ScreenTipWindow::openTips() const {
    std::vector<std::shared_ptr<WindowBase>> out;
    for (const auto& tip : open_)
        if (auto window = tip.window.lock(); window && !window->isClosed()) out.push_back(window);
    return out;
}

void ScreenTipWindow::forgetClosed() {
    std::erase_if(open_, [](const OpenTip& tip) {
        auto window = tip.window.lock();
        return !window || window->isClosed();
    });
}

ScreenTipWindow& screenTipWindow() {
    static ScreenTipWindow host;
    return host;
}

}  // namespace varo
