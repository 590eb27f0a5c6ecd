#pragma once
// The one-button bottom bar (the confirm bar of the tech-card screens), on
// the layout of the mail's receive-all bar with its label and bin hidden.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"

namespace varo {

class BottomButtonOne : public plat::ui::Layout {
public:
    static constexpr const char* kLayout = "mail_receive_all_reward.json";
    using Callback = std::function<void()>;

    static std::shared_ptr<BottomButtonOne> create();

    // An empty callback keeps the earlier one.
    void setBtnCallBack(Callback first);
    // An absent text keeps the title.
    void setBtnLabelString(const std::optional<std::string>& first);
    void setButtonEnabled(bool enabled);
    void btnOneClick();

    plat::ui::Button* button() const { return widgets_.get<plat::ui::Button>("btn_receive"); }
    plat::Node* widget(const std::string& name) const { return widgets_.get(name); }

private:
    friend plat::NodeMaker;
    BottomButtonOne() = default;
    void init();
    WidgetStore widgets_{"BottomButtonOne"};
    Callback callBack1_;
};

}  // namespace varo
