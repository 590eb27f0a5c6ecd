// Loading and indexing every shipped data table, against parsing the same
// bytes into a plain record with the loader's own reader and with the JSON
// library. The three largest tables are measured alone too. Ratios of the
// medians of the repeated runs are printed after the runs.
#include "app/config/TableLoader.h"
#include "app/config/TableReader.h"

#include "platform/core/Paths.h"

#include "bench/support/MedianRatios.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <map>
#include <unordered_map>

namespace {

using namespace varo::config;

struct Source {
    std::string module;
    std::string file;
    std::string bytes;
};

std::vector<Source> allTables() {
    std::vector<Source> out;
    for (const std::string& m : listTableModules()) {
        Source s{m, tableFile(m), {}};
        plat::readFile(s.file, s.bytes);
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<Source> largest(std::vector<Source> all, size_t n) {
    std::sort(all.begin(), all.end(), [](const Source& a, const Source& b) { return a.bytes.size() > b.bytes.size(); });
    all.resize(std::min(n, all.size()));
    return all;
}

size_t totalBytes(const std::vector<Source>& sources) {
    size_t n = 0;
    for (const Source& s : sources) n += s.bytes.size();
    return n;
}

// What a lookup does at its first load: read the table, then file every row
// under its key (the first column as written, where it holds whole numbers).
struct Indexed {
    Table table;
    std::unordered_map<int64_t, size_t> index;
};
Indexed loadAndIndex(const Source& s) {
    Indexed out{parseTable(s.module, s.file, s.bytes), {}};
    const Table& table = out.table;
    if (table.columns().empty()) return out;
    const std::string& key = table.columns().front();
    out.index.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const plat::Record* k = table.row(i).cell(key);
        if (k && k->is_number_integer()) out.index.emplace(k->get<int64_t>(), i);
    }
    return out;
}

// Each run times the making of what it keeps, not its release: the client
// keeps its tables for the run.
template <class Make>
void timeMaking(benchmark::State& state, const std::vector<Source>& sources, Make make) {
    using Made = decltype(make(sources.front()));
    std::vector<Made> kept;
    kept.reserve(sources.size());
    for (auto _ : state) {
        for (const Source& s : sources) kept.push_back(make(s));
        state.PauseTiming();
        kept.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * totalBytes(sources)));
}

void BM_LoadAndIndex(benchmark::State& state, const std::vector<Source>* sources) {
    timeMaking(state, *sources, loadAndIndex);
}

void BM_ReaderParse(benchmark::State& state, const std::vector<Source>* sources) {
    timeMaking(state, *sources, [](const Source& s) { return readRecord(s.bytes); });
}

void BM_JsonLibraryParse(benchmark::State& state, const std::vector<Source>* sources) {
    timeMaking(state, *sources, [](const Source& s) { return plat::Record::parse(s.bytes); });
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<Source> all = allTables();
    std::map<std::string, std::vector<Source>> sets;
    sets["all" + std::to_string(all.size())] = all;
    for (const Source& s : largest(all, 3)) sets[s.module] = {s};
    for (const auto& [name, sources] : sets) {
        using Fn = void (*)(benchmark::State&, const std::vector<Source>*);
        const std::pair<const char*, Fn> kinds[] = {{"LoadAndIndex", BM_LoadAndIndex},
                                                    {"ReaderParse", BM_ReaderParse},
                                                    {"JsonLibraryParse", BM_JsonLibraryParse}};
        for (auto [label, fn] : kinds)
            benchmark::RegisterBenchmark((std::string("BM_") + label + "/" + name).c_str(), fn, &sources)
                ->Unit(benchmark::kMillisecond);
    }
    benchsupport::MedianReporter reporter;
    benchsupport::runWithMedians(argc, argv, reporter);
    for (const auto& [name, sources] : sets) {
        for (const char* base : {"ReaderParse", "JsonLibraryParse"})
            reporter.printRatio(name, "BM_LoadAndIndex/" + name, std::string("BM_") + base + "/" + name);
    }
    benchmark::Shutdown();
    return 0;
}
