// "Analiza → Dobierz…": the wizard's jacks listed with their verdicts, the proposed one chosen at
// first, and the chosen one taken into the design as one change that one "Cofnij" takes back.
#include "ProposalDialog.h"
#include "EditMenu.h"
#include "MainWindow.h"
#include "ShownMainWindow.h"
#include "UiTestMain.h"

#include "DesignModel.h"
#include "JackProposal.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace screwjack::ui;
using screwjack::AnalysisParameter;
using screwjack::AnalysisParameterTexts;
using screwjack::FieldName;
using screwjack::JackProposal;
using screwjack::kThreadTable;

namespace {

// The default fields with some replaced.
class Fields : public screwjack::FieldSource {
  public:
    explicit Fields(std::map<FieldName, std::string> changed) : changed_(std::move(changed)) {}
    std::string FieldText(FieldName name) const override {
        const auto found = changed_.find(name);
        return found != changed_.end() ? found->second
                                       : std::string(screwjack::Field(name).defaultText);
    }

  private:
    std::map<FieldName, std::string> changed_;
};

const screwjack::ThreadRow& Row(std::string_view d) {
    return *std::find_if(kThreadTable.begin(), kThreadTable.end(),
                         [d](const screwjack::ThreadRow& row) { return row.d == d; });
}

// Q 30, h 300 on three threads, and a load that is no number on a fourth.
std::vector<JackProposal> IssueRows() {
    const Fields issue({{FieldName::Load, "30"}, {FieldName::LiftHeight, "300"}});
    std::vector<JackProposal> rows;
    for (const char* d : {"8", "40", "44"})
        rows.push_back(screwjack::ProposeJack(issue, {}, Row(d)));
    rows.push_back(screwjack::ProposeJack(Fields({{FieldName::Load, "abc"}}), {}, Row("46")));
    return rows;
}

} // namespace

class ProposalDialogTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row: the thread, what was sized and the verdict, green when it passes and red when
    // not. Values worked by hand for Q 30 kN, pk 17 MPa, E295: Tr 40×7 (d3 32, Re 285) Dw 32,
    // Dz ⌈√(120000/(π·17) + 32²)⌉ = ⌈57,19⌉ = 58, ks ⌊0,577·285/1,5⌋ = 109, and its column
    // buckles on its column as drawn, lf 464 mm (Johnson, n = 146,6/37,3 = 3,93 < 5); Tr 44×7
    // (d3 36, Re 275) Dw 36, Dz ⌈59,52⌉ = 60, ks ⌊105,78⌋ = 105; kc stays the typed 180, below
    // ⌊Re/1,5⌋.
    void rowsShowTheirSizesAndVerdicts_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("thread");
        QTest::addColumn<QString>("sized");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("green");
        QTest::newRow("buckles")
            << 1 << "Tr 40x7"
            << "Dz = 58 mm, Dw = 32 mm, kc = 180 MPa, ks = 109 MPa, lf = 464 mm"
            << "Niespełnione warunki: Współczynnik bezpieczeństwa na wyboczenie." << false;
        QTest::newRow("passes") << 2 << "Tr 44x7"
                                << "Dz = 60 mm, Dw = 36 mm, kc = 180 MPa, ks = 105 MPa, lf = 464 mm"
                                << "Wszystkie warunki spełnione." << true;
        QTest::newRow("error") << 3 << "Tr 46x8"
                               << ""
                               << "Błąd: Pole Q: «abc» nie jest liczbą." << false;
    }
    void rowsShowTheirSizesAndVerdicts() {
        QFETCH(int, row);
        QFETCH(QString, thread);
        QFETCH(QString, sized);
        QFETCH(QString, verdict);
        QFETCH(bool, green);
        ProposalDialog dialog(IssueRows());
        QTableWidget* table = dialog.Table();
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->item(row, 0)->text(), thread);
        QCOMPARE(table->item(row, 1)->text(), sized);
        QCOMPARE(table->item(row, 2)->text(), verdict);
        const QColor colour = table->item(row, 2)->foreground().color();
        QCOMPARE(colour.green() > colour.red(), green);
    }

    // The proposed jack, the smallest that passes, is named and chosen at first; a row that ended
    // in an error cannot be taken, a failing one can.
    void proposedRowChosenAndErrorRowNotTakeable() {
        ProposalDialog dialog(IssueRows());
        QCOMPARE(dialog.Summary()->text(),
                 QStringLiteral("Proponowany podnośnik: Tr 44x7, Dz = 60 mm, Dw = 36 mm, kc = "
                                "180 MPa, ks = 105 MPa, lf = 464 mm"));
        QVERIFY(dialog.Chosen());
        QCOMPARE(dialog.Chosen()->row->d, std::string_view("44"));
        QVERIFY(dialog.TakeButton()->isEnabled());
        dialog.Table()->selectRow(3);
        QVERIFY(!dialog.Chosen());
        QVERIFY(!dialog.TakeButton()->isEnabled());
        dialog.Table()->selectRow(1);
        QCOMPARE(dialog.Chosen()->row->d, std::string_view("40"));
        QVERIFY(dialog.TakeButton()->isEnabled());
    }

    void noThreadPasses() {
        std::vector<JackProposal> rows;
        rows.push_back(IssueRows().front());
        ProposalDialog dialog(std::move(rows));
        QCOMPARE(dialog.Summary()->text(),
                 QStringLiteral("Żaden gwint z tabeli nie spełnia warunków."));
    }

    // A jack for two people at the lever: its Fr goes into the parameters with the fields, and
    // one "Cofnij" puts every field and parameter back.
    void takenAsOneChangeWithTheParameters() {
        DesignModel model;
        const screwjack::design::Design before = model.Texts();
        AnalysisParameterTexts shortLever;
        shortLever.Set(AnalysisParameter::LeverLengthLimit, "500");
        const JackProposal two = screwjack::ProposeJack(
            Fields({{FieldName::Load, "30"}, {FieldName::LiftHeight, "300"}}), shortLever,
            Row("40"));
        QCOMPARE(two.people, 2);
        const int changes = model.History().count();
        TakeProposal(model, two);
        QCOMPARE(model.History().count(), changes + 1);
        QCOMPARE(model.History().undoText(), QStringLiteral("dobór podnośnika Tr 40x7"));
        QCOMPARE(model.FieldText(FieldName::Load), std::string("30"));
        QCOMPARE(model.FieldText(FieldName::CollarOuterDiameter), std::string("58"));
        QCOMPARE(model.FieldText(FieldName::CoreDiameter), std::string("32"));
        QCOMPARE(model.Parameters().Text(AnalysisParameter::HandForce), std::string("500"));
        QCOMPARE(model.Parameters().Text(AnalysisParameter::LeverLengthLimit), std::string("500"));
        model.History().undo();
        QVERIFY(model.Texts() == before);
    }

    // The menu item opens the dialog on the main window's design; "Weź" fills the fields with
    // the proposed jack (defaults: Q 20 kN, so Dz = ⌈√(80000/(π·17) + Dw²)⌉ with Dw = ⌊d3⌋), and
    // "Edycja → Cofnij" puts them back.
    void menuFillsTheMainWindowAndUndoPutsItBack() {
        ShownMainWindow shown;
        MainWindow& form = shown.Window();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* item = form.findChild<QAction*>(QStringLiteral("proposalMenuItem"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("&Dobierz…"));
        const QString d3Before = form.FieldEdit(FieldName::CoreDiameter)->text();
        const QString DzBefore = form.FieldEdit(FieldName::CollarOuterDiameter)->text();

        std::string takenThread;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ProposalDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QVERIFY(dialog->Chosen());
            takenThread = std::string(dialog->Chosen()->row->d);
            dialog->TakeButton()->click();
        });
        item->trigger();
        QVERIFY(shown.ShownErrors().empty());
        QVERIFY(!takenThread.empty());
        const screwjack::ThreadRow& row = Row(takenThread);
        QCOMPARE(form.FieldEdit(FieldName::MajorDiameter)->text(), QString::fromUtf8(row.d));
        QCOMPARE(form.FieldEdit(FieldName::CoreDiameter)->text(), QString::fromUtf8(row.d3));
        const double d3 = QString::fromUtf8(row.d3).replace(',', '.').toDouble();
        const double Dw = std::floor(d3);
        QCOMPARE(form.FieldEdit(FieldName::CollarInnerDiameter)->text(), QString::number(Dw));
        const double Dz = std::ceil(std::sqrt(80000 / (M_PI * 17) + Dw * Dw));
        QCOMPARE(form.FieldEdit(FieldName::CollarOuterDiameter)->text(), QString::number(Dz));

        form.Edit()->UndoItem()->trigger();
        QCOMPARE(form.FieldEdit(FieldName::CoreDiameter)->text(), d3Before);
        QCOMPARE(form.FieldEdit(FieldName::CollarOuterDiameter)->text(), DzBefore);
        QVERIFY(form.Model().Texts() == screwjack::design::DefaultDesign());
    }
};

SCREWJACK_UI_TEST_MAIN(ProposalDialogTest)
#include "ProposalDialogTest.moc"
