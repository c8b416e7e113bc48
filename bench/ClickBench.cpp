// One "Oblicz" click as the user pays for it: the run, the report laying its lines out, the
// scroll to the end and the repaint that follows, on an empty report and on one that holds 74
// default runs (the 75th is the last that fits). Beside each, the same run appended one line
// per edit, as the handler did before it put a run into one edit.
#include "Fonts.h"
#include "JackDesign.h"
#include "MainWindow.h"
#include "ReportView.h"

#include <QAction>
#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <memory>

using namespace screwjack::ui;

namespace {

constexpr int kRunsInANearlyFullReport = 74;

MainWindow& Window() {
    static const std::unique_ptr<MainWindow> window = [] {
        auto created = std::make_unique<MainWindow>();
        created->show();
        QApplication::processEvents();
        return created;
    }();
    return *window;
}

void FillReport(MainWindow& window, int runs) {
    window.Report()->ClearReport();
    for (int run = 0; run < runs; ++run)
        window.Calculate();
    QApplication::processEvents();
}

// The characters from position to the end: what the measured click appended.
void RemoveFrom(ReportView& report, int position) {
    QTextCursor cursor(report.document());
    cursor.setPosition(position);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    QApplication::processEvents();
}

template <typename Click>
void MeasureClicks(benchmark::State& state, Click click) {
    MainWindow& window = Window();
    const int runsBefore = static_cast<int>(state.range(0));
    FillReport(window, runsBefore);
    ReportView& report = *window.Report();
    const int end = report.document()->characterCount() - 1;
    for (auto _ : state) {
        click(window);
        QApplication::processEvents();
        state.PauseTiming();
        RemoveFrom(report, end);
        state.ResumeTiming();
    }
}

void OneEditPerRun(benchmark::State& state) {
    MeasureClicks(state, [](MainWindow& window) {
        window.Command(screwjack::ui::ListedAction::Calculate)->trigger();
    });
}
BENCHMARK(OneEditPerRun)->Arg(0)->Arg(kRunsInANearlyFullReport)->Unit(benchmark::kMillisecond);

void OneEditPerLine(benchmark::State& state) {
    MeasureClicks(state,
                  [](MainWindow& window) { screwjack::CheckJackDesign(window, *window.Report()); });
}
BENCHMARK(OneEditPerLine)->Arg(0)->Arg(kRunsInANearlyFullReport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetUpFonts(DefaultFontFolder());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
