/*
 * Keeps a widget the size of the one label it wraps. Each setter here changes the label first and
 * then calls adaptSize, which reads the label's new size through naturalSize and ends in
 * onSizeChanged, where the label is centred again. The ending of a font's name decides between a
 * font file and a system font.
 */
#include "platform/ui/Text.h"

namespace plat::ui {

namespace {
bool isFontFile(const std::string& name) {
    // The length test comes first, since for a shorter name the subtraction would wrap around.
    // "a.ttf" has 5 characters, so its last 4 are compared from position 1; case counts.
    for (std::string ext : {".ttf", ".ttc", ".otf"})
        if (name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0) return true;
    return false;
}
}  // namespace

LabelWidget::LabelWidget(Label::Ptr label) : label_(std::move(label)) {
    addPart(label_, 0);
    adaptSize();
}

void LabelWidget::setString(const std::string& text) {
    label_->setString(text);
    adaptSize();
}

void LabelWidget::onSizeChanged() {
    const Size s = getContentSize();
    label_->setPosition(s.width / 2, s.height / 2);
}

Text::Ptr Text::create(const std::string& text, const std::string& font, float size) {
    auto t = std::make_shared<Text>();
    t->setFontName(font);
    t->setFontSize(size);
    t->setString(text);
    return t;
}

Text::Text() : LabelWidget(Label::createWithSystemFont("", "", 24)) {}

void Text::setFontSize(float size) {
    label_->setSystemFontSize(size);
    adaptSize();
}

void Text::setFontName(const std::string& name) {
    // Changes a copy of the current font, so its size carries over to the new name.
    FontSpec f = label_->getFont();
    f.name = name;
    f.kind = isFontFile(name) ? FontKind::TTF : FontKind::System;
    label_->setFont(f);
    adaptSize();
}

void Text::setTextAreaSize(Size s) {
    label_->setDimensions(s.width, s.height);
    adaptSize();
}

void Text::enableOutline(Color c, int size) {
    label_->enableOutline(c, size);
    adaptSize();
}

TextBMFont::Ptr TextBMFont::create(const std::string& text, const std::string& fntFile) {
    auto t = std::make_shared<TextBMFont>();
    t->setFntFile(fntFile);
    t->setString(text);
    return t;
}

TextBMFont::TextBMFont() : LabelWidget(Label::createWithBMFont("", "")) {}

void TextBMFont::setFntFile(const std::string& fntFile) {
    label_->setFont(FontSpec{fntFile, 0, FontKind::Bitmap});
    adaptSize();
}

}  // namespace plat::ui
