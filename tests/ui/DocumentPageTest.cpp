// The documents as they come out of the real main window, read back with poppler: where the text
// stands on the page, and field and parameter texts printed as typed.
#include "AnalysisWindow.h"
#include "MainWindow.h"
#include "PdfTools.h"
#include "ProjectMenu.h"
#include "ShownMainWindow.h"
#include "UiTestMain.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <memory>
#include <vector>

using namespace screwjack::ui;

namespace {

// Points in a millimetre: 72 to the inch of 25,4 mm.
constexpr double kPointsPerMillimetre = 72.0 / 25.4;
// A4 is 210 mm wide.
constexpr double kA4Width = 210 * kPointsPerMillimetre;
// The PDF writer lays the page out in whole points (A4 as 595 x 842 pt, 20 mm as 57 pt).
constexpr double kTolerance = 0.5;

enum class Document { AnalysisPdf, ReportPdf };

} // namespace

Q_DECLARE_METATYPE(Document)

class DocumentPageTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    std::unique_ptr<ShownMainWindow> program_;

    MainWindow& Form() { return program_->Window(); }

    // Writes the document through its command, the file dialog answered with path.
    void Write(Document document, const QString& path) {
        switch (document) {
        case Document::AnalysisPdf:
            Form().ShowAnalysis();
            Form().Analysis()->SetFileDialog([path](QWidget*, const QString&) { return path; });
            Form().Analysis()->findChild<QPushButton*>("savePdfButton")->click();
            break;
        case Document::ReportPdf:
            Form().findChild<QAction*>("calculateMenuItem")->trigger();
            Form().Project()->SetFileDialog(
                [path](QWidget*, ProjectMenu::FileDialogKind, const QString&) { return path; });
            Form().findChild<QAction*>("exportPdfMenuItem")->trigger();
            break;
        }
    }

  private slots:
    void init() {
        QVERIFY(folder_.isValid());
        program_ = std::make_unique<ShownMainWindow>();
        QVERIFY(QTest::qWaitForWindowExposed(&program_->Window()));
    }

    void cleanup() { program_.reset(); }

    // The margins the README promises: both PDFs have 20 mm all round, the first word of each in
    // the corner, or a little inside it within the analysis's framed title block.
    void textStandsWithinThePromisedMargins_data() {
        QTest::addColumn<Document>("document");
        QTest::addColumn<double>("margin"); // mm, left, right and top
        QTest::addColumn<QString>("firstWord");
        QTest::newRow("Pełna analiza > Zapisz PDF") << Document::AnalysisPdf << 20.0 << "Pełna";
        QTest::newRow("Projekt > Eksportuj raport do PDF")
            << Document::ReportPdf << 20.0 << "Podnośnik";
    }
    void textStandsWithinThePromisedMargins() {
        QFETCH(Document, document);
        QFETCH(double, margin);
        QFETCH(QString, firstWord);
        const QString pdf = folder_.filePath("dokument.pdf");
        Write(document, pdf);
        QVERIFY(program_->ShownErrors().empty());
        const double pageWidth = sample::PdfPageWidth(pdf);
        QVERIFY(std::abs(pageWidth - kA4Width) < 1);

        const std::vector<sample::WordBox> words = sample::PdfWordBoxes(pdf);
        QVERIFY(words.size() > 20);
        const sample::WordBox& first = words.front();
        const double edge = margin * kPointsPerMillimetre;
        QCOMPARE(first.word, firstWord);
        QVERIFY2(
            first.xMin > edge - kTolerance && first.xMin < edge + 3 * kPointsPerMillimetre,
            qPrintable(QString("first word at x = %1 pt, margin %2 pt").arg(first.xMin).arg(edge)));
        // The line's top is at the margin; its box may start a little lower, by the space
        // a heading keeps above itself, but never within the margin.
        QVERIFY2(
            first.yMin > edge - kTolerance && first.yMin < edge + 10 * kPointsPerMillimetre,
            qPrintable(QString("first word at y = %1 pt, margin %2 pt").arg(first.yMin).arg(edge)));
        for (const sample::WordBox& word : words) {
            QVERIFY2(word.xMin > edge - kTolerance && word.xMax < pageWidth - edge + kTolerance,
                     qPrintable(QString("\"%1\" from x = %2 to %3 pt")
                                    .arg(word.word)
                                    .arg(word.xMin)
                                    .arg(word.xMax)));
        }
    }

    // Texts that look like markup are printed as typed, in the table of inputs and in the
    // window's message about the text that does not convert.
    void textsArePrintedAsTyped() {
        const QString fieldText = QStringLiteral("<b>18&amp;<");
        const QString parameterText = QStringLiteral("<b>2&amp;<5");
        Form().findChild<QLineEdit*>("allowableTension")->setText(fieldText);
        Form().ShowAnalysis();
        Form().Analysis()->findChild<QLineEdit*>("Fr")->setText(parameterText);
        const QString pdf = folder_.filePath("analiza.pdf");
        Write(Document::AnalysisPdf, pdf);
        QVERIFY(program_->ShownErrors().empty());

        const QString text = sample::PdfTextLines(pdf).join('\n');
        QVERIFY2(text.contains(fieldText), qPrintable(text));
        QVERIFY2(text.contains(parameterText), qPrintable(text));
        // The window names the parameter's text where the report would be.
        const QString shownReport = Form().Analysis()->Report()->toPlainText();
        QVERIFY2(shownReport.contains(parameterText), qPrintable(shownReport));
    }
};

SCREWJACK_UI_TEST_MAIN(DocumentPageTest)
#include "DocumentPageTest.moc"
