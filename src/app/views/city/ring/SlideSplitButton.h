#pragma once
// The ring menu over a tapped building of the own city: one round button per
// entry of the building type's list, fanned below a pivot and growing in one
// after another. The upgrade button becomes a cancel button while the
// building's own timer runs, a busy queue shows its countdown on its button,
// a flipping button turns between its two faces, and the tutorial learns
// where the buttons are. The frame takes no touches, only its buttons do.
//
// The owner (the city scene) writes its actions into the entries, makes the
// ring, places it and removes it on the next touch; a tap on a button runs
// the entry's action, then the owner's release callback, then the ring
// removes itself. Its cleanup stops its timer and switches the building
// highlights off.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/controllers/BuildingOpenLogic.h"
#include "platform/engine/Action.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"

namespace varo {

class SlideSplitButton : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    using Ptr = std::shared_ptr<SlideSplitButton>;
    using Entries = BuildingOpenLogic::FunctionList;

    // The buttons an owner can ask to glow.
    static constexpr int Upgrade = 1;
    static constexpr int Building = 2;

    static constexpr const char* kBackground = "bg_build_split_buttons.png";
    static constexpr const char* kButtonImage = "icon_pop_btn_background.png";
    static constexpr const char* kCancelIcon = "icon_pop_cancel.png";
    static constexpr const char* kSpinner = "indicator.png";
    static constexpr const char* kHalo = "icon_pop_button_bg.png";
    static constexpr const char* kGlowParticle = "lizi_UPGRADE.plist";
    // The sizes the two images stand in with where they are missing.
    static inline const plat::Size kBackgroundSize{440, 300};
    static inline const plat::Size kButtonSize{104, 104};
    static constexpr uint8_t kPlaceholderFrameOpacity = 60;
    static constexpr float kPivotHeight = 275;  // above the ring's bottom edge
    static constexpr float kRadiusBase = 285;   // less half the button's height
    static constexpr float kInnerScale = 0.5f;
    static constexpr float kGrowFrom = 0.1f;
    static constexpr double kSpinnerDegreesPerSecond = 300;
    static constexpr double kFlipStart = 2, kFlipTurn = 0.5, kFlipHold = 5;
    static constexpr int kConfirmZ = 99;
    // The city scene centres the ring this far below the building's centre.
    static constexpr float kBelowBuilding = 75;

    struct Options {
        ObjectIdPair building;
        std::function<void()> cleanHandle;  // the owner's release callback
        // Switches every building highlight off (the city scene's).
        std::function<void()> stopLightAction;
    };

    // One button.
    struct Slot {
        std::shared_ptr<plat::ui::Layout> node;  // turned about the pivot
        plat::ui::Layout* moveLayer = nullptr;   // turned back: the icon stays upright
        plat::ui::Button* btn = nullptr;
        plat::Sprite* icon = nullptr;
        std::optional<int64_t> mType;
        BuildingOpenLogic::Action callback;  // as it stood when the slot was built
        BuildingOpenLogic::Action callback1;
        std::optional<plat::Record> param;
        bool refreshFlag = false;
        std::function<void()> refresh;
        bool isButtonFlip = false;  // the tap runs the alternate action
        bool cancel = false;        // the upgrade button turned cancel
        bool flipping = false;      // the flip cycle runs
        std::string iconName, flipImage;
        std::function<bool()> checkWorkingFun;
    };

    static Ptr create(Entries entries, Options options);
    explicit SlideSplitButton(Options options);  // create builds the buttons

    // The angle step between neighbouring buttons, by count (1 to 5).
    static float rotation(size_t count);
    // The angle of each button, first (leftmost) to last.
    static std::vector<float> angles(size_t count);
    // The grow-in time of each button.
    static std::vector<double> growTimes(size_t count);
    static float radius() { return kRadiusBase - kButtonSize.height / 2; }

    // The glow on every upgrade (or open) button.
    void setUpgradeBtnLight();
    void setOpenBtnLight();

    ObjectIdPair building() const { return options_.building; }
    int64_t oid() const { return options_.building.ObjectID; }
    int64_t pid() const { return options_.building.PrivateID; }
    const std::vector<Slot>& buttons() const { return slots_; }
    // Whether the one-second timer runs.
    bool ticking() const { return timer_ != nullptr; }

    // A tap on slot i (from 0), as the button's tap runs it.
    void tapSlot(size_t index);

protected:
    void onCleanup() override;

private:
    void init(Entries entries);
    Slot makeSlot(size_t index, BuildingOpenLogic::Entry& entry, float angle);
    void flipCycle(size_t index);
    void glow(int64_t kind);
    void tick();
    void guideHook();
    void stopTimer();

    Options options_;
    std::vector<Slot> slots_;
    plat::ActionPtr timer_;
    bool released_ = false;
};

}  // namespace varo
