#pragma once
// The title of a classic window: a node of 562 x 150 holding one label,
// `lab_title`, centred 38 points above the node's bottom. Its font shrinks
// until the title fits 300 points: the largest of 30, 28, ..., 18 at which
// it does, else 16 (however wide it is then).
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Node.h"

namespace plat {
class Label;
}

namespace varo {

class WindowTitleWidget : public plat::Node {
public:
    static constexpr float kWidth = 562, kHeight = 150;
    static constexpr float kLabelY = 38;
    static constexpr float kFitWidth = 300;
    static constexpr float kStartFontSize = 30;
    static constexpr float kLastFontSize = 16;

    // A title that is absent leaves the node empty, and later title changes
    // do nothing. The size has no lasting effect: the fitting starts at 30.
    static std::shared_ptr<WindowTitleWidget> create(const std::optional<std::string>& title,
                                                     std::optional<plat::Color> color = std::nullopt,
                                                     std::optional<float> size = std::nullopt);

    void setSubTitleText(const std::optional<std::string>& text);
    void setSubTitleColor(std::optional<plat::Color> color);
    plat::Label* label() const { return label_; }

private:
    WindowTitleWidget() = default;
    void fitFont();

    plat::Label* label_ = nullptr;
};

}  // namespace varo
