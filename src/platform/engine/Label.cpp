/*
 * Holds a label's text settings and derives its line layout and content size from them. Setters
 * that affect measuring end in relayout, which rebuilds both from the current fields, so the two
 * stay in step. Alignment and shadow are not inputs to it, and their setters only store values.
 */
#include "platform/engine/Label.h"

namespace plat {

namespace {
Label::Ptr make(const std::string& text, FontSpec font, Size dims, TextHAlignment h, TextVAlignment v) {
    auto l = std::make_shared<Label>();
    // Alignment needs no layout, so creating a label measures its text once, in setLook.
    l->setAlignment(h, v);
    l->setLook(text, std::move(font), dims);
    return l;
}
}  // namespace

Label::Ptr Label::createWithSystemFont(const std::string& text, const std::string& font, float size, Size dims,
                                       TextHAlignment h, TextVAlignment v) {
    return make(text, FontSpec{font, size, FontKind::System}, dims, h, v);
}

Label::Ptr Label::createWithTTF(const std::string& text, const std::string& fontFile, float size, Size dims,
                                TextHAlignment h, TextVAlignment v) {
    return make(text, FontSpec{fontFile, size, FontKind::TTF}, dims, h, v);
}

Label::Ptr Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment h,
                                   float maxLineWidth) {
    // Height 0 leaves the label as tall as its lines.
    return make(text, FontSpec{fntFile, 0, FontKind::Bitmap}, Size(maxLineWidth, 0), h, TextVAlignment::Top);
}

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

void Label::setString(const std::string& text) {
    // A new label has empty text but no lines yet, so setting "" on it may not be skipped.
    if (text == text_ && !layout_.lines.empty()) return;
    text_ = text;
    relayout();
}

void Label::setFont(const FontSpec& font) {
    font_ = font;
    relayout();
}

void Label::setSystemFontSize(float size) {
    font_.size = size;
    relayout();
}

void Label::setSystemFontName(const std::string& name) {
    font_.name = name;
    relayout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlign_ = h;
    vAlign_ = v;
}

void Label::setLook(const std::string& text, FontSpec font, Size dimensions) {
    text_ = text;
    font_ = std::move(font);
    dimensions_ = dimensions;
    relayout();
}

void Label::setBaseDirection(TextDirection d) {
    if (direction_ == d) return;
    direction_ = d;
    relayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(width, height);
    relayout();
}

void Label::enableOutline(Color color, int size) {
    outlineColor_ = color;
    outlineSize_ = size > 0 ? size : 0;
    relayout();
}

void Label::enableShadow(Color color, Vec2 offset, int blur) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlur_ = blur > 0 ? blur : 0;
}

void Label::disableEffects() {
    shadow_ = false;
    outlineSize_ = 0;
    // Removing the outline also removes its padding, so the size and wrap width must be worked out
    // again.
    relayout();
}

void Label::relayout() {
    // The outline takes its thickness on both sides. With outline 3 and width 200, pad is 6 and
    // the text wraps at 194; with no width set, text 90 wide makes the label 96 wide.
    const float pad = 2.0f * outlineSize_;
    const float wrap = dimensions_.width > 0 ? dimensions_.width - pad : 0;
    layout_ = layoutText(measurerFor(font_), font_, text_, wrap, direction_);
    Size s(layout_.size.width + pad, layout_.size.height + pad);
    // A fixed dimension replaces the measured one even when the text is larger, and it already
    // includes the outline.
    if (dimensions_.width > 0) s.width = dimensions_.width;
    if (dimensions_.height > 0) s.height = dimensions_.height;
    setContentSize(s);
}

}  // namespace plat
