#pragma once
// A classic window holding one message label `lab_tip` (help and
// information texts) and the base of the one- and two-button messages. The
// plain label is centred, wrapped at 400 points, its top 80 below the
// content view's top; the scrolling form puts it in a list of 400 x 385
// (400 x 295, raised over buttons, with isMovePosition), aligned to the
// reading direction.
#include <optional>
#include <string>

#include "app/kit/window/WindowBase.h"
#include "platform/engine/Label.h"

namespace plat::ui {
class ListView;
}

namespace varo {

// The label settings the message windows take; each entry that is present
// is applied.
struct LabelProperty {
    std::optional<std::string> text, font;
    std::optional<float> fontSize;
    std::optional<plat::Color> color;
    std::optional<plat::TextHAlignment> hAlign;
    std::optional<plat::TextVAlignment> vAlign;
};
void applyLabelProperty(plat::Label& label, const LabelProperty& property);

class WindowWithALabel : public WindowBase {
public:
    static constexpr float kWrapWidth = 400;
    static constexpr float kFontSize = 24;

    struct LabelParam {
        std::optional<std::string> title;
        std::string content;
        std::optional<std::string> wType;  // "Medium" when absent
        std::optional<plat::Color> titleColor;
        bool scrollType = false;
        bool isMovePosition = false;
    };

    static std::shared_ptr<WindowWithALabel> create(const LabelParam& param);

    // Nothing for absent text.
    void setLabelText(const std::optional<std::string>& text);
    void setLabelProperty(const LabelProperty& property);
    std::string labelText() const;
    plat::Label* label() const { return lab_tip_; }
    plat::ui::ListView* scrollList() const { return list_; }

protected:
    friend plat::NodeMaker;
    void init(const LabelParam& param);
    WindowWithALabel() = default;
    // Builds the window with its title and message.
    void initLabelWindow(const LabelParam& param);

private:
    void relayout();

    plat::Label* lab_tip_ = nullptr;
    plat::ui::ListView* list_ = nullptr;
    plat::Node* holder_ = nullptr;
};

}  // namespace varo
