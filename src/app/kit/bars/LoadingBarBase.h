#pragma once
// The progress bars: a bar filled from 0 to 100 percent, a text on it, and a
// light riding on the end of the fill (an animated sprite, or a head and a
// tail particle emitter). An optional repeating timer hands the bar's percent
// to the owner's listener once a period, so that the owner can refresh it;
// the timer is the global scheduler's (it fires off screen too) and always
// ends with the bar's cleanup.
//
// Construction runs configure, loadView, bindWidget, setLBSize and initData
// in this order; subclasses change the steps they need.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/kit/bars/LoadingBarDefine.h"
#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/Layout.h"

namespace plat {
class ParticleSystem;
}
namespace plat::ui {
class ImageView;
class LoadingBar;
class Text;
}  // namespace plat::ui

namespace varo {

struct LoadingBarParam {
    std::optional<std::string> text;
    std::optional<plat::Size> size;
};

class LoadingBarBase : public plat::ui::Layout {
    friend plat::NodeMaker;

public:
    static constexpr const char* kLayout = "laodingbar_common_2.json";
    static constexpr const char* kLightFrames = "heroexpeffectlight%02d.png";
    static constexpr int kLightFrameCount = 7;
    static constexpr double kLightFrameTime = 0.1;
    static constexpr float kAnimatedLightOffset = 45;
    // The light lies over the fill and lets it show through; the bar's text
    // stands over every light (they sit at 4, 9 and 10), so that a
    // countdown stays readable wherever the light has got to.
    static constexpr uint8_t kLightOpacity = 140;
    static constexpr int kTextZ = 20;
    using UpdateListener = std::function<void(double percent)>;

    // Without a parameter record: an empty text, 0 percent, the layout's size.
    static std::shared_ptr<LoadingBarBase> create(const std::optional<LoadingBarParam>& param = std::nullopt);
    // A screen's bar of a size: its back and fill drawn at that size, no
    // light, an empty text, placed by its centre like the plain bar it stands
    // for.
    static std::shared_ptr<LoadingBarBase> sized(plat::Size size);

    void refreshView(std::optional<double> percent, std::optional<std::string> text);
    // The absolute value, at most 100; nothing for an absent value.
    void setLBPercent(std::optional<double> percent);
    void setLBText(std::optional<std::string> text);
    void setTextColor(plat::Color colour);
    // Each image applied only when given.
    void setLBTexture(const std::optional<std::string>& fill, const std::optional<std::string>& background);
    // An empty listener is not stored.
    void addLBUpdateEventListener(UpdateListener listener);
    // Stores the period; a running timer restarts with it at once.
    void setScheduleTime(double seconds);
    void startTimer();
    void stopTimer();
    bool isTimerRunning() const { return timerKey_.active(); }
    // A tick: the listener, when there is one, hears the current percent.
    virtual void timeQueueUpdate();
    void addLightEffect(const LoadingBarDefine::EffectRecord& record = LoadingBarDefine::BAR_GREEN_EFFECT);
    void addSpecialEffect();
    void removeLightEffect();
    void resetLightEffect(const LoadingBarDefine::EffectRecord& record);

    double percent() const;
    const std::string& text() const { return text_; }
    double scheduleTime() const { return scheduleTime_; }
    float lightWidth() const { return lightWidth_; }
    plat::Node* lightEffect() const { return effectLight_.get(); }
    plat::Node* lightTail() const { return effectLightTail_.get(); }
    plat::Node* widget(const std::string& name) const { return widgets_.get(name); }
    plat::ui::LoadingBar* progressbar() const { return progressbar_; }
    plat::ui::ImageView* lightImage() const { return lightImage_; }
    plat::ui::Text* label() const { return label_; }
    plat::Node* progressPanel() const { return panelProgress_; }

protected:
    LoadingBarBase() = default;
    // Runs the five construction steps.
    void init(const std::optional<LoadingBarParam>& param);
    virtual void configure(const std::optional<LoadingBarParam>& param);
    virtual void loadView();
    virtual void bindWidget();
    virtual void setLBSize(const std::optional<plat::Size>& size);
    virtual void initData();
    // The fill grows from the bar's right end (the Arabic reading).
    bool fillsFromRight() const;
    // Moves the lights to the end of the fill at x (in panel_progressbar).
    virtual void placeLights(float x);
    // How far past the fill's end the animated light reaches.
    virtual float animatedLightOffset() const { return kAnimatedLightOffset; }
    // A subclass's cleanup; the timer has stopped by then.
    virtual void cleanupBar() {}
    void onCleanup() final;
    // Loads a layout by the engine's reader and binds its widgets.
    void loadLayoutFile(const std::string& file);
    // The looping light sprite, anchored at its right middle.
    plat::Sprite::Ptr makeAnimatedLight() const;

    std::string text_;
    std::optional<plat::Size> lbSize_;
    double scheduleTime_ = 1;
    // Set by a subclass before construction: the particle light.
    bool notBlueLightEffect_ = false;
    float lightWidth_ = 0;
    WidgetStore widgets_{"LoadingBarBase"};
    plat::Node* panel_ = nullptr;
    plat::Node* panelProgress_ = nullptr;
    plat::ui::LoadingBar* progressbar_ = nullptr;
    plat::ui::ImageView* background_ = nullptr;
    plat::ui::ImageView* lightImage_ = nullptr;
    plat::ui::Text* label_ = nullptr;
    plat::Node::Ptr effectLight_;
    plat::Node::Ptr effectLightTail_;

private:
    plat::Subscription timerKey_;
    UpdateListener updateListener_;
};

}  // namespace varo
