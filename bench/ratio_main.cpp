// Runs the benchmarks, then prints one line "ratio NAME VALUE" for every pair named NAME/num and NAME/den, and for
// every benchmark NAME that works out its own figure as the counter "ratio": both figures come from the same run,
// so the ratio holds on a noisy machine.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Without colours: a colour code left before the first ratio line would hide it from "grep ^ratio".
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            times_[run.benchmark_name()] = run.GetAdjustedRealTime();
            if (const auto own = run.counters.find("ratio"); own != run.counters.end())
                own_[run.benchmark_name()] = own->second.value;
        }
    }

    static std::string shownName(const std::string& base) { return base.rfind("BM_", 0) == 0 ? base.substr(3) : base; }

    void printRatios() const
    {
        for (const auto& [name, value] : own_)
            std::printf("ratio %s %.2f\n", shownName(name).c_str(), value);
        for (const auto& [name, time] : times_) {
            const std::string suffix = "/num";
            if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const std::string base = name.substr(0, name.size() - suffix.size());
            const auto den = times_.find(base + "/den");
            if (den == times_.end() || den->second <= 0)
                continue;
            std::printf("ratio %s %.2f\n", shownName(base).c_str(), time / den->second);
        }
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, double> own_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fflush(stdout);
    reporter.printRatios();
    return 0;
}
