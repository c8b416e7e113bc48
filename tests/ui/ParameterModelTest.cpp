// The analysis window over the design model alone, no main window nor module: every parameter of
// the table shows what the model holds, an edit in the window is the model's change, and "Cofnij"
// takes it back in both. The model's own changes, shown in the window, add nothing to the history.
#include "AnalysisWindow.h"
#include "Design.h"
#include "DesignModel.h"
#include "UiTestMain.h"

#include <QComboBox>
#include <QLineEdit>

#include <map>
#include <string>
#include <utility>

using namespace screwjack::ui;

using screwjack::AnalysisParameter;
using screwjack::AnalysisParameterInfo;
using screwjack::AnalysisParameterTexts;
using screwjack::kAnalysisParameters;

namespace {

// Two texts of each parameter other than its default: one put into the model, one entered (or
// picked) in the window.
const std::map<std::string, std::pair<QString, QString>> kTexts{
    {"Fr", {"300", "275,5"}},      {"kg", {"100", "90"}},           {"muo", {"0,12", "0,01"}},
    {"pdop", {"10", "7,5"}},       {"ktn", {"20", "18"}},           {"material", {"C45", "S235"}},
    {"nmin", {"4", "3,5"}},        {"nut", {"EN-GJL-250", "E295"}}, {"zmin", {"10", "6"}},
    {"pk", {"15", "12"}},          {"Lmax", {"800", "1200"}},       {"lf", {"500", "432,5"}},
    {"end", {"guided", "guided"}}, {"starts", {"2", "4"}},
};

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A parameter added to the table later gets two texts of its own: two of its choices other than
// the default, or two numbers no default is.
std::pair<QString, QString> TextsOf(const AnalysisParameterInfo& info) {
    if (const auto listed = kTexts.find(std::string(info.key)); listed != kTexts.end())
        return listed->second;
    QStringList others;
    for (const std::string_view choice : screwjack::ParameterChoices(info.parameter))
        if (choice != info.defaultText) others << Text(choice);
    if (others.size() >= 2) return {others[0], others[1]};
    // A list of two (the ground): its one other name, set from the model and, once undone, picked.
    if (others.size() == 1) return {others[0], others[0]};
    return {"7,25", "8,75"};
}

} // namespace

class ParameterModelTest : public QObject {
    Q_OBJECT

    // What the window shows for the parameter: a field's text, or the name picked in a list.
    static QString Shown(const AnalysisWindow& window, AnalysisParameter parameter) {
        if (const QLineEdit* edit = window.ParameterEdit(parameter)) return edit->text();
        return window.ChoiceBox(parameter)->currentData().toString();
    }
    static QString Held(const DesignModel& model, AnalysisParameter parameter) {
        return QString::fromStdString(model.Parameters().Text(parameter));
    }

  private slots:
    void everyParameterFollowsTheModel_data() {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<QString>("fromModel");
        QTest::addColumn<QString>("typed");
        for (const AnalysisParameterInfo& info : kAnalysisParameters) {
            const auto [fromModel, typed] = TextsOf(info);
            QTest::newRow(std::string(info.key).c_str())
                << int(info.parameter) << fromModel << typed;
        }
    }
    void everyParameterFollowsTheModel() {
        QFETCH(int, parameter);
        QFETCH(QString, fromModel);
        QFETCH(QString, typed);
        const auto which = AnalysisParameter(parameter);
        DesignModel model;
        AnalysisWindow window(model);
        window.ShowAnalysis();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString defaultText = Text(screwjack::Parameter(which).defaultText);
        QCOMPARE(Shown(window, which), defaultText);
        QCOMPARE(model.History().count(), 0);

        // The model's change shows in the window, which makes no change of its own of it; taken
        // back and made again, it shows too.
        AnalysisParameterTexts texts = model.Parameters();
        texts.Set(which, fromModel.toStdString());
        model.SetParameters(texts);
        QCOMPARE(Shown(window, which), fromModel);
        QCOMPARE(model.History().count(), 1);
        model.History().undo();
        QCOMPARE(Shown(window, which), defaultText);
        model.History().redo();
        QCOMPARE(Shown(window, which), fromModel);
        model.History().undo();
        QCOMPARE(Held(model, which), defaultText);

        // Entered or picked in the window: the model holds it, as one change, and no other
        // parameter changes.
        if (QLineEdit* edit = window.ParameterEdit(which)) {
            edit->setText(typed);
        } else {
            QComboBox* box = window.ChoiceBox(which);
            const int index = box->findData(typed);
            QVERIFY(index >= 0);
            box->setCurrentIndex(index);
        }
        QCOMPARE(Held(model, which), typed);
        QCOMPARE(Shown(window, which), typed);
        QCOMPARE(model.History().count(), 1);
        for (const AnalysisParameterInfo& other : kAnalysisParameters) {
            if (other.parameter != which)
                QCOMPARE(Held(model, other.parameter), Text(other.defaultText));
        }

        // Taken back in the model, the window shows the default again; made again, the text.
        model.History().undo();
        QCOMPARE(Held(model, which), defaultText);
        QCOMPARE(Shown(window, which), defaultText);
        model.History().redo();
        QCOMPARE(Held(model, which), typed);
        QCOMPARE(Shown(window, which), typed);
    }

    // A whole design put in place (a file opened) shows in every field at once, one change; a
    // screw material the table lacks is listed as the file has it.
    void designPutInPlaceShowsEverywhere() {
        DesignModel model;
        AnalysisWindow window(model);
        screwjack::design::Design design = screwjack::design::DefaultDesign();
        for (const AnalysisParameterInfo& info : kAnalysisParameters)
            design.parameters.Set(info.parameter, TextsOf(info).first.toStdString());
        design.parameters.Set(AnalysisParameter::ScrewMaterial, "X5CrNi18-10");
        model.Replace(design, "/tmp/podnosnik.podnosnik");
        for (const AnalysisParameterInfo& info : kAnalysisParameters)
            QCOMPARE(Shown(window, info.parameter),
                     QString::fromStdString(design.parameters.Text(info.parameter)));
        QCOMPARE(model.History().count(), 1);
        QCOMPARE(Held(model, AnalysisParameter::ScrewMaterial), QString("X5CrNi18-10"));

        model.History().undo();
        for (const AnalysisParameterInfo& info : kAnalysisParameters)
            QCOMPARE(Shown(window, info.parameter), Text(info.defaultText));
        QCOMPARE(model.Parameters(), AnalysisParameterTexts());
    }
};

SCREWJACK_UI_TEST_MAIN(ParameterModelTest)
#include "ParameterModelTest.moc"
