// Loading and indexing the largest tables, against parsing the same bytes
// with the JSON library alone. The loader's overhead over the bare parse is
// printed as a ratio after the runs.
#include "app/config/TableLoader.h"

#include "platform/core/Paths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <unordered_map>

namespace {

using namespace varo::config;

struct Source {
    std::string module;
    std::string bytes;
    std::string keyColumn;  // the first column as written
};

// The three largest table files under the config root.
std::vector<Source> largestTables() {
    std::vector<std::pair<uintmax_t, std::string>> bySize;
    for (const std::string& m : listTableModules()) {
        bySize.emplace_back(std::filesystem::file_size(tableFile(m)), m);
    }
    std::sort(bySize.rbegin(), bySize.rend());
    std::vector<Source> out;
    for (size_t i = 0; i < std::min<size_t>(3, bySize.size()); ++i) {
        Source s{bySize[i].second, {}, {}};
        plat::readFile(tableFile(s.module), s.bytes);
        auto ordered = nlohmann::ordered_json::parse(s.bytes, nullptr, false);
        if (ordered.is_array() && !ordered.empty() && ordered[0].is_object() && !ordered[0].empty()) {
            s.keyColumn = ordered[0].begin().key();
        }
        out.push_back(std::move(s));
    }
    return out;
}

// What a lookup does at its first load: parse the table, then file every row
// under its key.
size_t loadAndIndex(const Source& s) {
    Table table = parseTable(s.module, tableFile(s.module), s.bytes);
    std::unordered_map<int64_t, size_t> index;
    index.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        if (auto k = table.row(i).integer(s.keyColumn)) index.emplace(*k, i);
    }
    return index.size() + table.size();
}

void BM_LoadAndIndex(benchmark::State& state, Source s) {
    for (auto _ : state) benchmark::DoNotOptimize(loadAndIndex(s));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes.size()));
}

void BM_JsonParseOnly(benchmark::State& state, Source s) {
    for (auto _ : state) {
        auto parsed = plat::Record::parse(s.bytes);
        benchmark::DoNotOptimize(parsed.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.bytes.size()));
}

// Keeps each run's time per iteration to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
        }
    }
    void printRatios(const std::vector<Source>& sources) const {
        for (const Source& s : sources) {
            auto load = times_.find("BM_LoadAndIndex/" + s.module);
            auto json = times_.find("BM_JsonParseOnly/" + s.module);
            if (load == times_.end() || json == times_.end() || json->second <= 0) continue;
            std::cout << "ratio load+index / json parse, " << s.module << " (" << s.bytes.size() / 1024
                      << " KiB): " << load->second / json->second << "\n";
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<Source> sources = largestTables();
    for (const Source& s : sources) {
        benchmark::RegisterBenchmark(("BM_LoadAndIndex/" + s.module).c_str(), BM_LoadAndIndex, s)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_JsonParseOnly/" + s.module).c_str(), BM_JsonParseOnly, s)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(sources);
    benchmark::Shutdown();
    return 0;
}
