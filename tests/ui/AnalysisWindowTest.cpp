// "Pełna analiza podnośnika" on the real main window: opened from its menu and shortcut, following
// the fields of both windows, showing a text that does not convert in red, and its PDF read back
// with poppler.
#include "AnalysisWindow.h"
#include "MainWindow.h"
#include "PdfTools.h"
#include "ProjectMenu.h"
#include "UiTestMain.h"

#include "BucklingChart.h"
#include "RootBars.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include <map>
#include <memory>
#include <vector>

using namespace screwjack::report;
using namespace screwjack::ui;

using screwjack::AnalysisParameter;

namespace {

// The labels of the steps, in order.
const QStringList kStepLabels{
    "Długość swobodna śruby",
    "Długość wyboczeniowa śruby",
    "Promień bezwładności rdzenia",
    "Smukłość śruby",
    "Granica plastyczności materiału śruby",
    "Dopuszczalne naprężenia kc a stal śruby",
    "Dopuszczalne naprężenia ks a stal śruby",
    "Smukłość graniczna",
    "Pole przekroju rdzenia",
    "Naprężenia ściskające",
    "Naprężenia krytyczne",
    "Współczynnik bezpieczeństwa na wyboczenie",
    "Skok gwintu (wznios na obrót)",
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
    "Dopuszczalne naprężenia materiału korpusu",
    "Nacisk kołnierza nakrętki na gniazdo korpusu",
    "Średnica zewnętrzna korpusu",
    "Siła boczna na koronie",
    "Naprężenia zastępcze w wysuniętej śrubie z siłą boczną",
    "Średnica otworu na dźwignię w głowie śruby",
    "Średnica głowy śruby",
    "Wysokość głowy śruby",
    "Naprężenia zastępcze w głowie śruby",
    "Siła na ograniczniku",
    "Średnica kołka ogranicznika",
    "Naprężenia ścinające w kołku ogranicznika",
    "Naprężenia w końcówce śruby osłabionej otworem kołka",
    "Naprężenia w ściance korpusu",
    "Średnica podstawy korpusu",
    "Grubość płyty podstawy",
    "Nacisk podstawy na podłoże",
    "Wysokość korpusu",
    "Długość swobodna śruby z wymiarów części",
    "„Oblicz”: naprężenia krytyczne",
    "„Oblicz”: pozorny kąt tarcia w gwincie",
    "„Oblicz”: wysokość czynna nakrętki",
    "„Oblicz”: ostateczna wysokość nakrętki",
};

bool Ink(QRgb pixel) {
    return qGray(pixel) < 128;
}

// A root's bar in a picture of one line of a formula: the longest level run of ink, at least
// leastLength pixels. It must lie over the radicand's glyphs with white between: a glyph that
// reaches into or through the bar shows as ink right under it. Gives the fault found, or
// nothing.
QString RootBarFault(const QImage& picture, int leastLength) {
    int barRow = -1, left = 0, right = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0, run = 0; x < picture.width(); ++x) {
            run = Ink(picture.pixel(x, y)) ? run + 1 : 0;
            if (run > right - left + 1) {
                barRow = y;
                left = x - run + 1;
                right = x;
            }
        }
    }
    if (right - left + 1 < leastLength)
        return QString("no bar: the longest run of ink is %1 px").arg(right - left + 1);
    // The rows the bar covers: nine tenths of its length inked.
    const auto barRow_ = [&](int y) {
        int inked = 0;
        for (int x = left; x <= right; ++x)
            inked += Ink(picture.pixel(x, y));
        return inked >= (right - left + 1) * 9 / 10;
    };
    int top = barRow, bottom = barRow;
    while (top > 0 && barRow_(top - 1))
        --top;
    while (bottom + 1 < picture.height() && barRow_(bottom + 1))
        ++bottom;
    // The root sign meets the bar at its left end.
    const int margin = std::max(3, 3 * (bottom - top + 1));
    int glyphTop = -1;
    for (int y = bottom + 1; y < picture.height() && glyphTop < 0; ++y)
        for (int x = left + margin; x <= right - margin; ++x)
            if (Ink(picture.pixel(x, y))) glyphTop = y;
    if (glyphTop < 0) return QString("no radicand under the bar at row %1").arg(bottom);
    if (glyphTop == bottom + 1)
        return QString("the radicand's glyphs touch the bar (rows %1–%2)").arg(top).arg(bottom);
    // Close over the glyphs, not floating above the line.
    if (glyphTop - bottom > picture.height() / 3)
        return QString("the bar floats %1 px above the radicand").arg(glyphTop - bottom);
    return QString();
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
    QString SummaryText() const {
        QTextDocument document;
        document.setHtml(Analysis()->Summary()->text());
        return document.toPlainText();
    }
    // Fields of the main window by symbol-like names and parameters by key, "name=text;…".
    void Type(const QString& settings) {
        for (const QString& setting : settings.split(';', Qt::SkipEmptyParts)) {
            const QString name = setting.section('=', 0, 0);
            const QString text = setting.section('=', 1);
            if (name == "material") {
                QComboBox* box = Analysis()->MaterialBox();
                box->setCurrentIndex(box->findData(text));
                continue;
            }
            auto* edit = form_->findChild<QLineEdit*>(name);
            if (!edit) edit = Analysis()->findChild<QLineEdit*>(name);
            if (!edit) qFatal("no field %s", qPrintable(name));
            edit->setText(text);
        }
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
        QVERIFY(limit->toolTip().contains("Domyślnie: 1000 mm, zakres 100–5000 mm\nŹródło: ocena "
                                          "własna"));
        QVERIFY(Analysis()
                    ->ParameterEdit(AnalysisParameter::MinimumNutThreads)
                    ->toolTip()
                    .contains("Tr 28×5"));
        QVERIFY(Analysis()
                    ->ParameterEdit(AnalysisParameter::AllowableCollarPressure)
                    ->toolTip()
                    .contains("Shigley"));
        // The column and the thread's starts, from the same table.
        QLineEdit* free = Analysis()->ParameterEdit(AnalysisParameter::FreeLength);
        QCOMPARE(free->accessibleName(), QString("Długość swobodna śruby lf [mm]"));
        QCOMPARE(free->text(), QString());
        QVERIFY(free->toolTip().contains("lf = h + Hn + Dz/2"));
        QComboBox* end = Analysis()->ChoiceBox(AnalysisParameter::ColumnEnds);
        QCOMPARE(Items(end), QStringList({"free (korona swobodna, lw = 2·lf)",
                                          "guided (korona prowadzona, lw = lf)"}));
        QCOMPARE(Analysis()->ParameterEdit(AnalysisParameter::ThreadStarts)->text(), QString("1"));
    }

    // The designs a machine-design teacher found passing, each as it should come out, with the
    // chart's point where the analysis has one (λ, σkr; σkr from Johnson's parabola below
    // λgr = π·√(2E/Re), Euler's hyperbola above, Re for d 28: S235 225, E295 285, E335 325).
    void reviewerDesigns_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("shown"); // a piece of the report
        QTest::addColumn<QPointF>("point"); // (-1, -1): none
        // lf 120: λ 42,67: 225·(1 − 225·1820,4/7895684) = 213,33 < Re; n 4,241 < 5. kc and ks
        // within S235's 225/1,5 = 150 and 0,577·225/1,5 = 86,55, so buckling fails, and the
        // screw's end round the stop's 12 mm pin: 21,24 kN/127,6 mm² = 166,4 MPa > kc 150.
        QTest::newRow("short S235 column")
            << "lf=120;material=S235;nmin=5;allowableCompression=150;allowableTorsion=86"
            << "Niespełnione warunki: Współczynnik bezpieczeństwa na wyboczenie, Naprężenia w "
               "końcówce śruby osłabionej otworem kołka, Długość swobodna śruby z wymiarów części."
            << QPointF(42.6667, 213.3278);
        QTest::newRow("short E295 column")
            << "lf=120;allowableTorsion=109"
            << "Niespełnione warunki: Długość swobodna śruby z wymiarów części."
            << QPointF(42.6667, 266.2726);
        // lf 280,8: λ 99,84: S235 161,09 (n 3,202 < 3,8); E335 191,65 (n 3,810). These lf are
        // typed shorter than the column as drawn (461 mm), which its check says.
        QTest::newRow("S235 at λ 100")
            << "lf=280,8;material=S235;nmin=3,8;allowableCompression=150;allowableTorsion=86"
            << "Niespełnione warunki: Współczynnik bezpieczeństwa na wyboczenie, Naprężenia w "
               "końcówce śruby osłabionej otworem kołka, Długość swobodna śruby z wymiarów części."
            << QPointF(99.84, 161.0877);
        QTest::newRow("E335 at λ 100")
            << "lf=280,8;material=E335;nmin=3,8"
            << "Niespełnione warunki: Długość swobodna śruby z wymiarów części."
            << QPointF(99.84, 191.6521);
        // lf 371,25, λ 132; E 190000: λgr = π·√(380000/225) = 129,1 < 132, Euler:
        // π²·190000/132² = 107,62
        QTest::newRow("λgr follows E") << "lf=371,25;material=S235;youngsModulus=190000"
                                       << "σkr = π²·E/λ² — wzór Eulera" << QPointF(132, 107.6231);
        const QPointF none(-1, -1);
        // The review's rows: a core wider than the nut's bore, a modulus ten times a steel's, and
        // a stub column held in compression (lf 60, λ 21,33, σc/σE = 0,0174 ≤ 0,04).
        QTest::newRow("core through the bore")
            << "liftHeight=200;coreDiameter=25,4"
            << "Średnica rdzenia d3 musi być mniejsza od średnicy D1 nakrętki: rdzeń śruby nie "
               "przejdzie przez otwór nakrętki."
            << none;
        QTest::newRow("modulus tenfold")
            << "youngsModulus=2000000"
            << "Moduł Younga E = 2000000 MPa poza zakresem stali śruby 190000–210000 MPa." << none;
        QTest::newRow("stub column") << "liftHeight=50;load=30;collarOuterDiameter=60;lf=60"
                                     << "słup krępy" << QPointF(21.3333, 280.3182);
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
        // H = 1,04 mm, z = 1; built with zmin = 8: Hn = 5·(8 + 2) + 8 = 58, lf = 325 + 58 + 25 =
        // 408, λ = 816/5,625 = 145,07, σkr = π²·200000/145,07² = 93,80
        QTest::newRow("small load") << "load=0,5"
                                    << "Hn = 5·(8 + 2) + 2·4" << QPointF(145.0667, 93.7982);
        // L = 702,84·10³/250 = 2811 mm: three people at a 1000 mm lever. z = 11, Hn = 9·13 + 8 =
        // 125, lf = 325 + 125 + 25 = 475, λ = 950/12,5 = 76; E295 for d 60 (≤ 63 mm) has Re 275:
        // 275·(1 − 275·5776/7895684) = 219,68
        QTest::newRow("lever for three")
            << "majorDiameter=60;pitch=9;pitchDiameter=55,5;coreDiameter=50;nutMinorDiameter=51;"
               "load=100"
            << "przy dźwigni 1000 mm potrzeba 3 osób" << QPointF(76, 219.6774);
        // "Oblicz" beside the analysis: H 18,49 mm at 0,15·kc against 41,61 at pdop 12
        QTest::newRow("Oblicz explained") << ""
                                          << "H = 4·Q·P/(π·(d² − D1²)·0,15·kc) — nacisk 0,15·kc "
                                             "zamiast pdop"
                                          << QPointF(146.8444, 91.5408);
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
        // n = 91,54/50,30 = 1,82 is below the default nmin 5; ks 115 above 0,577·285/1,5.
        QVERIFY(text.contains("Niespełnione warunki: Dopuszczalne naprężenia ks a stal śruby, "
                              "Współczynnik bezpieczeństwa na wyboczenie, Długość swobodna "
                              "śruby z wymiarów części."));
        // lf = 325 + 63 + 25 = 413, λ = 826/5,625 = 146,84; σkr = π²·200000/146,84² = 91,54 MPa.
        QVERIFY2(Near(DesignPoint(), QPointF(146.8444, 91.5408)),
                 qPrintable(QString("%1 %2").arg(DesignPoint().x()).arg(DesignPoint().y())));

        // A load typed into the main window: σc = 30 kN/397,6 mm².
        Field("load")->setText("30");
        QVERIFY(ReportText().contains("σc = 30·10³/397,6"));

        // h = 150 (Q 30: z = 13, Hn = 83): lf = 150 + 83 + 25 = 258, λ = 516/5,625 = 91,73, on
        // Johnson's parabola: 285·(1 − 285·8415,0/7895684) = 198,43.
        Field("liftHeight")->setText("150");
        QVERIFY(ReportText().contains("parabola Johnsona"));
        QVERIFY(Near(DesignPoint(), QPointF(91.7333, 198.4326)));

        // Another material from the parameters: 225·(1 − 225·8415,0/7895684) = 171,05.
        Analysis()->MaterialBox()->setCurrentIndex(0);
        QVERIFY(Near(DesignPoint(), QPointF(91.7333, 171.0453)));

        // A parameter typed: the buckling check fails in red, and the verdict names it.
        Analysis()->ParameterEdit(AnalysisParameter::RequiredBucklingSafety)->setText("9");
        text = ReportText();
        QVERIFY(text.contains("niespełniony"));
        // Q = 30 kN also needs more than ten nut threads, and presses the collar with
        // 120000/(π·2016) = 18,95 MPa > 17.
        // S235 for d 28 (Re 225) carries neither kc 180 nor ks 115.
        QVERIFY(text.contains(
            "Niespełnione warunki: Dopuszczalne naprężenia kc a stal śruby, Dopuszczalne "
            "naprężenia ks a stal śruby, Współczynnik bezpieczeństwa na wyboczenie, Liczba zwojów "
            "nakrętki, Liczba czynnych zwojów nakrętki (co najmniej zmin), "
            "Nacisk na powierzchni oporowej korony, Naprężenia w końcówce śruby osłabionej "
            "otworem kołka, Długość swobodna śruby z wymiarów części."));
        QVERIFY(shown_.empty());
    }

    // A formula is typeset: its indices as subscripts, the root with a bar.
    void formulasAreTypeset() {
        Open();
        const QString html = Analysis()->Report()->toHtml();
        QVERIFY(html.contains("vertical-align:sub;\">kr</span>"));
    }

    // Every field, of this window or of the main window, that the analysis could not convert:
    // named in the message and framed in red until it converts or the window is closed, the other
    // fields as they were, the main window's layout untouched.
    void textThatDoesNotConvertShowsInRed_data() {
        QTest::addColumn<QString>("field"); // a main window field or a parameter key
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("two commas") << "load"
                                    << "1,,5"
                                    << "Pole Q: «1,,5» nie jest liczbą.";
        QTest::newRow("letter") << "coreDiameter"
                                << "22,5x"
                                << "Pole d3: «22,5x» nie jest liczbą.";
        QTest::newRow("decimal point")
            << "load"
            << "250.5"
            << "Pole Q: «250.5» nie jest liczbą (część dziesiętną oddziela przecinek: 250,5)";
        QTest::newRow("emptied field") << "collarOuterDiameter"
                                       << ""
                                       << "Pole Dz: puste, wpisz liczbę.";
        QTest::newRow("whole number field") << "allowableCompression"
                                            << "180,5"
                                            << "Pole kc: «180,5» nie jest liczbą całkowitą.";
        QTest::newRow("parameter out of range")
            << "Fr"
            << "5"
            << "Parametr Fr (siła ręki na dźwigni) = 5 N poza zakresem 10–1000 N.";
        QTest::newRow("parameter not a number")
            << "muo"
            << "0.2"
            << "Parametr μo: «0.2» nie jest liczbą (część dziesiętną oddziela przecinek: 0,2)";
    }
    void textThatDoesNotConvertShowsInRed() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Open();
        std::vector<QLineEdit*> edits;
        for (QWidget* window :
             {static_cast<QWidget*>(form_.get()), static_cast<QWidget*>(Analysis())})
            for (QLineEdit* edit : window->findChildren<QLineEdit*>())
                if (!edit->objectName().isEmpty()) edits.push_back(edit);
        std::map<QLineEdit*, QRect> places;
        for (QLineEdit* edit : edits) {
            QVERIFY2(edit->styleSheet().isEmpty(), qPrintable(edit->objectName()));
            places[edit] = edit->geometry();
        }
        auto* edit = form_->findChild<QLineEdit*>(field);
        if (!edit) edit = Analysis()->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        const QString valid = edit->text();
        edit->setText(text);
        QCOMPARE(ReportText(), message);
        QTextCursor cursor(Analysis()->Report()->document());
        cursor.setPosition(1);
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(255, 0, 0));
        QVERIFY(SummaryText().contains(message));
        for (QLineEdit* other : edits) {
            QCOMPARE(other->geometry(), places[other]);
            QVERIFY2(other->styleSheet().contains("border: 2px solid #c80000") == (other == edit),
                     qPrintable(other->objectName()));
        }
        QVERIFY(!Analysis()->DesignPoint());
        QVERIFY(shown_.empty()); // no error box while typing

        edit->setText(valid);
        // The default design again, whose n = 1,82 is below nmin 5 and whose ks is above E295's.
        QVERIFY(ReportText().contains("Niespełnione warunki: Dopuszczalne naprężenia ks a stal "
                                      "śruby, Współczynnik bezpieczeństwa na "
                                      "wyboczenie, Długość swobodna śruby z wymiarów części."));
        QVERIFY(SummaryText().contains("Niespełnione warunki: 3"));
        QVERIFY(SummaryText().contains("12. Współczynnik bezpieczeństwa na wyboczenie"));
        QVERIFY(edit->styleSheet().isEmpty());
        QVERIFY(Analysis()->DesignPoint());

        // A closed window reports nothing: the main window's field loses its mark, and has it
        // back when the window is shown.
        if (edit->window() != form_.get()) return;
        edit->setText(text);
        QVERIFY(!edit->styleSheet().isEmpty());
        Analysis()->close();
        QVERIFY(edit->styleSheet().isEmpty());
        Open();
        QVERIFY(!edit->styleSheet().isEmpty());
        edit->setText(valid);
        QVERIFY(edit->styleSheet().isEmpty());
    }

    // A load of 300 nines (kN) overflows σc² + (α·τ)² at step 24: the 23 steps before it stay
    // shown. (P = 0, which once stopped the analysis at z = 0/0, is now refused before any step.)
    void stepsBeforeAnErrorStay() {
        Open();
        Field("load")->setText(QString(300, '9'));
        const QString text = ReportText();
        for (int k = 0; k < 23; ++k)
            QVERIFY2(text.contains(QString("%1. %2").arg(k + 1).arg(kStepLabels[k])),
                     qPrintable(kStepLabels[k]));
        QVERIFY(!text.contains(kStepLabels[23]));
        const QString message = "Obliczenia przerwane po kroku 23 (Naprężenia skręcające w "
                                "rdzeniu): wynik poza zakresem liczb (Floating point overflow)";
        QVERIFY2(text.endsWith(message), qPrintable(text.right(200)));
        QVERIFY(SummaryText().contains(message));
        QVERIFY(!text.contains("Wszystkie warunki spełnione."));
        QVERIFY(!Analysis()->DesignPoint());
    }

    // The verdict above the report: each failed check with its value, its limit and the margin
    // by hand: z = ⌈4·27·10³·5/(π·(28² − 23²)·12)/5⌉ = ⌈11,23⌉ = 12, (10 − 12)/10 = −20 %;
    // n = (π²·200000/138,67²)/(60·10³/397,61) = 102,656/150,902 = 0,68028,
    // (0,68028 − 5)/5 = −86,4 %. With C45 (and nmin 1,5) the crown's p = 4·27·10³/(π·(50² − 22²)) =
    // 17,05 MPa is over pk = 17, and z′ = max(12, 8) fails z′ ≤ 10 with z: three failed checks.
    // The first row: lf typed as the column is drawn (461 mm), n = 1,46 over nmin 1,4, no side
    // load.
    void summaryShowsTheVerdictFirst_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("default, nmin 1,5, ks 109")
            << "nmin=1,4;allowableTorsion=109;lf=461;Fs=0"
            << QStringList{"Wszystkie warunki spełnione."} << "";
        // n = 1,8199 against nmin 5: (1,8199 − 5)/5 = −63,6 %; ks 115 above E295's 109,63.
        QTest::newRow("default")
            << ""
            << QStringList{"Niespełnione warunki: 3",
                           "12. Współczynnik bezpieczeństwa na wyboczenie: n = 1,82, granica 5 "
                           "(n ≥ nmin), zapas −63,6 %"}
            << "step-buckling_safety";
        QTest::newRow("C45, eleven and more nut threads")
            << "liftHeight=150;load=27;material=C45;Fr=200;nmin=1,5"
            << QStringList{"Niespełnione warunki: 5",
                           "26. Liczba zwojów nakrętki: z = 12, granica 10 (z ≤ 10), zapas −20,0 %"}
            << "step-nut_threads";
        // Q 60: z = 25, Hn = 143, lf = 493, λ 175,29: n = 64,24/150,90 = 0,4257, −91,5 %.
        QTest::newRow("buckling") << "load=60"
                                  << QStringList{"12. Współczynnik bezpieczeństwa na wyboczenie: "
                                                 "n = 0,4257, granica 5 (n ≥ nmin), zapas "
                                                 "−91,5 %"}
                                  << "step-buckling_safety";
    }
    void summaryShowsTheVerdictFirst() {
        QFETCH(QString, settings);
        QFETCH(QStringList, expected);
        QFETCH(QString, anchor);
        Open();
        Type(settings);
        const QString summary = SummaryText();
        for (const QString& line : expected)
            QVERIFY2(summary.contains(line), qPrintable(summary));
        // In sight at the top of the window, whole, without scrolling.
        QLabel* label = Analysis()->Summary();
        QVERIFY(label->isVisible());
        QCOMPARE(label->visibleRegion().boundingRect(), label->rect());
        QVERIFY(label->mapTo(Analysis(), QPoint(0, 0)).y() < 40);
        if (anchor.isEmpty()) return;

        // The link scrolls the report to its step.
        QVERIFY(label->text().contains("href=\"#" + anchor + "\""));
        QTextBrowser* report = Analysis()->Report();
        report->verticalScrollBar()->setValue(0);
        emit label->linkActivated("#" + anchor);
        const QTextCursor found =
            report->document()->find(expected.last().section(':', 0, 0).section(". ", 1));
        QVERIFY(!found.isNull());
        QTextCursor at(report->document());
        at.setPosition(found.position());
        const QRect shown = report->cursorRect(at);
        QVERIFY2(report->viewport()->rect().contains(shown),
                 qPrintable(QString("%1 %2").arg(shown.y()).arg(report->viewport()->height())));
    }

    void designPointIsGreenOnlyWhenBucklingIsSafe_data() {
        QTest::addColumn<QString>("load");
        QTest::addColumn<QColor>("colour");
        // lf 408 for Q ≤ 8 (z′ = 8): n = 93,80/(Q·10³/397,6); Q 7 gives 5,33, Q 8 gives 4,66.
        QTest::newRow("Q 7, n 5,33") << "7" << QColor(0, 128, 0);
        QTest::newRow("Q 8, n 4,66 below nmin 5") << "8" << QColor(255, 0, 0);
        QTest::newRow("Q 20, n 1,82 below nmin 5") << "20" << QColor(255, 0, 0);
        QTest::newRow("Q 60, n 0,43") << "60" << QColor(255, 0, 0);
        QTest::newRow("Q 400") << "400" << QColor(255, 0, 0);
    }
    void designPointIsGreenOnlyWhenBucklingIsSafe() {
        QFETCH(QString, load);
        QFETCH(QColor, colour);
        Open();
        Field("load")->setText(load);
        QCOMPARE(Analysis()->Chart()->DesignPointColor(), colour);
    }

    // No label, axis title or legend entry of the chart is ever shortened to "...", at the window's
    // smallest size, its normal size and maximised, for small and large stresses.
    void chartTextIsNeverShortened_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("size"); // "minimum", "WxH", "normal" or "maximised"
        for (const char* size : {"minimum", "1100x520", "normal", "maximised"}) {
            QTest::addRow("default, %s", size) << "" << size;
            QTest::addRow("Q 400, %s", size) << "load=400" << size;
            QTest::addRow("C45, h 150, %s", size) << "material=C45;liftHeight=150" << size;
        }
    }
    void chartTextIsNeverShortened() {
        QFETCH(QString, settings);
        QFETCH(QString, size);
        Open();
        Type(settings);
        if (size == "minimum") Analysis()->resize(Analysis()->minimumSizeHint());
        if (size == "maximised") Analysis()->showMaximized();
        if (size.contains('x'))
            Analysis()->resize(QSize(size.section('x', 0, 0).toInt(), size.section('x', 1).toInt())
                                   .expandedTo(Analysis()->minimumSizeHint()));
        QTest::qWait(50);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        int texts = 0;
        const QGraphicsScene* scene = Analysis()->Chart()->scene();
        for (QGraphicsItem* item : scene->items()) {
            auto* text = dynamic_cast<QGraphicsTextItem*>(item);
            if (!text || !text->isVisible() || text->toPlainText().isEmpty()) continue;
            ++texts;
            const QString where =
                text->toPlainText() + " at " +
                QString("%1x%2").arg(Analysis()->width()).arg(Analysis()->height());
            QVERIFY2(!text->toPlainText().contains(QChar(0x2026)) &&
                         !text->toPlainText().contains("..."),
                     qPrintable(where));
            // Nor cut off by a part that clips what it holds (the legend), nor by the view.
            const QRectF shown = text->sceneBoundingRect();
            QVERIFY2(scene->sceneRect().contains(shown), qPrintable(where));
            for (QGraphicsItem* holder = text->parentItem(); holder; holder = holder->parentItem())
                if (holder->flags() & QGraphicsItem::ItemClipsChildrenToShape)
                    QVERIFY2(holder->sceneBoundingRect().contains(shown), qPrintable(where));
        }
        QVERIFY(texts >= 10); // title, two axis titles, tick labels, legend
        Analysis()->showNormal();
    }

    // A 1024 × 768 screen holds the window with the frame a window manager adds.
    void windowFitsA1024By768Screen() {
        Open();
        const QSize least = Analysis()->minimumSizeHint();
        QVERIFY2(least.width() <= 1024 - 16 && least.height() <= 768 - 48,
                 qPrintable(QString("%1x%2").arg(least.width()).arg(least.height())));
        QVERIFY(Analysis()->width() <= 1024 - 16 && Analysis()->height() <= 768 - 48);
    }

    // Copying keeps the root's radicand in brackets, as the command line writes it; on screen
    // one level bar is drawn over the radicand, above its glyphs, and σc keeps its subscript.
    void rootsCopyWithBrackets() {
        Open();
        QTextBrowser* report = Analysis()->Report();
        report->selectAll();
        report->copy();
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.contains("σz = √(σc² + (α·τ)²), α = kc/ks"), qPrintable(copied));
        QVERIFY(copied.contains("dd = ∛(32·T/(π·kg))"));
        QVERIFY(copied.contains("σz = √(50,3² + (1,565·"));
        QVERIFY(!report->toHtml().contains("overline"));
        report->setTextCursor(QTextCursor(report->document()));

        // The line that holds the end of the text found, scrolled to the middle of the view: its
        // picture as shown, and where a position of the line is in it.
        struct Shown {
            QImage picture;
            QTextLine line;
            QPointF origin; // of the line's block, in the picture
            int blockStart; // the block's position in the document
            int position;   // the end of the text found, in its block
            qreal X(int at) const { return origin.x() + line.cursorToX(at); }
            int Top() const { return int(origin.y() + line.y()); }
            int Bottom() const { return int(origin.y() + line.y() + line.height()); }
        };
        const auto show = [&](const QString& text) {
            const QTextCursor found = report->document()->find(text);
            if (found.isNull()) qFatal("no %s in the report", qPrintable(text));
            const QTextBlock block = found.block();
            const int position = found.selectionEnd() - block.position();
            const QTextLine line = block.layout()->lineForTextPosition(position);
            QAbstractTextDocumentLayout* layout = report->document()->documentLayout();
            const qreal y = layout->blockBoundingRect(block).top() + line.y();
            report->verticalScrollBar()->setValue(int(y) - report->viewport()->height() / 2);
            const QPointF origin = layout->blockBoundingRect(block).topLeft() -
                                   QPointF(report->horizontalScrollBar()->value(),
                                           report->verticalScrollBar()->value());
            return Shown{report->viewport()->grab().toImage(), line, origin, block.position(),
                         position};
        };

        for (const QString formula : {"σz = √", "dd = ∛"}) {
            const Shown shown = show(formula);
            // From the root sign to the line's end, with the room above the line for the bar.
            const int left = int(shown.X(shown.position));
            const QRect line(left, shown.Top() - 4,
                             int(shown.origin.x() + shown.line.naturalTextWidth()) - left,
                             shown.Bottom() - shown.Top() + 4);
            const QString fault = RootBarFault(shown.picture.copy(line), 40);
            QVERIFY2(fault.isEmpty(), qPrintable(formula + ": " + fault));
        }

        // σc under the root keeps its subscript: c is set lower than σ.
        const Shown shown = show("σz = √σ");
        QTextCursor index(report->document());
        // A cursor has the format of the letter before it.
        index.setPosition(shown.blockStart + shown.position + 1);
        QCOMPARE(index.charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);
        QVERIFY(index.charFormat().boolProperty(kRadicandProperty));
        // The lowest ink of a letter's columns.
        const auto inkBottom = [&](int at) {
            int bottom = -1;
            for (int y = shown.Top(); y < shown.Bottom(); ++y)
                for (int x = int(shown.X(at)) + 1; x < int(shown.X(at + 1)); ++x)
                    if (Ink(shown.picture.pixel(x, y))) bottom = y;
            return bottom;
        };
        const int sigma = inkBottom(shown.position - 1);
        const int c = inkBottom(shown.position);
        QVERIFY2(sigma > 0 && c > sigma, qPrintable(QString("σ %1, c %2").arg(sigma).arg(c)));
    }

    // A design file keeps the parameters; "Nowy" puts back their defaults.
    // A long number typed into a parameter: its message breaks within the summary, and the
    // window stays within the screen while it is shown and after it is corrected.
    void aLongNumberKeepsTheWindowOnTheScreen() {
        Open();
        AnalysisWindow* window = Analysis();
        const QRect screen = window->screen()->availableGeometry();
        QLineEdit* handForce = Analysis()->ParameterEdit(AnalysisParameter::HandForce);
        for (const QString& text : {QString(330, u'9'), QStringLiteral("250")}) {
            handForce->setText(text);
            QTest::qWait(50);
            QVERIFY2(window->frameGeometry().width() <= screen.width(),
                     qPrintable(QString::number(window->frameGeometry().width())));
            QVERIFY2(window->frameGeometry().height() <= screen.height(),
                     qPrintable(QString::number(window->frameGeometry().height())));
        }
        auto* summary = window->findChild<QLabel*>("analysisSummary");
        QVERIFY(summary);
        QVERIFY(summary->text().contains(QStringLiteral("Wszystkie warunki")) ||
                summary->text().contains(QStringLiteral("Niespełnione")));
    }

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

    // The calculation as handed in: title block with the design and the author (remembered),
    // the steps in three columns, each once, page numbers, information and a vector chart.
    void pdfIsTheCalculationDocument() {
        QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        Open();
        Field("load")->setText("25");
        form_->Model().MarkSaved(folder_.filePath("podnosnik-7.podnosnik"));
        Analysis()->AuthorEdit()->setText("Anna Nowak");
        const QString pdf = folder_.filePath("analiza.pdf");
        QString offered;
        Analysis()->SetFileDialog([&](QWidget*, const QString& name) {
            offered = name;
            return pdf;
        });
        Analysis()->findChild<QPushButton*>("savePdfButton")->click();
        QVERIFY(shown_.empty());
        QCOMPARE(offered, folder_.filePath("podnosnik-7 - analiza.pdf"));
        QCOMPARE(QSettings("screwjack", "screwjack").value("analysis/documentAuthor").toString(),
                 QString("Anna Nowak"));

        QCOMPARE(sample::PdfTitle(pdf), QString("Pełna analiza podnośnika: podnosnik-7"));
        QCOMPARE(sample::PdfMetadata(pdf, "dc:creator"), QStringList{"Anna Nowak"});
        QCOMPARE(sample::PdfMetadata(pdf, "dc:description"),
                 QStringList{"Niespełnione warunki: Dopuszczalne naprężenia ks a stal śruby, "
                             "Współczynnik bezpieczeństwa na wyboczenie, Liczba zwojów "
                             "nakrętki, Liczba czynnych zwojów nakrętki (co najmniej zmin), "
                             "Naprężenia zastępcze w wysuniętej śrubie z siłą boczną, Naprężenia "
                             "w końcówce śruby osłabionej otworem kołka, Długość swobodna śruby z "
                             "wymiarów części."});
        QCOMPARE(sample::PdfInfo(pdf, "Creator"), QCoreApplication::applicationName());
        const int pages = sample::PdfPageCount(pdf);
        QVERIFY(pages >= 2);
        QStringList all;
        for (int page = 1; page <= pages; ++page) {
            const QStringList lines = sample::PdfTextLines(pdf, page);
            QVERIFY(lines.contains(QString("strona %1 z %2").arg(page).arg(pages)));
            all << lines;
        }
        const QString text = all.join('\n');
        QCOMPARE(all.first(), QString("Pełna analiza podnośnika"));
        for (const char* expected :
             {"Projekt:", "podnosnik-7", "Autor:", "Anna Nowak", "Udźwig Q", "25 kN", "18 kN/cm²",
              "115 MPa", "Siła ręki na dźwigni Fr", "250 N", "Materiał śruby", "E295",
              "Materiał nakrętki", "CuSn12"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(text.contains(QDate::currentDate().toString("dd.MM.yyyy")));
        // Every step once, with its number, the way the columns give it; a long label may wrap
        // at a blank.
        const QString flowing = all.join(' ');
        for (int k = 0; k < kStepLabels.size(); ++k) {
            const QString numbered = QString("%1. %2").arg(k + 1).arg(kStepLabels[k]);
            QVERIFY2(flowing.count(numbered) == 1, qPrintable(numbered));
        }
        // Q = 25 kN: ks 115 is above E295's 109,6, n is below nmin 5, the nut needs more
        // than ten threads, and the side load and the stop's pin are past kc; the verdict may
        // wrap at any blank.
        QVERIFY(all.join(' ').contains(
            "Niespełnione warunki: Dopuszczalne naprężenia ks a stal "
            "śruby, Współczynnik bezpieczeństwa na "
            "wyboczenie, Liczba zwojów nakrętki, Liczba czynnych "
            "zwojów nakrętki (co najmniej zmin), Naprężenia "
            "zastępcze w wysuniętej śrubie z siłą boczną, "
            "Naprężenia w końcówce śruby osłabionej otworem kołka, Długość swobodna śruby "
            "z wymiarów części."));
        // The dimensions list closes the calculation.
        QVERIFY(text.contains("Wymiary części (zaokrąglone do wymiarów normalnych)"));
        const std::vector<sample::WordBox> words = sample::PdfWordBoxes(pdf, 1);
        const auto x = [&](const QString& word) {
            for (const sample::WordBox& box : words)
                if (box.word == word) return box.xMin;
            return -1.0;
        };
        QVERIFY(x("Dane") >= 0 && x("Dane") < x("Obliczenia") && x("Obliczenia") < x("Wyniki"));
        // Roots read back with their radicand in brackets, under one bar above the glyphs, σc
        // with its subscript (a lower, smaller word).
        for (const char* root : {"σz = √(σc² + (α·τ)²), α = kc/ks", "σz = √(62,88² + (1,565·",
                                 "dd = ∛(32·T/(π·kg))", "dd = ∛(32·"})
            QVERIFY2(text.contains(QString::fromUtf8(root)), root);
        for (const QString start : {"√(σ", "∛(32·T/(π·k"}) {
            int page = 1;
            std::vector<sample::WordBox> line;
            for (; page <= pages && line.empty(); ++page)
                for (const sample::WordBox& box : sample::PdfWordBoxes(pdf, page))
                    if (line.empty() ? box.word == start
                                     : std::abs(box.yMin - line[0].yMin) < 1 ||
                                           (box.yMin > line[0].yMin && box.yMax < line[0].yMax + 1))
                        line.push_back(box);
                    else if (!line.empty())
                        break;
            QVERIFY2(!line.empty(), qPrintable(start));
            const QRectF area(QPointF(line.front().xMin, line.front().yMin - 3),
                              QPointF(line.back().xMax, line.front().yMax));
            const QString fault = RootBarFault(sample::PdfPageArea(pdf, page - 1, area, 600), 100);
            QVERIFY2(fault.isEmpty(), qPrintable(start + ": " + fault));
            if (start != "√(σ") continue;
            const sample::WordBox& index = line.at(1);
            QCOMPARE(index.word, QString("c"));
            QVERIFY(index.yMax > line[0].yMax + 0.2);
            QVERIFY(index.yMax - index.yMin < 0.8 * (line[0].yMax - line[0].yMin));
        }

        // The chart is drawn, not pasted as a picture: its texts are text.
        QCOMPARE(sample::PdfImageCount(pdf), 0);
        QVERIFY(text.contains("Wyboczenie śruby"));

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
