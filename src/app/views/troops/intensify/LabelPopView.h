#pragma once
// A rising text: a lemon-yellow label over a stretched background that
// rises 100 points from a widget over a second and then hides. One view is
// shown again and again on other widgets; it tells whether its last rise
// has ended so that its owner can reuse it.
#include <memory>
#include <string>

#include "platform/ui/Layout.h"

namespace plat::ui {
class ImageView;
class Text;
}  // namespace plat::ui

namespace varo {

class LabelPopView : public plat::ui::Layout {
public:
    friend plat::NodeMaker;
    static constexpr float kWidth = 200;
    static constexpr float kRise = 100;
    static constexpr double kRiseSeconds = 1;

    struct Param {
        std::string text;
        plat::Node* obj = nullptr;  // the widget to rise from
        bool notAutoRemove = false;
    };
    static std::shared_ptr<LabelPopView> create(const Param& param);

    // Shows the text again, rising from another widget.
    void refreshView(const Param& param);
    bool isLayerFree() const { return free_; }
    std::string text() const;
    // The widget it rises from now; null once its rise has ended.
    plat::Node* target() const { return free_ ? nullptr : getParent(); }

private:
    LabelPopView() = default;
    void init();
    void setText(const std::string& text);

    plat::ui::Text* label_ = nullptr;
    plat::ui::ImageView* bg_ = nullptr;
    bool free_ = true;
};

}  // namespace varo
