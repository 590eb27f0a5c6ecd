#pragma once
// A slider: a bar, a progress bar and a ball; touching or dragging along it
// sets the percent from the finger's x, counted from the end it grows from.
#include <functional>

#include "platform/engine/Sprite.h"
#include "platform/ui/Widget.h"

namespace plat::ui {

class Slider : public Widget {
public:
    using Ptr = std::shared_ptr<Slider>;
    enum class EventType { PercentChanged };
    enum class Direction { Left, Right };  // the end the slider grows from
    using Listener = std::function<void(Slider&, EventType)>;
    static Ptr create(const std::string& bar = {}, const std::string& ball = {});
    Slider();
    std::string typeName() const override { return "Slider"; }
    void loadBarTexture(const std::string& image);
    void loadProgressBarTexture(const std::string& image) { progressImage_ = image; }
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = {},
                              const std::string& disabled = {});
    // Clamped to [0, 100]; setting does not call the listener.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    void setDirection(Direction d);
    Direction getDirection() const { return direction_; }
    // The x of the ball at `percent`, in the slider's own space.
    float xAt(float percent) const;
    void addEventListener(Listener l) { listener_ = std::move(l); }
    bool onTouch(const Touch& t, TouchPhase phase) override;
    Sprite* ball() const { return ball_.get(); }

protected:
    Size naturalSize() const override { return bar_ ? bar_->getNaturalSize() : Size{}; }
    void onSizeChanged() override { placeBall(); }

private:
    void placeBall();
    void percentFromTouch(Vec2 world);
    Sprite::Ptr bar_;
    Sprite::Ptr ball_;
    std::string progressImage_;
    int percent_ = 0;
    Direction direction_ = Direction::Left;
    Listener listener_;
};

}  // namespace plat::ui
