#pragma once
// What the launcher asks of the native platform layer: whether the platform
// SDK needs setting up before the update and the set-up itself, the app's
// version, the system's address opener, the customer-support pages and the
// usage-tracking events. This stand-in answers as a desktop build does
// (nothing to set up, no version, nothing tracked); the phone builds and the
// tests install their own answers.
#include <functional>
#include <optional>
#include <string>

namespace plat::bridge {

// The platform SDK set-up: calls back with "successed" when ready, another
// message when it failed. Without an initializer the platform needs none.
using PlatformInitializer = std::function<void(std::function<void(const std::string& message)> done)>;
void setPlatformInitializer(PlatformInitializer initializer);
bool needInitPlatform();
void initPlatform(std::function<void(const std::string& message)> done);

// The app's version as the native layer reports it; none on a desktop.
std::optional<std::string> appVersionCode();
void setAppVersionCode(std::optional<std::string> version);

// Opens an address in the system (the store page); the stand-in logs its
// host (never its path or query) and hands it to the recorder when one is
// set.
void openUrl(const std::string& url);
// The host of an address ("" when it has none).
std::string hostOf(const std::string& url);
// An http or https address with a host: the only kind that pages read from
// settings or the channel record may hand to the browser.
bool isWebAddress(const std::string& url);
void setUrlOpener(std::function<void(const std::string& url)> opener);

// Shows the support FAQ under a topic name; `closed` runs when the player
// leaves it. The stand-in has no FAQ: it logs and closes it at once.
void openSupportFaq(const std::string& topic, std::function<void()> closed);
void setSupportFaqPresenter(std::function<void(const std::string& topic, std::function<void()> closed)> presenter);

// A usage-tracking event; a desktop sends nothing (a recorder may listen).
void trackEvent(const std::string& id, const std::string& data);
void setEventTracker(std::function<void(const std::string& id, const std::string& data)> tracker);

}  // namespace plat::bridge
