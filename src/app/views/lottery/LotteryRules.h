#pragma once
// The spin plans of the lottery screens, as pure functions: each screen
// turns toward the server's result, and these say how many steps of what
// length bring the highlight or the reel there.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace varo::lottery {

// The random numbers of the spins' extra turns: a whole number from `low`
// to `high`, both included. Tests put their own source in place.
using DrawSource = std::function<int64_t(int64_t low, int64_t high)>;
int64_t draw(int64_t low, int64_t high);
// Replaces the source (an empty one brings the program's own back).
void setDrawSource(DrawSource source);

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

// ---- the slot machine's reel ----
inline constexpr double kReelStep = 0.15;
inline constexpr int kReelSlowSteps = 7;
// A reel needs three wheels: its landing line is the third row from the bottom.
inline constexpr size_t kReelFewestWheels = 3;
struct ReelPlan {
    int64_t lack = 0;           // the rows that make a + 7 a whole number of turns
    int64_t distance = 0;       // from the landing row to the goal, a full turn when they are one
    std::vector<double> steps;  // the time of each row's step
};
// The landing position sits two rows above the bottom position.
int64_t reelLanding(int64_t bottom, int64_t wheels);
// `a` constant steps first (6 to 10), then lack and distance at the same
// speed, then the 7 slow ones.
ReelPlan reelPlan(int64_t wheels, int64_t landing, int64_t goal, int64_t a);
// The wheel price from which a landing plays its sound: the element at
// floor(0.7 N) (counted from 1) of the prices sorted up; 0 without one.
int64_t reelSoundThreshold(std::vector<int64_t> costs);

// The bulbs beside the reel take one fade a step: fully lit on the last,
// 200 on the steps (counted from 1) of the last one's parity, off between.
uint8_t reelBulbOpacity(size_t step, size_t steps);
inline constexpr double kReelBulbWait = 1, kReelBulbFade = 2;

// The goblin shop's header takes the top 371 points of the screen; the
// slot machine's reel panel hangs from its lower line.
inline constexpr float kShopHeaderHeight = 371;
inline constexpr float kReelOverlayHeight = 390;
// How the reel panel (of `panelHeight`) and its blurred overlay fit the
// room under the header on a screen `screenHeight` high: their scales and
// how far the panel is raised over the header's line.
struct ReelFit {
    float panel = 1;
    float overlay = 1;
    float raise = 0;
};
ReelFit reelFit(float screenHeight, float panelHeight);

// ---- the circle roulette ----
inline constexpr int64_t kCirclePlaces = 10;
inline constexpr double kCircleTurnSeconds = 6;
inline constexpr float kCirclePlaceDegrees = 36;
// The places the circle turns clockwise for the goal to stop under the
// pointer, with `m` (10 to 20) extra places: 20 to 39.
int64_t circleTurnPlaces(int64_t pointer, int64_t goal, int64_t m);
// Take-all asks first when it costs more than the draws of what is left.
bool takeAllAsksFirst(int64_t allCost, int64_t unwon, int64_t cost);

// ---- the lucky-draw turntable ----
// The steps of a turn from `now` to `target` with `m` (10 to 20): the
// offset round to the target plus 20 (30 when m is 20) whole-turn steps.
int64_t turntableSteps(int64_t now, int64_t target, int64_t m);
// The price of n draws: n coins' worth while the coins held pay it, else n
// draws' worth of diamonds.
struct DrawPrice {
    bool coins = false;
    int64_t price = 0;
};
DrawPrice turntablePrice(int64_t draws, int64_t coinsHeld, int64_t oneCoin, int64_t oneGold);
// The prize of the draw whose number is a multiple of ten, counted from 1
// in draw order; 0 when the request held none.
int64_t turntableMarkedPrize(int64_t prizes, int64_t times);
// The draws left to the next double reward: its text key and count.
struct DoubleLine {
    const char* key;
    int64_t count;
};
DoubleLine turntableDoubleLine(int64_t count);
// The end (one past the last) of the page of record lines that starts at
// `from`: lines are taken until their heights add up to more than the
// list's height, the line that passes it the page's last.
size_t recordPageEnd(const std::vector<float>& heights, size_t from, float listHeight);

}  // namespace varo::lottery
