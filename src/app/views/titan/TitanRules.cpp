/*
 * Turns a titan's live record into ready-made texts, flags and percentages, so widget code has
 * nothing left to decide. Each call reads the record afresh and returns a plain value; apart from
 * one constant key list, nothing is kept between calls. Amounts the caller holds, such as silver,
 * come in as arguments and are compared here with the costs the record reports. Values missing
 * from the tables become empty text or zero.
 */
#include "app/views/titan/TitanRules.h"

#include <algorithm>
#include <cmath>

#include "app/constant/objectCate.h"
#include "app/models/titan/TaiTanTableDefine.h"
#include "app/util/functionCommon/Format.h"
#include "app/util/functionCommon/NumberText.h"
#include "app/util/functionCommon/Time.h"

namespace varo::titanrules {

namespace {
namespace D = TaiTanTableDefine;

// Yields six entries in every case: a missing value adds an empty text instead of being skipped,
// so later values stay under their own names. The order, three factors then three properties, must
// match reformRowKeys.
std::vector<std::string> rowsAt(const TaiTanMachine& titan, int64_t step) {
    std::vector<std::string> out;
    const auto factors = titan.GetBuffByReformNum(D::TAI_TAN_REFORM_VIEW_BUFF(), step);
    for (size_t i = 0; i < 3; ++i) out.push_back(valueText(i < factors.size() ? factors[i] : std::nullopt));
    const auto values = titan.getProperty(D::TAI_TAN_REFORM_VIEW_PROPERTY(), titan.getLevel(), step);
    for (size_t i = 0; i < 3; ++i) out.push_back(valueText(values && i < values->size() ? (*values)[i] : std::nullopt));
    return out;
}
}  // namespace

std::string valueText(std::optional<double> value) {
    return value ? functionCommon::plainNumberText(*value) : std::string();
}

const std::vector<std::string>& reformRowKeys() {
    static const std::vector<std::string> keys{"str_ground_buff",  "str_sky_buff",   "str_hp_buff",
                                               "str_gound_attack", "str_sky_attack", "str_hp_maxlimit"};
    return keys;
}

ReformRows reformRows(const TaiTanMachine& titan) {
    ReformRows rows;
    const int64_t step = titan.getReformNum();
    rows.now = rowsAt(titan, step);
    // With 5 steps in total, step 4 still has a next row and step 5 has none. `next` then stays an
    // empty vector, not six blanks, so check `hasNext` before indexing it.
    rows.hasNext = step + 1 <= titan.getTotalReformNum();
    if (rows.hasNext) rows.next = rowsAt(titan, step + 1);
    return rows;
}

double PageCost::percent() const {
    // Avoids dividing by zero; a step that needs no pages counts as full. Otherwise 3 of 4 gives
    // 75, and 9 of 4 is capped at 100.
    if (needed <= 0) return 100;
    return std::min(100.0, double(owned) / double(needed) * 100);
}

RepairView repairView(const TaiTanMachine& titan, int64_t silver, double reduction) {
    RepairView v;
    const double full = titan.maxHp().value_or(0);
    const int64_t hp = titan.getHpSum();
    v.hp = std::to_string(hp) + "/" + functionCommon::plainNumberText(full);
    v.hpPercent = full > 0 ? std::min(100.0, double(hp) / full * 100) : 0;
    const auto money = titan.getRepairMoney(reduction);
    const double price = titan.getEveryHpRepairMoney();
    // Without a silver price the titan cannot be repaired here: nothing is
    // divided by it, the cost reads 0 and the time zero.
    const double need = money ? TaiTanMachine::ceilOf(*money) : 0;
    double seconds = 0;
    if (price > 0) {
        // When silver falls short, the time covers only the hp it can buy: 500 silver at 2 per hp
        // buys 250 hp, so at 3 seconds each it reads 750 seconds.
        seconds = need <= double(silver) ? double(titan.getRepairTime())
                                         : TaiTanMachine::ceilOf(double(silver) / price * titan.getEveryHpRepairTime());
        if (double(silver) < price * 100) seconds = 0;
    }
    // Silver must strictly exceed the price of 100 hp.
    v.enabled = price > 0 && price * 100 < double(silver) && titan.isIdle() && full > 0 && double(hp) < full;
    v.buttonKey = "str_repair";
    if (titan.isMarch()) {
        v.buttonKey = "str_marching";
        v.enabled = false;
    } else if (titan.isCure()) {
        v.buttonKey = "str_repairing";
        v.enabled = false;
        v.buttonShown = false;
        // Has to happen before the time text is built below.
        seconds = 0;
    }
    v.time = functionCommon::getTimeStringBySeconds(seconds);
    v.cost = functionCommon::convertNumberWithUnit(need) + "/" + functionCommon::convertNumberWithUnit(double(silver));
    return v;
}

SkillView skillView(const TaiTanMachine& titan, int64_t skill, int64_t silverHeld) {
    SkillView v;
    v.skill = skill;
    v.level = titan.getSkillLevelBySkillID(skill).value_or(0);
    v.points = titan.getSkillList().second;
    const auto cost = titan.getUpgradeSkillRes(skill);
    v.hasNext = cost.has_value();
    if (cost) {
        auto silver = cost->find(objectCateID::SILVER);
        // Rounded up, so a cost of 99.2 asks for 100.
        v.silver = silver == cost->end() ? 0 : static_cast<int64_t>(std::ceil(silver->second));
    }
    v.enabled = v.hasNext && v.points >= 1 && silverHeld >= v.silver;
    // Ignores silver: with a free point but too little silver, the badge shows while the button
    // stays off.
    v.badge = v.hasNext && v.points > 0;
    v.buttonKey = v.hasNext ? "upgrade" : "tech_max_level";
    v.silverShort = silverHeld < v.silver;
    return v;
}

std::string skillEffect(const TaiTanMachine& titan, int64_t skill, int64_t level) {
    auto effect = titan.getSkillBuffBySkillID(skill, level);
    if (!effect || effect->empty()) return {};
    // Only the first buff is shown, as a fraction turned into percent: 0.25 reads "25%".
    return functionCommon::plainNumberText(effect->begin()->second * 100) + "%";
}

}  // namespace varo::titanrules
