// "Drukuj" of the analysis window on a real CUPS server (run by cups-test-server.sh): one job
// titled with the window's title, whose document has the report and the chart.
#include "AnalysisWindow.h"
#include "MainWindow.h"
#include "PdfTools.h"
#include "UiTestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QThread>

namespace {

struct CompletedJob {
    int id;
    QString name;
};

std::vector<CompletedJob> CompletedJobs() {
    QProcess ipptool;
    ipptool.start("ipptool", {"-c", qEnvironmentVariable("SCREWJACK_CUPS_PRINTER_URI"),
                              "/usr/share/cups/ipptool/get-completed-jobs.test"});
    ipptool.waitForFinished(30000);
    std::vector<CompletedJob> jobs;
    const QStringList rows = QString::fromUtf8(ipptool.readAllStandardOutput()).split('\n');
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QStringList columns = rows[i].split(',');
        if (columns.size() >= 3) jobs.push_back({columns[0].toInt(), columns[2]});
    }
    return jobs;
}

} // namespace

class AnalysisPrintTest : public QObject {
    Q_OBJECT

  private slots:
    void printsTheDocumentAsOneJob() {
        if (qEnvironmentVariableIsEmpty("SCREWJACK_CUPS_PRINTER_URI"))
            QSKIP("run through cups-test-server.sh");
        const std::size_t before = CompletedJobs().size();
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

        QElapsedTimer waited;
        waited.start();
        std::vector<CompletedJob> jobs = CompletedJobs();
        while (jobs.size() <= before && waited.elapsed() < 60000) {
            QThread::msleep(200);
            jobs = CompletedJobs();
        }
        QCOMPARE(jobs.size(), before + 1);
        QCOMPARE(jobs.back().name, QString("Pełna analiza podnośnika"));
        const QString document =
            QDir(qEnvironmentVariable("SCREWJACK_CUPS_SPOOL"))
                .filePath(QStringLiteral("d%1-001").arg(jobs.back().id, 5, 10, QChar('0')));
        const QString text = sample::PdfTextLines(document).join('\n');
        QVERIFY(text.startsWith("Pełna analiza podnośnika"));
        QVERIFY(text.contains("Wysokość podnośnika h [mm]"));
        QVERIFY(text.contains("prosta Tetmajera"));
        QVERIFY(text.contains("Średnica dźwigni"));
        QProcess images;
        images.start("pdfimages", {"-list", document});
        QVERIFY(images.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(images.readAllStandardOutput())
                     .split('\n', Qt::SkipEmptyParts)
                     .size(),
                 3);
    }
};

SCREWJACK_UI_TEST_MAIN(AnalysisPrintTest)
#include "AnalysisPrintTest.moc"
