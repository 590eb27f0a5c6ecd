/*
 * Builds a progress bar from a layout and keeps its fill, text and light in step. The construction
 * steps depend on their order: the widgets are bound first, the light and the size need them, and
 * the first percent then puts the light in place. Later changes of the percent go through
 * setLBPercent, which sets the fill and hands its end to placeLights. The timer runs beside this:
 * a tick only reports the percent to the listener, and it is up to the listener to change the bar.
 */
#include "app/kit/bars/LoadingBarBase.h"

#include <algorithm>
#include <cmath>

#include "app/util/functionCommon/Language.h"
#include "app/widgets/WidgetLookup.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/WeakCallback.h"
#include "platform/engine/Action.h"
#include "platform/engine/AnimationCache.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteFrameCache.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace varo {

std::shared_ptr<LoadingBarBase> LoadingBarBase::create(const std::optional<LoadingBarParam>& param) {
    return plat::makeNode<LoadingBarBase>(param);
}

std::shared_ptr<LoadingBarBase> LoadingBarBase::sized(plat::Size size) {
    auto bar = create(LoadingBarParam{std::string(), size});
    // bindWidget has already tried to add a light during construction, so it is taken off
    // afterwards.
    bar->removeLightEffect();
    bar->setAnchorPoint({0.5f, 0.5f});
    bar->setIgnoreAnchorPointForPosition(false);
    return bar;
}

// The steps are virtual and run from here, not from the constructor, so that a subclass's
// overrides are reached.
void LoadingBarBase::init(const std::optional<LoadingBarParam>& param) {
    configure(param);
    loadView();
    bindWidget();
    setLBSize(lbSize_);
    initData();
}

void LoadingBarBase::configure(const std::optional<LoadingBarParam>& param) {
    scheduleTime_ = 1;
    // Without a record lbSize_ stays empty, which makes setLBSize take the size of the layout's
    // panel.
    if (!param) return;
    text_ = param->text.value_or("");
    lbSize_ = param->size;
}

void LoadingBarBase::loadView() { loadLayoutFile(kLayout); }

void LoadingBarBase::loadLayoutFile(const std::string& file) {
    // A bar whose row reads from the right in Arabic ships an "_AR" variant.
    plat::ui::LayoutOptions options;
    options.arabic = functionCommon::isArabLanguageVersion();
    auto loaded = plat::ui::LayoutReader::shared().load(file, options);
    auto root = loaded.root;
    // After a failed load the widget pointers stay null; the later steps check them, so the bar is
    // empty but its methods can still be called.
    if (!root) return;
    functionCommon::getAllChildFromWidget(root.get(), widgets_);
    setContentSize(root->getContentSize());
    addChild(root);
    panel_ = widgets_.get("panel");
    panelProgress_ = widgets_.get("panel_progressbar");
    progressbar_ = widgets_.get<plat::ui::LoadingBar>("progressbar");
    background_ = widgets_.get<plat::ui::ImageView>("img_progressbar_bk");
    lightImage_ = widgets_.get<plat::ui::ImageView>("img_progress_light");
    label_ = widgets_.get<plat::ui::Text>("lab_countdown");
    if (label_) label_->setLocalZOrder(kTextZ);
}

void LoadingBarBase::bindWidget() {
    addLightEffect();
    // The image is hidden but still needed: setLBPercent keeps moving it, and new lights take
    // their starting position from it.
    if (lightImage_) {
        lightWidth_ = lightImage_->getContentSize().width;
        lightImage_->setVisible(false);
    }
}

void LoadingBarBase::setLBSize(const std::optional<plat::Size>& size) {
    if (!size) {
        if (panel_) setContentSize(panel_->getContentSize());
        return;
    }
    // The panel is scaled, not resized, so the fill and the lights inside it stretch too: a panel
    // of 200 by 20 asked for 300 by 30 gets 1.5 both ways. A side of zero keeps its scale.
    if (panelProgress_) {
        const plat::Size own = panelProgress_->getContentSize();
        if (own.width > 0) panelProgress_->setScaleX(size->width / own.width);
        if (own.height > 0) panelProgress_->setScaleY(size->height / own.height);
    }
    // The text goes onto the bar itself, so that it is not stretched.
    if (label_ && label_->getParent() != this) {
        // The share must be taken before the removal, or the label could be destroyed between its
        // two parents. Order 5 replaces kTextZ here; among the bar's own children the label only
        // has to stand above the layout's root.
        auto keep = label_->getParent()->childPtr(label_);
        label_->removeFromParent(false);
        addChild(keep, 5);
    }
    if (label_) label_->setPosition(size->width / 2, size->height / 2);
    setContentSize(*size);
}

