#pragma once
// A small fan of one to three labelled buttons that opens at a touch point:
// a full-screen layer whose buttons fade in and slide apart (left, right,
// up). A tap on a button runs its action and closes the fan; a tap or a drag
// beside the buttons, or the back key, closes it. The caller adds it to the
// running scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/ui/Layout.h"

namespace varo {

class SplitButton : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    using Ptr = std::shared_ptr<SplitButton>;
    static constexpr float kBox = 100, kCell = 120, kBarHeight = 32, kBarY = 10, kSpread = 100;
    static constexpr float kBarMargin = 6;  // between a title and its bar's ends
    static constexpr float kEdge = 210;     // a fan of several buttons keeps this far from the right edge
    static constexpr float kLift = 15;
    static constexpr double kFadeOne = 0.2, kFade = 0.1, kSlide = 0.3;
    static constexpr const char* kBar = "#spr9_gray.png";

    struct Button {
        std::string btnImg;
        std::string btnStr;
        std::function<void()> callBack;
    };
    struct Param {
        std::vector<Button> btnConfig;  // one to three
        plat::Vec2 pos;                 // the touch point on the screen
    };

    static Ptr create(Param param);
    SplitButton() = default;

    // Where the box of the buttons stands (its centre, on the screen).
    plat::Vec2 boxCentre() const;
    plat::Node* box() const { return box_; }
    // Closes the fan.
    void close();

private:
    void init(Param param);

    plat::Node* box_ = nullptr;
    bool closed_ = false;
};

}  // namespace varo
