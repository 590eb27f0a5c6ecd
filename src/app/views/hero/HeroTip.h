#pragma once
// The prompt that a locked hero now has the pieces for its unlock: a guide
// dialogue over a dark backdrop; a tap on the box leads to the hero list on
// that hero. One at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/engine/Node.h"

namespace varo {

class HeroTip : public plat::Node {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "guide_dialogue.json";
    static constexpr const char* kFigure = "yingdao";
    static constexpr float kMoveTime = 0.3f;
    static constexpr int kDialogueZ = 100;

    struct Param {
        std::string str;
        std::function<void()> callback;   // a tap on the dialogue box
        std::function<void()> callback2;  // a tap elsewhere
        std::optional<int64_t> heroid;    // its portrait instead of the guide
        uint8_t opacity = 100;
        std::function<void()> onGone;  // however the tip leaves
    };
    static std::shared_ptr<HeroTip> create(Param param);

    void tapBox();
    void tapElsewhere();
    const WidgetStore& widgets() const { return widgets_; }

protected:
    void onCleanup() override;

private:
    HeroTip() = default;
    void init();
    void finish(const std::function<void()>& action);

    Param param_;
    WidgetStore widgets_{"HeroTip"};
    bool loadedFigure_ = false;
};

// Decides the unlock tip when hero pieces arrive.
namespace HeroTipController {
inline constexpr int kZOrder = 2048;
// The heroes that the castle unlocks: never a tip.
inline constexpr int64_t heroUnlockCond[] = {10001, 10002};
void showTip(int64_t pieceID);
bool isOpenView();
}  // namespace HeroTipController

}  // namespace varo
