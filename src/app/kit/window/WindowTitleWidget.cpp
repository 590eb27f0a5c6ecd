/*
 * Builds the title node and keeps its one label narrow enough. A new text is fitted again from the
 * start size, so a shorter title can grow back after a long one. The label belongs to the node as
 * its child; label_ only points at it, and the setters do nothing while it is null.
 */
#include "app/kit/window/WindowTitleWidget.h"

#include "app/constant/macros.h"
#include "app/widgets/WidgetFactories.h"

namespace varo {

std::shared_ptr<WindowTitleWidget> WindowTitleWidget::create(const std::optional<std::string>& title,
                                                             std::optional<plat::Color> color,
                                                             std::optional<float> size) {
    std::shared_ptr<WindowTitleWidget> node(new WindowTitleWidget());
    node->setName("title_view");
    node->setContentSize({kWidth, kHeight});
    if (!title) return node;
    auto label = factory::newLabel(*title, size.value_or(kStartFontSize), color.value_or(macros::COLOR_YELLOW));
    label->setName("lab_title");
    label->setAlignment(plat::TextHAlignment::Center, plat::TextVAlignment::Center);
    label->setPosition(kWidth / 2, kLabelY);
    node->label_ = label.get();
    node->addChild(label, 2);
    node->fitFont();
    return node;
}

void WindowTitleWidget::fitFont() {
    if (!label_) return;
    label_->setSystemFontSize(kStartFontSize);
    // Each pass measures the size set before it: a text 320 wide at 30 and 299 at 28 fails the
    // first test, is set to 28 and returns on the second.
    for (float size : {28.f, 26.f, 24.f, 22.f, 20.f, 18.f, kLastFontSize}) {
        if (label_->getContentSize().width <= kFitWidth) return;
        label_->setSystemFontSize(size);
    }
}

void WindowTitleWidget::setSubTitleText(const std::optional<std::string>& text) {
    if (!text || !label_) return;
    label_->setString(*text);
    fitFont();
}

void WindowTitleWidget::setSubTitleColor(std::optional<plat::Color> color) {
    if (color && label_) label_->setTextColor(*color);
}

}  // namespace varo
