#pragma once
// The count slider of the troop screens: a bar, the filled part up to the
// thumb and the thumb, over whole counts from 0 to a maximum. The bar spans
// the slider's width at half its height and the thumb is a square of its
// height, whatever size their pictures have. A finger on it
// moves the value (the value-change callback runs on each move); lifting it
// runs the release callback. Setting the value in code runs the value-change
// callback only when the value changes. It grows from its left end, or from
// its right one (the platform slider's directions).
#include <functional>
#include <string>

#include "platform/engine/Sprite.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"

namespace varo {

class CountSlider : public plat::ui::Widget {
public:
    using Ptr = std::shared_ptr<CountSlider>;
    static constexpr const char* kBar = "#slider_small_bk_new_1.png";
    static constexpr const char* kLine = "#slider_line_new_1.png";
    static constexpr const char* kThumb = "#slider_button_new_1.png";

    static Ptr create(plat::Size size);
    std::string typeName() const override { return "CountSlider"; }

    void setMaximumValue(double maximum);
    double getMaximumValue() const { return maximum_; }
    // Clamped to [0, maximum].
    void setValue(double value);
    double getValue() const { return value_; }
    void setDirection(plat::ui::Slider::Direction d);
    plat::ui::Slider::Direction getDirection() const { return direction_; }

    void onValueChanged(std::function<void(double)> fn) { changed_ = std::move(fn); }
    void onReleased(std::function<void()> fn) { released_ = std::move(fn); }

    bool onTouch(const plat::Touch& t, plat::TouchPhase phase) override;
    plat::Sprite* bar() const { return bar_.get(); }
    plat::Sprite* line() const { return line_.get(); }
    plat::Sprite* thumb() const { return thumb_.get(); }

protected:
    void onSizeChanged() override { place(); }

private:
    friend plat::NodeMaker;
    CountSlider() = default;
    void init(plat::Size size);
    void place();
    void valueFromTouch(plat::Vec2 world);

    plat::Sprite::Ptr bar_, line_, thumb_;
    double maximum_ = 0;
    double value_ = 0;
    plat::ui::Slider::Direction direction_ = plat::ui::Slider::Direction::Left;
    std::function<void(double)> changed_;
    std::function<void()> released_;
};

}  // namespace varo
