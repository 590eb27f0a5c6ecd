#pragma once
// Text nodes with system, TTF or bitmap fonts: colour, alignment, a wrap
// width (dimensions), outline and shadow, and the base direction of its
// paragraphs. The size comes from the measurer; the renderer draws the
// laid-out lines and runs as they were measured.
#include <memory>
#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/TextMeasurer.h"

namespace plat {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    using Ptr = std::shared_ptr<Label>;
    static Ptr createWithSystemFont(const std::string& text, const std::string& font, float size, Size dimensions = {},
                                    TextHAlignment h = TextHAlignment::Left, TextVAlignment v = TextVAlignment::Top);
    static Ptr createWithTTF(const std::string& text, const std::string& fontFile, float size, Size dimensions = {},
                             TextHAlignment h = TextHAlignment::Left, TextVAlignment v = TextVAlignment::Top);
    static Ptr createWithBMFont(const std::string& fntFile, const std::string& text,
                                TextHAlignment h = TextHAlignment::Left, float maxLineWidth = 0);
    Label();

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFont(const FontSpec& font);
    // Text, font and dimensions at once, laid out once.
    void setLook(const std::string& text, FontSpec font, Size dimensions);
    const FontSpec& getFont() const { return font_; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return font_.size; }
    void setSystemFontName(const std::string& name);
    void setTextColor(Color c) { textColor_ = c; }
    Color getTextColor() const { return textColor_; }
    void setAlignment(TextHAlignment h, TextVAlignment v = TextVAlignment::Top);
    // Auto (the default) takes it from the whole text.
    void setBaseDirection(TextDirection d);
    TextDirection getBaseDirection() const { return direction_; }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    // A width above zero wraps; a height above zero fixes the height.
    void setDimensions(float width, float height);
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    Size getDimensions() const { return dimensions_; }
    void enableOutline(Color color, int size);
    void enableShadow(Color color = {0, 0, 0, 128}, Vec2 offset = {2, -2}, int blur = 0);
    void disableEffects();
    bool hasOutline() const { return outlineSize_ > 0; }
    int getOutlineSize() const { return outlineSize_; }
    Color getOutlineColor() const { return outlineColor_; }
    bool hasShadow() const { return shadow_; }
    Color getShadowColor() const { return shadowColor_; }
    Vec2 getShadowOffset() const { return shadowOffset_; }
    // Kept for the renderer; the SDL renderer draws shadows sharp.
    int getShadowBlur() const { return shadowBlur_; }
    // The laid-out lines (after wrapping) with their widths.
    const TextLayout& getTextLayout() const { return layout_; }
    size_t getLineCount() const { return layout_.lines.size(); }
    void draw(NodeVisitor& visitor, const AffineTransform& toWorld, uint8_t opacity) const override;
    // Lays the text out again (after the measurer changed).
    void relayout();

private:
    std::string text_;
    FontSpec font_;
    Color textColor_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    TextDirection direction_ = TextDirection::Auto;
    Size dimensions_;
    int outlineSize_ = 0;
    Color outlineColor_;
    bool shadow_ = false;
    Color shadowColor_;
    Vec2 shadowOffset_;
    int shadowBlur_ = 0;
    TextLayout layout_;
};

}  // namespace plat
