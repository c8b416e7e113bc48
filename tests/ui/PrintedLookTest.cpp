// The report as the main window prints it, with the program's own fonts, on a desktop whose
// palette is dark: on paper the text is 10 pt and black, green and red, whatever the screen
// shows.
#include "MainWindow.h"
#include "PdfTools.h"
#include "ReportPrinting.h"
#include "ReportView.h"
#include "UiTestMain.h"

#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>

using namespace screwjack::report;
using namespace screwjack::ui;

class PrintedLookTest : public QObject {
    Q_OBJECT

  private slots:
    void darkDesktopPrintsTenPointBlackGreenAndRed() {
        QPalette dark;
        dark.setColor(QPalette::Base, Qt::black);
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        dark.setColor(QPalette::WindowText, Qt::white);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(dark);

        MainWindow window;
        window.show();
        auto* calculate = window.findChild<QPushButton*>("calculateButton");
        QTest::mouseClick(calculate, Qt::LeftButton); // plain lines, then green verdicts
        window.findChild<QLineEdit*>("liftHeight")->setText("234,375");
        QTest::mouseClick(calculate, Qt::LeftButton); // the slenderness fails: a red line
        // The view keeps its white page under the dark desktop, for which its colours are chosen.
        QCOMPARE(window.Report()->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(window.Report()->palette().color(QPalette::Base), QColor(Qt::white));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString pdf = folder.filePath("report.pdf");
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            ReportPdf(*window.Report()->document(),
                      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()),
                      1200, window.windowTitle()));
        file.close();
        QApplication::setPalette(before);

        const QImage page = sample::PdfFirstPageImage(pdf);
        QVERIFY(!page.isNull());
        const int black = sample::PixelsOfColour(page, 0x000000);
        const int green = sample::PixelsOfColour(page, 0x008000);
        const int red = sample::PixelsOfColour(page, 0xFF0000);
        const int white = sample::PixelsOfColour(page, 0xFFFFFF);
        QVERIFY2(black > 100, qPrintable(QString("black pixels: %1").arg(black)));
        QVERIFY2(green > 100, qPrintable(QString("green pixels: %1").arg(green)));
        QVERIFY2(red > 100, qPrintable(QString("red pixels: %1").arg(red)));
        // The paper stays white: the dark background of the screen is not printed.
        QVERIFY(white > page.width() * page.height() / 2);

        // A 10 pt line is about 12 pt from the top of its tallest letter to the bottom of its
        // lowest; the screen's 13 pixels would be under a point on a 1200 dpi page.
        const std::vector<sample::WordBox> words = sample::PdfWordBoxes(pdf);
        const auto word = std::find_if(words.begin(), words.end(), [](const sample::WordBox& box) {
            return box.word == QStringLiteral("Długość");
        });
        QVERIFY(word != words.end());
        const double height = word->yMax - word->yMin;
        QVERIFY2(height > 9.5 && height < 13.5, qPrintable(QString("height %1 pt").arg(height)));
    }
};

SCREWJACK_UI_TEST_MAIN(PrintedLookTest)
#include "PrintedLookTest.moc"
