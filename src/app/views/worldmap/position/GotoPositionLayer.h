#pragma once
// The go-to window: an x and a y typed as tile numbers; OK jumps the map
// view there in the player's kingdom. A refused text shows its tip while
// the window steps aside, and the window comes back when the tip goes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/kit/window/WindowNewStyleBase.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"

namespace plat::ui {
class EditBox;
}

namespace varo {

class GotoPositionLayer : public WindowNewStyleBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kName = "GotoPositionLayer";
    static constexpr const char* kLayout = "sjdt_tan_chu_kuang1.json";
    static constexpr int kZOrder = 100;
    static constexpr float kFontSize = 20;

    static std::shared_ptr<GotoPositionLayer> create();

    plat::ui::EditBox* boxX() const { return x_.box.get(); }
    plat::ui::EditBox* boxY() const { return y_.box.get(); }
    // The tip shown last (its content key), empty while none was.
    const std::string& lastTip() const { return lastTip_; }
    bool tipShown() const { return tipShown_; }
    void btnSure();
    // The jump: the map view and the bar; tests replace it.
    using Jump = std::function<void(int64_t x, int64_t y)>;
    static void setJumpForTests(Jump jump);

private:
    struct Field {
        std::shared_ptr<plat::ui::EditBox> box;
        std::optional<int64_t> value;
    };
    GotoPositionLayer() = default;
    void init();
    void makeBox(Field& field, const char* holder, const char* placeholder);
    // False when the text was refused (its tip is shown).
    bool take(Field& field);
    void showTip(const char* content);
    void comeBack();
    static void jump(int64_t x, int64_t y);

    WidgetStore widgets_{kName};
    Field x_, y_;
    std::string lastTip_;
    bool tipShown_ = false;
    plat::Subscription tipGone_;
};

}  // namespace varo
