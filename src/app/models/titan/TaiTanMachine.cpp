/*
 * Works out a titan's figures by joining the server record in data_ with rows of TaiTanLT, looked
 * up by kind, level and reform step. Nothing is cached: each question reads the tables again, so
 * initData is enough to bring every answer up to date. Repair figures build on one another, from
 * getProperty through maxHp and lostHp to the silver and the seconds. A missing row travels along
 * that chain as an empty optional until a method turns it into 0 or passes it on.
 */
#include "app/models/titan/TaiTanMachine.h"

#include <cmath>

#include "app/Mgr.h"
#include "app/config/ltable/TaiTanLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCate.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/titan/TaiTanTableDefine.h"
#include "platform/core/Log.h"

namespace varo {

namespace {

namespace E = TaiTanTableDefine::TAI_TAN_ENUM;
namespace S = TaiTanTableDefine::Titan_State;

// Folds two cases into one: an empty list and a list whose front value is absent both give
// nullopt.
std::optional<double> first(const TaiTanMachine::Values& values) {
    return values.empty() ? std::nullopt : values.front();
}

}  // namespace

TaiTanMachine::TaiTanMachine(ObjectIdPair titanID, const TaiTanCmd::TitanData& data) : titanID_(titanID) {
    initData(data);
}

// The record is stored before the checks because hasFigures reads the level from data_. A highest
// level of 0 stands for an unknown kind, so the level is tested only for kinds the table holds and
// one call logs at most one warning.
void TaiTanMachine::initData(const TaiTanCmd::TitanData& data) {
    data_ = data;
    if (TaiTanLT::GetMaxLevel(getObjectID()) == 0)
        plat::logWarnf("TaiTanMachine: titan {}/{} is of a kind the titan table does not hold; it shows no figures",
                       getObjectID(), getPrivateID());
    else if (!hasFigures())
        plat::logWarnf("TaiTanMachine: titan {}/{} is at level {}, which its kind has no row for; it shows no figures",
                       getObjectID(), getPrivateID(), data_.lv);
}

// Uses the HP column as the probe for the whole level row: no HP value counts as no row.
bool TaiTanMachine::hasFigures() const {
    return first(TaiTanLT::GetProperty(getObjectID(), {E::HP}, getLevel())).has_value();
}

int64_t TaiTanMachine::getMaxLevel() const { return TaiTanLT::GetMaxLevel(getObjectID()); }

// A level row without a reward gives an empty map, while a titan without figures gives an absent
// Exp as well.
TaiTanMachine::UpgradeExp TaiTanMachine::GetUpgradeExpAndReward() const {
    if (!hasFigures()) return {};
    return {TaiTanLT::GetTaiTanExp(getObjectID(), getLevel()),
            TaiTanLT::GetTaiTanReward(getObjectID(), getLevel()).value_or(AmountMap{})};
}

// ---- reform ----

int64_t TaiTanMachine::getTotalReformNum() const { return TaiTanLT::GetMaxReformNum(getObjectID()); }

std::pair<int64_t, TaiTanMachine::Factors> TaiTanMachine::GetCurLevelBuff() const {
    return {data_.reformNum, {data_.groundAtkBuff, data_.skyAtkBuff, data_.hpAtkBuff}};
}

TaiTanMachine::Values TaiTanMachine::GetBuffByReformNum(const std::vector<std::string>& fields, int64_t step) const {
    if (step == 0) {
        if (!hasFigures()) return {};
        return TaiTanLT::GetProperty(getObjectID(), fields, getLevel());
    }
    return TaiTanLT::GetBuffByReformNum(getObjectID(), fields, step);
}

// With 4 of 5 steps done this looks up step 5; with 5 done, 6 > 5 and there is nothing left to pay
// for.
std::optional<TaiTanMachine::AmountMap> TaiTanMachine::getReformNeedDesignPage() const {
    if (data_.reformNum + 1 > getTotalReformNum()) return std::nullopt;
    return TaiTanLT::GetTaiTanReformNeedDesignPage(getObjectID(), data_.reformNum + 1);
}

// For example, 100 * 1.1 comes out slightly above 110 in binary and a plain ceil would give 111.
// Taking off 1e-7 first gives 110, while a real fraction such as 110.2 still becomes 111.
double TaiTanMachine::ceilOf(double value) { return std::ceil(value - 1e-7); }

std::optional<TaiTanMachine::Values> TaiTanMachine::getProperty(const std::vector<std::string>& fields, int64_t level,
                                                                int64_t step) const {
    if (step > getTotalReformNum()) return std::nullopt;
    Values values = TaiTanLT::GetProperty(getObjectID(), fields, level);
    std::vector<std::string> factorFields;
    for (const std::string& f : fields) {
        // Each field needs a factor column of its own. One field without it ends the loop and
        // returns the plain level values for the whole list, so factored and unfactored fields
        // should not share a call.
        auto factor = TaiTanTableDefine::TAI_TAN_PROPERTY_BUFF_MAP(f);
        if (!factor) return values;
        factorFields.push_back(*factor);
    }
    const Values factors = GetBuffByReformNum(factorFields, step);
    for (size_t i = 0; i < values.size(); ++i) {
        if (!values[i]) continue;
        // The factors stand in the order of the fields, so index i pairs them. A step without a
        // row gives an empty list, which makes the value absent instead of leaving it
        // unmultiplied.
        const std::optional<double> factor = i < factors.size() ? factors[i] : std::nullopt;
        values[i] = factor ? std::optional<double>(ceilOf(*values[i] * *factor)) : std::nullopt;
    }
    return values;
}

std::optional<double> TaiTanMachine::maxHp() const {
    auto values = getProperty({E::HP}, getLevel(), data_.reformNum);
    return values ? first(*values) : std::nullopt;
}

// ---- repair ----

int64_t TaiTanMachine::lostHp() const {
    const auto full = maxHp();
    if (!full) return 0;
    // Clamped at 0, so a server value above the computed full hit points never gives a negative
    // repair cost or time.
    return std::max<int64_t>(0, static_cast<int64_t>(*full) - data_.hpSum);
}

std::optional<double> TaiTanMachine::silverPrice() const {
    const auto cond = TaiTanLT::GetCureCond(getObjectID(), getLevel());
    // The cost must be exactly one pair of item id and amount, with silver as the id; any other
    // shape counts as no price.
    if (!cond || cond->size() != 2 || (*cond)[0] != double(objectCateID::SILVER)) return std::nullopt;
    return (*cond)[1];
}

std::optional<double> TaiTanMachine::getRepairMoney() const {
    return getRepairMoney(mgr<BuffMgr>().GetAdditionPercentageByAllHeroList(PropertyAdditionID::ReduceTitanCure));
}

std::optional<double> TaiTanMachine::getRepairMoney(double reduction) const {
    const auto price = silverPrice();
    if (!price) return std::nullopt;
    // NaN or an infinity would otherwise spread into the price. With 500 points lost, a price of
    // 0.2 and a reduction of 0.1, the result is 500 * 0.2 * 0.9 = 90.
    if (!std::isfinite(reduction)) reduction = 0;
    return double(lostHp()) * *price * (1 - reduction);
}

// Rounds the total and not the time per point: 7 lost points at 0.3 seconds make 2.1, so 3
// seconds.
int64_t TaiTanMachine::getRepairTime() const {
    return static_cast<int64_t>(ceilOf(double(lostHp()) * getEveryHpRepairTime()));
}

double TaiTanMachine::getEveryHpRepairMoney() const { return silverPrice().value_or(0); }

double TaiTanMachine::getEveryHpRepairTime() const {
    return first(TaiTanLT::GetProperty(getObjectID(), {E::CureTime}, getLevel())).value_or(0);
}

// ---- skills ----

std::pair<TaiTanMachine::SkillList, int64_t> TaiTanMachine::getSkillList() const {
    SkillList list;
    // The skill table drives the list, so skills the titan has not learned appear with level 0.
    for (const auto& [skill, levels] : TaiTanLT::GetAllSkillList())
        list.emplace_back(skill, getSkillLevelBySkillID(skill).value_or(0));
    return {list, data_.skillPoint};
}

std::optional<int64_t> TaiTanMachine::getSkillLevelBySkillID(int64_t skillID) const {
    for (const auto& [id, level] : data_.skills)
        if (id == skillID) return level;
    return std::nullopt;
}

std::optional<TaiTanMachine::AmountMap> TaiTanMachine::getUpgradeSkillRes(int64_t skillID) const {
    // An unlearned skill counts as level 0, so its first cost is read from level 1.
    return TaiTanLT::GetSkillUpgradRes(skillID, getSkillLevelBySkillID(skillID).value_or(0) + 1);
}

std::optional<TaiTanMachine::AmountMap> TaiTanMachine::getSkillBuffBySkillID(int64_t skillID, int64_t level) const {
    return TaiTanLT::GetSkillBuffBySkillID(skillID, level);
}

// ---- state ----

bool TaiTanMachine::isIdle() const { return data_.state == S::Titan_Idle || data_.state == S::Titan_Death; }
// Stricter than isIdle, which also accepts Titan_Death; TaiTanMgr::getFreeTimeTaitan filters with
// this one.
bool TaiTanMachine::isFree() const { return data_.state == S::Titan_Idle; }
bool TaiTanMachine::isMarch() const { return data_.state == S::Titan_InMarch; }
bool TaiTanMachine::isCure() const { return data_.state == S::Titan_Cure; }

}  // namespace varo
