/*
 * Reads the VIP tables afresh on each call and turns them into plain numbers, rows and texts.
 * Progress is summed from the per-level thresholds, while rowsOf compares a level's benefits with
 * those of the level above and tags each row with a type. showsNext later relies on that type and
 * on the two values, so the three must be changed together. A missing table entry becomes 0 or an
 * absent row, not an error.
 */
#include "app/views/vip/VipRules.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <set>

#include "app/config/ltable/VIPLT.h"
#include "app/constant/objectCate.h"
#include "app/constant/whole/Events.h"
#include "app/constant/whole/Player.h"
#include "app/util/I18n.h"
#include "app/util/functionCommon/Time.h"

namespace varo::vip {

namespace {
namespace cate = WholeDefine::Vip_cate;
// A level without a row costs 0 points, so a gap in the table adds nothing to the climb.
int64_t threshold(int64_t level) { return static_cast<int64_t>(VIPLT::GetEXP(level).value_or(0)); }
}  // namespace

int64_t topLevel() { return VIPLT::GetVIPMaxLv(); }

// With thresholds of 100 for level 0 and 300 for level 1, a player at level 1 with 50 points has
// total 150 and needed 400, so the bar stands at 37.5 percent. At the top level the bar is full
// and the text is fixed, but total and needed are still filled in.
Progress progressOf(int64_t level, int64_t points) {
    Progress p;
    p.total = points;
    for (int64_t l = 0; l < level; ++l) p.total += threshold(l);
    p.needed = p.total - points + threshold(level);
    if (level >= topLevel()) {
        p.percent = 100;
        p.text = i18nText("hero_lv_max");
        return p;
    }
    p.percent = p.needed > 0 ? double(p.total) / double(p.needed) * 100 : 0;
    p.text = std::to_string(p.total) + "/" + std::to_string(p.needed);
    return p;
}

int64_t streakPoints(int64_t days) {
    const int64_t last = VIPLT::GetVIPLoginMaxDay(WholeDefine::DailyLoginCate::DailyLogin_VIP);
    // The inner max keeps the upper bound at 1 or more: std::clamp requires that its bounds are
    // not reversed, which an empty table would otherwise cause.
    const int64_t day = std::clamp<int64_t>(days, 1, std::max<int64_t>(last, 1));
    auto reward = VIPLT::GetVIPReward(day, WholeDefine::DailyLoginCate::DailyLogin_VIP);
    if (!reward) return 0;
    auto it = reward->find(objectCateID::VIP_EXP);
    return it == reward->end() ? 0 : static_cast<int64_t>(it->second);
}

std::vector<int64_t> fillOrder(int64_t level, int64_t top) {
    std::vector<int64_t> out;
    // A level outside 1 to top gives an empty order, so the walk below starts from a real page.
    if (top <= 0 || level < 1 || level > top) return out;
    std::set<int64_t> filled{level};
    out.push_back(level);
    int64_t left = level, right = level;
    // For level 3 of 5 the order is 3, 2, 4, 1, 5; for level 1 of 5 the left run wraps at once and
    // gives 1, 5, 2, 4, 3.
    while (int64_t(out.size()) < top) {
        left = left <= 1 ? top : left - 1;
        if (filled.insert(left).second) out.push_back(left);
        if (int64_t(out.size()) >= top) break;
        right = right >= top ? 1 : right + 1;
        if (filled.insert(right).second) out.push_back(right);
    }
    return out;
}

std::vector<BuffRow> rowsOf(int64_t level) {
    std::vector<BuffRow> rows;
    const int64_t top = VIPLT::GetVIPMaxLevel();
    const bool below = level < top;
    const auto benefits = VIPLT::GetBenefits(level);
    const auto next = below ? VIPLT::GetBenefits(level + 1) : std::nullopt;
    if (benefits)
        for (const auto& [property, value] : *benefits) {
            // A benefit the next level lacks, or the top level itself, leaves 0 here.
            double later = 0;
            if (next)
                if (auto it = next->find(property); it != next->end()) later = it->second;
            rows.push_back({property, value, later, {}, level, 1});
        }
    for (int64_t c : VIPLT::VIPData()) {
        const auto cur = VIPLT::GetVIPCount(c, level);
        const double later = cur && below ? VIPLT::GetVIPCount(c, level + 1).value_or(0) : 0;
        if (c == cate::DailyQuestsCount || c == cate::AllianceQuestCount) {
            rows.push_back({c, cur.value_or(0), later, {}, level, 4});
        } else if (c == cate::DailyQuestAutoComplete || c == cate::AllianceQuestAutoComplete) {
            // Shown from the page before the privilege starts.
            if (later > 0) rows.push_back({c, 0, 0, {}, level, 3});
        } else if (c == cate::BuildingSpeedUp) {
            // The table value is divided by 60 for the text, so 90 reads as 1.5.
            const double minutes = cur.value_or(0) / 60;
            rows.push_back(
                {c, 0, 0, i18nText("alliance_declare_time", {{"time", fmt::format("{}", minutes)}}), level, 5});
        }
    }
    return rows;
}

// 0.07 * 100 is slightly more than 7 in binary floating point; 14 digits drop that tail.
std::string percentText(double fraction) { return fmt::format("{:.14g}%", fraction * 100); }

std::string iconOf(int64_t key) {
    switch (key) {
        case 100:
            return "icon_empire_quest.png";
        case 101:
            return "icon_alliance_quest.png";
        case 102:
            return "icon_auto_daily.png";
        case 103:
            return "icon_auto_legion.png";
        case 104:
            return "icon_build_btn_one.png";
        case 410:
            return "icon_blood_buff.png";
        case 411:
            return "icon_defense_buff.png";
        case 416:
            return "icon_alloy_buff.png";
        case 417:
            return "icon_oil_buff.png";
        case 418:
            return "icon_uranium_buff.png";
        case 419:
            return "icon_electric_buff.png";
        case 421:
            return "icon_march_buff.png";
        case 425:
            return "icon_money_buff.png";
        case 432:
            return "icon_attack_buff.png";
        case 462:
            return "icon_blacksmith.png";
        default:
            return "icon_electric_buff.png";
    }
}

bool showsNext(const BuffRow& row) { return (row.type == 1 || row.type == 4) && row.value1 < row.value2; }

bool mvipRewardOpen(int64_t secondsLeft) { return secondsLeft <= kMvipRewardSeconds; }

std::string mvipBenefitText(double value) {
    // Rounding to two decimals first drops finer fractions: 0.1234 becomes 0.12 and shows as 12,
    // where percentText would show 12.34%.
    const double hundredths = std::stod(fmt::format("{:.2f}", value));
    return fmt::format("{:.14g}", hundredths * 100);
}

std::string dateOf(const std::string& time) {
    if (time.empty()) return "2000-01-01";
    const std::string date = functionCommon::convertToDataByTimeStr(time, 0);
    return date.empty() ? "2000-01-01" : date;
}

}  // namespace varo::vip
