// "Drukuj" of the analysis window on a real CUPS server (run by cups-test-server.sh): one job
// titled with the window's title, whose document is the calculation with its chart drawn.
#include "AnalysisWindow.h"
#include "CupsJobs.h"
#include "MainWindow.h"
#include "PdfTools.h"
#include "UiTestMain.h"

#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>

using namespace screwjack::ui;

class AnalysisPrintTest : public QObject {
    Q_OBJECT

  private slots:
    void printsTheDocumentAsOneJob() {
        if (qEnvironmentVariableIsEmpty("SCREWJACK_CUPS_PRINTER_URI"))
            QSKIP("run through cups-test-server.sh");
        const std::size_t before = sample::CompletedJobs().size();
        MainWindow form;
        form.show();
        form.findChild<QLineEdit*>("liftHeight")->setText("150");
        form.ShowAnalysis();
        QString printerInDialog;
        form.Analysis()->SetPrinterDialog([&](QWidget*, QPrinter& printer) {
            printerInDialog = printer.printerName();
            return true;
        });
        ErrorPresenter previous =
            SetErrorPresenter([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
        form.Analysis()->findChild<QPushButton*>("printAnalysisButton")->click();
        SetErrorPresenter(previous);
        QCOMPARE(printerInDialog, QString("PDF"));

        const std::vector<sample::CompletedJob> jobs = sample::WaitForCompletedJobs(before + 1);
        QCOMPARE(jobs.size(), before + 1);
        QCOMPARE(jobs.back().name, QString("Pełna analiza podnośnika"));
        const QString document = sample::DocumentOfJob(jobs.back().id);
        const QString text = sample::PdfTextLines(document).join('\n');
        QVERIFY(text.startsWith("Pełna analiza podnośnika"));
        QVERIFY(text.contains("Wysokość podnośnika h"));
        QVERIFY(text.contains("150 mm"));
        QVERIFY(text.contains("parabola Johnsona"));
        QVERIFY(text.contains("Średnica dźwigni"));
        QVERIFY(text.contains("strona 1 z "));
        QCOMPARE(sample::PdfImageCount(document), 0); // the chart is drawn, not pasted
    }
};

SCREWJACK_UI_TEST_MAIN(AnalysisPrintTest)
#include "AnalysisPrintTest.moc"
