// Saving a full report: the view holds at most 64K characters, about seventy default runs.
#include "JackDesign.h"
#include "PlainTextFormat.h"
#include "ReportView.h"
#include "RtfFormat.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace screwjack::report;

namespace {

class DefaultFields : public screwjack::FieldSource {
  public:
    std::string FieldText(screwjack::FieldName name) const override {
        return std::string(screwjack::Field(name).defaultText);
    }
};

ReportView& FullReport() {
    static ReportView view;
    if (view.document()->isEmpty()) {
        try {
            for (;;)
                screwjack::CheckJackDesign(DefaultFields(), view);
        } catch (const EReportFull&) {
        }
    }
    return view;
}

void BM_PlainTextOfAFullReport(benchmark::State& state) {
    const QTextDocument& report = *FullReport().document();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReportPlainText(report));
    state.SetBytesProcessed(state.iterations() * report.characterCount());
}
BENCHMARK(BM_PlainTextOfAFullReport)->Unit(benchmark::kMillisecond);

void BM_RtfOfAFullReport(benchmark::State& state) {
    const QTextDocument& report = *FullReport().document();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReportRtf(report));
    state.SetBytesProcessed(state.iterations() * report.characterCount());
}
BENCHMARK(BM_RtfOfAFullReport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
