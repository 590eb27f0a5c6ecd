/*
 * Checks the titan tech card tables, loads them into one index and answers card, level, draw and
 * fusion questions from it. The first lookup triggers the check and the load together. A fatal
 * finding stops the load before any card is read, so the lookups then run on empty maps and give
 * their defaults, while lesser errors are logged and loading goes on. The fusion chances are plain
 * arithmetic on the counts passed in and need no table.
 */
#include "app/config/ltable/ScienceCardLT.h"

#include <algorithm>
#include <set>

#include "app/constant/whole/Quality.h"
#include "platform/core/Log.h"

namespace varo::ScienceCardLT {
namespace {

// A missing column and a column of another type both count as no number.
bool isNumber(const plat::Record& row, const char* column) {
    auto it = row.find(column);
    return it != row.end() && it->is_number();
}

struct Index {
    CheckReport report;
    std::map<int64_t, Card> cards;
    ltable::Key2Map<double> exp;  // (colour, level)
    std::vector<Draw> draws;
    std::optional<double> minCards, maxCards;
};

Index build() {
    Index i;
    const config::Table& properties = config::loadTable("L_TitanTechCard_Property");
    const config::Table& levels = config::loadTable("L_TitanTechCard_LevelProperty");
    const config::Table& draws = config::loadTable("L_TitanTechCard_DrawData");
    i.report = checkTables(properties.data(), levels.data(), draws.data());
    for (const std::string& e : i.report.errors) plat::logError(e);
    for (const std::string& e : i.report.fatal)
        plat::logErrorf("{}; the titan tech cards are off until the tables are mended", e);
    // The report has to travel with the empty index, since usable() and dataCheck() read it from
    // there.
    if (!i.report.fatal.empty()) return i;

    for (const config::Row& row : properties.rows()) {
        auto id = ltable::wholeCell(row, "CardID");
        // A CardID that appears twice keeps its last row; the check has reported the duplicate by
        // then.
        if (id) i.cards.insert_or_assign(*id, Card{*id, ltable::wholeCell(row, "Cate").value_or(0), {}, 0});
    }
    for (const config::Row& row : levels.rows()) {
        // The cards must be loaded before this loop, because a level row for an unknown card is
        // dropped.
        auto card = i.cards.find(ltable::wholeCell(row, "CardID").value_or(-1));
        if (card == i.cards.end()) continue;
        int64_t lv = ltable::wholeCell(row, "CardLv").value_or(0);
        // The Benefits list goes in as the one element of an outer array, which is the shape
        // handed to ResultToMapForTwo.
        plat::Record one = plat::Record::array({ltable::cellOrNull(row, "Benefits")});
        card->second.LvBenefit[lv] = GeneralLogic::ResultToMapForTwo(one);
        // Taking the maximum makes the top level independent of the row order. A card without
        // level rows keeps 0.
        card->second.maxLv = std::max(card->second.maxLv, lv);
    }
    for (const config::Row& row : config::loadTable("L_TitanTechCard_Exp").rows()) {
        auto color = ltable::wholeCell(row, "Color");
        auto lv = ltable::wholeCell(row, "CardLv");
        if (color && lv) i.exp[{*color, *lv}] = ltable::numberCell(row, "Exp").value_or(0);
    }
    for (const config::Row& row : draws.rows()) {
        Draw d{ltable::wholeCell(row, "type").value_or(0), ltable::wholeCell(row, "times").value_or(0),
               ltable::wholeCell(row, "free").value_or(0),
               GeneralLogic::ResultToTaitan(ltable::cellOrNull(row, "cond"))};
        i.draws.push_back(std::move(d));
    }
    for (const config::Row& row : config::loadTable("L_TitanTechCard_Config").rows()) {
        // The limits come from the first row with ConfigID 2. If there is none, both stay empty
        // and their getters answer 0.
        if (ltable::wholeCell(row, "ConfigID") != 2) continue;
        i.minCards = ltable::numberCell(row, "Data1");
        i.maxCards = ltable::numberCell(row, "Data2");
        break;
    }
    return i;
}

const Index& index() {
    static const Index i = build();
    return i;
}

}  // namespace

// Works on the records alone and must not call index(): build() runs it while the static index is
// still being initialised, and entering that initialisation again is undefined behaviour.
CheckReport checkTables(const plat::Record& properties, const plat::Record& levelProperties,
                        const plat::Record& drawData) {
    CheckReport r;
    auto rows = [](const plat::Record& t) { return t.is_array() ? t : plat::Record::array(); };
    bool idsOk = true;
    for (const auto& row : rows(properties))
        if (!isNumber(row, "CardID") || !isNumber(row, "Cate")) idsOk = false;
    if (!idsOk) {
        r.errors.push_back("L_TitanTechCard_Property数据表错误,有id为nil");
    } else {
        std::map<int64_t, int> seen;
        // CardID is read here without another look at its type, which is why this branch needs
        // idsOk.
        for (const auto& row : rows(properties)) ++seen[row["CardID"].get<int64_t>()];
        for (const auto& row : rows(properties))
            if (seen[row["CardID"].get<int64_t>()] > 1)
                r.errors.push_back("L_TitanTechCard_Property数据表错误,有重复的科技卡");
    }
    // Benefits must hold an even number of elements. The first bad row ends the loop, so this
    // check adds one message at most.
    for (const auto& row : rows(levelProperties)) {
        auto benefits = row.find("Benefits");
        if (!isNumber(row, "CardID") || !isNumber(row, "CardLv") || benefits == row.end() || !benefits->is_array() ||
            benefits->size() % 2 != 0) {
            r.fatal.push_back("L_TitanTechCard_LevelProperty,有字段为nil");
            break;
        }
    }
    // The level sequence is checked only when the loop above has shown that CardID and CardLv are
    // numbers in all rows.
    if (r.fatal.empty()) {
        std::map<int64_t, int64_t> last;
        for (const auto& row : rows(levelProperties)) {
            int64_t card = row["CardID"].get<int64_t>();
            int64_t lv = row["CardLv"].get<int64_t>();
            // A card may start at any level, and rows of other cards may stand in between. After a
            // gap the remembered level does not move: levels 1, 2, 4, 5 give two errors, as both 4
            // and 5 are compared with 2 + 1.
            auto it = last.find(card);
            if (it == last.end())
                last[card] = lv;
            else if (lv == it->second + 1)
                it->second = lv;
            else
                r.errors.push_back("L_TitanTechCard_LevelProperty,缺少部分等级");
        }
    }
    for (const auto& row : rows(drawData)) {
        auto cond = row.find("cond");
        // A missing times reads as 0 and fails, while a missing type reads as 0 and passes. The
        // size of cond is tested before its first element is read.
        bool bad = cond == row.end() || !cond->is_array() || cond->size() != 2 || !(*cond)[0].is_number() ||
                   (*cond)[0].get<double>() > 342 || plat::field<double>(row, "times", 0) < 1 ||
                   plat::field<double>(row, "type", 0) > 1;
        if (bad) {
            r.fatal.push_back("抽取科技卡配置表有误");
            break;
        }
    }
    return r;
}

const CheckReport& dataCheck() { return index().report; }
bool usable() { return index().report.fatal.empty(); }

// An unknown card answers with the category of the lowest CardID; nothing comes back only when no
// card is loaded.
std::optional<int64_t> getCardType(int64_t cardID) {
    const auto& cards = index().cards;
    if (auto it = cards.find(cardID); it != cards.end()) return it->second.Cate;
    if (cards.empty()) return std::nullopt;
    return cards.begin()->second.Cate;
}

const std::map<int64_t, Card>& getSciencePokedexList() { return index().cards; }

double getNextLevelUpgradeExp(int64_t color, int64_t level) {
    auto it = index().exp.find({color, level});
    return it == index().exp.end() ? 0 : it->second;
}

// Scans the experience rows once per colour and remembers the result, 0 included. The cache cannot
// go stale because the index is not rebuilt.
int64_t getMaxLv(int64_t color) {
    static std::map<int64_t, int64_t> cache;
    if (auto it = cache.find(color); it != cache.end()) return it->second;
    int64_t top = 0;
    for (const auto& [key, exp] : index().exp)
        if (key.a == color) top = std::max(top, key.b);
    cache[color] = top;
    return top;
}

int64_t getScienceMaxLv(int64_t cardID) {
    auto it = index().cards.find(cardID);
    return it == index().cards.end() ? 0 : it->second.maxLv;
}

// A card without level rows has top level 0 and no entry for it, so the default level gives
// nothing rather than an empty list.
std::optional<std::vector<GeneralLogic::KeyValue>> getSkillList(int64_t cardID, std::optional<int64_t> level) {
    auto it = index().cards.find(cardID);
    if (it == index().cards.end()) return std::vector<GeneralLogic::KeyValue>{};
    auto lv = it->second.LvBenefit.find(level.value_or(it->second.maxLv));
    if (lv == it->second.LvBenefit.end()) return std::nullopt;
    return lv->second;
}

double getMinAddCardNum() { return index().minCards.value_or(0); }
double getMostAddCardNum() { return index().maxCards.value_or(0); }

// The first draw with this type and count decides, and only the first entry of its cost is used. 0
// stands for no such draw as well as for an empty cost.
double getLotteryCost(int64_t type, int64_t times) {
    for (const Draw& d : index().draws)
        if (d.type == type && d.times == times) return d.cost.empty() ? 0 : d.cost.front().value;
    return 0;
}

const std::vector<Draw>& lotteries() { return index().draws; }

// The lowest colour with a positive count selects the formula. With no positive count, or with
// purple as the lowest, all four chances stay 0; purple cards do not enter the sums.
std::map<int64_t, double> getMergeRate(const std::map<int64_t, double>& counts) {
    using namespace WholeDefine;
    std::map<int64_t, double> out{{Colors::WHITE, 0}, {Colors::GREEN, 0}, {Colors::BLUE, 0}, {Colors::PURPLE, 0}};
    auto count = [&](int64_t c) {
        auto it = counts.find(c);
        return it == counts.end() ? 0.0 : it->second;
    };
    std::optional<int64_t> base;
    for (const auto& [color, n] : counts)  // ascending colours
        if (n > 0) {
            base = color;
            break;
        }
    double w = count(Colors::WHITE), g = count(Colors::GREEN), b = count(Colors::BLUE);
    // All four keys exist from the start, and references into a std::map stay valid, so the
    // branches below can write through these names.
    double& purple = out[Colors::PURPLE];
    double& blue = out[Colors::BLUE];
    double& green = out[Colors::GREEN];
    double& white = out[Colors::WHITE];
    // Five blue cards give purple 0.5 and blue 0.5.
    if (base == Colors::BLUE) {
        purple = 0.1 * b;
        blue = 1 - purple;
    } else if (base == Colors::GREEN) {
        // Three green and two blue cards give purple 0.2 + 0.03 = 0.23, blue 0.3 and green the
        // remaining 0.47.
        purple = 0.1 * b + 0.01 * g;
        blue = 0.1 * g;
        if (purple + blue > 1) blue = 1 - purple;
        green = 1 - purple - blue;
    } else if (base == Colors::WHITE) {
        // Five white cards alone give purple 0.005, blue 0.05, green 0.5 and white the remaining
        // 0.445.
        purple = 0.1 * b + 0.01 * g + 0.001 * w;
        blue = 0.1 * g + 0.01 * w;
        green = 0.1 * w;
        // Higher colours are served first and the colour that crosses 1 is cut. Ten white cards
        // give purple 0.01, blue 0.1 and green 1, so green is cut to 0.89 and white gets 0.
        if (purple + blue > 1) {
            blue = 1 - purple;
            green = white = 0;
        } else if (purple + blue + green > 1) {
            green = 1 - purple - blue;
            white = 0;
        } else {
            white = 1 - purple - blue - green;
        }
    }
    return out;
}

}  // namespace varo::ScienceCardLT