void LoadingBarBase::initData() { LoadingBarBase::refreshView(0, text_); }

void LoadingBarBase::refreshView(std::optional<double> percent, std::optional<std::string> text) {
    setLBPercent(percent);
    setLBText(std::move(text));
}

double LoadingBarBase::percent() const { return progressbar_ ? progressbar_->getPercent() : 0.0; }

void LoadingBarBase::setLBPercent(std::optional<double> value) {
    // NaN has to be stopped here, since it would pass through the limit below and reach the fill
    // and the positions. Other values are folded into range: -30 becomes 30, and 250 becomes 100.
    if (!value || std::isnan(*value)) return;
    const double per = std::min(std::fabs(*value), 100.0);
    if (progressbar_) progressbar_->setPercent(float(per));
    // Without the light image the fill still changes, but the lights are not moved.
    if (!lightImage_ || !progressbar_) return;
    const float barWidth = progressbar_->getContentSize().width;
    // The bar's x is taken as its middle. A bar 200 wide at x 100 has its left end at 0; at 25
    // percent the fill is 50 wide and its head is at 50, or at 150 when it fills from the right.
    const float left = progressbar_->getPositionX() - barWidth / 2;
    const float filled = barWidth * float(per) / 100;
    // A bar that fills from the right (the Arabic reading) has its head at
    // the fill's left end, the light reaching back into the fill from there.
    const bool fromRight = fillsFromRight();
    const float x = fromRight ? left + barWidth - filled : left + filled;
    const float reach = fromRight ? (panelProgress_ ? panelProgress_->getContentSize().width : left + barWidth) - x : x;
    lightImage_->setAnchorPoint({fromRight ? 0.f : 1.f, lightImage_->getAnchorPoint().y});
    // The light shrinks when there is less room behind the head than its own width, so that it
    // does not stick out of the bar's start. With a width of 80 and a reach of 50 the scale is
    // 0.625; with enough room it is 1.
    lightImage_->setScaleX(reach < lightWidth_ && lightWidth_ > 0 ? std::max(0.f, reach) / lightWidth_ : 1.0f);
    lightImage_->setPosition(x, lightImage_->getPositionY());
    placeLights(x);
}

bool LoadingBarBase::fillsFromRight() const {
    return progressbar_ && progressbar_->getDirection() == plat::ui::LoadingBar::Direction::Right;
}

void LoadingBarBase::placeLights(float x) {
    // The particle head rides on the end of the fill; the animated light,
    // anchored at its end towards the fill, reaches past it.
    const bool particle = dynamic_cast<plat::ParticleSystem*>(effectLight_.get()) != nullptr;
    const bool fromRight = fillsFromRight();
    // effectLight_ holds either a sprite or an emitter, or nothing; only the sprite is turned to
    // the reading direction.
    if (auto* sprite = dynamic_cast<plat::Sprite*>(effectLight_.get())) {
        sprite->setAnchorPoint({fromRight ? 0.f : 1.f, 0.5f});
        sprite->setFlippedX(fromRight);
    }
    // With the default offset of 45 and the fill's end at 50, the sprite is put at 95; from the
    // right, an end at 150 gives 105. An emitter sits exactly on the end.
    const float offset = particle ? 0 : (fromRight ? -animatedLightOffset() : animatedLightOffset());
    if (effectLight_) effectLight_->setPosition(x + offset, effectLight_->getPositionY());
    if (effectLightTail_) effectLightTail_->setPosition(x, effectLightTail_->getPositionY());
}

void LoadingBarBase::setLBText(std::optional<std::string> text) {
    // An absent text empties the label, while an absent percent leaves the fill as it was. text_
    // is not changed, so text() still returns the one from construction.
    if (label_) label_->setString(text.value_or(""));
}

void LoadingBarBase::setTextColor(plat::Color colour) {
    if (label_) label_->setTextColor(colour);
}

void LoadingBarBase::setLBTexture(const std::optional<std::string>& fill,
                                  const std::optional<std::string>& backgroundImage) {
    if (fill && progressbar_) progressbar_->loadTexture(*fill);
    if (backgroundImage && background_) background_->loadTexture(*backgroundImage);
}

