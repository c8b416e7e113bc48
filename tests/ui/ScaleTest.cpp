// The windows at the scale factor the test runs under (QT_SCALE_FACTOR, set by CTest): each
// looks like the 96 dpi window scaled, and none is larger than the screen's available area.
// The screenshots are kept in the working folder as scale-<factor>-<logical screen>-*.png.
#include "AnalysisWindow.h"
#include "BucklingChart.h"
#include "Fonts.h"
#include "HelpMenu.h"
#include "MainWindow.h"
#include "ThreadTable.h"
#include "ThreadTableWindow.h"
#include "UiTestMain.h"
#include "WindowPlacement.h"

#include <QChart>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>
#include <memory>

using namespace screwjack::ui;

namespace {

// The box around every pixel darker than the light background, in the image's own pixels.
QRect InkBox(const QImage& image, const QRect& within) {
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QImage Rendered(QWidget& widget, qreal ratio) {
    QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(widget.palette().color(QPalette::Window));
    widget.render(&image);
    return image;
}

// The mean difference of two images of one size, over every channel, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

} // namespace

class ScaleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form_;
    qreal scale_ = 1;

    QString Saved(const QString& name) const {
        const QSize screen = form_->screen()->size();
        return QStringLiteral("scale-%1-%2x%3-%4.png")
            .arg(scale_)
            .arg(screen.width())
            .arg(screen.height())
            .arg(name);
    }
    QRect Available() const { return form_->screen()->availableGeometry(); }

  private slots:
    void init() {
        form_ = std::make_unique<MainWindow>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        scale_ = form_->devicePixelRatio();
        qInfo() << "scale" << scale_ << "screen" << Available();
    }
    void cleanup() { form_.reset(); }

    // "Dane:" at the size of the dialog font at this scale: its letters as tall as the same
    // text painted in that font, not as tall as the scale squared.
    void captionAtItsSize() {
        auto* group = form_->findChild<QGroupBox*>("inputGroup");
        const QImage shot = group->grab().toImage();
        shot.save(Saved("input-group"));
        const QRect caption = InkBox(shot, QRect(QPoint(0, 0), QSize(60, 14) * scale_));

        QImage reference(QSize(60, 20) * scale_, QImage::Format_ARGB32_Premultiplied);
        reference.setDevicePixelRatio(scale_);
        reference.fill(Qt::white);
        {
            QPainter painter(&reference);
            painter.setFont(DialogFont());
            painter.setPen(Qt::black);
            painter.drawText(QPointF(2, 15), QStringLiteral("Dane:"));
        }
        const QRect expected = InkBox(reference, reference.rect());
        qInfo() << "caption" << caption << "painted" << expected;
        QVERIFY(!caption.isEmpty());
        QVERIFY(std::abs(caption.height() - expected.height()) <= 1);
        QVERIFY(std::abs(caption.width() - expected.width()) <= 2);
    }

    // The window's picture at this scale, brought down to 96 dpi, is the window drawn at 96 dpi
    // to within the fonts' smoothing.
    void looksLikeThe96DpiWindowScaled() {
        for (QWidget* widget : {static_cast<QWidget*>(form_->centralWidget())}) {
            const QImage shot = Rendered(*widget, scale_);
            const QImage at96 = Rendered(*widget, 1);
            shot.save(Saved("main-window"));
            const QImage down =
                shot.scaled(at96.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double difference = MeanDifference(down.convertToFormat(QImage::Format_RGB32),
                                                     at96.convertToFormat(QImage::Format_RGB32));
            qInfo() << "mean difference" << difference;
            QVERIFY(difference < 6);
        }
    }

    // The main window's normal and smallest size, the thread table and the analysis window all
    // within the screen's available area; the thread table scrolls to its last row.
    void everyWindowWithinTheScreen() {
        const QSize room = Available().size();
        QVERIFY(form_->minimumSize().width() <= room.width());
        QVERIFY(form_->minimumSize().height() <= room.height());
        QVERIFY(form_->width() <= room.width() && form_->height() <= room.height());

        form_->ShowThreadTable();
        ThreadTableWindow* table = form_->ThreadTable();
        QVERIFY(QTest::qWaitForWindowExposed(table));
        QVERIFY(table->width() <= room.width() && table->height() <= room.height());
        table->grab().save(Saved("thread-table"));
        auto* scroll = table->findChild<QScrollArea*>("threadTableScrollArea");
        auto* image = table->findChild<screwjack::ui::ThreadTableImage*>("threadTableImage");
        // With room for a window manager's frame, which the offscreen screen does not draw.
        const QSize roomInFrame = room - kFrameAllowance;
        QVERIFY(table->width() <= roomInFrame.width() && table->height() <= roomInFrame.height());
        const bool fits = 580 <= roomInFrame.width() && 646 <= roomInFrame.height();
        QCOMPARE(scroll->verticalScrollBar()->maximum() > 0, !fits);
        table->activateWindow();
        QTest::keyClick(table, Qt::Key_End);
        const int last = int(screwjack::kThreadTable.size()) - 1;
        QCOMPARE(table->SelectedRow(), std::optional<int>(last));
        const QRect row(image->mapTo(scroll->viewport(), image->RowRect(last).topLeft()),
                        image->RowRect(last).size());
        QVERIFY(row.top() >= 0 && row.bottom() <= scroll->viewport()->rect().bottom());
        // Where only the height does not fit, the window is wider by the scroll bar, so no
        // column is cut.
        if (roomInFrame.width() >= 580 + scroll->verticalScrollBar()->sizeHint().width())
            QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);

        form_->ShowAnalysis();
        QVERIFY(QTest::qWaitForWindowExposed(form_->Analysis()));
        QVERIFY(form_->Analysis()->width() <= room.width());
        QVERIFY(form_->Analysis()->height() <= room.height());
        form_->Analysis()->grab().save(Saved("analysis-window"));

        form_->Help()->ShowGuide();
        QWidget* guide = form_->Help()->GuideWindow();
        QVERIFY(QTest::qWaitForWindowExposed(guide));
        QVERIFY(guide->width() <= room.width() && guide->height() <= room.height());
    }

