#pragma once
// The hero tables: the skill tree, the heroes' posts and categories, the
// level curve with its rewards, stars with their talents and piece costs,
// the cool-down of talents and the ransom of a captured hero.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "app/config/ltable/LookupSupport.h"

namespace varo::HeroLT {

using ltable::AmountMap;

int64_t GetHeroLv(double totalExp);
// The level curve over the experience of levels 1, 2, 3 ... (GetHeroLv over
// the shipped curve).
int64_t levelForExperience(const std::vector<double>& expPerLevel, double totalExp);
double GetHeroExpByLv(int64_t level);  // total experience at which a level starts
double GetHeroExp(int64_t level);      // 0 (and a log) for a missing level
std::optional<AmountMap> GetHeroReward(int64_t level);
int64_t getHeroMaxLevel();
std::optional<int64_t> GetHeroPost(int64_t heroID);
std::optional<int64_t> GetHeroCate(int64_t heroID);
std::optional<std::vector<int64_t>> GetHeros(int64_t cate);  // nothing when there are none
std::vector<int64_t> GetPostByCate(int64_t cate);

const config::Row* GetHeroSkill(int64_t skillID, int64_t lv);
int64_t GetHeroSkillMaxLv(int64_t skillID);
std::optional<AmountMap> GetHeroSkillResult(int64_t skillID, int64_t lv);  // empty when the row has none
// Research cost and unlock condition together; empty for a missing row,
// nothing when the row has neither.
std::optional<AmountMap> GetHeroSkillResearchCond(int64_t skillID, int64_t lv);
std::optional<int64_t> GetHeroSkillCate(int64_t skillID, int64_t lv);
AmountMap GetUnlockCond(int64_t skillID, int64_t lv);
struct SkillState {
    int64_t ObjectID_ = 0;
    int64_t lv_ = 0;
    bool UnLock_ = false;
    int64_t MaxLv_ = 0;
};
// One table for the whole process, built on first use.
const std::map<int64_t, SkillState>& GetHeroSkillList(int64_t heroID);

struct Talent {
    int64_t talentID = 0;
    int64_t star = 0;
    bool activation = false;
};
struct StarEntry {
    int64_t talentID = 0;
    AmountMap upcond;
};
struct HeroStars {
    std::map<int64_t, Talent> TalentList;
    std::map<int64_t, StarEntry> StarInfo;
};
const std::map<int64_t, HeroStars>& getHeroStarData();
const std::map<int64_t, Talent>* getHeroTalent(int64_t heroID);
// Pieces that star `star` + 1 costs; 0 (and a log) when that star is absent.
double getPiece(int64_t heroID, int64_t star);
std::optional<int64_t> getPieceIDByHeroID(int64_t heroID);
std::optional<int64_t> getHeroIDByPieceID(int64_t pieceID);
std::optional<int64_t> getHeroIDByTalentID(int64_t talentID);
double getSkillCDTime(int64_t talentID);

struct RansomBand {
    double Money = 0;
    int64_t beginLv = 0;
    int64_t endLv = 0;
};
const std::vector<RansomBand>& getBlackmailMoneyList();
double getBlackmailMoneyByLevel(int64_t level);
// Bands from rows of (hero level, money) in table order.
std::vector<RansomBand> ransomBands(const std::vector<std::pair<int64_t, double>>& rows);
const std::vector<config::Row>& getBlackmailFeeList();
double getBlackmailFeeByNum(int64_t num);

}  // namespace varo::HeroLT
