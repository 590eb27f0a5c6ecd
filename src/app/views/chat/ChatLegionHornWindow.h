#pragma once
// The alliance horn's window: the horn item with its count, and one button
// that uses a horn (an alliance member who owns one), buys horns through the
// shop's horn row (a member who owns none) or stays disabled (no alliance).
// The window closes after the tap and redraws on every bag change of the
// horn.
#include <cstdint>
#include <memory>

#include "app/kit/window/WindowBase.h"
#include "app/views/chat/ChatRules.h"
#include "app/widgets/WidgetStore.h"

namespace plat::ui {
class Text;
}

namespace varo {

class ChatLegionHornWindow : public WindowBase {
public:
    friend plat::NodeMaker;
    static constexpr const char* kLayout = "prop_window.json";
    static constexpr int64_t kShop = 2500, kShopRow = 120111, kBuyKind = 1;

    static std::shared_ptr<ChatLegionHornWindow> create(int64_t objectID);

    chatrules::HornState state() const { return state_; }
    double price() const { return price_; }
    void onButton();
    const WidgetStore& widgets() const { return widgets_; }
    plat::ui::Text* stateLine() const { return stateLine_.get(); }

private:
    ChatLegionHornWindow() = default;
    void init(int64_t objectID);
    void refresh();

    int64_t objectID_ = 0, privateID_ = 0;
    double count_ = 0, price_ = 0;
    chatrules::HornState state_ = chatrules::HornState::NoAlliance;
    WidgetStore widgets_{"ChatLegionHornWindow"};
    std::shared_ptr<plat::ui::Text> stateLine_;
};

}  // namespace varo
