#include "FieldValues.h"
#include "FullAnalysis.h"
#include "JackDesign.h"
#include "Runs.h"

#include <benchmark/benchmark.h>

namespace {

using screwjack::ReportColor;

// Keeps nothing, so only the calculation and its line texts are measured.
class DiscardingReport : public screwjack::ReportSink {
  public:
    void AddLine(std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
    void SetLineColor(ReportColor) override {}
    void ClearReport() override {}
};

void DefaultVerification(benchmark::State& state) {
    const screwjack::cli::FieldValues fields;
    DiscardingReport report;
    for (auto _ : state)
        screwjack::CheckJackDesign(fields, report);
}
BENCHMARK(DefaultVerification);

// Every step of the full analysis with its formula texts, from the same default fields; meant to
// cost no more than the verification above.
void DefaultFullAnalysis(benchmark::State& state) {
    const screwjack::cli::FieldValues fields;
    const screwjack::AnalysisParameterTexts parameters;
    for (auto _ : state) {
        screwjack::FullAnalysis analysis;
        screwjack::AnalyseJack(fields, parameters, analysis);
        benchmark::DoNotOptimize(analysis.steps.data());
    }
}
BENCHMARK(DefaultFullAnalysis);

void DefaultEstimate(benchmark::State& state) {
    const screwjack::cli::FieldValues fields;
    DiscardingReport report;
    for (auto _ : state)
        screwjack::EstimateCoreDiameter(fields, report);
}
BENCHMARK(DefaultEstimate);

// The verification once for each of the 35 rows of the thread table.
void SelectOverWholeTable(benchmark::State& state) {
    const screwjack::cli::FieldValues fields;
    for (auto _ : state)
        benchmark::DoNotOptimize(screwjack::cli::SelectThreads(fields));
}
BENCHMARK(SelectOverWholeTable);

} // namespace
