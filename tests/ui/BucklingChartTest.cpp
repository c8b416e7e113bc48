// The buckling chart's axes: ticks chosen for the range before the range is set, so a design of
// any slenderness is drawn at once with a handful of ticks, and an empty chart shows no labels.
#include "BucklingChart.h"
#include "ChartTicks.h"
#include "UiTestMain.h"

#include "Exceptions.h"
#include "FullAnalysis.h"

#include <QChart>
#include <QValueAxis>

#include <cmath>
#include <limits>
#include <sys/resource.h>

using namespace screwjack::ui;

namespace {

// The default design with the lift height replaced.
class HeightFields : public screwjack::FieldSource {
  public:
    explicit HeightFields(std::string height) : height_(std::move(height)) {}
    std::string FieldText(screwjack::FieldName name) const override {
        if (name == screwjack::FieldName::LiftHeight) return height_;
        return std::string(screwjack::Field(name).defaultText);
    }

  private:
    std::string height_;
};

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class BucklingChartTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        chart_ = std::make_unique<BucklingChart>();
        chart_->resize(800, 450);
        chart_->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart_.get()));
        memoryAtStart_ = PeakMemoryKiB();
    }

    void tickIntervalFitsTheRoom_data() {
        QTest::addColumn<double>("end");
        QTest::addColumn<int>("room");
        QTest::addColumn<double>("interval");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double infinity = std::numeric_limits<double>::infinity();
        // 800 px hold 17 ticks of 45 px: 200 / 17 = 11,8 -> 20
        QTest::newRow("slenderness 200") << 200.0 << 800 << 20.0;
        // 3450 / 11 = 313,6 -> 500
        QTest::newRow("stress 3450 in 500 px") << 3450.0 << 500 << 500.0;
        // 1,15e8 / 17 = 6,8e6 -> 1e7
        QTest::newRow("slenderness 1,15e8") << 1.15e8 << 800 << 1e7;
        // no room for two ticks: one interval over the whole axis
        QTest::newRow("no room") << 250.0 << 30 << 500.0;
        // whole-number labels: never finer than 1
        QTest::newRow("empty axis 0-1") << 1.0 << 800 << 1.0;
        QTest::newRow("zero") << 0.0 << 800 << 1.0;
        QTest::newRow("negative") << -5.0 << 800 << 1.0;
        QTest::newRow("NaN") << nan << 800 << 1.0;
        QTest::newRow("infinity") << infinity << 800 << 1.0;
    }
    void tickIntervalFitsTheRoom() {
        QFETCH(double, end);
        QFETCH(int, room);
        QFETCH(double, interval);
        QCOMPARE(TickInterval(end, room, 45), interval);
    }

    void emptyChartShowsNoLabels() {
        BucklingChart empty;
        empty.resize(600, 400);
        empty.show();
        QVERIFY(QTest::qWaitForWindowExposed(&empty));
        for (QAbstractAxis* axis : empty.chart()->axes())
            QVERIFY(!axis->labelsVisible());
    }

    // Rows in turn on one chart: up to a slenderness of about 370 million, then back. Each is
    // drawn within the test's time limit with at most a screenful of ticks, memory flat.
    void anySlendernessDrawsAtOnce_data() {
        QTest::addColumn<QString>("height");
        for (const char* height : {"325", "3000", "10000", "1000000", "100000000", "325"})
            QTest::newRow(height) << QString::fromLatin1(height);
    }
    void anySlendernessDrawsAtOnce() {
        QFETCH(QString, height);
        screwjack::FullAnalysis analysis;
        try {
            screwjack::AnalyseJack(HeightFields(height.toStdString()), {}, analysis);
        } catch (const screwjack::Exception&) {
            // a later step may overflow; the chart needs only the column's steps
        }
        QVERIFY(analysis.buckling.has_value());
        chart_->ShowDesign(analysis);
        const QImage picture = chart_->Picture(QSize(800, 450));
        QVERIFY(!picture.isNull());
        for (QAbstractAxis* axis : chart_->chart()->axes()) {
            auto* values = qobject_cast<QValueAxis*>(axis);
            QVERIFY(values);
            QVERIFY(values->labelsVisible());
            QVERIFY2(values->max() / values->tickInterval() <= 20,
                     qPrintable(
                         QStringLiteral("%1 / %2").arg(values->max()).arg(values->tickInterval())));
        }
        QVERIFY(chart_->DesignPoint().has_value());
        qInfo("peak memory %ld KiB above the start", PeakMemoryKiB() - memoryAtStart_);
        // The old way took hundreds of megabytes from a slenderness of a few thousand on.
        QVERIFY2(PeakMemoryKiB() - memoryAtStart_ < 16 * 1024,
                 qPrintable(QStringLiteral("%1 KiB more").arg(PeakMemoryKiB() - memoryAtStart_)));
    }

    void cleanupTestCase() { chart_.reset(); }

  private:
    std::unique_ptr<BucklingChart> chart_;
    long memoryAtStart_ = 0;
};

SCREWJACK_UI_TEST_MAIN(BucklingChartTest)
#include "BucklingChartTest.moc"
