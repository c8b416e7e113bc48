// "Pełna analiza podnośnika" on the real main window: opened from its menu and shortcut, following
// the fields of both windows, showing a text that does not convert in red, and its PDF read back
// with poppler.
#include "AnalysisWindow.h"
#include "MainWindow.h"
#include "PdfTools.h"
#include "ProjectMenu.h"
#include "UiTestMain.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include <memory>
#include <vector>

using screwjack::AnalysisParameter;

namespace {

// The labels of the 26 steps, in order.
const QStringList kStepLabels{
    "Długość swobodna śruby",
    "Długość wyboczeniowa śruby",
    "Promień bezwładności rdzenia",
    "Smukłość śruby",
    "Smukłość graniczna",
    "Pole przekroju rdzenia",
    "Naprężenia ściskające",
    "Naprężenia krytyczne",
    "Współczynnik bezpieczeństwa na wyboczenie",
    "Kąt wzniosu gwintu",
    "Pozorny kąt tarcia w gwincie",
    "Samohamowność gwintu",
    "Moment tarcia w gwincie",
    "Moment tarcia na powierzchni oporowej",
    "Całkowity moment przy podnoszeniu",
    "Moment przy opuszczaniu",
    "Sprawność gwintu",
    "Sprawność podnośnika",
    "Naprężenia skręcające w rdzeniu",
    "Naprężenia zastępcze w rdzeniu",
    "Wymagana wysokość nakrętki",
    "Liczba zwojów nakrętki",
    "Naprężenia ścinające w zwojach nakrętki",
    "Naprężenia ścinające w zwojach śruby",
    "Długość dźwigni",
    "Średnica dźwigni",
};

QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(program));
    return process.readAllStandardOutput();
}

} // namespace

class AnalysisWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    std::unique_ptr<MainWindow> form_;
    std::vector<QString> shown_; // error box texts
    ErrorPresenter previousPresenter_;

    AnalysisWindow* Analysis() const { return form_->Analysis(); }
    QLineEdit* Field(const char* name) const {
        auto* edit = form_->findChild<QLineEdit*>(QString::fromUtf8(name));
        if (!edit) qFatal("no field %s", name);
        return edit;
    }
    QString ReportText() const { return Analysis()->Report()->toPlainText(); }
    QPointF DesignPoint() const {
        const std::optional<QPointF> point = Analysis()->DesignPoint();
        return point.value_or(QPointF(-1, -1));
    }
    void Open() {
        form_->findChild<QAction*>("analysisMenuItem")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(Analysis()));
    }
    static bool Near(QPointF a, QPointF b) {
        return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
    }

  private slots:
    void init() {
        QVERIFY(folder_.isValid());
        shown_.clear();
        previousPresenter_ = SetErrorPresenter(
            [this](const QString&, const QString& text) { shown_.push_back(text); });
        form_ = std::make_unique<MainWindow>();
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    void cleanup() {
        form_.reset();
        SetErrorPresenter(previousPresenter_);
    }

    void menuAndShortcutOpenTheOneWindow() {
        QAction* item = form_->findChild<QAction*>("analysisMenuItem");
        QVERIFY(item);
        QCOMPARE(item->text(), QString("&Pełna analiza podnośnika…"));
        QCOMPARE(item->shortcut(), QKeySequence("Ctrl+F"));
        QVERIFY(form_->findChild<QMenu*>("analysisMenu")->actions().contains(item));
        AnalysisWindow* window = Analysis();
        QVERIFY(!window->isVisible());

        Open();
        QCOMPARE(window->windowTitle(), QString("Pełna analiza podnośnika"));
        QVERIFY(!window->isModal());
        // Closing only hides it; the shortcut brings the same window back.
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
        QCOMPARE(Analysis(), window);
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::keyClick(form_.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->isVisible());
        // The main window stays usable beside it.
        QVERIFY(form_->isEnabled());
        QVERIFY(shown_.empty());
    }

    void materialsShowTheirYieldStrength() {
        QComboBox* box = Analysis()->MaterialBox();
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        QCOMPARE(items, QStringList({"S235 (Re = 235 MPa)", "E295 (Re = 295 MPa)",
                                     "E335 (Re = 335 MPa)", "C45 (Re = 305 MPa)"}));
        QCOMPARE(box->currentText(), QString("E295 (Re = 295 MPa)"));
    }

    // The default design and three changes, each checked in the report and in the chart's point.
    // λ = 2·1,2·h/(d3/4); σkr of E295: π²·E/λ² from λ = 89 up, 335 − 0,62·λ below; of S235:
    // 310 − 1,14·λ below 105.
    void reportAndChartFollowBothWindows() {
        Open();
        QString text = ReportText();
        for (const QString& label : kStepLabels)
            QVERIFY2(text.contains(label), qPrintable(label));
        QVERIFY(text.contains("σkr = π²·E/λ² — wzór Eulera"));
        QVERIFY(text.contains("Wszystkie warunki spełnione."));
        // λ = 780/5,625 = 138,67; σkr = π²·200000/138,67² = 102,65 MPa.
        QVERIFY2(Near(DesignPoint(), QPointF(138.6667, 102.6506)),
                 qPrintable(QString("%1 %2").arg(DesignPoint().x()).arg(DesignPoint().y())));

        // A load typed into the main window: σc = 30 kN/397,6 mm².
        Field("load")->setText("30");
        QVERIFY(ReportText().contains("σc = 30·10³/397,6"));

        // h = 150: λ = 360/5,625 = 64, on the Tetmajer line: 335 − 0,62·64 = 295,32.
        Field("liftHeight")->setText("150");
        QVERIFY(ReportText().contains("prosta Tetmajera"));
        QVERIFY(Near(DesignPoint(), QPointF(64, 295.32)));

        // Another material from the parameters: 310 − 1,14·64 = 237,04.
        Analysis()->MaterialBox()->setCurrentIndex(0);
        QVERIFY(Near(DesignPoint(), QPointF(64, 237.04)));

        // A parameter typed: the buckling check fails in red, and the verdict names it.
        Analysis()->ParameterEdit(AnalysisParameter::RequiredBucklingSafety)->setText("9");
        text = ReportText();
        QVERIFY(text.contains("niespełniony"));
        // Q = 30 kN also needs more than ten nut threads.
        QVERIFY(text.contains("Niespełnione warunki: Współczynnik bezpieczeństwa na wyboczenie, "
                              "Liczba zwojów nakrętki."));
        QVERIFY(shown_.empty());
    }

    // A formula is typeset: its indices as subscripts, the root with a bar.
    void formulasAreTypeset() {
        Open();
        const QString html = Analysis()->Report()->toHtml();
        QVERIFY(html.contains("vertical-align:sub;\">kr</span>"));
        QVERIFY(html.contains("text-decoration: overline;"));
    }

    void textThatDoesNotConvertShowsInRed_data() {
        QTest::addColumn<QString>("field"); // a main window field or a parameter key
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("main window field") << "coreDiameter"
                                           << "22,5x"
                                           << "'22,5x' is not a valid floating point value.";
        QTest::newRow("emptied field") << "collarOuterDiameter"
                                       << ""
                                       << "'' is not a valid integer value.";
        QTest::newRow("parameter out of range")
            << "Fr"
            << "5"
            << "Parametr Fr (siła ręki na dźwigni) = 5 N poza zakresem 10–1000 N.";
        QTest::newRow("parameter not a number") << "muo"
                                                << "0.2"
                                                << "'0.2' is not a valid floating point value.";
    }
    void textThatDoesNotConvertShowsInRed() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Open();
        auto* edit = form_->findChild<QLineEdit*>(field);
        if (!edit) edit = Analysis()->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        const QString valid = edit->text();
        edit->setText(text);
        QCOMPARE(ReportText(), message);
        QTextCursor cursor(Analysis()->Report()->document());
        cursor.setPosition(1);
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(255, 0, 0));
        QVERIFY(!Analysis()->DesignPoint());
        QVERIFY(shown_.empty()); // no error box while typing

        edit->setText(valid);
        QVERIFY(ReportText().contains("Wszystkie warunki spełnione."));
        QVERIFY(Analysis()->DesignPoint());
    }

    // A design file keeps the parameters; "Nowy" puts back their defaults.
    void designFileCarriesTheParameters() {
        const QString path = folder_.filePath("projekt.podnosnik");
        std::vector<QString> answers{path, "", path};
        std::size_t asked = 0;
        form_->Project()->SetFileDialog([&](QWidget*, ProjectMenu::FileDialogKind, const QString&) {
            return answers[asked++];
        });
        QLineEdit* handForce = Analysis()->ParameterEdit(AnalysisParameter::HandForce);
        handForce->setText("300");
        Analysis()->MaterialBox()->setCurrentIndex(3);
        form_->findChild<QAction*>("saveDesignAsMenuItem")->trigger();
        QVERIFY(QFile::exists(path));

        form_->findChild<QAction*>("newDesignMenuItem")->trigger();
        QCOMPARE(handForce->text(), QString("250"));
        QCOMPARE(Analysis()->MaterialBox()->currentText(), QString("E295 (Re = 295 MPa)"));

        form_->findChild<QAction*>("openDesignMenuItem")->trigger(); // cancelled
        form_->findChild<QAction*>("openDesignMenuItem")->trigger();
        QCOMPARE(handForce->text(), QString("300"));
        QCOMPARE(Analysis()->MaterialBox()->currentText(), QString("C45 (Re = 305 MPa)"));
        QVERIFY(shown_.empty());
    }

    void pdfHasTitleInputsStepsAndChart() {
        Open();
        Field("load")->setText("25");
        const QString pdf = folder_.filePath("analiza.pdf");
        QString offered;
        Analysis()->SetFileDialog([&](QWidget*, const QString& name) {
            offered = name;
            return pdf;
        });
        Analysis()->findChild<QPushButton*>("savePdfButton")->click();
        QVERIFY(shown_.empty());
        QCOMPARE(offered, QString("analiza.pdf"));

        QCOMPARE(sample::PdfTitle(pdf), QString("Pełna analiza podnośnika"));
        const QStringList lines = sample::PdfTextLines(pdf);
        const QString all = lines.join('\n');
        QCOMPARE(lines.first(), QString("Pełna analiza podnośnika"));
        QVERIFY(all.contains(QDate::currentDate().toString("dd.MM.yyyy")));
        for (const char* input :
             {"Wysokość podnośnika h [mm]", "Udźwig Q [kN]", "Moduł Younga [MPa]",
              "Siła ręki na dźwigni Fr [N]", "Materiał śruby", "E295"})
            QVERIFY2(all.contains(QString::fromUtf8(input)), input);
        for (const QString& label : kStepLabels)
            QVERIFY2(all.contains(label), qPrintable(label));
        // Q = 25 kN needs more than ten nut threads.
        QVERIFY(all.contains("Niespełnione warunki: Liczba zwojów nakrętki."));

        // The chart is one picture in the PDF, with the design's green point on it (compressed:
        // green within a margin).
        const QString list = QString::fromUtf8(Run("pdfimages", {"-list", pdf}));
        QCOMPARE(list.split('\n', Qt::SkipEmptyParts).size(), 3); // two heading lines, one image
        Run("pdfimages", {"-png", pdf, folder_.filePath("image")});
        const QImage chart(folder_.filePath("image-000.png"));
        QVERIFY(chart.width() >= 1200);
        int green = 0;
        for (int y = 0; y < chart.height(); ++y)
            for (int x = 0; x < chart.width(); ++x) {
                const QColor pixel = chart.pixelColor(x, y);
                green +=
                    pixel.red() < 40 && pixel.blue() < 40 && std::abs(pixel.green() - 128) < 30;
            }
        QVERIFY2(green > 50, qPrintable(QString("green pixels %1").arg(green)));

        // A folder that does not exist: the same message as the report's "Zapisz".
        const QString nowhere = folder_.filePath("brak/analiza.pdf");
        Analysis()->SetFileDialog([&](QWidget*, const QString&) { return nowhere; });
        Analysis()->findChild<QPushButton*>("savePdfButton")->click();
        QCOMPARE(shown_.size(), 1u);
        QCOMPARE(shown_[0], "Cannot create file \"" + nowhere + "\". No such file or directory.");
    }
};

SCREWJACK_UI_TEST_MAIN(AnalysisWindowTest)
#include "AnalysisWindowTest.moc"
