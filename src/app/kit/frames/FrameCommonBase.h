#pragma once
// The two festive congratulation frames: a panel with a title, one action
// button and a close button, a burst ("FxSJXG") over it for the first 2.5 s
// and the level-up sound. Derived windows put their content into
// `panel_content` and are opened at z order 99. A tap on the close button or
// anywhere outside the panel removes the frame; the action button calls the
// callback and leaves the frame open.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/widgets/WidgetStore.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Layout.h"

namespace varo {

class FrameCommonBase : public plat::ui::Layout {
public:
    static constexpr const char* kBurst = "FxSJXG";
    static constexpr const char* kStars = "levelstar.plist";
    static constexpr const char* kSound = "levelup.aac";
    static constexpr double kBurstSeconds = 2.5;
    static constexpr float kFullHeight = 960;

    struct Param {
        std::function<void(plat::Node& button)> callback;
        std::optional<std::string> title;
        std::optional<std::string> btnTitle;
    };

    // What sets the two frames apart.
    struct Style {
        const char* layout;
        float lowScreenScale;   // the panel's scale on screens lower than 960
        float starY[3];         // the stars' heights on img_bg, before d
        float particle2Offset;  // showParticle2's d
    };

    void generalBtnClick(plat::Node& button);
    void closeBtnClick();
    // Three star effects on img_bg at z 1024, d lowering them.
    void showParticle(float d = 0);
    void showParticle2() { showParticle(style_.particle2Offset); }
    void addEffect();

    plat::Node* panel() const { return panel_; }
    plat::Node* content() const { return widgets_.get("panel_content"); }
    const WidgetStore& widgets() const { return widgets_; }
    bool effectShown() const;

protected:
    explicit FrameCommonBase(Style style) : style_(style) {}
    void init(Param param);
    void initWidget();
    void initView();
    void onCleanup() override;

private:
    Style style_;
    Param param_;
    WidgetStore widgets_{"FrameCommonBase"};
    plat::Node* panel_ = nullptr;
    plat::Node* effect_ = nullptr;
    plat::Subscription effectRemoval_;
    plat::Subscription backKey_;
};

class FrameCommonBig : public FrameCommonBase {
public:
    friend plat::NodeMaker;
    static constexpr Style kStyle{"frame_common_big.json", 0.8f, {650, 700, 700}, 70};
    static std::shared_ptr<FrameCommonBig> create(Param param = {});

protected:
    FrameCommonBig() : FrameCommonBase(kStyle) {}
    // The big frame also lets the burst's armature go.
    void onCleanup() override;
};

class FrameCommonSmall : public FrameCommonBase {
public:
    friend plat::NodeMaker;
    static constexpr Style kStyle{"frame_common_small.json", 0.9f, {600, 650, 600}, 100};
    static std::shared_ptr<FrameCommonSmall> create(Param param = {});

protected:
    FrameCommonSmall() : FrameCommonBase(kStyle) {}
};

}  // namespace varo
