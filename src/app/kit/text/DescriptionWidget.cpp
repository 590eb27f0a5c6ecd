/*
 * Loads a layout, then sizes its panel, background and label around wrapped text. Creation and
 * setLabel both end in layoutText, which measures the text and passes the result to setWidgetSize.
 * Nodes the layout lacks stay null and are skipped, so a partial layout still yields a widget with
 * a size.
 */
#include "app/kit/text/DescriptionWidget.h"

#include "app/widgets/WidgetFactories.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<DescriptionWidget> DescriptionWidget::create(const std::optional<DescriptionWidgetParam>& param) {
    return plat::makeNode<DescriptionWidget>(param);
}

void DescriptionWidget::init(const std::optional<DescriptionWidgetParam>& param) {
    if (auto loaded = factory::loadLayer(kLayout, &widgets_)) addChild(loaded->root);
    panel_ = widgets_.get("panel");
    background_ = widgets_.get("img_bk");
    label_ = widgets_.get<plat::ui::Text>("lab_desc");
    if (panel_) defaultSize_ = panel_->getContentSize();
    width_ = param && param->width ? *param->width : defaultSize_.width;
    text_ = param && param->text ? *param->text : std::string();
    if (label_) label_->setString("");
    // Called even without label properties, because this call also runs the first layout; width_
    // and text_ must be set by now.
    setLabel(param ? param->labProperty : std::nullopt);
}

void DescriptionWidget::setLabel(const std::optional<DescriptionLabelParam>& param) {
    if (param && label_) {
        if (param->font) label_->setFontName(*param->font);
        if (param->fontSize) label_->setFontSize(*param->fontSize);
        if (param->color) label_->setTextColor(*param->color);
        if (param->hAlign) label_->setTextHorizontalAlignment(*param->hAlign);
        if (param->vAlign) label_->setTextVerticalAlignment(*param->vAlign);
    }
    if (param && param->wMargin) wMargin_ = *param->wMargin;
    if (param && param->hMargin) hMargin_ = *param->hMargin;
    layoutText();
}

void DescriptionWidget::layoutText() {
    float height = defaultSize_.height;
    if (label_) {
        // The width is fixed before the text is set and height 0 leaves it open, so the measured
        // height is that of the wrapped lines. At width 400 and margin 20 the text wraps at 380;
        // 72 high, it gives a widget 92 high.
        label_->setTextAreaSize({width_ - wMargin_, 0});
        label_->setString(text_);
        // An empty text has no height, whatever the measurer says of it.
        const float textHeight = text_.empty() ? 0 : label_->getContentSize().height;
        if (textHeight > 0) height = textHeight + hMargin_;
    }
    setWidgetSize({width_, height});
}

void DescriptionWidget::setWidgetSize(plat::Size size) {
    for (plat::Node* node : {panel_, background_}) {
        if (!node) continue;
        // Without this a widget would keep the size of its own content and ignore the one set
        // next.
        if (auto* widget = dynamic_cast<plat::ui::Widget*>(node)) widget->ignoreContentAdaptWithSize(false);
        node->setContentSize(size);
    }
    if (background_) background_->setPosition(size.width / 2, size.height / 2);
    setContentSize(size);
    if (label_) label_->setPosition(size.width / 2, size.height / 2);
}

// Lasts until the next setLabel or setWidgetSize, which centre the label again.
void DescriptionWidget::setLabelPos(float x, float y) {
    if (label_) label_->setPosition(x, y);
}

void DescriptionWidget::setImgBkTexture(const std::optional<std::string>& image) {
    if (!image || !background_ || !background_->getParent()) return;
    auto replacement = plat::Scale9Sprite::create(*image, {}, background_->getContentSize());
    replacement->setPosition(background_->getPosition());
    replacement->setAnchorPoint(background_->getAnchorPoint());
    // Parent and z-order are read before the removal, which clears the parent link and may free
    // the old node.
    plat::Node* parent = background_->getParent();
    const int z = background_->getLocalZOrder();
    background_->removeFromParent();
    parent->addChild(replacement, z);
    background_ = replacement.get();
}

}  // namespace varo
