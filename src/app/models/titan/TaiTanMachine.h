#pragma once
// One titan as the server last reported it, and what follows from that and
// the titan tables: its values after reform, the next reform's design pages,
// the next skill level's cost, the silver and time of a repair. It decides
// nothing; only the server changes a value (initData).
//
// A kind or level the tables do not hold leaves the titan without figures:
// every value drawn from the tables is absent (or 0 for the per-point
// repair prices), and the record still answers its server values.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/command/ObjectIdPair.h"
#include "app/command/titan/TaiTanCmd.h"
#include "app/config/ltable/LookupSupport.h"

namespace varo {

class TaiTanMachine {
public:
    using AmountMap = ltable::AmountMap;
    using Values = std::vector<std::optional<double>>;
    using SkillList = std::vector<std::pair<int64_t, int64_t>>;

    TaiTanMachine(ObjectIdPair titanID, const TaiTanCmd::TitanData& data);
    // Takes every server value anew; logs once when the tables know the
    // titan's kind or level not.
    void initData(const TaiTanCmd::TitanData& data);

    ObjectIdPair getTaitanID() const { return titanID_; }
    int64_t getObjectID() const { return titanID_.ObjectID; }
    int64_t getPrivateID() const { return titanID_.PrivateID; }
    int64_t getLevel() const { return data_.lv; }
    int64_t getExp() const { return data_.exp; }
    int64_t getHpSum() const { return data_.hpSum; }
    int64_t getReformNum() const { return data_.reformNum; }
    int64_t getState() const { return data_.state; }
    const TaiTanCmd::TitanData& data() const { return data_; }

    // Whether the tables hold the titan's kind at its level.
    bool hasFigures() const;
    int64_t getMaxLevel() const;
    bool isFullLevel() const { return getLevel() >= getMaxLevel(); }
    // The experience that completes the current level and its reward;
    // `Exp` absent without a level row.
    struct UpgradeExp {
        std::optional<double> Exp;
        AmountMap Reward;
    };
    UpgradeExp GetUpgradeExpAndReward() const;

    // ---- reform ----
    int64_t getTotalReformNum() const;
    // The steps done and the factors the server reports.
    struct Factors {
        double GroundAttackBuff = 0, SkyAttackBuff = 0, HPBuff = 0;
    };
    std::pair<int64_t, Factors> GetCurLevelBuff() const;
    // Step 0: the factor columns of the current level row; a later step: its
    // reform row (empty when the kind has no such step).
    Values GetBuffByReformNum(const std::vector<std::string>& fields, int64_t step) const;
    // The design pages of the next step; nothing when every step is done.
    std::optional<AmountMap> getReformNeedDesignPage() const;
    // The level row's values times the step's factors, rounded up; nothing
    // for a step past the last. A field without a value stays absent.
    std::optional<Values> getProperty(const std::vector<std::string>& fields, int64_t level, int64_t step) const;
    // The full hit points at the current level and step.
    std::optional<double> maxHp() const;

    // ---- repair ----
    // Silver for every lost hit point after the repair-cost reduction, not
    // rounded; nothing when the level's cost is not one silver pair.
    std::optional<double> getRepairMoney() const;
    // The same with a given reduction (a fraction; not a number counts 0).
    std::optional<double> getRepairMoney(double reduction) const;
    // Whole seconds for every lost hit point.
    int64_t getRepairTime() const;
    // Silver per lost hit point before the reduction (0 without a silver
    // price) and seconds per lost hit point (0 without a row).
    double getEveryHpRepairMoney() const;
    double getEveryHpRepairTime() const;
    int64_t lostHp() const;

    // ---- skills ----
    // Every skill id of the skill table with the titan's level in it (0 when
    // it has none), and the free skill points.
    std::pair<SkillList, int64_t> getSkillList() const;
    std::optional<int64_t> getSkillLevelBySkillID(int64_t skillID) const;
    // The next level's cost (empty without one); nothing past the last level.
    std::optional<AmountMap> getUpgradeSkillRes(int64_t skillID) const;
    std::optional<AmountMap> getSkillBuffBySkillID(int64_t skillID, int64_t level) const;

    // ---- state ----
    // A repair is allowed when idle or dead; only an idle titan marches.
    bool isIdle() const;
    bool isFree() const;
    bool isMarch() const;
    bool isCure() const;

    // A product of a table value and a factor rounded up; the decimal
    // factors' binary error does not push it one past.
    static double ceilOf(double value);

private:
    std::optional<double> silverPrice() const;

    ObjectIdPair titanID_;
    TaiTanCmd::TitanData data_;
};

}  // namespace varo
