// Under a dark desktop palette (Breeze Dark's colours): the report, the analysis report and the
// chart stay on a light page, and the link stays readable, measured on the rendered windows.
#include "AnalysisVerdictLabel.h"
#include "AnalysisWindow.h"
#include "Contrast.h"
#include "MainWindow.h"
#include "ReportView.h"
#include "UiTestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include <functional>
#include <memory>

using namespace screwjack::ui;

namespace {

QPalette BreezeDark() {
    QPalette palette;
    const QColor window(49, 54, 59), base(35, 38, 41), text(239, 240, 241);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Link, QColor(41, 128, 185));
    return palette;
}

// The colour most pixels have, and the pixel that differs most from it: the background and the
// core of the text's strokes.
struct TextColours {
    QColor background, text;
};

TextColours Measured(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    }
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(background)) background = it.key();
    }
    QColor text = QColor::fromRgb(background);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (ContrastRatio(QColor::fromRgb(it.key()), QColor::fromRgb(background)) >
            ContrastRatio(text, QColor::fromRgb(background)))
            text = QColor::fromRgb(it.key());
    }
    return {QColor::fromRgb(background), text};
}

// Of the pixels of one colour family (a red, a blue), the one that stands out most from the
// background: the core of that colour's strokes; the background itself when there are none.
QColor StrongestOf(const QImage& image, const QColor& background,
                   const std::function<bool(const QColor&)>& family) {
    QColor strongest = background;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgb(image.pixel(x, y));
            if (family(pixel) &&
                ContrastRatio(pixel, background) > ContrastRatio(strongest, background))
                strongest = pixel;
        }
    }
    return strongest;
}

bool Reddish(const QColor& c) {
    return c.red() > c.green() + 60 && c.red() > c.blue() + 60;
}

bool Bluish(const QColor& c) {
    return c.blue() > c.red() + 40 && c.blue() > c.green() + 20;
}

} // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form_;
    QPalette before_;

  private slots:
    // Known ratios of WCAG's own examples: black on white, and the report's colours on white.
    void contrastRatio_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("navy on white") << QColor(0, 0, 128) << QColor(Qt::white) << 16.0;
        QTest::newRow("green on white") << QColor(0, 128, 0) << QColor(Qt::white) << 5.14;
        QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 4.0;
        QTest::newRow("the same") << QColor(49, 54, 59) << QColor(49, 54, 59) << 1.0;
    }
    void contrastRatio() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY(std::abs(ContrastRatio(a, b) - ratio) < 0.01);
        QVERIFY(std::abs(ContrastRatio(b, a) - ratio) < 0.01);
    }

    void init() {
        before_ = QApplication::palette();
        QApplication::setPalette(BreezeDark());
        form_ = std::make_unique<MainWindow>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() {
        form_.reset();
        QApplication::setPalette(before_);
    }

    void linkReadable() {
        auto* link = form_->findChild<QLabel*>("link");
        const QImage shot = link->grab().toImage();
        shot.save("dark-link.png");
        const TextColours colours = Measured(shot);
        qInfo() << "link" << colours.text << "on" << colours.background
                << ContrastRatio(colours.text, colours.background);
        QCOMPARE(colours.background, QColor(49, 54, 59));
        QVERIFY(ContrastRatio(colours.text, colours.background) >= 4.5);
        // Still a blue.
        QVERIFY(colours.text.blue() > colours.text.red());
    }

    // The report after "Oblicz": white page, black text, the green verdicts as chosen for it.
    void reportOnALightPage() {
        form_->findChild<QPushButton*>("calculateButton")->click();
        const QImage shot = form_->Report()->viewport()->grab().toImage();
        shot.save("dark-report.png");
        const TextColours colours = Measured(shot);
        QCOMPARE(colours.background, QColor(Qt::white));
        QVERIFY(ContrastRatio(colours.text, colours.background) >= 15);
        bool green = false;
        for (int y = 0; y < shot.height() && !green; ++y) {
            for (int x = 0; x < shot.width() && !green; ++x)
                green = QColor(shot.pixel(x, y)) == QColor(0, 128, 0);
        }
        QVERIFY(green);
    }

    void analysisAndChartOnALightPage() {
        form_->ShowAnalysis();
        AnalysisWindow* analysis = form_->Analysis();
        QVERIFY(QTest::qWaitForWindowExposed(analysis));
        const QImage report = analysis->Report()->viewport()->grab().toImage();
        analysis->grab().save("dark-analysis.png");
        QCOMPARE(Measured(report).background, QColor(Qt::white));
        QVERIFY(ContrastRatio(Measured(report).text, QColor(Qt::white)) >= 4.5);
        const TextColours chart =
            Measured(analysis->findChild<QWidget*>("bucklingChart")->grab().toImage());
        QVERIFY(ContrastRatio(chart.background, QColor(Qt::white)) < 1.2);
        QVERIFY(ContrastRatio(chart.text, chart.background) >= 4.5);
    }

    // The analysis's summary stands on the window's dark background, as does the main window's
    // verdict: their red and the summary's links are lightened to at least 4,5:1 there.
    void summaryAndVerdictReadable() {
        form_->ShowAnalysis();
        AnalysisWindow* analysis = form_->Analysis();
        QVERIFY(QTest::qWaitForWindowExposed(analysis));
        const QColor background(49, 54, 59);
        const QImage summary = analysis->Summary()->grab().toImage();
        summary.save("dark-summary.png");
        const QColor red = StrongestOf(summary, background, Reddish);
        const QColor link = StrongestOf(summary, background, Bluish);
        qInfo() << "summary red" << red << ContrastRatio(red, background) << "link" << link
                << ContrastRatio(link, background);
        QVERIFY(ContrastRatio(red, background) >= 4.5);
        QVERIFY(ContrastRatio(link, background) >= 4.5);

        const QImage verdict = form_->Verdict()->grab().toImage();
        verdict.save("dark-verdict.png");
        const QColor verdictRed = StrongestOf(verdict, background, Reddish);
        qInfo() << "verdict red" << verdictRed << ContrastRatio(verdictRed, background);
        QVERIFY(ContrastRatio(verdictRed, background) >= 4.5);
    }
};

SCREWJACK_UI_TEST_MAIN(DarkPaletteTest)
#include "DarkPaletteTest.moc"
