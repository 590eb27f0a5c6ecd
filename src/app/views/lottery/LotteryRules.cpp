/*
 * Works out the lottery spins as plain numbers: from where a highlight, reel or circle stands and
 * where it must stop, the functions return step counts, step times and scales, and touch no
 * screen. Only the random draw goes through shared state, a source that can be replaced; the rest
 * use their arguments and the header's constants. Positions count from 1 and wrap.
 */
#include "app/views/lottery/LotteryRules.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "app/util/functionCommon/GameRules.h"

namespace varo::lottery {

namespace {
DrawSource& lotterySource() {
    // Built on first use and empty at first, which sends draw to the program's own generator.
    static DrawSource source;
    return source;
}
}  // namespace

int64_t draw(int64_t low, int64_t high) {
    if (high < low) return low;
    // The clamp keeps a replaced source within the asked range, whatever it answers.
    if (auto& source = lotterySource()) return std::clamp(source(low, high), low, high);
    return std::uniform_int_distribution<int64_t>(low, high)(functionCommon::randomGenerator());
}

void setDrawSource(DrawSource source) { lotterySource() = std::move(source); }

int rouletteSlowSteps() {
    int steps = 0;
    for (size_t i = 1; i < kRoulettePhases.size(); ++i) steps += kRoulettePhases[i].steps;
    return steps;
}

double rouletteSlowSeconds() {
    double seconds = 0;
    for (size_t i = 1; i < kRoulettePhases.size(); ++i) seconds += kRoulettePhases[i].step * kRoulettePhases[i].steps;
    return seconds;
}

int64_t rouletteStopPosition(int64_t index, int64_t cells) {
    if (cells <= 0) return index;
    // The slow phases make 9+7+5+3+2+1 = 27 steps. With 12 cells and index 2, 2 - 3 is -1, which
    // wraps to 11; 27 steps on from 11 end on 2.
    int64_t stop = index - rouletteSlowSteps() % cells;
    if (stop <= 0) stop += cells;
    return stop;
}

int64_t nextRoulettePosition(int64_t position, int64_t cells) { return position >= cells ? 1 : position + 1; }

int64_t clampRoulettePosition(int64_t position, int64_t cells) {
    return position <= 0 || position > cells ? 1 : position;
}

int64_t reelLanding(int64_t bottom, int64_t wheels) {
    const int64_t landing = bottom - 2;
    return landing >= 1 ? landing : landing + wheels;
}

ReelPlan reelPlan(int64_t wheels, int64_t landing, int64_t goal, int64_t a) {
    ReelPlan plan;
    if (wheels < int64_t(kReelFewestWheels)) return plan;
    // With 5 wheels and a = 6, 13 % 5 is 3, so lack is 2 and the 15 rows make three turns. When
    // nothing is lacking, lack is a whole extra turn, not 0.
    plan.lack = wheels - (a + kReelSlowSteps) % wheels;
    plan.distance = goal < landing ? landing - goal : wheels - goal + landing;
    plan.steps.assign(size_t(a + plan.lack + plan.distance), kReelStep);
    // The row times of a uniform slow-down from the constant speed.
    for (int i = kReelSlowSteps; i >= 1; --i) plan.steps.push_back(std::sqrt(0.6 * i) - std::sqrt(0.6 * (i - 1)));
    return plan;
}

int64_t reelSoundThreshold(std::vector<int64_t> costs) {
    // Five prices give 3, the third lowest; a single price gives 0 and so no threshold.
    const size_t at = size_t(double(costs.size()) * 0.7);
    if (at == 0 || at > costs.size()) return 0;
    std::sort(costs.begin(), costs.end());
    return costs[at - 1];
}

uint8_t reelBulbOpacity(size_t step, size_t steps) {
    if (step == steps) return 255;
    return step % 2 == steps % 2 ? 200 : 0;
}

ReelFit reelFit(float screenHeight, float panelHeight) {
    // The panel's 77-point margins may leave the screen on short screens:
    // the bottom one between 960 and 1130, both (raised by the top one) at
    // 960 and below.
    constexpr float kMargin = 77;
    const float room = screenHeight - kShopHeaderHeight;
    ReelFit fit;
    if (screenHeight > 960 && screenHeight < 1130) {
        fit.panel = room / (panelHeight - kMargin);
        fit.overlay = room / kReelOverlayHeight;
    } else if (screenHeight <= 960) {
        fit.overlay = room / kReelOverlayHeight;
        fit.panel = room / (panelHeight - 2 * kMargin);
        fit.raise = kMargin * fit.panel;
    }
    return fit;
}

int64_t circleTurnPlaces(int64_t pointer, int64_t goal, int64_t m) {
    // lack + m is a multiple of ten: m = 13 gives 7 + 13 = 20. From pointer 3 to goal 5 the turn
    // is then 10 - 2 + 20 = 28 places.
    const int64_t lack = kCirclePlaces - m % kCirclePlaces;
    if (goal <= pointer) return pointer - goal + lack + m;
    return kCirclePlaces - std::abs(pointer - goal) + lack + m;
}

bool takeAllAsksFirst(int64_t allCost, int64_t unwon, int64_t cost) { return allCost > unwon * cost; }

int64_t turntableSteps(int64_t now, int64_t target, int64_t m) {
    // The remainder of a negative number is negative in C++, hence the second one: now 2 and
    // target 5 give -3, then 7.
    const int64_t offset = ((now - target) % kCirclePlaces + kCirclePlaces) % kCirclePlaces;
    return offset + m + (kCirclePlaces - m % kCirclePlaces);
}

DrawPrice turntablePrice(int64_t draws, int64_t coinsHeld, int64_t oneCoin, int64_t oneGold) {
    if (coinsHeld >= draws * oneCoin) return {true, draws * oneCoin};
    return {false, draws * oneGold};
}

int64_t turntableMarkedPrize(int64_t prizes, int64_t times) {
    // times counts this request's draws too: 10 prizes at times 23 are draws 14 to 23, and 10 - 3
    // = 7 points to draw 20.
    const int64_t at = prizes - times % 10;
    return at >= 1 ? at : 0;
}

DoubleLine turntableDoubleLine(int64_t count) {
    const int64_t left = 10 - count % 10;
    if (left == 1) return {"turntable_time_double", 0};
    return {"times_of_double_rewards", left - 1};
}

size_t recordPageEnd(const std::vector<float>& heights, size_t from, float listHeight) {
    float total = 0;
    size_t end = from;
    while (end < heights.size() && total <= listHeight) total += heights[end++];
    return end;
}

}  // namespace varo::lottery
