// The hottest lookups per call after their first use, each beside a plain
// hash map of the same keys and answers: a building's level row by type and
// level, a troop's health with its live intensify bonus, and the category of
// an object id. The lookup's time over the hash map's is printed as a ratio
// after the runs (the goal is within 3).
#include "app/ModuleMgr.h"
#include "app/config/ltable/BuildLT.h"
#include "app/config/ltable/ItemLibClassify.h"
#include "app/config/ltable/TroopLT.h"
#include "app/models/troops/BarracksMgr.h"

#include "bench/support/MedianRatios.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <unordered_map>
#include <vector>

namespace {

struct Key {
    int64_t id;
    int64_t level;
};

uint64_t packed(const Key& k) { return (static_cast<uint64_t>(k.id) << 20) ^ static_cast<uint64_t>(k.level); }

std::vector<Key> buildingKeys() {
    std::vector<Key> keys;
    for (int64_t type : varo::BuildLT::GetBuildIDList())
        for (int64_t lv = 1; lv <= varo::BuildLT::GetBuildingMaxLevel(type); ++lv) keys.push_back({type, lv});
    return keys;
}

std::vector<Key> troopKeys() {
    std::vector<Key> keys;
    for (int64_t troop : varo::TroopLT::TroopIDList()) {
        auto [low, high] = varo::TroopLT::GetMinAndMaxLevel(troop);
        for (int64_t lv = low; lv <= high; ++lv) keys.push_back({troop, lv});
    }
    return keys;
}

std::vector<int64_t> objectIds() {
    std::vector<int64_t> ids;
    for (int64_t base : {10000, 46000, 50000, 55000, 75000, 80000, 100000, 1000000})
        for (int64_t k = 0; k < 64; ++k) ids.push_back(base + k * 7);
    return ids;
}

void BM_BuildingRow_Lookup(benchmark::State& state) {
    auto keys = buildingKeys();
    size_t i = 0;
    for (auto _ : state) {
        const Key& k = keys[i++ % keys.size()];
        benchmark::DoNotOptimize(varo::BuildLT::GetBaseInfo(k.id, k.level));
    }
}

void BM_BuildingRow_HashMap(benchmark::State& state) {
    auto keys = buildingKeys();
    std::unordered_map<uint64_t, const varo::config::Row*> rows;
    for (const Key& k : keys) rows[packed(k)] = varo::BuildLT::GetBaseInfo(k.id, k.level);
    size_t i = 0;
    for (auto _ : state) {
        const Key& k = keys[i++ % keys.size()];
        auto it = rows.find(packed(k));
        benchmark::DoNotOptimize(it == rows.end() ? nullptr : it->second);
    }
}

void BM_TroopHPWithBonus_Lookup(benchmark::State& state) {
    auto keys = troopKeys();
    size_t i = 0;
    for (auto _ : state) {
        const Key& k = keys[i++ % keys.size()];
        benchmark::DoNotOptimize(varo::TroopLT::GetHP(k.id, k.level));
    }
}

void BM_TroopHPWithBonus_HashMap(benchmark::State& state) {
    auto keys = troopKeys();
    std::unordered_map<uint64_t, double> hp;
    for (const Key& k : keys) hp[packed(k)] = varo::TroopLT::GetHP(k.id, k.level).value_or(0);
    size_t i = 0;
    for (auto _ : state) {
        const Key& k = keys[i++ % keys.size()];
        auto it = hp.find(packed(k));
        benchmark::DoNotOptimize(it == hp.end() ? 0.0 : it->second);
    }
}

void BM_ItemCategory_Lookup(benchmark::State& state) {
    auto ids = objectIds();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(varo::ItemLibClassify::GetCateIDOID(ids[i++ % ids.size()]));
}

void BM_ItemCategory_HashMap(benchmark::State& state) {
    auto ids = objectIds();
    std::unordered_map<int64_t, int64_t> categories;
    for (int64_t id : ids) categories[id] = varo::ItemLibClassify::GetCateIDOID(id);
    size_t i = 0;
    for (auto _ : state) {
        auto it = categories.find(ids[i++ % ids.size()]);
        benchmark::DoNotOptimize(it == categories.end() ? 0 : it->second);
    }
}

BENCHMARK(BM_BuildingRow_Lookup);
BENCHMARK(BM_BuildingRow_HashMap);
BENCHMARK(BM_TroopHPWithBonus_Lookup);
BENCHMARK(BM_TroopHPWithBonus_HashMap);
BENCHMARK(BM_ItemCategory_Lookup);
BENCHMARK(BM_ItemCategory_HashMap);

}  // namespace

int main(int argc, char** argv) {
    // The managers the troop stats ask, with intensify data for every troop
    // kind so that each call adds a real bonus.
    auto& registry = varo::gModuleMgr();
    auto& barracks = registry.mgr<varo::BarracksMgr>();
    for (int64_t troop : varo::TroopLT::TroopIDList())
        barracks.intensify().set(troop, {{{3001, 0, 4}, {3000, 0, 1}}, 2});
    // The first use indexes each lookup; the runs measure the calls after it.
    (void)varo::BuildLT::GetBaseInfo(20000, 1);
    (void)varo::TroopLT::GetHP(80000, 1);
    for (int64_t id : objectIds()) (void)varo::ItemLibClassify::GetCateIDOID(id);

    benchsupport::MedianReporter reporter;
    benchsupport::runWithMedians(argc, argv, reporter);
    for (const std::string name : {"BM_BuildingRow", "BM_TroopHPWithBonus", "BM_ItemCategory"})
        reporter.printRatio("ratio lookup / hash map, " + name, name + "_Lookup", name + "_HashMap");
    benchmark::Shutdown();
    return 0;
}
