#pragma once
// A long text in a scrolling list (the cabinet, alliance science and hero
// post explanations): the text, wrapped at 460 points, is the one item of a
// list of the background's width less 10 by its height less 181, a child of
// the window itself.
#include <memory>
#include <optional>
#include <string>

#include "app/kit/window/WindowWithALabel.h"

namespace varo {

class WindowWithListALabel : public WindowBase {
public:
    static constexpr float kWrapWidth = 460;

    struct ListParam {
        std::optional<std::string> title;
        std::string content;
        std::optional<std::string> wType;  // "Medium" when absent
        std::optional<plat::Color> titleColor;
    };

    static std::shared_ptr<WindowWithListALabel> create(const ListParam& param);

    void setLabelText(const std::optional<std::string>& text);
    void setLabelProperty(const LabelProperty& property);
    plat::Label* label() const { return lab_tip_; }
    plat::ui::ListView* list() const { return list_; }

private:
    friend plat::NodeMaker;
    WindowWithListALabel() = default;
    void init(const ListParam& param);
    void relayout();

    plat::Label* lab_tip_ = nullptr;
    plat::Node* holder_ = nullptr;
    plat::ui::ListView* list_ = nullptr;
};

}  // namespace varo
