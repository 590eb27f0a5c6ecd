#pragma once
// Ratios between benchmarks taken from the medians of repeated runs: one run
// on a shared machine can be off by a third, the median of five is steady.
// A bench runs its benchmarks through `runWithMedians` and prints its ratios
// from the reporter afterwards.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace benchsupport {

struct Times {
    double real = 0;
    double cpu = 0;
    double bytesPerSecond = 0;
    bool known() const { return real > 0 && cpu > 0; }
};

// The console output, and each benchmark's median (or, when the caller asked
// for one repetition, its one time) by name.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            auto bytes = r.counters.find("bytes_per_second");
            const Times t{r.GetAdjustedRealTime(), r.GetAdjustedCPUTime(),
                          bytes == r.counters.end() ? 0.0 : double(bytes->second)};
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians_[r.run_name.str()] = t;
            else if (r.run_type == Run::RT_Iteration)
                singles_[r.run_name.str()] = t;
        }
    }

    Times times(const std::string& name) const {
        if (auto it = medians_.find(name); it != medians_.end()) return it->second;
        if (auto it = singles_.find(name); it != singles_.end()) return it->second;
        return {};
    }

    // "label: a / b = 0.812 cpu (1.20 / 1.48 us), 0.815 real": processor time
    // first, the steadier figure on a shared machine (real time also counts
    // the waits for a core). False when either benchmark did not run.
    bool printRatio(const std::string& label, const std::string& a, const std::string& b) const {
        const Times x = times(a), y = times(b);
        if (!x.known() || !y.known()) return false;
        std::printf("%s", fmt::format("{}: {} / {} = {:.3f} cpu ({:.4g} / {:.4g}), {:.3f} real\n", label, a, b,
                                      x.cpu / y.cpu, x.cpu, y.cpu, x.real / y.real)
                              .c_str());
        return true;
    }

private:
    std::map<std::string, Times> medians_, singles_;
};

// Runs the registered benchmarks five times each (unless the caller names
// another number), reporting the aggregates only, into `reporter`.
inline void runWithMedians(int argc, char** argv, MedianReporter& reporter) {
    std::vector<char*> args(argv, argv + argc);
    static std::string repetitions = "--benchmark_repetitions=5";
    static std::string aggregates = "--benchmark_report_aggregates_only=true";
    if (std::none_of(args.begin(), args.end(),
                     [](const char* a) { return std::strncmp(a, "--benchmark_repetitions", 23) == 0; })) {
        args.push_back(repetitions.data());
        args.push_back(aggregates.data());
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

}  // namespace benchsupport
