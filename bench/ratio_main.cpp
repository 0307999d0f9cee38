// Runs the benchmarks, then prints one line "ratio NAME VALUE" for every pair named NAME/num and NAME/den:
// both figures come from the same run, so the ratio holds on a noisy machine.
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
        }
    }

    void printRatios() const
    {
        for (const auto& [name, time] : times_) {
            const std::string suffix = "/num";
            if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const std::string base = name.substr(0, name.size() - suffix.size());
            const auto den = times_.find(base + "/den");
            if (den == times_.end() || den->second <= 0)
                continue;
            std::string shown = base.rfind("BM_", 0) == 0 ? base.substr(3) : base;
            std::printf("ratio %s %.2f\n", shown.c_str(), time / den->second);
        }
    }

private:
    std::map<std::string, double> times_;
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
