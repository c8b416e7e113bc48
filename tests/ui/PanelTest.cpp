// The main window's added panel texts: the full analysis's verdict, live without its window,
// its link opening the window at the failed check; and the mark of a report made for earlier
// fields, which leaves the report's text as it is.
#include "AnalysisVerdictLabel.h"
#include "AnalysisWindow.h"
#include "MainWindow.h"
#include "ReportView.h"
#include "ShownMainWindow.h"
#include "UiTestMain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <memory>

using namespace screwjack::ui;
using screwjack::FieldName;

namespace {

bool AnalysisWindowMade() {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("analysisWindow")) return true;
    }
    return false;
}

} // namespace

class PanelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ShownMainWindow> shown_;
    MainWindow& Form() { return shown_->Window(); }
    QString Verdict() { return Form().Verdict()->text(); }
    QString ShownVerdict() {
        QTextDocument document;
        document.setHtml(Verdict());
        return document.toPlainText();
    }

  private slots:
    void init() {
        shown_ = std::make_unique<ShownMainWindow>();
        QVERIFY(QTest::qWaitForWindowExposed(&Form()));
    }
    void cleanup() { shown_.reset(); }

    // The verdict follows the fields as they are typed, with the analysis window never made:
    // the default design is on Euler's hyperbola with n 1,82 short of nmin 5, and its ks of
    // 115 MPa lies above E295's 0,577·285/1,5 = 109,6 MPa; h 150 mm, Q 15 kN and ks 105 MPa meet
    // every check; a text that is no number stops it.
    void verdictFollowsTheFields_data() {
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("Q");
        QTest::addColumn<QString>("ks");
        QTest::addColumn<QString>("lf");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("tip");
        QTest::newRow("default") << "325"
                                 << "20"
                                 << "115"
                                 << ""
                                 << "Pełna analiza: 3 niespełnione warunki"
                                 << "Niespełnione warunki: Dopuszczalne naprężenia ks a stal "
                                    "śruby, Współczynnik bezpieczeństwa na wyboczenie, Długość "
                                    "swobodna śruby z wymiarów części.";
        QTest::newRow("met") << "100"
                             << "15"
                             << "105"
                             << "223" // the column as drawn
                             << "Pełna analiza: wszystkie warunki spełnione"
                             << "Wszystkie warunki spełnione.";
        QTest::newRow("no number") << "325"
                                   << "1,,5"
                                   << "115"
                                   << ""
                                   << "Pełna analiza: przerwana"
                                   << "Pole Q: «1,,5» nie jest liczbą";
    }
    void verdictFollowsTheFields() {
        QFETCH(QString, h);
        QFETCH(QString, Q);
        QFETCH(QString, ks);
        QFETCH(QString, lf);
        QFETCH(QString, shown);
        screwjack::AnalysisParameterTexts parameters;
        parameters.Set(screwjack::AnalysisParameter::FreeLength, lf.toStdString());
        Form().Model().SetParameters(parameters);
        QFETCH(QString, tip);
        Form().FieldEdit(FieldName::LiftHeight)->setText(h);
        Form().FieldEdit(FieldName::Load)->setText(Q);
        Form().FieldEdit(FieldName::AllowableTorsion)->setText(ks);
        QCOMPARE(ShownVerdict(), shown);
        QCOMPARE(Form().Verdict()->toolTip(), tip);
        QVERIFY(!AnalysisWindowMade());
        // Within the panel, whole.
        QVERIFY(Form().Verdict()->isVisible());
        QVERIFY(Form().Verdict()->width() >= Form().Verdict()->sizeHint().width());
    }

    // Its link opens the analysis window with the failed step at the top of the report.
    void linkOpensTheFailedStep() {
        Form().Verdict()->linkActivated(QStringLiteral("#") + Form().Verdict()->FailedStepAnchor());
        AnalysisWindow* analysis = Form().Analysis();
        QVERIFY(QTest::qWaitForWindowExposed(analysis));
        QTest::qWait(50);
        const QTextBlock top = analysis->Report()->cursorForPosition(QPoint(4, 4)).block();
        qInfo() << "top of the report:" << top.text();
        QVERIFY(top.text().startsWith(QStringLiteral("7.")));
    }

    // After "Oblicz" a typed field marks the report as older than the fields; the report's text
    // stays, and the next "Oblicz" takes the mark away; "Wyczyść" too.
    void staleReportMark() {
        QLabel* mark = Form().StaleReportMark();
        QVERIFY(!mark->isVisible());
        Form().findChild<QPushButton*>("calculateButton")->click();
        const QString report = Form().Report()->toPlainText();
        QVERIFY(report.contains(QStringLiteral("Gwint został prawidłowo dobrany!")));
        QVERIFY(!mark->isVisible());
        Form().FieldEdit(FieldName::Load)->setText(QStringLiteral("25"));
        QVERIFY(mark->isVisible());
        QCOMPARE(mark->text(), QStringLiteral("raport sprzed zmian danych"));
        QCOMPARE(Form().Report()->toPlainText(), report);
        Form().findChild<QPushButton*>("calculateButton")->click();
        QVERIFY(!mark->isVisible());
        Form().FieldEdit(FieldName::Load)->setText(QStringLiteral("20"));
        QVERIFY(mark->isVisible());
        Form().findChild<QPushButton*>("clearButton")->click();
        QVERIFY(!mark->isVisible());
        // With nothing in the report there is nothing to be old.
        Form().FieldEdit(FieldName::Load)->setText(QStringLiteral("21"));
        QVERIFY(!mark->isVisible());
    }
};

SCREWJACK_UI_TEST_MAIN(PanelTest)
#include "PanelTest.moc"
