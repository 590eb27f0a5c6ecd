#pragma once
// What the scenes and overlays ask of the game top: start the login again
// with the remembered server and account, and report the connection lost
// through its login controller. The game top sits above the screens, so it
// is reached through this link, which the start-up code sets (see
// GameTopScenes.h); without it the calls are logged and dropped.
#include <functional>

namespace varo {

struct GameTopLink {
    std::function<void()> StartGame;              // gametop:StartGame()
    std::function<void()> serverDisconnected;     // gametop.logincntr_:serverDisconnected()
    std::function<void()> ReloadLoginScene = {};  // gametop:ReloadLoginScene()
    std::function<bool()> idle = {};              // no login runs and no game is played
};

void setGameTopLink(GameTopLink link);
void startGameOnGameTop();
void reportServerDisconnected();
void reloadLoginSceneOnGameTop();
// True without a game top.
bool gameTopIdle();

}  // namespace varo
