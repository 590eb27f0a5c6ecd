#pragma once
// The more-information button that can close a menu list: a push button
// titled "btn_title_moreinfo" in the middle of a node 600 by 100 (or of the
// given size).
#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/Node.h"

namespace varo {

class UIPushButton;

struct BtnMoreInfoParam {
    std::function<void()> callback;
    std::optional<plat::Size> size;
};

class BtnMoreInfoWidget : public plat::Node {
public:
    static constexpr const char* kNormal = "#button_l_confirm_normal_1.png";
    static constexpr const char* kDisabled = "#button_l_disabled_1.png";

    static std::shared_ptr<BtnMoreInfoWidget> create(const BtnMoreInfoParam& param = {});
    // The click: the callback, or a log line when there is none.
    void btnMoreInfoCallback();
    UIPushButton* button() const { return button_; }

private:
    friend plat::NodeMaker;
    BtnMoreInfoWidget() = default;
    void init(const BtnMoreInfoParam& param);
    std::function<void()> callback_;
    UIPushButton* button_ = nullptr;
};

}  // namespace varo
