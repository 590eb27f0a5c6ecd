#pragma once
// The platform SDK's callbacks into the game, as far as the session life
// cycle needs them.
namespace varo::sdkmodule {

// The platform account logged out: no account, back to the login status,
// the game top shut down (closing the connection), every manager refreshed,
// the server list told, and the login record's trace cleared.
void sdkLogoutCallBack();

// The game is about to leave the front: the local notifications of a player
// who has entered the game are scheduled.
void initPushData();

// The application came back to the foreground: the local notifications are
// removed; then, with the socket gone and the
// status not already handling it, the status becomes EnterForeground and
// the cloud overlay covers the screen until the game restarts.
void enterForegroundCallBack();

}  // namespace varo::sdkmodule
