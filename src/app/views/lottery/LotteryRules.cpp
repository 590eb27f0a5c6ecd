#include "app/views/lottery/LotteryRules.h"

namespace varo::lottery {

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
    int64_t stop = index - rouletteSlowSteps() % cells;
    if (stop <= 0) stop += cells;
    return stop;
}

int64_t nextRoulettePosition(int64_t position, int64_t cells) { return position >= cells ? 1 : position + 1; }

int64_t clampRoulettePosition(int64_t position, int64_t cells) {
    return position <= 0 || position > cells ? 1 : position;
}

}  // namespace varo::lottery
