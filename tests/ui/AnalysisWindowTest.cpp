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

// The labels of the steps, in order.
const QStringList kStepLabels{
    "Długość swobodna śruby",
    "Długość wyboczeniowa śruby",
    "Promień bezwładności rdzenia",
    "Smukłość śruby",
    "Granica plastyczności materiału śruby",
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
    "Liczba czynnych zwojów nakrętki (co najmniej zmin)",
    "Ostateczna wysokość nakrętki",
    "Dopuszczalne naprężenia materiału nakrętki",
    "Naprężenia gnące w zwojach nakrętki",
    "Średnica zewnętrzna nakrętki",
    "Średnica kołnierza nakrętki",
    "Wysokość kołnierza nakrętki",
    "Nacisk na powierzchni oporowej korony",
    "Długość dźwigni",
    "Średnica dźwigni",
    "Długość dźwigni dla jednej osoby",
    "Liczba osób przy dźwigni o długości Lmax",
    "„Oblicz”: naprężenia krytyczne",
    "„Oblicz”: pozorny kąt tarcia w gwincie",
    "„Oblicz”: wysokość czynna nakrętki",
    "„Oblicz”: ostateczna wysokość nakrętki",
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

  public:
    static QStringList Items(const QComboBox* box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    }

    // Every value a row sets: a field of the main window, a parameter's field or its list.
    void Set(const QString& settings) {
        for (const QString& setting : settings.split(';', Qt::SkipEmptyParts)) {
            const QString name = setting.section('=', 0, 0), text = setting.section('=', 1);
            if (auto* edit = form_->findChild<QLineEdit*>(name)) {
                edit->setText(text);
            } else if (auto* parameter = Analysis()->findChild<QLineEdit*>(name)) {
                parameter->setText(text);
            } else if (auto* box = Analysis()->findChild<QComboBox*>(name)) {
                box->setCurrentIndex(box->findData(text));
                QVERIFY2(box->currentIndex() >= 0, qPrintable(setting));
            } else {
                QFAIL(qPrintable("nothing named " + name));
            }
        }
    }

  private slots:
    void materialsShowTheirSources() {
        QComboBox* box = Analysis()->MaterialBox();
        QCOMPARE(Items(box), QStringList({"S235 (EN 10025-2)", "E295 (EN 10025-2)",
                                          "E335 (EN 10025-2)", "C45 (EN 10083-2 (+N))"}));
        QCOMPARE(box->currentText(), QString("E295 (EN 10025-2)"));
        QComboBox* nut = Analysis()->ChoiceBox(AnalysisParameter::NutMaterial);
        QCOMPARE(Items(nut), QStringList({"CuSn12 (Rp0,2 = 140 MPa, EN 1982)",
                                          "EN-GJL-250 (Rm = 250 MPa, EN 1561)",
                                          "E295 (Re = 285 MPa, EN 10025-2)"}));
        QCOMPARE(nut->currentText(), QString("CuSn12 (Rp0,2 = 140 MPa, EN 1982)"));
        // Each new parameter with its unit, range and source.
        QLineEdit* limit = Analysis()->ParameterEdit(AnalysisParameter::LeverLengthLimit);
        QCOMPARE(limit->accessibleName(),
                 QString("Największa długość dźwigni dla jednej osoby Lmax [mm]"));
        QVERIFY(limit->toolTip().startsWith("domyślnie 1000 mm, zakres 100–5000 mm\nźródło: "));
        QVERIFY(Analysis()
                    ->ParameterEdit(AnalysisParameter::MinimumNutThreads)
                    ->toolTip()
                    .contains("Tr 28×5"));
        QVERIFY(Analysis()
                    ->ParameterEdit(AnalysisParameter::AllowableCollarPressure)
                    ->toolTip()
                    .contains("Shigley"));
    }

    // The designs a machine-design teacher found passing, each as it should come out, with the
    // chart's point where the analysis has one (λ, σkr; σkr from Johnson's parabola below
    // λgr = π·√(2E/Re), Euler's hyperbola above, Re for d 28: S235 225, E295 285, E335 325).
    void reviewerDesigns_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("shown"); // a piece of the report
        QTest::addColumn<QPointF>("point"); // (-1, -1): none
        // λ 42,67: 225·(1 − 225·1820,4/7895684) = 213,33 < Re; n 4,241 < 5
        QTest::newRow("short S235 column")
            << "liftHeight=100;material=S235;nmin=5"
            << "Niespełnione warunki: Współczynnik bezpieczeństwa na wyboczenie."
            << QPointF(42.6667, 213.3278);
        QTest::newRow("short E295 column")
            << "liftHeight=100"
            << "Wszystkie warunki spełnione." << QPointF(42.6667, 266.2726);
        // λ 99,84: S235 161,09 (n 3,202 < 3,8); E335 191,65 (n 3,810)
        QTest::newRow("S235 at λ 100")
            << "liftHeight=234;material=S235;nmin=3,8"
            << "Niespełnione warunki: Współczynnik bezpieczeństwa na wyboczenie."
            << QPointF(99.84, 161.0877);
        QTest::newRow("E335 at λ 100")
            << "liftHeight=234;material=E335;nmin=3,8"
            << "Wszystkie warunki spełnione." << QPointF(99.84, 191.6521);
        // E 100000: λgr = 93,66 < 99,84, Euler: π²·100000/99,84² = 99,01
        QTest::newRow("λgr follows E") << "liftHeight=234;material=S235;youngsModulus=100000"
                                       << "σkr = π²·E/λ² — wzór Eulera" << QPointF(99.84, 99.0126);
        const QPointF none(-1, -1);
        QTest::newRow("d3 above d2")
            << "coreDiameter=30"
            << "Średnica rdzenia d3 musi być mniejsza od średnicy podziałowej d2: gwint o d3 ≥ "
               "d2 nie istnieje."
            << none;
        QTest::newRow("d2 above d")
            << "pitchDiameter=40"
            << "Średnica podziałowa d2 musi być mniejsza od średnicy d: gwint o d2 ≥ d nie "
               "istnieje."
            << none;
        QTest::newRow("collar swapped") << "collarOuterDiameter=22;collarInnerDiameter=50"
                                        << "Średnica wewnętrzna Dw powierzchni oporowej musi być "
                                           "mniejsza od zewnętrznej Dz."
                                        << none;
        QTest::newRow("P above d2")
            << "pitch=30"
            << "Skok P musi być mniejszy od średnicy podziałowej d2." << none;
        QTest::newRow("friction beyond range")
            << "threadFriction=50"
            << "Współczynnik tarcia w gwincie mu = 50 poza zakresem 0–0,5." << none;
        QTest::newRow("load zero")
            << "load=0"
            << "Pełna analiza wymaga wartości pola Q większej od zera." << none;
        QTest::newRow("pitch zero")
            << "pitch=0"
            << "Pełna analiza wymaga wartości pola P większej od zera." << none;
        QTest::newRow("ks zero") << "allowableTorsion=0"
                                 << "Pełna analiza wymaga wartości pola ks większej od zera."
                                 << none;
        QTest::newRow("d equals D1")
            << "nutMinorDiameter=28"
            << "Średnica D1 nakrętki musi być mniejsza od średnicy d." << none;
        // H = 1,04 mm, z = 1; built with zmin = 8: Hn = 5·(8 + 2) + 8 = 58
        QTest::newRow("small load") << "load=0,5"
                                    << "Hn = 5·(8 + 2) + 2·4" << QPointF(138.6667, 102.6506);
        // L = 702,84·10³/250 = 2811 mm: three people at a 1000 mm lever. λ = 9,6·325/50 =
        // 62,4; E295 for d 60 (≤ 63 mm) has Re 275: 275·(1 − 275·3893,76/7895684) = 237,71
        QTest::newRow("lever for three")
            << "majorDiameter=60;pitch=9;pitchDiameter=55,5;coreDiameter=50;nutMinorDiameter=51;"
               "load=100"
            << "przy dźwigni 1000 mm potrzeba 3 osób" << QPointF(62.4, 237.7055);
        // "Oblicz" beside the analysis: H 18,49 mm at 0,15·kc against 41,61 at pdop 12
        QTest::newRow("Oblicz explained") << ""
                                          << "H = 4·Q·P/(π·(d² − D1²)·0,15·kc) — nacisk 0,15·kc "
                                             "zamiast pdop"
                                          << QPointF(138.6667, 102.6506);
    }
    void reviewerDesigns() {
        QFETCH(QString, settings);
        QFETCH(QString, shown);
        QFETCH(QPointF, point);
        Open();
        Set(settings);
        QVERIFY2(ReportText().contains(shown), qPrintable(ReportText()));
        if (point.x() < 0) {
            QVERIFY(!Analysis()->DesignPoint());
        } else {
            QVERIFY2(Near(DesignPoint(), point),
                     qPrintable(QString("%1 %2").arg(DesignPoint().x()).arg(DesignPoint().y())));
        }
        QVERIFY(shown_.empty());
    }

    // The default design and three changes, each checked in the report and in the chart's point.
    // λ = 2·1,2·h/(d3/4); σkr of E295 (Re 285 for d 28): π²·E/λ² from λgr 117,69 up,
    // 285·(1 − 285·λ²/(4π²·E)) below; of S235 (Re 225): the same with 225, below 132,46.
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

        // h = 150: λ = 360/5,625 = 64, on Johnson's parabola: 285·(1 − 285·4096/7895684) =
        // 242,86.
        Field("liftHeight")->setText("150");
        QVERIFY(ReportText().contains("parabola Johnsona"));
        QVERIFY(Near(DesignPoint(), QPointF(64, 242.8634)));

        // Another material from the parameters: 225·(1 − 225·4096/7895684) = 198,74.
        Analysis()->MaterialBox()->setCurrentIndex(0);
        QVERIFY(Near(DesignPoint(), QPointF(64, 198.7375)));

        // A parameter typed: the buckling check fails in red, and the verdict names it.
        Analysis()->ParameterEdit(AnalysisParameter::RequiredBucklingSafety)->setText("9");
        text = ReportText();
        QVERIFY(text.contains("niespełniony"));
        // Q = 30 kN also needs more than ten nut threads, and presses the collar with
        // 120000/(π·2016) = 18,95 MPa > 17.
        QVERIFY(text.contains("Niespełnione warunki: Współczynnik bezpieczeństwa na wyboczenie, "
                              "Liczba zwojów nakrętki, Liczba czynnych zwojów nakrętki (co "
                              "najmniej zmin), Nacisk na powierzchni oporowej korony."));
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
        QCOMPARE(Analysis()->MaterialBox()->currentText(), QString("E295 (EN 10025-2)"));

        form_->findChild<QAction*>("openDesignMenuItem")->trigger(); // cancelled
        form_->findChild<QAction*>("openDesignMenuItem")->trigger();
        QCOMPARE(handForce->text(), QString("300"));
        QCOMPARE(Analysis()->MaterialBox()->currentText(), QString("C45 (EN 10083-2 (+N))"));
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
        // The verdict may wrap at any blank.
        QVERIFY(lines.join(' ').contains("Niespełnione warunki: Liczba zwojów nakrętki, Liczba "
                                         "czynnych zwojów nakrętki (co najmniej zmin)."));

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
