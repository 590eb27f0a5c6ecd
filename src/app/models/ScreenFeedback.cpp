/*
 * Passes the managers' feedback calls to the one bound screen host, kept as a plain pointer that
 * is not owned. The host must therefore be unbound with setHost(nullptr) before it is destroyed.
 * Without a host, toasts and windows leave a log line, while the other calls do nothing.
 */
#include "app/models/ScreenFeedback.h"

#include "platform/core/Log.h"
#include "platform/core/Record.h"

namespace varo::Feedback {

namespace {
ScreenFeedback* gHost = nullptr;
}  // namespace

void setHost(ScreenFeedback* h) { gHost = h; }

ScreenFeedback* host() { return gHost; }

void setPopInfo(const PopInfo& info) {
    if (gHost)
        gHost->setPopInfo(info);
    else
        plat::logInfof("toast of kind {} (no screens)", info.kind);
}

void stopWaiting() {
    if (gHost) gHost->stopWaiting();
}

void playSound(std::string_view key) {
    if (gHost) gHost->playSound(key);
}

bool openWindow(const ScreenName& name, const plat::Record& args, int zOrder) {
    if (gHost) return gHost->openWindow(name, args, zOrder);
    // False tells the caller that no window opened, so it should not wait for one to close.
    plat::logInfof("window {} not shown (no screens)", name.str());
    return false;
}

bool isCircleRouletteRunning() { return gHost && gHost->isCircleRouletteRunning(); }

void showHeroPieceTip(int64_t pieceId) {
    if (gHost) gHost->showHeroPieceTip(pieceId);
}

}  // namespace varo::Feedback
