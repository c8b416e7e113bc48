// "Rysunek złożeniowy": opened from the "Analiza" menu, it follows the design as it is edited,
// says why a design has no drawing, zooms, and saves the drawing as SVG, PDF and DXF through its
// buttons and the file dialog, each file read back by the program that reads its format.
#include "DrawingWindow.h"
#include "DesignModel.h"
#include "FullAnalysis.h"
#include "JackDimensions.h"
#include "MainWindow.h"
#include "UiTestMain.h"
#include "UserSettings.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace screwjack::ui;
using screwjack::FieldName;

namespace {

// The dimension texts of the window's SVG by their symbols.
QMap<QString, QString> DimensionTexts(const QByteArray& svg) {
    QMap<QString, QString> texts;
    static const QRegularExpression element(
        QStringLiteral("class=\"wymiar\" data-symbol=\"([^\"]*)\">([^<]*)</text>"));
    auto matches = element.globalMatch(QString::fromUtf8(svg));
    while (matches.hasNext()) {
        const auto match = matches.next();
        texts.insert(match.captured(1), match.captured(2));
    }
    return texts;
}

// The nut's height as the dimensions list of the model's design has it, with a decimal comma.
QString ListedNutHeight(const DesignModel& model) {
    screwjack::FullAnalysis analysis;
    screwjack::AnalyseJack(model, model.Parameters(), analysis);
    const auto jack = screwjack::DimensionJack(analysis);
    const double value = jack.Find(screwjack::JackPart::Nut, "Hn")->value;
    return QString::number(value, 'f', 2)
        .remove(QRegularExpression(QStringLiteral("\\.?0+$")))
        .replace(QLatin1Char('.'), QLatin1Char(','));
}

// Answers the next file dialog with the path, typed into its name field as a user types it,
// once the dialog has been shown a while (its folder's listing is read behind it).
void AnswerFileDialog(const QString& path) {
    auto* timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, ticks, path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || ++*ticks < 5) return;
        timer->stop();
        timer->deleteLater();
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    timer->start(20);
}

QString Run(const QString& program, const QStringList& arguments, int* status) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    *status = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

} // namespace

class DrawingWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void OpensFromTheAnalysisMenuAndFollowsTheDesign();
    void SavesAllThreeFormats();
};

void DrawingWindowTest::OpensFromTheAnalysisMenuAndFollowsTheDesign() {
    MainWindow window;
    window.show();
    QAction* item = window.findChild<QAction*>(QStringLiteral("drawingMenuItem"));
    QVERIFY(item);
    QCOMPARE(item->text().remove(QLatin1Char('&')), QStringLiteral("Rysunek złożeniowy…"));
    item->trigger();
    DrawingWindow* drawing = window.Drawing();
    QVERIFY(drawing && drawing->isVisible());
    QVERIFY(drawing->Current().has_value());
    QVERIFY2(drawing->Status().startsWith(QStringLiteral("Arkusz A3, podziałka 1:")),
             qPrintable(drawing->Status()));

    // A heavier load: a taller nut in the list, and in the drawing.
    QSignalSpy redrawn(drawing, &DrawingWindow::Redrawn);
    const QString before = DimensionTexts(drawing->FileBytes(DrawingFileFormat::Svg))["Hn"];
    window.Model().SetFieldText(FieldName::Load, "40");
    QVERIFY(redrawn.wait(5000));
    const QString after = DimensionTexts(drawing->FileBytes(DrawingFileFormat::Svg))["Hn"];
    QCOMPARE(after, ListedNutHeight(window.Model()));
    QVERIFY2(after != before, qPrintable(before + " " + after));

    // A load that is no number: no drawing, and the reason.
    window.Model().SetFieldText(FieldName::Load, "4x");
    QVERIFY(redrawn.wait(5000));
    QVERIFY(!drawing->Current().has_value());
    QVERIFY2(drawing->Status().startsWith(QStringLiteral("Brak rysunku: ")),
             qPrintable(drawing->Status()));
    QVERIFY(drawing->Status().contains(QStringLiteral("4x")));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, drawing->FileBytes(DrawingFileFormat::Svg));
    window.Model().SetFieldText(FieldName::Load, "20");
    QVERIFY(redrawn.wait(5000));
    QVERIFY(drawing->Current().has_value());

    // Zoom: a step is a quarter more; Ctrl+0 fits the whole sheet in the window.
    auto* sheet = drawing->findChild<QWidget*>(QStringLiteral("drawingSheet"));
    const int width = sheet->width();
    drawing->findChild<QPushButton*>(QStringLiteral("zoomIn"))->click();
    QVERIFY(std::abs(sheet->width() - width * 1.25) <= 1);
    drawing->findChild<QPushButton*>(QStringLiteral("wholeSheet"))->click();
    QVERIFY(sheet->width() <= drawing->findChild<QWidget*>()->window()->width());
}

void DrawingWindowTest::SavesAllThreeFormats() {
    UserSettings().setValue(DocumentAuthorKey(), QStringLiteral("Anna Nowak"));
    MainWindow window;
    window.show();
    window.ShowDrawing();
    DrawingWindow* drawing = window.Drawing();
    QTemporaryDir folder;
    const QString svg = folder.filePath(QStringLiteral("jack.svg"));
    const QString pdf = folder.filePath(QStringLiteral("jack.pdf"));
    const QString dxf = folder.filePath(QStringLiteral("jack.dxf"));
    for (const auto& [button, path] :
         {std::pair{"saveSvg", svg}, {"savePdf", pdf}, {"saveDxf", dxf}}) {
        AnswerFileDialog(path);
        drawing->findChild<QPushButton*>(QString::fromUtf8(button))->click();
        QVERIFY2(QFile::exists(path), button);
    }

    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgBytes = svgFile.readAll();
    QVERIFY(svgBytes.startsWith("<?xml"));
    QVERIFY(svgBytes.contains(">Anna Nowak<"));
    QVERIFY(svgBytes.contains(">Podnośnik śrubowy<"));

    int status = 0;
    const QString pdfCheck = Run(QStringLiteral(SCREWJACK_CHECK_PDF),
                                 {pdf, QStringLiteral("Podnośnik śrubowy"),
                                  QStringLiteral("Anna Nowak"), QStringLiteral("Nakrętka")},
                                 &status);
    QVERIFY2(status == 0, qPrintable(pdfCheck));
    const QString dxfCheck =
        Run(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(SCREWJACK_CHECK_DXF), dxf, QStringLiteral("Podnośnik śrubowy"),
             QStringLiteral("Anna Nowak")},
            &status);
    QVERIFY2(status == 0, qPrintable(dxfCheck));
}

SCREWJACK_UI_TEST_MAIN(DrawingWindowTest)
#include "DrawingWindowTest.moc"
