/*
 * Carries out the stepping and the effect of each action. A step adds frame time and turns it into
 * a progress, which update maps onto the node, from starting values read in startWithTarget where
 * the effect needs them. Sequence, Spawn and Repeat call update on their parts directly with a
 * local progress, so the parts' own elapsed_ and finished_ do not advance there; RepeatForever
 * steps its body instead and relies on both. A null target_ means stopped, and composites test it
 * between parts because a part's callback may stop them.
 */
#include "platform/engine/Action.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/Sprite.h"

namespace plat {

namespace {
// Frame times are sums of 1/60; a part counts as finished within this margin.
constexpr double kEpsilon = 1e-9;
float lerp(float a, float b, double t) { return static_cast<float>(a + (b - a) * t); }
}  // namespace

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    started_ = true;
    finished_ = false;
}

void FiniteTimeAction::step(double dt) {
    if (finished_) return;
    elapsed_ += dt;
    // A duration of 0 goes straight to 1, which also avoids dividing by it.
    double t = duration_ > 0 ? std::min(1.0, elapsed_ / duration_) : 1.0;
    if (elapsed_ >= duration_ - kEpsilon) t = 1.0;
    // Set before update, so a callback that steps this action again cannot run its end twice.
    if (t >= 1.0) finished_ = true;
    update(t);
}

bool FiniteTimeAction::isDone() const { return finished_; }

void MoveTo::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    // Read at the start and not when built, so a move inside a sequence sets out from where the
    // earlier parts left the node.
    from_ = t->getPosition();
}
void MoveTo::update(double t) {
    if (target_) target_->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t));
}

void MoveBy::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    from_ = t->getPosition();
}
void MoveBy::update(double t) {
    // Computed from from_ and not from the current position, so rounding does not pile up. Two
    // moves run together do not add up: the later write wins.
    if (target_) target_->setPosition(lerp(from_.x, from_.x + delta_.x, t), lerp(from_.y, from_.y + delta_.y, t));
}

void ScaleTo::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    fromX_ = t->getScaleX();
    fromY_ = t->getScaleY();
}
void ScaleTo::update(double t) {
    if (!target_) return;
    target_->setScaleX(lerp(fromX_, toX_, t));
    target_->setScaleY(lerp(fromY_, toY_, t));
}

void ScaleBy::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    fromX_ = t->getScaleX();
    fromY_ = t->getScaleY();
}
void ScaleBy::update(double t) {
    if (!target_) return;
    // The factor applies to the starting scale: from 2 with a factor of 1.5, halfway gives 2.5 and
    // the end 3.
    target_->setScaleX(lerp(fromX_, fromX_ * byX_, t));
    target_->setScaleY(lerp(fromY_, fromY_ * byY_, t));
}

void RotateTo::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    from_ = t->getRotation();
    // The shorter way round.
    float d = std::fmod(to_ - from_, 360.0f);
    // From 10 to 350 the difference 340 becomes -20, so the node ends at -10: the same direction
    // as 350, but a different number.
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    delta_ = d;
}
void RotateTo::update(double t) {
    if (target_) target_->setRotation(lerp(from_, from_ + delta_, t));
}

void RotateBy::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    from_ = t->getRotation();
}
void RotateBy::update(double t) {
    if (target_) target_->setRotation(lerp(from_, from_ + by_, t));
}

void FadeTo::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    from_ = t->getOpacity();
}
void FadeTo::update(double t) {
    // From 255 to 0, halfway is 127.5 and rounds to 128; a bare cast would cut the fraction off.
    if (target_) target_->setOpacity(static_cast<uint8_t>(std::lround(lerp(from_, to_, t))));
}

void TintTo::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    from_ = t->getColor();
}
void TintTo::update(double t) {
    if (!target_) return;
    auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(lerp(a, b, t))); };
    target_->setColor({mix(from_.r, to_.r), mix(from_.g, to_.g), mix(from_.b, to_.b)});
}

void CallFunc::update(double t) {
    if (t < 1.0 || called_) return;
    // Set before the call, so an update brought about by the callback itself does not call it
    // again.
    called_ = true;
    if (fn_) fn_();
}

