#pragma once
// One bulleted line of a StarTextWidget: the text split at its colon into a
// left part (a benefit's name) and a right part (its value), on a stripe
// shown on odd rows.
#include <memory>
#include <optional>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/engine/Label.h"

namespace plat::ui {
class Text;
}

namespace varo {

struct StarTextLabelProperty {
    std::optional<std::string> font;
    std::optional<float> fontSize;
    std::optional<plat::Color> color;
};

struct StarTextCellParam {
    std::string text;
    std::optional<float> text_fontSize;  // both labels; the layout's when absent
    std::optional<plat::Color> text_color;
    std::optional<StarTextLabelProperty> labProperty;  // the left label
    std::optional<plat::Size> size;                    // 640 x 40 when absent
    int sort = 0;                                      // the row number from 1; 0: none
};

// The two parts of a line: at every ":"; with fewer than two pieces, at
// every full-width colon with "：" kept at the end of the first piece. The
// right part is nothing when there is no second piece.
struct StarTextParts {
    std::string left;
    std::optional<std::string> right;
};
StarTextParts splitStarText(const std::string& text);

class StarTextWidgetCell : public plat::Node {
public:
    static constexpr const char* kLayout = "star_text.json";
    static constexpr float kTallRow = 40;
    static constexpr float kWideRow = 640;

    static std::shared_ptr<StarTextWidgetCell> create(const StarTextCellParam& param);

    // Sets font, size and colour of the left label that are given; then
    // notes one line's height.
    void setLabel(const std::optional<StarTextLabelProperty>& property);
    void refreshView(const std::string& text, std::optional<float> fontSize = std::nullopt,
                     std::optional<plat::Color> color = std::nullopt);
    // A text area for the left label, so that a long left part wraps.
    void setLableAreaSize(plat::Size size);
    // size.width wide and as high as the left label, which is centred.
    void updateSize();

    plat::ui::Text* leftLabel() const { return left_; }
    plat::ui::Text* rightLabel() const { return right_; }
    plat::Node* stripe() const { return stripe_; }
    float rowHeight() const { return rowHeight_; }
    int sort() const { return sort_; }

private:
    friend plat::NodeMaker;
    StarTextWidgetCell() = default;
    void init(const StarTextCellParam& param);

    WidgetStore widgets_{"StarTextWidgetCell"};
    plat::Node* panel_ = nullptr;
    plat::Node* stripe_ = nullptr;
    plat::ui::Text* left_ = nullptr;
    plat::ui::Text* right_ = nullptr;
    plat::Size size_{640, 40};
    plat::Size layoutSize_;
    float rowHeight_ = 0;
    int sort_ = 0;
};

}  // namespace varo
