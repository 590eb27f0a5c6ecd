#pragma once
// The stand-in for the native platform bridge: the channel id, the system's
// own alert dialog and ending the process. The phone builds replace the
// presenter and the exit handler with the native ones.
#include <functional>
#include <string>

namespace plat::bridge {

// The settings key of the channel id, and the id of the maker's own channel.
inline constexpr const char* kChannelIdKey = "ChannelId";
inline constexpr const char* kChannelIdDefault = "vandrel_developer_android";

// The channel the app was built for.
std::string channelId();

// The device's push token as the platform last reported it (empty on a
// desktop, which has no push service).
std::string pushToken();
void setPushToken(const std::string& token);
// The push service issued a token: the listener (the platform callbacks)
// hears it; the token is kept either way.
void setPushTokenListener(std::function<void(const std::string& token)> listener);
void reportPushToken(const std::string& token);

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

// Ends the process (std::exit by default; tests install a recorder).
void setExitHandler(std::function<void()> handler);
void exitProcess();

}  // namespace plat::bridge
