/*
 * Builds a full-screen, tap-taking frame with a centred panel from the style's layout, fills in
 * the optional texts, then plays the sound and a timed burst. The close button, a tap on the frame
 * itself and the back key all end in closeBtnClick, while the action button only reaches the
 * caller's callback. The burst's timer and the back key are held as subscriptions, and cleanup
 * cancels both.
 */
#include "app/kit/frames/FrameCommonBase.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/SpriteHelpers.h"
#include "app/models/gViewEvent.h"
#include "app/util/I18n.h"
#include "app/widgets/BindButton.h"
#include "app/widgets/PopupPlacement.h"
#include "app/widgets/Sounds.h"
#include "app/widgets/TapHandling.h"
#include "app/widgets/UIButton.h"
#include "app/widgets/WidgetFactories.h"
#include "app/widgets/WidgetLookup.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Record.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Armature.h"
#include "platform/engine/ArmatureData.h"
#include "platform/engine/Director.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace varo {

// The order matters: initView looks up widgets that initWidget has stored, and addEffect centres
// the burst by the content size set there.
void FrameCommonBase::init(Param param) {
    param_ = std::move(param);
    initWidget();
    initView();
    functionCommon::playSoundDeffectWithName(kSound);
    addEffect();
}

void FrameCommonBase::initWidget() {
    const auto win = plat::Director::shared().getWinSize();
    setContentSize(win);
    // The frame takes every tap: one outside the panel closes it.
    functionCommon::registerWidgetTouchEventListener(
        this, plat::weakly(this, [](FrameCommonBase& frame, plat::ui::Widget&) { frame.closeBtnClick(); }));
    setSwallowTouches(true);

    auto holder = factory::newNode();
    holder->setContentSize(win);
    addChild(holder);

    auto layout = factory::loadLayer(style_.layout);
    if (!layout) return;
    panel_ = layout->root.get();
    panel_->setAnchorPoint({0.5f, 0.5f});
    panel_->setPosition(win.width / 2, win.height / 2);
    // On a screen 800 high, below 960, the big frame's panel is drawn at 0.8 of its size and the
    // small one's at 0.9; from 960 up both keep full size.
    if (win.height < kFullHeight) panel_->setScale(style_.lowScreenScale);
    addChild(layout->root, 100);
    functionCommon::getAllChildFromWidget(panel_, widgets_);

    functionCommon::registerButtonEvent(
        &widgets_.require<UIButton>("btn_general"),
        plat::weakly(this, [](FrameCommonBase& frame, UIButton& b) { frame.generalBtnClick(b); }));
    functionCommon::bindButton(widgets_.get<UIButton>("btn_close"), this, &FrameCommonBase::closeBtnClick);
    // As every window over the screens: the back key closes it, and never
    // pops the screen it covers.
    backKey_ = gViewEvent().addBackEventView(this, plat::weakly(this, &FrameCommonBase::closeBtnClick));
}

void FrameCommonBase::initView() {
    // An absent text leaves the one the layout brings; an empty string that is present does
    // replace it.
    if (param_.btnTitle) widgets_.require<UIButton>("btn_general").setButtonLabelString(*param_.btnTitle);
    if (param_.title) widgets_.require<plat::ui::Text>("lab_frame_title").setString(*param_.title);
}

void FrameCommonBase::generalBtnClick(plat::Node& button) {
    if (param_.callback) param_.callback(button);
}

void FrameCommonBase::closeBtnClick() {
    // Removal may drop the last reference to the frame, so this one keeps it alive until the
    // method returns. A second close finds no parent and does nothing.
    auto keep = shared_from_this();
    if (getParent()) removeFromParent(true);
}

void FrameCommonBase::showParticle(float d) {
    plat::Node* bg = widgets_.get("img_bg");
    if (!bg) return;
    static constexpr float kStarX[3] = {100, 292, 466};
    // The offset is subtracted from the style's heights: showParticle2 on the big frame has d = 70
    // and puts the stars at 580, 630 and 630. Each call adds three more effects and removes none.
    for (int i = 0; i < 3; ++i) {
        auto stars = plat::ParticleSystem::create(kStars);
        stars->setName("levelstar");
        stars->setPosition(kStarX[i], style_.starY[i] - d);
        bg->addChild(stars, 1024);
    }
}

void FrameCommonBase::addEffect() {
    auto burst = functionCommon::createArmature(kBurst);
    burst->getAnimation().play("Animation1", -1, 0);
    burst->setName(kBurst);
    const auto size = getContentSize();
    burst->setPosition(size.width / 2, size.height / 2 + 20);
    addChild(burst, 100);
    effect_ = burst.get();
    // effect_ is a bare pointer to a child, so it is set to null as the burst goes; effectShown
    // reads that null as the end of the burst.
    effectRemoval_ = scheduleOnce(
        [this] {
            if (!effect_) return;
            effect_->removeFromParent(true);
            effect_ = nullptr;
        },
        kBurstSeconds);
}

bool FrameCommonBase::effectShown() const { return effect_ != nullptr; }

void FrameCommonBase::onCleanup() {
    // The timer's function holds a bare `this`, so it must not outlast the frame.
    effectRemoval_.cancel();
    backKey_.cancel();
    plat::ui::Layout::onCleanup();
}

// The name is set before init runs, so it is already there for whatever init calls.
std::shared_ptr<FrameCommonBig> FrameCommonBig::create(Param param) {
    return plat::makeNode<FrameCommonBig>(
        plat::beforeInit([](FrameCommonBig& frame) { frame.setName("FrameCommonBig"); }), std::move(param));
}

void FrameCommonBig::onCleanup() {
    FrameCommonBase::onCleanup();
    // Names the burst's data file, "FxSJXG.json". The small frame has no such step and leaves the
    // data loaded.
    plat::ArmatureDataManager::shared().removeArmatureFileInfo(std::string(kBurst) + ".json");
}

std::shared_ptr<FrameCommonSmall> FrameCommonSmall::create(Param param) {
    return plat::makeNode<FrameCommonSmall>(
        plat::beforeInit([](FrameCommonSmall& frame) { frame.setName("FrameCommonSmall"); }), std::move(param));
}

namespace {
// A frame opened through the registry gets no callback: its action button does nothing when
// tapped, as generalBtnClick checks for one.
FrameCommonBase::Param paramOf(const plat::Record& args) {
    return {nullptr, screenArg(args, "title"), screenArg(args, "btnTitle")};
}
// args: {title, btnTitle}.
const ScreenRegistration VARO_UNIQUE_NAME(big){
    "FrameCommonBig", ScreenKind::Window,
    [](const plat::Record& args) { return FrameCommonBig::create(paramOf(args)); }, ScreenOptions().demoFrom([] {
        return plat::Record{{"title", i18nText("activity_reward_title")}, {"btnTitle", i18nText("get_reward")}};
    })};
const ScreenRegistration VARO_UNIQUE_NAME(small){
    "FrameCommonSmall", ScreenKind::Window,
    [](const plat::Record& args) { return FrameCommonSmall::create(paramOf(args)); }, ScreenOptions().demoFrom([] {
        return plat::Record{{"title", i18nText("hadFinishAllTask")}, {"btnTitle", i18nText("btn_title_sure")}};
    })};
}  // namespace

}  // namespace varo
