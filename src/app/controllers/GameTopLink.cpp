/*
 * Keeps one process-wide set of callbacks to the game top and forwards each request to it.
 */
#include "app/controllers/GameTopLink.h"

#include "platform/core/Log.h"

namespace varo {
namespace {
GameTopLink& link() {
    static GameTopLink l;
    return l;
}

// fn refers into the stored link, so the copy keeps the running function alive if the call
// installs another link.
void callOrLog(const std::function<void()>& fn, const char* what) {
    if (fn) {
        auto call = fn;  // the call may replace the link
        call();
    } else {
        plat::logErrorf("GameTopLink: no game top for {}", what);
    }
}
}  // namespace

void setGameTopLink(GameTopLink l) { link() = std::move(l); }
void startGameOnGameTop() { callOrLog(link().StartGame, "StartGame"); }
void reportServerDisconnected() { callOrLog(link().serverDisconnected, "serverDisconnected"); }
void reloadLoginSceneOnGameTop() { callOrLog(link().ReloadLoginScene, "ReloadLoginScene"); }
bool gameTopIdle() {
    auto idle = link().idle;
    return !idle || idle();
}

}  // namespace varo
