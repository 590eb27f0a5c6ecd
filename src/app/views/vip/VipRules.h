#pragma once
// The VIP and M-VIP screens' rules that keep no state: the VIP progress and
// its text, the login streak's points, the order in which the level pages
// are filled, the benefit rows of a level against the next, their texts, and
// the M-VIP screen's level strip, points bar and reward button.
#include <cstdint>
#include <string>
#include <vector>

namespace varo::vip {

struct Progress {
    int64_t total = 0;
    int64_t needed = 0;
    double percent = 0;
    std::string text;  // "201/401", or "hero_lv_max"'s text at the top level
};
// The points of the level within the whole climb from level 0.
Progress progressOf(int64_t level, int64_t points);
// The top level of the VIP table.
int64_t topLevel();

// The VIP points the login streak brings today: a streak of 0 counts as day
// 1, a streak past the table's days as its last day.
int64_t streakPoints(int64_t days);

// The pages in the order they are filled: the player's level, then one to
// each side in turn, the left first, each run wrapping round.
std::vector<int64_t> fillOrder(int64_t level, int64_t top);

// One row of a level's benefit list.
struct BuffRow {
    int64_t key = 0;  // a property id or a privilege (Vip_cate)
    double value1 = 0;
    double value2 = 0;
    std::string text;  // type 5: the formatted value
    int64_t lv = 1;
    int type = 1;  // 1 a percentage, 3 a privilege, 4 a quest count, 5 a text
};
std::vector<BuffRow> rowsOf(int64_t level);
// "7%", "20%": the fraction as a percentage of at most 14 significant digits.
std::string percentText(double fraction);
// The icon of a row's key.
std::string iconOf(int64_t key);
// The next level's value shows (with its arrow).
bool showsNext(const BuffRow& row);

// ---- M-VIP ----
inline constexpr int64_t kMvipBadges = 10;
// The event reward button opens in the last five days (and at 0).
inline constexpr int64_t kMvipRewardSeconds = 432000;
bool mvipRewardOpen(int64_t secondsLeft);
// The bonus value in points: hundredths, times 100 ("7" for 0.07).
std::string mvipBenefitText(double value);
// The date part of a server time text ("2026-12-25"); "2000-01-01" when absent.
std::string dateOf(const std::string& time);

}  // namespace varo::vip