    // The analysis window's legend and parameters with every text as written, whole: each
    // legend entry shows its series' name, each parameter's label and field lies within the
    // parameters' column (a label wraps, never cut), and "Zapisz PDF…" and "Drukuj" are in
    // sight without scrolling.
    void analysisTextsWhole() {
        form_->ShowAnalysis();
        AnalysisWindow* analysis = form_->Analysis();
        QVERIFY(QTest::qWaitForWindowExposed(analysis));
        QCoreApplication::sendPostedEvents();
        QTest::qWait(20);

        QChart* chart = analysis->Chart()->chart();
        QStringList shown;
        const QRectF chartArea(QPointF(0, 0), chart->size());
        std::function<void(QGraphicsItem*)> collect = [&](QGraphicsItem* item) {
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
                shown.append(text->toPlainText());
                // Within the chart, so nothing of it is cut at the view's edge.
                const QRectF place = text->mapRectToItem(chart, text->boundingRect());
                QVERIFY2(chartArea.contains(place), qPrintable(text->toPlainText()));
            }
            for (QGraphicsItem* child : item->childItems())
                collect(child);
        };
        collect(chart->legend());
        int entries = 0;
        for (const QLegendMarker* marker : chart->legend()->markers()) {
            if (!marker->isVisible()) continue;
            ++entries;
            QVERIFY2(shown.contains(marker->label()),
                     qPrintable(marker->label() + QStringLiteral(" shown as ") + shown.join('|')));
        }
        QCOMPARE(entries, 6);

        auto* scroll = analysis->findChild<QScrollArea*>("parameterScrollArea");
        const int columnWidth = scroll->viewport()->width();
        const QList<QWidget*> parts = scroll->widget()->findChildren<QWidget*>();
        int labels = 0;
        for (QWidget* part : parts) {
            if (!part->isVisible() || part->parentWidget() != scroll->widget()) continue;
            const QRect place(part->mapTo(scroll->viewport(), QPoint(0, 0)), part->size());
            QVERIFY2(place.left() >= 0 && place.right() < columnWidth,
                     qPrintable(part->objectName()));
            if (auto* label = qobject_cast<QLabel*>(part)) {
                ++labels;
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(label->text()));
            }
        }
        QVERIFY(labels >= int(screwjack::kAnalysisParameters.size()));

        for (const char* name : {"savePdfButton", "printAnalysisButton"}) {
            auto* button = analysis->findChild<QPushButton*>(name);
            QVERIFY(button->isVisible());
            QCOMPARE(button->visibleRegion().boundingRect(), button->rect());
            const QRect place(button->mapTo(analysis, QPoint(0, 0)), button->size());
            QVERIFY2(analysis->rect().contains(place), name);
        }
        analysis->grab().save(Saved("analysis-texts"));
    }
};

SCREWJACK_UI_TEST_MAIN(ScaleTest)
#include "ScaleTest.moc"