void LoadingBarBase::addLBUpdateEventListener(UpdateListener listener) {
    // An empty listener leaves the earlier one in place, so passing one does not switch the
    // updates off.
    if (listener) updateListener_ = std::move(listener);
}

void LoadingBarBase::setScheduleTime(double seconds) {
    if (!std::isfinite(seconds)) return;
    scheduleTime_ = seconds;
    // The restart drops the time already elapsed, so the next tick comes a full new period from
    // now.
    if (timerKey_.active()) startTimer();
}

void LoadingBarBase::startTimer() {
    // Cancelling first keeps the bar at one schedule, however often this is called.
    stopTimer();
    // The global scheduler, not the bar's own timers: the owner's refresh
    // keeps coming while the bar is off screen; the cleanup ends it.
    timerKey_ = plat::sharedScheduler().schedule(
        plat::weakly(this, [](LoadingBarBase& self, double) { self.timeQueueUpdate(); }), scheduleTime_);
}

void LoadingBarBase::stopTimer() { timerKey_.cancel(); }

void LoadingBarBase::timeQueueUpdate() {
    if (!updateListener_) return;
    // The listener may remove the bar or install another listener. The share and the copy keep
    // both the bar and the running function alive until the call returns.
    auto keep = shared_from_this();
    auto listener = updateListener_;
    listener(percent());
}

plat::Sprite::Ptr LoadingBarBase::makeAnimatedLight() const {
    const auto frames = plat::numberedFrames(kLightFrames, 1, kLightFrameCount);
    auto light = plat::Sprite::create(frames.empty() ? std::string() : "#" + frames.front());
    light->setAnchorPoint({1, 0.5f});
    light->setOpacity(kLightOpacity);
    // Without the frames (no art installed) the light stays still rather
    // than asking for missing frames ten times a second.
    for (const auto& f : frames)
        if (!plat::SpriteFrameCache::shared().getSpriteFrameByName(f)) return light;
    plat::Animation animation;
    for (const auto& f : frames) animation.frames.push_back("#" + f);
    // Seven frames of 0.1 s make one round of the loop last 0.7 s.
    animation.delayPerUnit = kLightFrameTime;
    light->runAction(plat::RepeatForever::create(plat::Animate::create(animation)));
    return light;
}

// An earlier light is not taken away here. To replace one, call removeLightEffect first, as
// resetLightEffect does; otherwise the old sprite stays in the panel with effectLight_ no longer
// pointing to it.
void LoadingBarBase::addSpecialEffect() {
    if (!panelProgress_) return;
    auto light = makeAnimatedLight();
    // This is only a starting place; the offset past the fill's end comes with the next
    // setLBPercent.
    if (lightImage_) light->setPosition(lightImage_->getPositionX(), lightImage_->getPositionY() + 2);
    panelProgress_->addChild(light, 4);
    effectLight_ = light;
}

void LoadingBarBase::addLightEffect(const LoadingBarDefine::EffectRecord& record) {
    // The record counts only for bars with notBlueLightEffect_ set; the others get the animated
    // sprite whatever record is passed.
    if (!notBlueLightEffect_) {
        addSpecialEffect();
        return;
    }
    // A particle light is added only when there is none yet, so a second call changes nothing.
    if (effectLight_ || !lightImage_ || !panelProgress_) return;
    const plat::Vec2 at = lightImage_->getPosition();
    auto head = plat::ParticleSystem::create(record.head);
    head->setPosition(at);
    panelProgress_->addChild(head, 10);
    auto tail = plat::ParticleSystem::create(record.tail);
    tail->setPosition(at);
    panelProgress_->addChild(tail, 9);
    lightImage_->loadTexture(record.rectLight);
    effectLight_ = head;
    effectLightTail_ = tail;
}

void LoadingBarBase::removeLightEffect() {
    if (effectLight_) effectLight_->removeFromParent();
    if (effectLightTail_) effectLightTail_->removeFromParent();
    // Clearing the pointers as well makes lightEffect() return null and lets addLightEffect add
    // particles again.
    effectLight_.reset();
    effectLightTail_.reset();
}

void LoadingBarBase::resetLightEffect(const LoadingBarDefine::EffectRecord& record) {
    removeLightEffect();
    addLightEffect(record);
}

void LoadingBarBase::onCleanup() {
    stopTimer();
    cleanupBar();
}

}  // namespace varo
