#pragma once
// The spin plans of the lottery screens, as pure functions: each screen
// turns toward the server's result, and these say how many steps of what
// length bring the highlight or the reel there.
#include <array>
#include <cstdint>
#include <vector>

namespace varo::lottery {

// ---- the roulette ----
// A phase of the roulette's spin: its step time and its number of steps.
// The first is the fast phase, which goes on past its steps until the
// result is in and the highlight stands on the stop position.
struct RoulettePhase {
    double step = 0;
    int steps = 0;
};
inline constexpr std::array<RoulettePhase, 7> kRoulettePhases{
    {{0.02, 54}, {0.1, 9}, {0.2, 7}, {0.3, 5}, {0.4, 3}, {0.5, 2}, {0.5, 1}}};
// The steps the slow phases make together, one position each.
int rouletteSlowSteps();
double rouletteSlowSeconds();
// Where the fast phase must hand over so that the slow steps end on
// `index` (positions 1 to `cells`, wrapping).
int64_t rouletteStopPosition(int64_t index, int64_t cells);
// The position after `position`, the first following the last.
int64_t nextRoulettePosition(int64_t position, int64_t cells);
// A highlight position out of 1..cells becomes 1.
int64_t clampRoulettePosition(int64_t position, int64_t cells);

}  // namespace varo::lottery
