/*
 * Fills in the parameter structs of the widget factories, so that the message windows get their
 * buttons, labels and stretched images from one place. Each builder copies its arguments into a
 * fresh struct and returns what the factory makes. Sizing is a separate step on a finished button,
 * and sizeForPair goes through sizeButton.
 */
#include "app/kit/window/WindowParts.h"

#include "app/widgets/WidgetFactories.h"
#include "platform/ui/ImageView.h"

namespace varo::WindowParts {

UIPushButton::Ptr button(const std::string& normal, const std::string& pressed, const std::string& disabled,
                         const std::optional<std::string>& title) {
    factory::ButtonParams params;
    params.normal = normal;
    params.pressed = pressed;
    params.disabled = disabled;
    // An absent title is handed on as absent, not as an empty text.
    params.text = title;
    return factory::newButton(params);
}

void sizeForPair(UIPushButton& button) { sizeButton(button, {kPairButtonWidth, kPairButtonHeight}); }

void sizeButton(UIPushButton& button, plat::Size size) { button.setButtonSize(size.width, size.height); }

plat::Label::Ptr label(const std::string& text, float size, plat::Color color, plat::TextHAlignment align,
                       plat::Size area, const std::string& font, plat::TextVAlignment valign) {
    factory::LabelParams params;
    params.text = text;
    params.size = size;
    params.font = font;
    params.color = color;
    params.align = align;
    params.valign = valign;
    params.dimensions = area;
    return factory::newLabel(params);
}

std::shared_ptr<plat::ui::ImageView> stretched(const std::string& image, plat::Size size, plat::CapInsets insets) {
    factory::ImageParams params;
    params.image = image;
    // Nine-slice drawing is what gives the insets a meaning: they mark the borders that keep their
    // size while the middle stretches.
    params.scale9 = true;
    params.capInsets = insets;
    params.size = size;
    return factory::newImageView(params);
}

}  // namespace varo::WindowParts
