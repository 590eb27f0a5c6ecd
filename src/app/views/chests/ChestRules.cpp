/*
 * Holds the rules for chests and the daily bonus as free functions that keep no state of their
 * own. Chest numbers are split into grade and quality, and knownChest guards the table lookups and
 * prices built on them. Slot functions turn a DropChest record into a state, a lock tip or the
 * action of a tap. The rest order the bonus days, judge a bonus row, and prepare texts and font
 * sizes for the screens.
 */
#include "app/views/chests/ChestRules.h"

#include <fmt/format.h>
#include <cmath>

#include "app/config/ltable/ChestsLT.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Language.h"
#include "platform/engine/Label.h"

namespace varo::chests {

namespace {
// Indexed by quality itself, with entry 0 for an unknown chest. The box pictures below have no
// such entry, so they are indexed by quality less one.
constexpr const char* kQualityBackgrounds[] = {"icon_box_gray_bg.png", "icon_box_green_bg.png", "icon_box_blue_bg.png",
                                               "icon_box_purple_bg.png", "icon_box_orange_bg.png"};
constexpr const char* kQualityBoxes[] = {"icon_box_green.png", "icon_box_blue.png", "icon_box_purple.png",
                                         "icon_box_orange.png"};
// Prices computed on whole minutes land exactly on a whole number of
// diamonds; the factors' binary fractions must not take one off.
constexpr double kPriceSlack = 1e-9;
}  // namespace

// The last digit is the quality and the two before it the grade: 1234 has grade 23 and quality 4.
int64_t gradeOf(int64_t chestID) { return (chestID / 10) % 100; }
int64_t qualityOf(int64_t chestID) { return chestID % 10; }

bool knownChest(int64_t chestID) {
    // The range 1 to 4 is what keeps the picture tables' indexes within bounds, so callers check
    // knownChest before indexing.
    const int64_t quality = qualityOf(chestID);
    return chestID > 0 && quality >= 1 && quality <= 4 && ChestsLT::GetGrade(gradeOf(chestID)) > 0 &&
           ChestsLT::GetChestInfo().count(chestID) > 0;
}

std::string slotBackground(int64_t chestID) {
    return knownChest(chestID) ? kQualityBackgrounds[qualityOf(chestID)] : kQualityBackgrounds[0];
}

std::optional<std::string> boxPicture(int64_t chestID) {
    if (!knownChest(chestID)) return std::nullopt;
    return std::string(kQualityBoxes[qualityOf(chestID) - 1]);
}

int64_t unlockPrice(int64_t seconds, int64_t chestID) {
    if (seconds <= 0 || !knownChest(chestID)) return 0;
    // Part minutes count in proportion and only the final sum is rounded down. 90 seconds at a
    // rate of 2 and grade 3 cost 1.5 x 2 x 3 = 9.
    const double price = double(seconds) / 60.0 * ChestsLT::GetWaitConsumeGold(qualityOf(chestID)) *
                         ChestsLT::GetGrade(gradeOf(chestID));
    return static_cast<int64_t>(std::floor(price + kPriceSlack));
}

int64_t vipLockLevel() { return static_cast<int64_t>(ChestsLT::GetChestOpenGold().value_or(0)); }

SlotState slotStateOf(const ChestsMgr::DropChest& c) {
    // A chest number the tables don't know is treated as no chest, so the slot shows its own lock
    // state.
    if (c.chestID == 0 || !knownChest(c.chestID)) {
        if (c.isUnlock) return SlotState::Empty;
        if (c.lockState == 1) return SlotState::VipLocked;
        if (c.lockState == 2) return SlotState::PriceLocked;
        return SlotState::Locked;
    }
    if (!c.isActivate) return SlotState::Waiting;
    return c.countdown > 0 ? SlotState::Unlocking : SlotState::Ready;
}

LockTip lockTipOf(int64_t lockState) {
    if (lockState == 1) return LockTip::Vip;
    if (lockState == 2) return LockTip::Price;
    return LockTip::Fight;
}

bool anotherUnlocking(const std::vector<ChestsMgr::DropChest>& list) {
    for (const auto& c : list)
        if (c.isActivate && c.countdown > 0) return true;
    return false;
}

DropAction dropActionOf(const ChestsMgr::DropChest& c, bool otherUnlocking) {
    // A chest not yet started can't be activated while another one runs, so it is offered for
    // gold. This test must precede the next, which would answer Activate.
    if (otherUnlocking && c.countdown > 0 && !c.isActivate) return DropAction::OpenForGold;
    if (!c.isActivate) return DropAction::Activate;
    return c.countdown > 0 ? DropAction::OpenForGold : DropAction::Open;
}

std::string rangeText(int64_t min, int64_t max) {
    if (min == max) return i18nText("TreasureBox_lab_box_num", {{"num", min}});
    if (functionCommon::isArabLanguageVersion()) std::swap(min, max);
    return i18nText("TreasureBox_lab_opponent_num", {{"number", min}, {"num", max}});
}

std::string hoursText(double seconds) { return fmt::format("{}", seconds / 3600.0); }

std::vector<int64_t> bonusDays(int64_t days, int64_t maxDay) {
    std::vector<int64_t> out;
    for (int64_t i = 1; i <= maxDay; ++i) {
        // Starts at the day after the last one taken and wraps round. With 2 days taken of 7 the
        // order is 3, 4, 5, 6, 7, 1, 2; the remainder 0 stands for day 7. A maxDay of 0 never
        // enters the loop, so nothing is divided by zero.
        const int64_t day = (days + i) % maxDay;
        out.push_back(day == 0 ? maxDay : day);
    }
    return out;
}

BonusRow bonusRowOf(int64_t day, int64_t days, bool checked) {
    if (day <= days) return BonusRow::Taken;
    // Once today's reward is taken, the next day falls through to Waiting.
    if (day == days + 1 && !checked) return BonusRow::Claimable;
    return BonusRow::Waiting;
}

int fittingFontSize(const std::string& text, float width, float height) {
    for (int size = 24; size >= 10; --size) {
        // A real label of fixed width and free height is laid out for each size, so line wrapping
        // is measured and not estimated.
        auto probe = plat::Label::createWithSystemFont(text, "", float(size), {width, 0});
        if (probe->getContentSize().height <= height) return size;
    }
    // Text too tall even at 10 still gets 10, so the result may overflow the height.
    return 10;
}

}  // namespace varo::chests
