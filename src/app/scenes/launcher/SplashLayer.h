#pragma once
// The splash: the intro video on iOS, then the logo on white for two
// seconds, then the finish callback. It covers the screen but lets every
// touch through to what lies below. Nothing in the client shows it; it is
// registered by name as a window.
#include <functional>
#include <memory>

#include "platform/ui/Layout.h"

namespace varo {

class SplashLayer : public plat::ui::Layout {
public:
    static constexpr const char* kName = "SplashLayer";
    static constexpr const char* kVideo = "tolvane.mp4";
    static constexpr const char* kLogo = "ui/logo_pellory.png";
    static constexpr double kVideoSeconds = 2;
    static constexpr double kLogoSeconds = 2;

    static std::shared_ptr<SplashLayer> create(std::function<void()> callback = {});
    // The logo screen: white, the logo in the middle, then the finish.
    void showSplash();
    bool showsLogo() const { return logo_ != nullptr; }

private:
    friend plat::NodeMaker;
    void init(std::function<void()> callback);
    std::function<void()> callback_;
    plat::Node* logo_ = nullptr;
};

}  // namespace varo
