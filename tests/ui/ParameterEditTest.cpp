// The analysis window's parameter fields: the decimal point typed as a comma, and tooltips made
// from the parameter table.
#include "AnalysisWindow.h"
#include "MainWindow.h"
#include "UiTestMain.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>

using namespace screwjack::ui;

using screwjack::AnalysisParameter;

class ParameterEditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form_;

    QLineEdit* Edit(AnalysisParameter parameter) const {
        return form_->Analysis()->ParameterEdit(parameter);
    }
    // The edit of a number, the list of a material.
    QWidget* Field(AnalysisParameter parameter) const {
        if (QLineEdit* edit = Edit(parameter)) return edit;
        return form_->Analysis()->ChoiceBox(parameter);
    }

  private slots:
    void init() {
        form_ = std::make_unique<MainWindow>();
        form_->show();
        form_->ShowAnalysis();
        QVERIFY(QTest::qWaitForWindowExposed(form_->Analysis()));
    }
    void cleanup() { form_.reset(); }

    // Each row types its keys into Fr emptied, as the X server sends them.
    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("point") << int(Qt::Key_Period) << int(Qt::NoModifier) << "."
                               << "250,";
        QTest::newRow("keypad decimal") << int(Qt::Key_Period) << int(Qt::KeypadModifier) << "."
                                        << "250,";
        QTest::newRow("comma") << int(Qt::Key_Comma) << int(Qt::NoModifier) << ","
                               << "250,";
        // Everything else passes here, as it always did: the analysis names a wrong text.
        QTest::newRow("letter") << int(Qt::Key_E) << int(Qt::NoModifier) << "e"
                                << "250e";
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, result);
        QLineEdit* edit = Edit(AnalysisParameter::HandForce);
        edit->setFocus();
        edit->end(false);
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(edit, &press);
        QCOMPARE(edit->text(), result);
    }

    // "250.5" typed into Fr is 250,5 N, which the analysis reads without a word.
    void typedPointIsTheDecimalCommaEverywhere() {
        for (const screwjack::AnalysisParameterInfo& info : screwjack::kAnalysisParameters) {
            QLineEdit* edit = Edit(info.parameter);
            if (!edit) continue;
            edit->clear();
            edit->setFocus();
            QTest::keyClicks(edit, "1.5");
            QCOMPARE(edit->text(), QString("1,5"));
        }
        form_->Model().SetParameters(screwjack::AnalysisParameterTexts());
        QLineEdit* force = Edit(AnalysisParameter::HandForce);
        force->clear();
        QTest::keyClicks(force, "250.5");
        QCOMPARE(force->text(), QString("250,5"));
        QVERIFY(form_->Analysis()->DesignPoint().has_value());
    }

    void toolTips_data() {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QString>("tip");
        QTest::newRow("Fr") << int(AnalysisParameter::HandForce)
                            << "Siła ręki na dźwigni Fr\nJednostka: N\n"
                               "Domyślnie: 250 N, zakres 10–1000 N\n"
                               "Źródło: 150–300 N na osobę w przykładach podnośnika "
                               "podręczników PKM\nCzyta: pełna analiza";
        QTest::newRow("muo") << int(AnalysisParameter::CollarFriction)
                             << "Współczynnik tarcia na powierzchni oporowej μo\n"
                                "Liczba bez jednostki\nDomyślnie: 0,15, zakres 0–0,5\n"
                                "Źródło: stal po stali, smarowana: 0,1–0,2 (tablice tarcia)\n"
                                "Czyta: pełna analiza";
        QTest::newRow("material")
            << int(AnalysisParameter::ScrewMaterial)
            << "Materiał śruby\nDomyślnie: E295\nŹródło: E295 (St5), zwykła stal śrub "
               "podnośników; Re wg EN 10025-2 dla średnicy d\n"
               "Czyta: pełna analiza";
    }
    void toolTips() {
        QFETCH(int, parameter);
        QFETCH(QString, tip);
        const auto which = AnalysisParameter(parameter);
        QWidget* field = Field(which);
        QCOMPARE(field->toolTip(), tip);
    }

    // A parameter added to the table gets its tooltip with the rest.
    void everyParameterHasATooltip() {
        for (const screwjack::AnalysisParameterInfo& info : screwjack::kAnalysisParameters) {
            QWidget* field = Field(info.parameter);
            const QString tip = field->toolTip();
            const QString defaultText =
                QString::fromUtf8(info.defaultText.data(), qsizetype(info.defaultText.size()));
            QVERIFY2(tip.contains("Domyślnie: " + defaultText), qPrintable(tip));
            QVERIFY2(tip.endsWith("Czyta: pełna analiza"), qPrintable(tip));
        }
    }
};

SCREWJACK_UI_TEST_MAIN(ParameterEditTest)
#include "ParameterEditTest.moc"
