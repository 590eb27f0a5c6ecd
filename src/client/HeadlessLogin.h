#pragma once
// The client's main job without the login screens: the platform account
// given on the command line, the server list of the user centre, the
// account's default server, and the game started on it, as the login
// screen does when the player presses start.
#include <functional>
#include <string>

#include "platform/core/Scheduler.h"

namespace varo::client {

class HeadlessLogin {
public:
    // `onReady` runs once the start-of-play data is in.
    HeadlessLogin(std::string account, std::function<void()> onReady);
    ~HeadlessLogin();
    void start();

private:
    void enterDefaultServer();

    std::string account_;
    std::function<void()> onReady_;
    bool entered_ = false;
    plat::Subscription waitForList_;
    plat::Subscription readyHandle_;
};

}  // namespace varo::client
