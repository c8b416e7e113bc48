#include "Fonts.h"
#include "UiTestMain.h"

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

using namespace screwjack::ui;

namespace {

// The mean length of the horizontal runs of dark pixels: the width of a letter's vertical
// strokes, about 1.5 pixels for a regular 13-pixel sans serif and 2.5 for its bold.
double StrokeWidth(const QString& html) {
    QTextDocument document;
    document.setDefaultFont(DialogFont());
    document.setHtml(html);
    QImage image(400, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter);
    painter.end();
    long runs = 0;
    long pixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x <= image.width(); ++x) {
            if (x < image.width() && qGray(image.pixel(x, y)) < 128) {
                ++run;
            } else if (run > 0) {
                ++runs;
                pixels += run;
                run = 0;
            }
        }
    }
    return runs > 0 ? double(pixels) / double(runs) : 0.0;
}

} // namespace

// The bold of the analysis report (its step titles, results and verdict) in the report's font,
// as the window and its PDF draw it: plainly heavier than the regular text beside it.
class ReportBoldTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (!QFile::exists(DefaultFontFolder() + QStringLiteral("/tahoma.ttf")))
            QSKIP("no Tahoma here (package fonts-wine)");
        QCOMPARE(QFontInfo(DialogFont()).family(), QStringLiteral("Tahoma"));
    }

    void boldIsHeavier_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("step title") << QStringLiteral("4. Smukłość śruby");
        QTest::newRow("result") << QStringLiteral("= 138,7");
        QTest::newRow("sentence") << QStringLiteral("Gwint został prawidłowo dobrany!");
    }

    void boldIsHeavier() {
        QFETCH(QString, text);
        const double regular = StrokeWidth(text.toHtmlEscaped());
        const double bold = StrokeWidth(QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped()));
        QVERIFY2(regular > 0.5, qPrintable(QStringLiteral("regular strokes %1").arg(regular)));
        // Tahoma's own bold file draws strokes no wider than the regular ones (ratio 1.02).
        QVERIFY2(
            bold >= 1.3 * regular,
            qPrintable(QStringLiteral("bold strokes %1 px, regular %2 px").arg(bold).arg(regular)));
    }
};

SCREWJACK_UI_TEST_MAIN(ReportBoldTest)
#include "ReportBoldTest.moc"