void RemoveSelf::update(double t) {
    if (t >= 1.0 && target_) target_->removeFromParent(true);
}

void SetVisible::update(double t) {
    if (t >= 1.0 && target_) target_->setVisible(visible_);
}

// --- Sequence ---

namespace {
double sumDurations(const std::vector<FinitePtr>& parts) {
    double d = 0;
    for (auto& p : parts) d += p->getDuration();
    return d;
}
double maxDuration(const std::vector<FinitePtr>& parts) {
    double d = 0;
    for (auto& p : parts) d = std::max(d, p->getDuration());
    return d;
}
std::vector<FinitePtr> cloneAll(const std::vector<FinitePtr>& parts) {
    std::vector<FinitePtr> out;
    // The cast relies on a FiniteTimeAction's clone being a FiniteTimeAction too; a new subclass
    // must keep to that.
    for (auto& p : parts) out.push_back(std::static_pointer_cast<FiniteTimeAction>(p->clone()));
    return out;
}
}  // namespace

Sequence::Sequence(std::vector<FinitePtr> parts) : FiniteTimeAction(sumDurations(parts)), parts_(std::move(parts)) {
    std::erase(parts_, nullptr);
}

ActionPtr Sequence::clone() const { return create(cloneAll(parts_)); }

void Sequence::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    current_ = 0;
    partStart_ = 0;
    currentStarted_ = false;
}

void Sequence::update(double t) {
    // With parts of 0.5 s, 0 s and 1 s, t = 0.4 gives now = 0.6: the first two parts finish in
    // this call and the third gets (0.6 - 0.5) / 1 = 0.1.
    const double now = t * duration_;
    while (current_ < parts_.size() && target_) {
        // A pointer of its own keeps the part alive while its callback runs.
        auto part = parts_[current_];
        if (!currentStarted_) {
            // Started only when reached, so that it reads the values the parts before it left on
            // the node.
            part->startWithTarget(target_);
            currentStarted_ = true;
        }
        const double d = part->getDuration();
        const double end = partStart_ + d;
        // At t = 1 each remaining part is run to its end whatever rounding did to the sums, so a
        // callback in last place is not lost.
        if (t >= 1.0 || now >= end - kEpsilon) {
            part->update(1.0);
            part->stop();
            partStart_ = end;
            ++current_;
            currentStarted_ = false;
            continue;
        }
        part->update(d > 0 ? (now - partStart_) / d : 1.0);
        break;
    }
}

void Sequence::stop() {
    // Only a running part needs this: finished ones were stopped in update, and later ones have
    // not started.
    if (current_ < parts_.size() && currentStarted_) parts_[current_]->stop();
    FiniteTimeAction::stop();
}

// --- Spawn ---

Spawn::Spawn(std::vector<FinitePtr> parts) : FiniteTimeAction(maxDuration(parts)), parts_(std::move(parts)) {
    std::erase(parts_, nullptr);
}

ActionPtr Spawn::clone() const { return create(cloneAll(parts_)); }

void Spawn::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    partDone_ = std::vector<bool>(parts_.size(), false);
    // Starts the parts together, so they read their starting values before any of them has changed
    // the node.
    for (auto& p : parts_) p->startWithTarget(t);
}

void Spawn::update(double t) {
    const double now = t * duration_;
    for (size_t i = 0; i < parts_.size() && target_; ++i) {
        // A finished part is left alone, so it neither ends twice nor goes on writing its final
        // value.
        if (partDone_[i]) continue;
        const double d = parts_[i]->getDuration();
        // With parts of 1 s and 2 s, t = 0.75 gives now = 1.5: the first is capped at 1 and ends,
        // the second gets 0.75.
        double local = d > 0 ? std::min(1.0, now / d) : 1.0;
        if (t >= 1.0 || now >= d - kEpsilon) local = 1.0;
        parts_[i]->update(local);
        if (local >= 1.0) {
            partDone_[i] = true;
            parts_[i]->stop();
        }
    }
}

