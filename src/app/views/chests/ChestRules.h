#pragma once
// The treasure-box rules that keep no state: a chest id's grade and
// quality, the pictures they pick, the price of opening at once, the states
// of a slot and of the drop window's button, the range texts of the rules
// window, and the daily bonus's rows. The screens follow these tables.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/models/chests/ChestsMgr.h"

namespace varo::chests {

inline constexpr int64_t kFreeOutOf = 2;          // the free box counts its chests out of two
inline constexpr int64_t kSixthSlotPrice = 8000;  // diamonds, the slot's own value
inline constexpr int kGridColumns = 3;

// 138031: grade 3, quality 1.
int64_t gradeOf(int64_t chestID);
int64_t qualityOf(int64_t chestID);
// A chest the tables know: quality 1 to 4, a grade with a price factor and
// a row of its own. Anything else is drawn as no chest.
bool knownChest(int64_t chestID);
// The slot background and the box picture of the chest's quality (no box
// for quality 0 or an unknown one).
std::string slotBackground(int64_t chestID);
std::optional<std::string> boxPicture(int64_t chestID);

// Opening at once: the minutes left (with their fraction) times the
// diamonds a minute of the quality times the grade's factor, rounded down.
int64_t unlockPrice(int64_t seconds, int64_t chestID);
// The VIP level a VIP-locked slot names (the same for every slot).
int64_t vipLockLevel();

enum class SlotState { Empty, VipLocked, PriceLocked, Locked, Waiting, Unlocking, Ready };
// The state the slot draws; a chest the tables do not know draws as empty.
SlotState slotStateOf(const ChestsMgr::DropChest& chest);
// What a tap on an empty slot's button shows.
enum class LockTip { Vip, Price, Fight };
LockTip lockTipOf(int64_t lockState);

// Another slot's chest is unlocking (its countdown started, time left).
bool anotherUnlocking(const std::vector<ChestsMgr::DropChest>& list);
// What the drop window's open button does.
enum class DropAction { OpenForGold, Activate, Open };
DropAction dropActionOf(const ChestsMgr::DropChest& chest, bool otherUnlocking);

// "TreasureBox_lab_box_num" for one level, else "TreasureBox_lab_opponent_num"
// from min to max (read from the right in Arabic: max first).
std::string rangeText(int64_t min, int64_t max);
// The unlock hours of a chest, a plain number that keeps its fraction.
std::string hoursText(double seconds);

// ---- the daily login bonus ----
// The days the rows show, from the next day to take round the cycle.
std::vector<int64_t> bonusDays(int64_t days, int64_t maxDay);
enum class BonusRow { Taken, Claimable, Waiting };
BonusRow bonusRowOf(int64_t day, int64_t days, bool checked);
// The largest font size from 24 down to 10 at which the text, `width`
// wide, is at most `height` high; 10 when none is.
int fittingFontSize(const std::string& text, float width, float height);

}  // namespace varo::chests
