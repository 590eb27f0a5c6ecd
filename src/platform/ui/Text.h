#pragma once
// Text widgets: Text (system or TTF font) and TextBMFont (bitmap font), both
// a widget around one label that takes the label's size.
#include "platform/engine/Label.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

class LabelWidget : public Widget {
public:
    void setString(const std::string& text);
    const std::string& getString() const { return label_->getString(); }
    Label& label() const { return *label_; }

protected:
    explicit LabelWidget(Label::Ptr label);
    Size naturalSize() const override { return label_->getContentSize(); }
    void onSizeChanged() override;
    Label::Ptr label_;
};

class Text : public LabelWidget {
public:
    using Ptr = std::shared_ptr<Text>;
    static Ptr create(const std::string& text = {}, const std::string& font = {}, float size = 24);
    Text();
    std::string typeName() const override { return "Text"; }
    void setFontSize(float size);
    float getFontSize() const { return label_->getSystemFontSize(); }
    // A name ending in ".ttf"/".ttc"/".otf" is a font file.
    void setFontName(const std::string& name);
    void setTextColor(Color c) { label_->setTextColor(c); }
    Color getTextColor() const { return label_->getTextColor(); }
    // A width above zero wraps the text.
    void setTextAreaSize(Size s);
    void setTextHorizontalAlignment(TextHAlignment a) { label_->setAlignment(a, label_->getVerticalAlignment()); }
    void setTextVerticalAlignment(TextVAlignment a) { label_->setAlignment(label_->getHorizontalAlignment(), a); }
    void enableOutline(Color c, int size);
    void enableShadow(Color c = {0, 0, 0, 128}, Vec2 offset = {2, -2}) { label_->enableShadow(c, offset); }
};

class TextBMFont : public LabelWidget {
public:
    using Ptr = std::shared_ptr<TextBMFont>;
    static Ptr create(const std::string& text = {}, const std::string& fntFile = {});
    TextBMFont();
    std::string typeName() const override { return "TextBMFont"; }
    void setFntFile(const std::string& fntFile);
    const std::string& getFntFile() const { return label_->getFont().name; }
};

}  // namespace plat::ui
