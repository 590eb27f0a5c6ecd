#pragma once
// A bubble over a building view: a button on the bubble image that wobbles
// to draw the eye, with an optional icon and tap action. The construction
// bubble (BuildSpeedShakeLayer) adds the remaining time and the one-tap
// free finish, alliance help or speed-up; the hero altar's bubble opens the
// hero screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Action.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"

namespace varo {

struct HeadShakeRecord {
    float parentWidth = 0;  // the building view's size; the bubble layer takes it
    float parentHeight = 0;
    int64_t buildID = 0;
    int64_t privateId = 0;
    // Called when the bubble removes itself, so that its owner forgets it.
    std::function<void()> releaseIndexFun;
    std::function<void()> btnCallBack;  // a tap on the bubble
    std::string icon;                   // shown inside the bubble
    int speedType = 0;
};

class HeadShakeLayer : public plat::ui::Layout {
public:
    using Ptr = std::shared_ptr<HeadShakeLayer>;
    static constexpr int RESEARCH_SPPED = 1;
    static constexpr int BUILD_SPEED = 2;
    static constexpr const char* kBubbleImage = "#icon_build_tip_background.png";

    static Ptr create(const HeadShakeRecord& record);
    // Off its parent.
    virtual void removeShakeLayer();
    plat::ui::Button* button() const { return button_.get(); }
    const HeadShakeRecord& record() const { return record_; }

    // +20° over 0.2 s, -40° over 0.4 s, +30° over 0.6 s, -10° over 0.2 s,
    // 2 s at rest: 3.4 s a turn.
    static plat::FinitePtr createShakeAction();

protected:
    friend plat::NodeMaker;
    HeadShakeLayer() = default;
    void init(const HeadShakeRecord& record);
    virtual void createView();
    // An image inside the button, `width` wide in the button's coordinates
    // (0: its own size), centred and raised.
    plat::Node* addButtonIcon(const std::string& icon, float raise, float width = 0);
    void shakeButton();

    HeadShakeRecord record_;
    plat::ui::Button::Ptr button_;
};

}  // namespace varo
