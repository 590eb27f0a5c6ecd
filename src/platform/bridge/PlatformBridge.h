#pragma once
// The stand-in for the native platform bridge: the channel id, the system's
// own alert dialog and ending the process. The phone builds replace the
// presenter and the exit handler with the native ones.
#include <functional>
#include <string>

#include "platform/core/Subscription.h"

namespace plat::bridge {

// The settings key of the channel id, and the id of the maker's own channel.
inline constexpr const char* kChannelIdKey = "ChannelId";
inline constexpr const char* kChannelIdDefault = "vandrel_developer_android";

// The channel the app was built for.
std::string channelId();

// The device's language as a desktop reports it: the locale name of the
// environment that messages follow (LC_ALL, else LC_MESSAGES, else LANG:
// "zh_CN.UTF-8"), empty when none is set.
std::string deviceLocale();

// The device's push token as the platform last reported it (empty on a
// desktop, which has no push service).
std::string pushToken();
// Stores the token; a token other than the stored one is told to the
// listeners, which send it on to the game server.
void setPushToken(const std::string& token);
Subscription onPushTokenChanged(std::function<void()> listener);

// The system's alert dialog with two buttons.
struct AlertParam {
    std::string title;
    std::string message;
    std::string firstButton;
    std::string secondButton;
    std::function<void()> onFirst;
    std::function<void()> onSecond;
    std::string textKey;  // the text key of `message`, named in the log line of the showing
};
using AlertPresenter = std::function<void(const AlertParam&)>;

// Every alert writes the info line "alert shown: <text key>"; without a
// presenter it is logged and nothing is shown.
void setAlertPresenter(AlertPresenter presenter);
void showAlert(const AlertParam& param);

// Logs the platform account out; the platform's logout callback follows.
// Without a platform account (the desktop) it is only logged.
void logoutAccount(bool clearAccount);
void setAccountLogout(std::function<void(bool clearAccount)> logout);

// Ends the process (std::exit by default; tests install a recorder).
void setExitHandler(std::function<void()> handler);
void exitProcess();

}  // namespace plat::bridge
