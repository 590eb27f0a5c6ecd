#pragma once
// A full-width subtitle over a divider line.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

namespace varo {

class SubTitleWidget : public plat::Node {
    friend plat::NodeMaker;

public:
    static constexpr const char* kLine = "div_line_2.png";
    static constexpr float kTitleSize = 30;

    // Without a title the widget is an empty node.
    static std::shared_ptr<SubTitleWidget> create(const std::optional<std::string>& title);
    static std::shared_ptr<SubTitleWidget> create(double title);
    // Ignored when absent.
    void setTitleText(const std::optional<std::string>& text);

    plat::Label* title() const { return title_; }
    plat::Sprite* line() const { return line_; }

private:
    SubTitleWidget() = default;
    void init(const std::optional<std::string>& title);
    void layoutParts();
    plat::Label* title_ = nullptr;
    plat::Sprite* line_ = nullptr;
};

}  // namespace varo