void Spawn::stop() {
    // partDone_ is empty until the first start, and then there is nothing to stop.
    for (size_t i = 0; i < parts_.size(); ++i)
        if (!partDone_.empty() && !partDone_[i]) parts_[i]->stop();
    FiniteTimeAction::stop();
}

// --- Repeat ---

Repeat::Repeat(FinitePtr inner, unsigned times)
    : FiniteTimeAction(inner->getDuration() * times), inner_(std::move(inner)), times_(times) {}

void Repeat::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    done_ = 0;
    if (times_ > 0) inner_->startWithTarget(t);
}

void Repeat::update(double t) {
    if (times_ == 0) return;
    const double d = inner_->getDuration();
    // Rounds done so far, with a fraction: three rounds of 0.5 s at t = 0.8 give 1.2 / 0.5 = 2.4,
    // so two rounds finish and the third gets 0.4. A zero-length body has its rounds run in one
    // update.
    const double rounds = (t >= 1.0 || d <= 0) ? times_ : t * duration_ / d;
    while (done_ < times_ && target_ && rounds >= done_ + 1 - kEpsilon) {
        inner_->update(1.0);
        inner_->stop();
        ++done_;
        // Restarting makes the body read its starting values again, so relative moves continue
        // from where the last round ended.
        if (done_ < times_ && target_) inner_->startWithTarget(target_);
    }
    if (done_ < times_ && target_) inner_->update(rounds - done_);
}

void Repeat::stop() {
    if (done_ < times_) inner_->stop();
    FiniteTimeAction::stop();
}

// --- RepeatForever ---

void RepeatForever::startWithTarget(Node* t) {
    Action::startWithTarget(t);
    inner_->startWithTarget(t);
}

void RepeatForever::step(double dt) {
    inner_->step(dt);
    // The body's callback may have stopped this action, in which case no new round may begin.
    if (!inner_->isDone() || !target_) return;
    // A step longer than a round (a long frame, an animation let go after
    // a hold) lands where the rounds would have brought it.
    double leftover = inner_->getElapsed() - inner_->getDuration();
    // A 1 s body that reached 2.3 s has 1.3 s left over, and fmod keeps 0.3 of it for the new
    // round.
    if (inner_->getDuration() > 0) {
        leftover = std::fmod(leftover, inner_->getDuration());
        // A whole round left over is none: the next one starts afresh.
        if (leftover >= inner_->getDuration() - kEpsilon) leftover = 0;
    }
    // Stopping first lets an Animate put the original frame back before the restart reads it
    // again.
    inner_->stop();
    inner_->startWithTarget(target_);
    // A zero-length body runs once per frame rather than looping forever.
    // A timed one starts its next round at once (a frame animation shows
    // its first frame again on the frame its last one ends).
    if (inner_->getDuration() > 0) inner_->step(std::max(0.0, leftover));
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

// --- Animate ---

Animate::Animate(Animation animation) : FiniteTimeAction(animation.duration()), animation_(std::move(animation)) {}

void Animate::startWithTarget(Node* t) {
    FiniteTimeAction::startWithTarget(t);
    // No frame has the index -1, so the first update sets one even when it is frame 0.
    shown_ = -1;
    if (auto* sprite = dynamic_cast<Sprite*>(t)) original_ = sprite->getSpriteFrameName();
}

void Animate::update(double t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || animation_.frames.empty()) return;
    const int n = static_cast<int>(animation_.frames.size());
    const int loops = static_cast<int>(std::max(1u, animation_.loops));
    // Four frames shown twice make 8 steps: t = 0.6 gives 4.8, so step 4, which is frame 0 again.
    // At t = 1 the cap holds it at 7, the last frame. The margin keeps rounding from showing a
    // frame late.
    const int step = std::min(n * loops - 1, static_cast<int>(t * n * loops + kEpsilon));
    const int index = step % n;
    if (index != shown_) {
        shown_ = index;
        sprite->setSpriteFrame(animation_.frames[index]);
    }
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    // Must come before the base stop, which clears target_. It also applies when the animation is
    // cut short.
    if (sprite && animation_.restoreOriginalFrame && !original_.empty()) sprite->setSpriteFrame(original_);
    FiniteTimeAction::stop();
}

}  // namespace plat
