/*
 * Declares the progress curves, the action that applies them and the makers that pair the two.
 * EaseAction passes start, update and stop on to its inner action, from which it also takes its
 * duration, and changes only the progress on the way.
 */
#pragma once
// Easings: an eased action runs its inner action with a reshaped progress.
#include <functional>

#include "platform/engine/Action.h"

namespace plat {

namespace ease {
double linear(double t);
double in(double t, double rate);
double out(double t, double rate);
double inOut(double t, double rate);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double exponentialIn(double t);
double exponentialOut(double t);
double backIn(double t);
double backOut(double t);
double elasticOut(double t, double period = 0.3);
double bounceOut(double t);
}  // namespace ease

class EaseAction : public FiniteTimeAction {
public:
    using Curve = std::function<double(double)>;
    // The base is initialised before the members, so the duration is read while `inner` still
    // holds the action, which must not be null.
    EaseAction(FinitePtr inner, Curve curve)
        : FiniteTimeAction(inner->getDuration()), inner_(std::move(inner)), curve_(std::move(curve)) {}
    void startWithTarget(Node* t) override {
        FiniteTimeAction::startWithTarget(t);
        inner_->startWithTarget(t);
    }
    // The curve is skipped from 1 on, so the inner action ends at exactly 1 even with a curve that
    // stops at 0.999. Before that, values below 0 or above 1 can get through, as from backIn and
    // backOut.
    void update(double t) override { inner_->update(t >= 1.0 ? 1.0 : curve_(t)); }
    void stop() override {
        inner_->stop();
        FiniteTimeAction::stop();
    }
    // The inner action is cloned as well, since two wrappers sharing one would both drive it.
    ActionPtr clone() const override {
        return std::make_shared<EaseAction>(std::static_pointer_cast<FiniteTimeAction>(inner_->clone()), curve_);
    }

private:
    FinitePtr inner_;
    Curve curve_;
};

// Named makers in the engine's vocabulary.
FinitePtr EaseIn(FinitePtr a, double rate);
FinitePtr EaseOut(FinitePtr a, double rate);
FinitePtr EaseInOut(FinitePtr a, double rate);
FinitePtr EaseSineIn(FinitePtr a);
FinitePtr EaseSineOut(FinitePtr a);
FinitePtr EaseSineInOut(FinitePtr a);
FinitePtr EaseExponentialIn(FinitePtr a);
FinitePtr EaseExponentialOut(FinitePtr a);
FinitePtr EaseBackIn(FinitePtr a);
FinitePtr EaseBackOut(FinitePtr a);
FinitePtr EaseElasticOut(FinitePtr a, double period = 0.3);
FinitePtr EaseBounceOut(FinitePtr a);

}  // namespace plat
