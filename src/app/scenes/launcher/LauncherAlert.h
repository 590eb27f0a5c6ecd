#pragma once
// The launcher's alert: a small window of its own over the update scene,
// with a title, a message and one or more buttons numbered from 1 (the
// launcher runs before the game's windows exist). One at a time: a new
// alert takes the place of one still open.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Layout.h"

namespace plat::ui {
class Text;
}

namespace varo {

class LauncherAlert : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static constexpr const char* kLayout = "launcher_alert.json";
    static constexpr int kZOrder = 1000;
    // The listener gets the number of the button pressed (1 for the first).
    using Listener = std::function<void(int buttonIndex)>;

    static std::shared_ptr<LauncherAlert> show(plat::Node& parent, const std::string& title, const std::string& message,
                                               const std::vector<std::string>& buttons, Listener listener);
    // The alert open on this parent, or null.
    static LauncherAlert* openOn(plat::Node& parent);

    std::string title() const;
    std::string message() const;
    const std::vector<std::string>& buttons() const { return labels_; }
    // Closes the alert and calls the listener, as a tap on the button does.
    void press(int buttonIndex);

private:
    void init(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
              Listener listener);

    std::vector<std::string> labels_;
    Listener listener_;
    plat::ui::Text* title_ = nullptr;
    plat::ui::Text* message_ = nullptr;
};

}  // namespace varo
