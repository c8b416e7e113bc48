// What the X server shows of the buckling chart while the user types into the main window: the
// design point and its label go when a text does not convert and come back, elsewhere, with the
// next valid design, with no picture of the old ones left behind. Read back from the screen
// itself, since painting the window afresh (as a widget's grab does) would hide such a fault.
// Run on an X server of its own under openbox (tests/e2e/under-openbox.sh).
#include "AnalysisWindow.h"
#include "BucklingChart.h"
#include "MainWindow.h"
#include "UiTestMain.h"

#include <QAction>
#include <QChart>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QScreen>

#include <memory>

using namespace screwjack::ui;

namespace {

// The chart draws the point of a design that passes the buckling check, and its label, in green
// (0, 128, 0); no curve, line or shading of its plot is green.
bool Green(QRgb pixel) {
    return qGreen(pixel) > 90 && qGreen(pixel) > qRed(pixel) + 50 &&
           qGreen(pixel) > qBlue(pixel) + 50;
}

} // namespace

class AnalysisRepaintTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form_;

    QLineEdit* Field(const char* name) const { return form_->findChild<QLineEdit*>(name); }
    BucklingChart* Chart() const { return form_->Analysis()->Chart(); }
    // The chart's plot on the screen, in global coordinates.
    QRect Plot() const {
        const QRectF plot = Chart()->chart()->mapRectToScene(Chart()->chart()->plotArea());
        const QRect inView = Chart()->mapFromScene(plot).boundingRect();
        return QRect(Chart()->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }
    // The green pixels of the screen in the rectangle (global coordinates), as the X server
    // holds them.
    QRect GreenBox(const QRect& area, int* count) const {
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                                .toImage();
        QRect box;
        *count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (Green(shot.pixel(x, y))) {
                    ++*count;
                    box |= QRect(area.x() + x, area.y() + y, 1, 1);
                }
        return box;
    }
    int GreenCount(const QRect& area) const {
        int count = 0;
        GreenBox(area, &count);
        return count;
    }

  private slots:
    void init() {
        form_ = std::make_unique<MainWindow>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        // It centres itself when first shown.
        form_->move(0, 0);
        form_->findChild<QAction*>("analysisMenuItem")->trigger();
        AnalysisWindow* analysis = form_->Analysis();
        QVERIFY(QTest::qWaitForWindowExposed(analysis));
        // nmin 1,5, which the default design's n = 2,04 meets, so its point is green.
        analysis->ParameterEdit(screwjack::AnalysisParameter::RequiredBucklingSafety)
            ->setText("1,5");
        // Below and right of the main window, its chart clear of it.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        analysis->move(screen.right() - analysis->frameGeometry().width(),
                       screen.bottom() - analysis->frameGeometry().height());
        // The user types into the main window; the analysis window is not activated again.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTRY_VERIFY2(!form_->frameGeometry().intersects(Plot()),
                     qPrintable(QString("main %1,%2 %3x%4, plot %5,%6 %7x%8")
                                    .arg(form_->frameGeometry().x())
                                    .arg(form_->frameGeometry().y())
                                    .arg(form_->frameGeometry().width())
                                    .arg(form_->frameGeometry().height())
                                    .arg(Plot().x())
                                    .arg(Plot().y())
                                    .arg(Plot().width())
                                    .arg(Plot().height())));
        QTRY_VERIFY(!analysis->isActiveWindow());
    }
    void cleanup() { form_.reset(); }

    // The default design's point (λ 138,7; σkr 102,7 MPa) passes the buckling check: green.
    // "1,,5" in Q: no point and no label. Then h 150 and Q 20 again: the point (64; 242,9) is
    // far from the old one, whose pixels stay gone.
    void noStaleDesignPointOnScreen() {
        const QRect plot = Plot();
        QTRY_VERIFY_WITH_TIMEOUT(GreenCount(plot) > 40, 10000);
        QTest::qWait(300);
        int count = 0;
        const QRect old = GreenBox(plot, &count);
        // The point and the label whose text is wider than the marker.
        QVERIFY2(old.width() > 60, qPrintable(QString::number(old.width())));

        Field("load")->setText("1,,5");
        QVERIFY(!form_->Analysis()->DesignPoint());
        QTRY_COMPARE_WITH_TIMEOUT(GreenCount(plot), 0, 5000);

        Field("liftHeight")->setText("150");
        Field("load")->setText("20");
        QVERIFY(form_->Analysis()->DesignPoint());
        QTRY_VERIFY_WITH_TIMEOUT(GreenCount(plot) > 40, 5000);
        const QRect now = GreenBox(plot, &count);
        QVERIFY(!now.intersects(old));
        QTest::qWait(300);
        QCOMPARE(GreenCount(old), 0);
        QVERIFY(!form_->Analysis()->isActiveWindow());
    }
};

SCREWJACK_UI_TEST_MAIN(AnalysisRepaintTest)
#include "AnalysisRepaintTest.moc"
