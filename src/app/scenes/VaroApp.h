#pragma once
// The application object: the hand-over point between the launcher and the
// game. The updater runs it once the update is done; `run` sets the
// language, the file search path and the registry up, installs the
// platform callbacks and enters the login scene. It is also the one place
// where scenes change, by name (app::enterScene does the change), and it
// holds the native host's two hooks for the background and the foreground.
#include <string>
#include <vector>

#include "platform/core/Subscription.h"

namespace varo {

class VaroApp {
public:
    static VaroApp& shared();

    // Once per run, after the update; a second call is logged and ignored.
    void run();
    bool ran() const { return ran_; }
    // (scene name, arguments, transition, duration): the change is
    // immediate, whatever transition is asked for.
    void enterScene(const std::string& name, const std::string& transition = {}, double duration = 0);

    // The folders `run` appends behind those the updater put on the path,
    // in order: the writable update folders, then the recorded voices, then
    // the packaged ones.
    static std::vector<std::string> searchFolders();

    void resetForTests();

private:
    VaroApp() = default;
    void appendSearchPath();
    void listenToTheHost();

    bool ran_ = false;
    plat::Subscriptions hooks_;
};

// The native host's hooks: the app went to the background ("EVENT_ENTER_
// BACKGROUND" on the view bus) and came back (the platform callbacks'
// foreground handling).
void enterBackgroundHook();
void enterForegroundHook();

}  // namespace varo
