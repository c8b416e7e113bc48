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
#include <QTemporaryDir>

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

    // The preview shows the pages before the job: "Anuluj" there prints nothing, "Drukuj" prints
    // what it showed.
    void previewBeforeTheJob() {
        if (qEnvironmentVariableIsEmpty("SCREWJACK_CUPS_PRINTER_URI"))
            QSKIP("run through cups-test-server.sh");
        MainWindow form;
        form.show();
        form.ShowAnalysis();
        QTemporaryDir folder;
        const QString previewFile = folder.filePath(QStringLiteral("preview.pdf"));
        bool print = false;
        int previews = 0;
        form.Analysis()->SetPrinterDialog(
            [](QWidget*, QPrinter&) { return true; },
            [&](QWidget*, const ReportPrinter::PagePainter& paint, const QPageLayout& page) {
                ++previews;
                QPrinter shown(QPrinter::HighResolution);
                shown.setOutputFormat(QPrinter::PdfFormat);
                shown.setOutputFileName(previewFile);
                shown.setPageLayout(page);
                paint(shown, page, shown.resolution());
                return print;
            });
        ErrorPresenter previous =
            SetErrorPresenter([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
        auto* button = form.Analysis()->findChild<QPushButton*>("printAnalysisButton");
        const std::size_t before = sample::CompletedJobs().size();
        button->click();
        QCOMPARE(previews, 1);
        const QStringList shownLines = sample::PdfTextLines(previewFile);
        QVERIFY(shownLines.join('\n').startsWith("Pełna analiza podnośnika"));
        QVERIFY(shownLines.join('\n').contains("strona 1 z "));
        QTest::qWait(500);
        QCOMPARE(sample::CompletedJobs().size(), before);

        print = true;
        button->click();
        SetErrorPresenter(previous);
        const std::vector<sample::CompletedJob> jobs = sample::WaitForCompletedJobs(before + 1);
        QCOMPARE(jobs.size(), before + 1);
        QCOMPARE(sample::PdfPageCount(sample::DocumentOfJob(jobs.back().id)),
                 sample::PdfPageCount(previewFile));
    }
};

SCREWJACK_UI_TEST_MAIN(AnalysisPrintTest)
#include "AnalysisPrintTest.moc"
