/*
 * Computes progress curves and wraps actions in them. The makers pass a curve to eased(), which
 * builds an EaseAction that calls it on update; makers with a rate or period capture it in a
 * lambda, the others pass the curve function itself.
 */
#include "platform/engine/Easing.h"

#include <cmath>

namespace plat {

namespace ease {
namespace {
constexpr double kPi = 3.14159265358979323846;
}
double linear(double t) { return t; }
double in(double t, double rate) { return std::pow(t, rate); }
// The inverse of in() at the same rate: at rate 2, 0.5 gives 0.25 there and about 0.707 here. The
// rate must not be zero.
double out(double t, double rate) { return std::pow(t, 1.0 / rate); }
double inOut(double t, double rate) {
    // Two half-size power curves that meet at 0.5: at rate 2, 0.25 gives 0.125 and 0.75 gives
    // 0.875.
    t *= 2;
    if (t < 1) return 0.5 * std::pow(t, rate);
    return 1.0 - 0.5 * std::pow(2 - t, rate);
}
double sineIn(double t) { return 1 - std::cos(t * kPi / 2); }
double sineOut(double t) { return std::sin(t * kPi / 2); }
double sineInOut(double t) { return -0.5 * (std::cos(kPi * t) - 1); }
// Ends at 0.999, not 1; EaseAction::update sends an exact 1 at the end without asking the curve.
double exponentialIn(double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)) - 0.001; }
double exponentialOut(double t) { return t == 1 ? 1 : -std::pow(2, -10 * t) + 1; }
double backIn(double t) {
    const double s = 1.70158;
    // Dips below 0 before rising: 0.5 gives about -0.088. backOut mirrors this and overshoots 1
    // instead.
    return t * t * ((s + 1) * t - s);
}
double backOut(double t) {
    const double s = 1.70158;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
double elasticOut(double t, double period) {
    if (t == 0 || t == 1) return t;
    // Shifting by a quarter period makes the sine -1 at 0, so the curve starts from 0.
    const double s = period / 4;
    return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}
double bounceOut(double t) {
    // Four parabolas that meet at 1. 7.5625 is 2.75 squared, so the first reaches 1 at 1/2.75; the
    // second falls to 0.75 at 1.5/2.75 and climbs back to 1.
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
}  // namespace ease

namespace {
FinitePtr eased(FinitePtr a, EaseAction::Curve c) { return std::make_shared<EaseAction>(std::move(a), std::move(c)); }
}  // namespace

FinitePtr EaseIn(FinitePtr a, double rate) {
    return eased(a, [rate](double t) { return ease::in(t, rate); });
}
FinitePtr EaseOut(FinitePtr a, double rate) {
    return eased(a, [rate](double t) { return ease::out(t, rate); });
}
FinitePtr EaseInOut(FinitePtr a, double rate) {
    return eased(a, [rate](double t) { return ease::inOut(t, rate); });
}
FinitePtr EaseSineIn(FinitePtr a) { return eased(a, ease::sineIn); }
FinitePtr EaseSineOut(FinitePtr a) { return eased(a, ease::sineOut); }
FinitePtr EaseSineInOut(FinitePtr a) { return eased(a, ease::sineInOut); }
FinitePtr EaseExponentialIn(FinitePtr a) { return eased(a, ease::exponentialIn); }
FinitePtr EaseExponentialOut(FinitePtr a) { return eased(a, ease::exponentialOut); }
FinitePtr EaseBackIn(FinitePtr a) { return eased(a, ease::backIn); }
FinitePtr EaseBackOut(FinitePtr a) { return eased(a, ease::backOut); }
FinitePtr EaseElasticOut(FinitePtr a, double period) {
    return eased(a, [period](double t) { return ease::elasticOut(t, period); });
}
FinitePtr EaseBounceOut(FinitePtr a) { return eased(a, ease::bounceOut); }

}  // namespace plat
