// "Edycja": the design's changes taken back and made again as a whole: typing into a field, a
// thread picked (five fields at once), "Nowy", a parameter of the analysis window; Ctrl+Z in a
// field or a parameter's field takes back the design's change, and the menu names the change.
#include "AnalysisWindow.h"
#include "EditMenu.h"
#include "MainWindow.h"
#include "ProjectMenu.h"
#include "ShownMainWindow.h"
#include "UiTestMain.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <memory>

using namespace screwjack::ui;
using screwjack::FieldName;

class DesignHistoryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ShownMainWindow> shown_;
    MainWindow& Form() { return shown_->Window(); }
    QString Text(FieldName name) { return Form().FieldEdit(name)->text(); }
    QAction* Undo() { return Form().Edit()->UndoItem(); }
    QAction* Redo() { return Form().Edit()->RedoItem(); }

  private slots:
    void init() {
        shown_ = std::make_unique<ShownMainWindow>();
        QVERIFY(QTest::qWaitForWindowExposed(&Form()));
    }
    void cleanup() { shown_.reset(); }

    // The menu after the others, the "Plik" menu as it was; the items with their shortcuts,
    // disabled with nothing to take back.
    void menuItemsAndShortcuts() {
        const QList<QAction*> menus = Form().menuBar()->actions();
        QCOMPARE(menus.size(), 5);
        QCOMPARE(menus[0]->text(), QStringLiteral("&Plik"));
        QCOMPARE(menus[3]->text(), QStringLiteral("&Edycja"));
        QCOMPARE(Undo()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(Redo()->shortcuts().value(0), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
        QCOMPARE(Redo()->shortcuts().value(1), QKeySequence(QStringLiteral("Ctrl+Y")));
        QVERIFY(!Undo()->isEnabled());
        QVERIFY(!Redo()->isEnabled());
    }

    // Keys typed into one field are one change; Ctrl+Z in the field takes it back whole, and
    // Ctrl+Shift+Z makes it again; the menu names the field.
    void typingIsOneChange() {
        QLineEdit* h = Form().FieldEdit(FieldName::LiftHeight);
        h->setFocus();
        h->selectAll();
        QTest::keyClicks(h, QStringLiteral("400"));
        QCOMPARE(h->text(), QStringLiteral("400"));
        QCOMPARE(Undo()->text(), QStringLiteral("&Cofnij: zmiana pola h"));
        QTest::keyClick(h, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(h->text(), QStringLiteral("325"));
        QCOMPARE(Form().Model().FieldText(FieldName::LiftHeight), std::string("325"));
        QVERIFY(!Undo()->isEnabled());
        QTest::keyClick(h, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(h->text(), QStringLiteral("400"));
    }

    // A thread picked puts five fields in; one "Cofnij" puts all five back.
    void threadPickIsOneChange() {
        Form().TakeThreadRow(2); // Tr 10×2
        QCOMPARE(Text(FieldName::MajorDiameter), QStringLiteral("10"));
        QCOMPARE(Text(FieldName::CoreDiameter), QStringLiteral("7,5"));
        Undo()->trigger();
        const std::pair<FieldName, const char*> defaults[] = {{FieldName::MajorDiameter, "28"},
                                                              {FieldName::Pitch, "5"},
                                                              {FieldName::PitchDiameter, "25,5"},
                                                              {FieldName::CoreDiameter, "22,5"},
                                                              {FieldName::NutMinorDiameter, "23"}};
        for (const auto& [field, text] : defaults)
            QCOMPARE(Text(field), QString::fromUtf8(text));
        Redo()->trigger();
        QCOMPARE(Text(FieldName::Pitch), QStringLiteral("2"));
        QCOMPARE(Text(FieldName::PitchDiameter), QStringLiteral("9"));
        QCOMPARE(Text(FieldName::NutMinorDiameter), QStringLiteral("8"));
    }

    // "Nowy" after changes: taken back, the changed fields return.
    void newDesignIsUndone() {
        Form().FieldEdit(FieldName::Load)->setText(QStringLiteral("30"));
        Form().Project()->NewDesign();
        QCOMPARE(Text(FieldName::Load), QStringLiteral("20"));
        Undo()->trigger();
        QCOMPARE(Text(FieldName::Load), QStringLiteral("30"));
    }

    // A parameter of the analysis window is a change of the design like a field.
    void parameterIsUndone() {
        Form().ShowAnalysis();
        QLineEdit* force =
            Form().Analysis()->ParameterEdit(screwjack::AnalysisParameter::HandForce);
        force->setText(QStringLiteral("200"));
        QCOMPARE(Form().Model().Parameters().Text(screwjack::AnalysisParameter::HandForce),
                 std::string("200"));
        Undo()->trigger();
        QCOMPARE(force->text(), QStringLiteral("250"));
        QCOMPARE(Form().Model().Parameters().Text(screwjack::AnalysisParameter::HandForce),
                 std::string("250"));
        Redo()->trigger();
        QCOMPARE(force->text(), QStringLiteral("200"));
    }

    // In the analysis window as in a field: keys typed into a parameter are one change, which
    // Ctrl+Z there takes back whole; each material picked is a change of its own.
    void parameterTypingIsOneChangeAndEachPickItsOwn() {
        Form().ShowAnalysis();
        AnalysisWindow* analysis = Form().Analysis();
        QLineEdit* force = analysis->ParameterEdit(screwjack::AnalysisParameter::HandForce);
        force->setFocus();
        force->selectAll();
        QTest::keyClicks(force, QStringLiteral("175"));
        QCOMPARE(Undo()->text(), QStringLiteral("&Cofnij: zmiana parametru Fr"));
        QTest::keyClick(force, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(force->text(), QStringLiteral("250"));
        QVERIFY(!Undo()->isEnabled());
        QTest::keyClick(force, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(force->text(), QStringLiteral("175"));

        QComboBox* material = analysis->MaterialBox();
        material->setCurrentIndex(material->findData(QStringLiteral("C45")));
        material->setCurrentIndex(material->findData(QStringLiteral("S235")));
        const auto held = [this] {
            return Form().Model().Parameters().Text(screwjack::AnalysisParameter::ScrewMaterial);
        };
        QCOMPARE(held(), std::string("S235"));
        Undo()->trigger();
        QCOMPARE(held(), std::string("C45"));
        QCOMPARE(material->currentData().toString(), QStringLiteral("C45"));
        Undo()->trigger();
        QCOMPARE(held(), std::string("E295"));
        QCOMPARE(material->currentData().toString(), QStringLiteral("E295"));
        QCOMPARE(force->text(), QStringLiteral("175"));
    }
};

SCREWJACK_UI_TEST_MAIN(DesignHistoryTest)
#include "DesignHistoryTest.moc"
