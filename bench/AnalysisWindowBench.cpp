// The analysis window beside the main window's own start, on the offscreen platform: making and
// showing the main window, opening the analysis (its first analysis, report and chart, painted),
// and one update after a field is typed (analysis, report and chart, painted).
#include "AnalysisWindow.h"
#include "Application.h"
#include "Fonts.h"
#include "MainWindow.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Lays out and paints what is pending, as the event loop would before the user sees it.
void Paint(QWidget& window) {
    QCoreApplication::sendPostedEvents();
    window.repaint();
}

void MainWindowStart(benchmark::State& state) {
    for (auto _ : state) {
        MainWindow form;
        form.show();
        Paint(form);
        state.PauseTiming();
        form.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(MainWindowStart)->Unit(benchmark::kMillisecond);

void AnalysisWindowOpen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<MainWindow>();
        form->show();
        Paint(*form);
        state.ResumeTiming();
        form->ShowAnalysis();
        Paint(*form->Analysis());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(AnalysisWindowOpen)->Unit(benchmark::kMillisecond);

void AnalysisUpdate(benchmark::State& state) {
    MainWindow form;
    form.show();
    form.ShowAnalysis();
    Paint(*form.Analysis());
    QLineEdit* load = form.findChild<QLineEdit*>(QStringLiteral("load"));
    bool other = false;
    for (auto _ : state) {
        load->setText(other ? QStringLiteral("20") : QStringLiteral("21"));
        other = !other;
        Paint(*form.Analysis());
    }
}
BENCHMARK(AnalysisUpdate)->Unit(benchmark::kMillisecond);

// The same without painting: the analysis, the report's text and the chart's series.
void AnalysisUpdateUnpainted(benchmark::State& state) {
    MainWindow form;
    form.show();
    form.ShowAnalysis();
    Paint(*form.Analysis());
    QLineEdit* load = form.findChild<QLineEdit*>(QStringLiteral("load"));
    bool other = false;
    for (auto _ : state) {
        load->setText(other ? QStringLiteral("20") : QStringLiteral("21"));
        other = !other;
    }
}
BENCHMARK(AnalysisUpdateUnpainted)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    SetUpFonts(DefaultFontFolder());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
