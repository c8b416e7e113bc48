// "Pomoc": the guide as the program carries it explains every field of the main window and
// every parameter of the analysis, each in a row of its table; F1 opens it from the main window
// and from the analysis window; "O programie" names the version and the licence.
#include "AnalysisParameters.h"
#include "AnalysisWindow.h"
#include "Fields.h"
#include "HelpMenu.h"
#include "MainWindow.h"
#include "ShownMainWindow.h"
#include "UiTestMain.h"

#include <QAction>
#include <QMessageBox>
#include <QTextBrowser>

#include <memory>

using namespace screwjack::ui;

namespace {

// The guide's table row for a symbol: "| `h` | caption | meaning |", its cells after the symbol.
QStringList RowCells(const QString& guide, const QString& symbol) {
    const QString start = QStringLiteral("| `%1` |").arg(symbol);
    for (const QString& line : guide.split(u'\n')) {
        if (!line.startsWith(start)) continue;
        QStringList cells = line.mid(start.size()).split(u'|', Qt::SkipEmptyParts);
        for (QString& cell : cells)
            cell = cell.trimmed();
        return cells;
    }
    return {};
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ShownMainWindow> shown_;
    MainWindow& Form() { return shown_->Window(); }

  private slots:
    void init() {
        shown_ = std::make_unique<ShownMainWindow>();
        QVERIFY(QTest::qWaitForWindowExposed(&Form()));
    }
    void cleanup() { shown_.reset(); }

    // Every field by its symbol and every parameter by its key, with its caption and a meaning
    // of some words; the tables are the program's own, so a field or a parameter added to them
    // without a word in the guide fails here.
    void everyInputExplained_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("caption");
        for (const screwjack::FieldInfo& field : screwjack::kFields) {
            QString caption = QString::fromUtf8(field.label);
            caption.chop(caption.endsWith(u':') ? 1 : 0);
            QTest::newRow(std::string(field.symbol).c_str())
                << QString::fromUtf8(field.symbol) << caption;
        }
        for (const screwjack::AnalysisParameterInfo& info : screwjack::kAnalysisParameters) {
            QTest::newRow(std::string(info.key).c_str())
                << QString::fromUtf8(info.key) << QString::fromUtf8(info.label);
        }
    }
    void everyInputExplained() {
        QFETCH(QString, symbol);
        QFETCH(QString, caption);
        const QStringList cells = RowCells(GuideText(), symbol);
        QCOMPARE(cells.size(), 2);
        QVERIFY2(cells[0].startsWith(caption), qPrintable(cells[0]));
        QVERIFY2(cells[1].split(u' ').size() >= 3, qPrintable(cells[1]));
    }

    // The guide's chapters a reader looks for.
    void chapters_data() {
        QTest::addColumn<QString>("heading");
        QTest::newRow("fields") << "## Pola okna „Podnośnik”";
        QTest::newRow("report") << "## Jak czytać raport „Oblicz”";
        QTest::newRow("differences") << "## Czym różnią się „Oblicz” i pełna analiza";
        QTest::newRow("sources") << "## Źródła danych inżynierskich";
    }
    void chapters() {
        QFETCH(QString, heading);
        QVERIFY(GuideText().split(u'\n').contains(heading));
    }

    // F1 from the main window and from the analysis window: one guide window, showing the text.
    void f1OpensTheGuide() {
        QTest::keyClick(&Form(), Qt::Key_F1);
        QWidget* guide = Form().Help()->GuideWindow();
        QVERIFY(guide);
        QVERIFY(QTest::qWaitForWindowExposed(guide));
        QCOMPARE(guide->windowTitle(), QStringLiteral("Podnośnik — przewodnik"));
        const auto* text = guide->findChild<QTextBrowser*>("guideText");
        QVERIFY(text->toPlainText().contains(QStringLiteral("Czym różnią się „Oblicz”")));
        guide->hide();

        Form().ShowAnalysis();
        QVERIFY(QTest::qWaitForWindowExposed(Form().Analysis()));
        QTest::keyClick(Form().Analysis(), Qt::Key_F1);
        QCOMPARE(Form().Help()->GuideWindow(), guide);
        QVERIFY(guide->isVisible());
    }

    void aboutNamesVersionAndLicence() {
        Form().Help()->AboutItem()->trigger();
        auto* box = Form().findChild<QMessageBox*>("aboutBox");
        QVERIFY(box);
        QVERIFY(box->text().contains(QStringLiteral(SCREWJACK_VERSION)));
        QVERIFY(box->informativeText().contains(QStringLiteral("GNU General Public License")));
        box->close();
    }
};

SCREWJACK_UI_TEST_MAIN(HelpTest)
#include "HelpTest.moc"
