/*
 * Answers lookups on heroes: skills, posts, experience levels, stars with talents and piece costs,
 * and ransom sums. All tables are read into one index on first use, which is not changed
 * afterwards, so returned pointers and references into it stay valid. Building also derives data
 * the tables do not hold directly, namely the continuous experience curve, the piece item of each
 * hero and the ransom bands. Two calculations, the level for an experience total and the ransom
 * bands, take their data as arguments and do not touch the index.
 */
#include "app/config/ltable/HeroLT.h"

#include <algorithm>

#include "app/config/GeneralLogic.h"
#include "platform/core/Log.h"

namespace varo::HeroLT {
namespace {

struct Index {
    // cate -> skill -> level -> row
    std::map<int64_t, std::map<int64_t, std::map<int64_t, config::Row>>> skills;
    // Kept beside propertyById because the lists of heroes and posts in a category follow table
    // order, which the hash map does not preserve.
    std::vector<config::Row> properties;  // table order
    std::unordered_map<int64_t, config::Row> propertyById;
    std::vector<double> exps;  // Exp of levels 1..n
    std::unordered_map<int64_t, config::Row> expRows;
    std::map<int64_t, HeroStars> stars;
    std::map<int64_t, int64_t> pieces;  // hero -> piece item
    std::vector<RansomBand> bands;
    std::vector<config::Row> fees;
    std::vector<config::Row> skillData;
};

Index build() {
    Index i;
    for (const config::Row& row : config::loadTable("L_HeroSkill").rows()) {
        auto cate = ltable::wholeCell(row, "Cate");
        auto id = ltable::wholeCell(row, "Index");
        auto lv = ltable::wholeCell(row, "Lv");
        // A row needs all three numbers to be placed in the tree. If two rows share category,
        // skill and level, the later one replaces the earlier.
        if (cate && id && lv) i.skills[*cate][*id].insert_or_assign(*lv, row);
    }
    i.properties = config::loadTable("L_HeroProperty").rows();
    i.propertyById = ltable::rowsBy(config::loadTable("L_HeroProperty"), "Index");
    i.expRows = ltable::rowsBy(config::loadTable("L_HeroExp"), "HeroLv");
    // Stops at the first level without a row, which keeps exps gapless: exps[l - 1] belongs to
    // level l. With rows for 1, 2, 3 and 5 only three values are stored, although expRows still
    // holds level 5.
    for (int64_t lv = 1; i.expRows.count(lv); ++lv)
        i.exps.push_back(ltable::numberCell(i.expRows.at(lv), "Exp").value_or(0));
    for (const config::Row& row : config::loadTable("L_HeroStarData").rows()) {
        auto hero = ltable::wholeCell(row, "HeroID");
        auto star = ltable::wholeCell(row, "Star");
        auto talent = ltable::wholeCell(row, "SkillIDList");
        // A row without a talent still counts: its star goes into StarInfo with talent 0, but
        // nothing is added to TalentList.
        if (!hero || !star) continue;
        HeroStars& h = i.stars[*hero];
        if (talent) h.TalentList[*talent] = Talent{*talent, *star, false};
        h.StarInfo[*star] = StarEntry{talent.value_or(0), GeneralLogic::ArrToMap(ltable::cellOrNull(row, "UpCond"))};
        // The piece item is the first number of UpCond, taken from the hero's first row that has
        // one. Later stars do not change it.
        if (!i.pieces.count(*hero)) {
            std::vector<int64_t> cond = row.integers("UpCond");
            if (!cond.empty()) i.pieces[*hero] = cond.front();
        }
    }
    std::vector<std::pair<int64_t, double>> ransom;
    for (const config::Row& row : config::loadTable("L_Blackmail").rows()) {
        auto lv = ltable::wholeCell(row, "HeroLv");
        auto money = ltable::numberCell(row, "Money");
        if (lv && money) ransom.emplace_back(*lv, *money);
    }
    // ransomBands gets the rows passed in because index() must not be called from here: its static
    // is still being initialised, and re-entering that is undefined behaviour.
    i.bands = ransomBands(ransom);
    i.fees = config::loadTable("L_BlackmailFee").rows();
    i.skillData = config::loadTable("L_SkillData").rows();
    return i;
}

const Index& index() {
    static const Index i = build();
    return i;
}

// The levels of a skill, from the first category that holds it.
const std::map<int64_t, config::Row>* skillLevels(int64_t skillID) {
    // Categories are visited in ascending order, so a skill present in several resolves to the
    // lowest category number. Every lookup by skill id goes through here and thus agrees on the
    // same rows.
    for (const auto& [cate, skills] : index().skills)
        if (auto it = skills.find(skillID); it != skills.end()) return &it->second;
    return nullptr;
}

// A missing level is logged as information and gives nullptr; the callers turn that into 0 or
// nullopt.
const config::Row* expRow(int64_t level) {
    auto it = index().expRows.find(level);
    if (it != index().expRows.end()) return &it->second;
    plat::logInfof("英雄等级越界Lv={}", level);
    return nullptr;
}

}  // namespace

// Each entry is the experience needed to leave that level. With {100, 200, 300}, a total of 99 is
// level 1, 100 is level 2 and 300 is level 3. From 600 on no entry matches and the last level, 3,
// is returned. An empty curve gives 0.
int64_t levelForExperience(const std::vector<double>& exps, double total) {
    double sum = 0;
    for (size_t l = 0; l < exps.size(); ++l) {
        if (total < sum + exps[l]) return static_cast<int64_t>(l + 1);
        sum += exps[l];
    }
    return static_cast<int64_t>(exps.size());
}

int64_t GetHeroLv(double totalExp) { return levelForExperience(index().exps, totalExp); }

// Sums the entries below the level, as the counterpart of levelForExperience: with {100, 200, 300}
// level 3 starts at 300. Level 1 and lower give 0, and levels past the end of the curve all give
// the full sum.
double GetHeroExpByLv(int64_t level) {
    double sum = 0;
    for (int64_t l = 1; l < level && l <= static_cast<int64_t>(index().exps.size()); ++l) sum += index().exps[l - 1];
    return sum;
}

double GetHeroExp(int64_t level) {
    const config::Row* row = expRow(level);
    return row ? ltable::numberCell(*row, "Exp").value_or(0) : 0;
}

std::optional<AmountMap> GetHeroReward(int64_t level) {
    const config::Row* row = expRow(level);
    if (!row) return std::nullopt;
    return GeneralLogic::ArrToMap(ltable::cellOrNull(*row, "Reward"));
}

// Takes the highest level that has a row, even one beyond a gap, so it can exceed the length of
// the curve used by GetHeroLv.
int64_t getHeroMaxLevel() {
    int64_t top = 0;
    for (const auto& [lv, row] : index().expRows) top = std::max(top, lv);
    return top;
}

std::optional<int64_t> GetHeroPost(int64_t heroID) {
    auto it = index().propertyById.find(heroID);
    return it == index().propertyById.end() ? std::nullopt : ltable::wholeCell(it->second, "Post");
}

std::optional<int64_t> GetHeroCate(int64_t heroID) {
    auto it = index().propertyById.find(heroID);
    return it == index().propertyById.end() ? std::nullopt : ltable::wholeCell(it->second, "Cate");
}

std::optional<std::vector<int64_t>> GetHeros(int64_t cate) {
    std::vector<int64_t> out;
    for (const config::Row& row : index().properties)
        if (ltable::wholeCell(row, "Cate") == cate)
            if (auto id = ltable::wholeCell(row, "Index")) out.push_back(*id);
    if (out.empty()) return std::nullopt;
    return out;
}

std::vector<int64_t> GetPostByCate(int64_t cate) {
    std::vector<int64_t> out;
    for (const config::Row& row : index().properties) {
        if (ltable::wholeCell(row, "Cate") != cate) continue;
        auto post = ltable::wholeCell(row, "Post");
        // Each post is listed once, at the place where it first appears in the table.
        if (post && std::find(out.begin(), out.end(), *post) == out.end()) out.push_back(*post);
    }
    return out;
}

const config::Row* GetHeroSkill(int64_t skillID, int64_t lv) {
    const auto* levels = skillLevels(skillID);
    if (!levels) return nullptr;
    auto it = levels->find(lv);
    return it == levels->end() ? nullptr : &it->second;
}

int64_t GetHeroSkillMaxLv(int64_t skillID) {
    const auto* levels = skillLevels(skillID);
    // The levels are sorted by number, so the last key is the highest. Unknown skills give 0,
    // which is also a valid level number.
    return levels && !levels->empty() ? levels->rbegin()->first : 0;
}

std::optional<AmountMap> GetHeroSkillResult(int64_t skillID, int64_t lv) {
    const config::Row* row = GetHeroSkill(skillID, lv);
    if (!row) return std::nullopt;
    // nullopt is reserved for a missing row; a row without results gives an empty map.
    // GetHeroSkillResearchCond below uses the two the other way round, so callers cannot treat
    // them alike.
    return ltable::amountsIfPresent(*row, "Result").value_or(AmountMap{});
}

std::optional<AmountMap> GetHeroSkillResearchCond(int64_t skillID, int64_t lv) {
    const config::Row* row = GetHeroSkill(skillID, lv);
    if (!row) return AmountMap{};
    plat::Record merged =
        GeneralLogic::MergeCond(ltable::cellOrNull(*row, "ResearchCond"), ltable::cellOrNull(*row, "UnlockCond"));
    if (merged.is_null()) return std::nullopt;
    return GeneralLogic::ArrToMap(merged);
}

std::optional<int64_t> GetHeroSkillCate(int64_t skillID, int64_t lv) {
    const config::Row* row = GetHeroSkill(skillID, lv);
    return row ? ltable::wholeCell(*row, "Cate") : std::nullopt;
}

AmountMap GetUnlockCond(int64_t skillID, int64_t lv) {
    const config::Row* row = GetHeroSkill(skillID, lv);
    if (!row) return {};
    return ltable::amountsIfPresent(*row, "UnlockCond").value_or(AmountMap{});
}

std::map<int64_t, SkillState> GetHeroSkillList(int64_t) {
    // Built once, as the index it reads: every hero of every hero manager
    // made starts from it.
    static const std::map<int64_t, SkillState> all = [] {
        std::map<int64_t, SkillState> out;
        for (const auto& [cate, skills] : index().skills)
            for (const auto& [id, levels] : skills)
                if (levels.count(0)) out[id] = SkillState{id, 0, false, GetHeroSkillMaxLv(id)};
        return out;
    }();
    return all;
}

const std::map<int64_t, HeroStars>& getHeroStarData() { return index().stars; }

const std::map<int64_t, Talent>* getHeroTalent(int64_t heroID) {
    auto it = index().stars.find(heroID);
    return it == index().stars.end() ? nullptr : &it->second.TalentList;
}

// Costs are stored with the star they lead to, so a hero at star 2 reads the entry of star 3. The
// loop returns on its first pass because only the first cost entry is wanted; an empty cost falls
// through to the log and 0, like an absent star.
double getPiece(int64_t heroID, int64_t star) {
    auto hero = index().stars.find(heroID);
    if (hero != index().stars.end()) {
        auto next = hero->second.StarInfo.find(star + 1);
        if (next != hero->second.StarInfo.end()) {
            for (const auto& [piece, count] : next->second.upcond) return count;
        }
    }
    plat::logInfo("数据错误");
    return 0;
}

std::optional<int64_t> getPieceIDByHeroID(int64_t heroID) {
    auto it = index().pieces.find(heroID);
    return it == index().pieces.end() ? std::nullopt : std::optional<int64_t>(it->second);
}

std::optional<int64_t> getHeroIDByPieceID(int64_t pieceID) {
    for (const auto& [hero, piece] : index().pieces)
        if (piece == pieceID) return hero;
    return std::nullopt;
}

std::optional<int64_t> getHeroIDByTalentID(int64_t talentID) {
    for (const auto& [hero, stars] : index().stars)
        if (stars.TalentList.count(talentID)) return hero;
    return std::nullopt;
}

double getSkillCDTime(int64_t talentID) {
    // The first row with the id settles the answer, so a missing CDTime there gives 0 without
    // looking at further rows.
    for (const config::Row& row : index().skillData)
        if (ltable::wholeCell(row, "ID") == talentID) return ltable::numberCell(row, "CDTime").value_or(0);
    return 0;
}

// Merges rows with exactly the same sum into one band: (1, 100), (2, 100), (3, 200) become 100 for
// levels 1 to 2 and 200 for level 3. A lower level moves the start, any other level becomes the
// new end, so the rows of one sum are expected in ascending level order. Bands keep the order in
// which their sums first appear.
std::vector<RansomBand> ransomBands(const std::vector<std::pair<int64_t, double>>& rows) {
    std::vector<RansomBand> bands;
    for (const auto& [lv, money] : rows) {
        auto band = std::find_if(bands.begin(), bands.end(), [&](const RansomBand& b) { return b.Money == money; });
        if (band == bands.end()) {
            bands.push_back({money, lv, lv});
        } else if (lv < band->beginLv) {
            band->beginLv = lv;
        } else {
            band->endLv = lv;
        }
    }
    return bands;
}

const std::vector<RansomBand>& getBlackmailMoneyList() { return index().bands; }

// Both ends of a band are inclusive, and the first band containing the level wins. Levels outside
// the bands cost 0.
double getBlackmailMoneyByLevel(int64_t level) {
    for (const RansomBand& b : index().bands)
        if (b.beginLv <= level && level <= b.endLv) return b.Money;
    return 0;
}

const std::vector<config::Row>& getBlackmailFeeList() { return index().fees; }

// Matches the exact number, not a range, so a number without its own row gives 0.
double getBlackmailFeeByNum(int64_t num) {
    for (const config::Row& row : index().fees)
        if (ltable::wholeCell(row, "Num") == num) return ltable::numberCell(row, "Fee").value_or(0);
    return 0;
}

}  // namespace varo::HeroLT
