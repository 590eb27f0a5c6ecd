#pragma once
// A block of wrapped text on a stretchable background whose height follows
// the text: the text wraps at the widget's width less the horizontal margin,
// and the widget is the text's height plus the vertical margin high (the
// layout's height when there is no text).
#include <memory>
#include <optional>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/engine/Label.h"

namespace plat::ui {
class Text;
}

namespace varo {

struct DescriptionLabelParam {
    std::optional<std::string> font;
    std::optional<float> fontSize;
    std::optional<plat::Color> color;
    std::optional<plat::TextHAlignment> hAlign;
    std::optional<plat::TextVAlignment> vAlign;
    std::optional<float> wMargin, hMargin;  // kept for later calls
};

struct DescriptionWidgetParam {
    std::optional<float> width;  // the layout's width when absent
    std::optional<std::string> text;
    std::optional<DescriptionLabelParam> labProperty;
};

class DescriptionWidget : public plat::Node {
public:
    static constexpr const char* kLayout = "description.json";
    static constexpr float kDefaultMargin = 20;

    static std::shared_ptr<DescriptionWidget> create(const std::optional<DescriptionWidgetParam>& param = std::nullopt);

    // Applies what the record holds, then lays the text out again.
    void setLabel(const std::optional<DescriptionLabelParam>& param);
    // The panel, the widget and the background take the size; the text is
    // centred in it.
    void setWidgetSize(plat::Size size);
    void setLabelPos(float x, float y);
    // A stretchable image of the same size and place in place of the
    // background; ignored when absent.
    void setImgBkTexture(const std::optional<std::string>& image);

    plat::ui::Text* label() const { return label_; }
    plat::Node* background() const { return background_; }
    plat::Size defaultSize() const { return defaultSize_; }
    float wMargin() const { return wMargin_; }
    float hMargin() const { return hMargin_; }

private:
    friend plat::NodeMaker;
    DescriptionWidget() = default;
    void init(const std::optional<DescriptionWidgetParam>& param);
    void layoutText();

    WidgetStore widgets_{"DescriptionWidget"};
    plat::Node* panel_ = nullptr;
    plat::Node* background_ = nullptr;
    plat::ui::Text* label_ = nullptr;
    plat::Size defaultSize_;
    float width_ = 0;
    std::string text_;
    float wMargin_ = kDefaultMargin, hMargin_ = kDefaultMargin;
};

}  // namespace varo
