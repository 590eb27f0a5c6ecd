#include "app/config/ltable/VIPLT.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace varo::VIPLT {
namespace {

struct Index {
    std::unordered_map<int64_t, config::Row> levels;
    std::unordered_map<int64_t, std::map<std::string, double>> privileges;
    ltable::Key2Map<config::Row> logins;              // (kind, day)
    std::unordered_map<int64_t, int64_t> loginKinds;  // kind -> rows
};

// "Lv" and the digits after it in a field name ("Lv7"), or nothing.
std::optional<std::string> levelField(const std::string& name) {
    size_t at = name.find("Lv");
    if (at == std::string::npos) return std::nullopt;
    size_t end = at + 2;
    while (end < name.size() && name[end] >= '0' && name[end] <= '9') ++end;
    if (end == at + 2) return std::nullopt;
    return name.substr(at, end - at);
}

Index build() {
    Index i;
    i.levels = ltable::rowsBy(config::loadTable("L_VIPLevel"), "Lv");
    const config::Table& data = config::loadTable("L_VIPData");
    for (const config::Row& row : data.rows()) {
        auto cate = ltable::wholeCell(row, "Vip_cate");
        if (!cate) continue;
        auto& values = i.privileges[*cate];
        for (const std::string& name : data.columns()) {
            auto field = levelField(name);
            const plat::Record* value = field ? row.cell(name) : nullptr;
            if (value && value->is_number()) values[*field] = value->get<double>();
        }
    }
    i.logins = ltable::rowsBy(config::loadTable("L_DailyLoginReward"), "ID", "Day");
    for (const auto& [key, row] : i.logins) ++i.loginKinds[key.a];
    return i;
}

const Index& index() {
    static const Index i = build();
    return i;
}

const config::Row* levelRow(int64_t lv) {
    auto it = index().levels.find(lv);
    if (it != index().levels.end()) return &it->second;
    plat::logInfof("等级lv={}不存在!", lv);
    return nullptr;
}

}  // namespace

std::optional<double> GetEXP(int64_t lv) {
    const config::Row* row = levelRow(lv);
    return row ? ltable::numberCell(*row, "Exp") : std::nullopt;
}

std::optional<AmountMap> GetReward(int64_t lv) {
    const config::Row* row = levelRow(lv);
    return row ? ltable::amountsIfPresent(*row, "Reward") : std::nullopt;
}

std::optional<AmountMap> GetBenefits(int64_t lv) {
    const config::Row* row = levelRow(lv);
    return row ? ltable::amountsIfPresent(*row, "Benefits") : std::nullopt;
}

int64_t GetVIPMaxLevel() {
    int64_t n = 0;
    while (index().levels.count(n + 1)) ++n;
    return n;
}

int64_t GetVIPMaxLv() {
    int64_t top = 0;
    for (const auto& [lv, row] : index().levels) top = std::max(top, lv);
    plat::logDebug("--获得VIP等级中最大等级 " + std::to_string(top));
    return top;
}

std::vector<int64_t> VIPData() {
    std::vector<int64_t> out;
    for (const auto& [cate, values] : index().privileges) out.push_back(cate);
    std::sort(out.begin(), out.end());
    return out;
}

const std::map<std::string, double>* GetVIPCountList(int64_t cate) {
    auto it = index().privileges.find(cate);
    if (it != index().privileges.end()) return &it->second;
    plat::logInfof("特权种类Vip_cate={}不存在!", cate);
    return nullptr;
}

std::optional<double> GetVIPCount(int64_t cate, int64_t viplevel) {
    const auto* values = GetVIPCountList(cate);
    if (!values) return std::nullopt;
    auto it = values->find("Lv" + std::to_string(viplevel));
    if (it != values->end()) return it->second;
    plat::logInfof("VIP等级viplevel={}不存在!", viplevel);
    return std::nullopt;
}

std::optional<AmountMap> GetVIPReward(int64_t day, int64_t cate) {
    auto it = index().logins.find({cate, day});
    if (it == index().logins.end()) {
        plat::logInfof("连续登陆天数day={}不存在 类型={}!", day, cate);
        return std::nullopt;
    }
    return GeneralLogic::ArrToMap(ltable::cellOrNull(it->second, "Reward"));
}

int64_t GetVIPLoginMaxDay(int64_t cate) {
    if (!index().loginKinds.count(cate)) {
        plat::logInfof("连续登陆天数类型={}不存在!", cate);
        return 0;
    }
    int64_t n = 0;
    while (index().logins.count({cate, n + 1})) ++n;
    return n;
}

}  // namespace varo::VIPLT
