// The analysis window beside the main window's own start, on the offscreen platform: making and
// showing the main window, with a design file as "screwjack FILE" opens it, the first "Nowy",
// opening the analysis (its first analysis, report and chart, painted), and one update after a
// field is typed (analysis, report and chart, painted).
#include "AnalysisWindow.h"
#include "Application.h"
#include "DesignFile.h"
#include "Fonts.h"
#include "MainWindow.h"
#include "ProjectMenu.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace screwjack::ui;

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

// A design of the default texts but the load, written once for the benchmarks that open one. The
// user's settings (the recent designs) are kept in the same folder.
const QTemporaryDir& Folder() {
    static const QTemporaryDir folder;
    return folder;
}

QString DesignFile() {
    const QString path = Folder().filePath(QStringLiteral("projekt.podnosnik"));
    if (!QFile::exists(path)) {
        screwjack::design::Design design = screwjack::design::DefaultDesign();
        design.Text(screwjack::FieldName::Load) = "21";
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
        file.write(QByteArray::fromStdString(screwjack::design::WriteDesign(design)));
    }
    return path;
}

void MainWindowStartWithDesign(benchmark::State& state) {
    const QString path = DesignFile();
    for (auto _ : state) {
        MainWindow form;
        form.show();
        form.Project()->OpenDesignFile(path);
        Paint(form);
        state.PauseTiming();
        form.hide();
        state.ResumeTiming();
    }
}
// Once: what costs most is done only the first time in a process (as in the program); run it
// alone (--benchmark_filter=MainWindowStartWithDesign), a few times, for the start of the program.
BENCHMARK(MainWindowStartWithDesign)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first "Nowy" after start-up, with the fields changed so that there is something to reset.
// Once, and alone (--benchmark_filter=FirstNowy), as above.
void FirstNowy(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<MainWindow>();
        form->show();
        form->findChild<QLineEdit*>(QStringLiteral("load"))->setText(QStringLiteral("21"));
        Paint(*form);
        QAction* nowy = form->findChild<QAction*>(QStringLiteral("newDesignMenuItem"));
        state.ResumeTiming();
        nowy->trigger();
        Paint(*form);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstNowy)->Iterations(1)->Unit(benchmark::kMillisecond);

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
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder().path());
    SetUpFonts(DefaultFontFolder());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
