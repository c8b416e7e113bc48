#include "ReportView.h"
#include "ReportBlocks.h"
#include "UiTestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>

#include <string>

using namespace screwjack::report;

using screwjack::ReportColor;
Q_DECLARE_METATYPE(screwjack::ReportColor)

namespace {

// The format of the first character of a block.
QTextCharFormat FirstCharFormat(const ReportView& view, int blockNumber) {
    const QTextBlock block = view.document()->findBlockByNumber(blockNumber);
    return block.begin().fragment().charFormat();
}

} // namespace

class ReportViewTest : public QObject {
    Q_OBJECT

  private slots:
    void linesAreBlocksEndedByALineBreak() {
        ReportView view;
        view.AddLine("Długość swobodna śruby: 390 mm");
        view.AddLine("");
        view.AddLine("ds= 2,525 cm");
        QCOMPARE(Blocks(view),
                 QStringList({"Długość swobodna śruby: 390 mm", "", "ds= 2,525 cm", ""}));
    }

    void lineColours_data() {
        QTest::addColumn<ReportColor>("colour");
        QTest::addColumn<bool>("explicitForeground");
        QTest::addColumn<QColor>("foreground");
        QTest::newRow("window text") << screwjack::ReportColor::WindowText << false << QColor();
        QTest::newRow("green") << screwjack::ReportColor::Green << true << QColor(0, 128, 0);
        QTest::newRow("red") << screwjack::ReportColor::Red << true << QColor(255, 0, 0);
    }
    void lineColours() {
        QFETCH(ReportColor, colour);
        QFETCH(bool, explicitForeground);
        QFETCH(QColor, foreground);
        ReportView view;
        view.SetLineColor(screwjack::ReportColor::Red);
        view.AddLine("before");
        view.SetLineColor(colour);
        view.AddLine("line");
        view.AddLine("next line, same colour");
        for (int block : {1, 2}) {
            const QTextCharFormat format = FirstCharFormat(view, block);
            QCOMPARE(format.hasProperty(QTextFormat::ForegroundBrush), explicitForeground);
            if (explicitForeground) QCOMPARE(format.foreground().color(), foreground);
            // The font is the view's, never set per line.
            QVERIFY(!format.hasProperty(QTextFormat::FontFamilies));
            QVERIFY(!format.hasProperty(QTextFormat::FontPixelSize));
        }
        QCOMPARE(FirstCharFormat(view, 0).foreground().color(), QColor(255, 0, 0));
    }

    void userTextAtTheEndGetsItsOwnLine() {
        ReportView view;
        view.AddLine("first");
        QTextCursor user = view.textCursor();
        user.movePosition(QTextCursor::End);
        view.setTextCursor(user);
        QTest::keyClicks(&view, "typed");
        QCOMPARE(Blocks(view), QStringList({"first", "typed"}));

        view.SetLineColor(screwjack::ReportColor::Green);
        view.AddLine("second");
        QCOMPARE(Blocks(view), QStringList({"first", "typed", "second"}));
        view.AddLine("third");
        QCOMPARE(Blocks(view), QStringList({"first", "typed", "second", "third"}));
        QCOMPARE(FirstCharFormat(view, 2).foreground().color(), QColor(0, 128, 0));
        QCOMPARE(view.LineColor(), screwjack::ReportColor::Green);
    }

    // The caret or selection the user left anywhere does not decide where or how lines go.
    void appendsAtTheEndWhateverTheUserSelected() {
        ReportView view;
        view.AddLine("one");
        view.AddLine("two");
        QTextCursor selection(view.document());
        selection.setPosition(1);
        selection.setPosition(5, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        selection.mergeCharFormat(bold);
        view.setTextCursor(selection);

        view.SetLineColor(screwjack::ReportColor::Red);
        view.AddLine("three");
        QCOMPARE(Blocks(view), QStringList({"one", "two", "three", ""}));
        const QTextCharFormat format = FirstCharFormat(view, 2);
        QCOMPARE(format.foreground().color(), QColor(255, 0, 0));
        QVERIFY(!format.hasProperty(QTextFormat::FontWeight));
        QCOMPARE(view.textCursor().selectionStart(), 1);
        QCOMPARE(view.textCursor().selectionEnd(), 5);
    }

    // Undo takes back nothing the calculations wrote, neither by key nor by the view's slot,
    // whether or not the user typed something after them.
    void undoLeavesTheReportLines_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nothing typed") << QString();
        QTest::newRow("typed after the run") << QStringLiteral("uwaga");
    }
    void undoLeavesTheReportLines() {
        QFETCH(QString, typed);
        ReportView view;
        view.show();
        view.setFocus();
        view.AddLine("Długość swobodna śruby: 390 mm");
        view.SetLineColor(screwjack::ReportColor::Green);
        view.AddLine("Smukłość śruby spełnia warunek");
        QTest::keyClicks(&view, typed);
        const QStringList before = Blocks(view);

        QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
        view.undo();
        QCOMPARE(Blocks(view), before);
        QVERIFY(!view.document()->isUndoAvailable());
    }

    void clearingEmptiesTheReport() {
        ReportView view;
        view.ClearReport();
        QCOMPARE(view.toPlainText(), QString());
        view.AddLine("line");
        view.ClearReport();
        QCOMPARE(Blocks(view), QStringList({""}));
        QCOMPARE(view.CharacterCount(), 0);
    }

    void capacity_data() {
        QTest::addColumn<QString>("userText");
        QTest::newRow("appended lines only") << QString();
        QTest::newRow("with the user's text at the end") << QString(64, u'u');
    }
    // The count is the length of the plain text: one per UTF-16 unit, one per line break.
    void capacity() {
        QFETCH(QString, userText);
        ReportView view;
        // 64 lines and their line breaks, after the user's text, fill the report exactly.
        const std::string line((ReportView::kCapacity - userText.size()) / 64 - 1, 'x');
        if (!userText.isEmpty()) {
            view.setTextCursor(QTextCursor(view.document()));
            QTest::keyClicks(&view, userText);
        }
        for (int i = 0; i < 64; ++i)
            view.AddLine(line);
        QCOMPARE(view.CharacterCount(), ReportView::kCapacity);
        QCOMPARE(view.CharacterCount(), view.toPlainText().size());

        const QString before = view.toPlainText();
        try {
            view.AddLine("");
            QFAIL("a full report took another line");
        } catch (const screwjack::Exception& error) {
            QCOMPARE(error.Message(), std::string("RichEdit line insertion error"));
        }
        QCOMPARE(view.toPlainText(), before);

        view.ClearReport();
        view.AddLine("room again");
        QCOMPARE(view.CharacterCount(), 11);
    }

    // Typing and pasting stop at the capacity too; what fits still goes in.
    void userTextIsHeldToTheCapacity() {
        ReportView view;
        view.show();
        view.setFocus();
        const std::string line(static_cast<std::size_t>(ReportView::kCapacity - 3), 'x');
        view.AddLine(line); // the report holds kCapacity - 2 characters now
        view.moveCursor(QTextCursor::End);
        QTest::keyClicks(&view, "abc");
        QCOMPARE(view.CharacterCount(), ReportView::kCapacity);
        QVERIFY(view.toPlainText().endsWith("\nab"));

        QApplication::clipboard()->setText("pasted");
        view.paste();
        QCOMPARE(view.CharacterCount(), ReportView::kCapacity);
        view.moveCursor(QTextCursor::End);
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(view.CharacterCount(), ReportView::kCapacity);

        // Typing over a selection frees what it replaces.
        view.moveCursor(QTextCursor::End);
        view.moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
        view.moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
        QTest::keyClicks(&view, "yz");
        QVERIFY(view.toPlainText().endsWith("\nyz"));
    }

    void viewBehaviour() {
        ReportView view;
        QCOMPARE(view.objectName(), QString("reportView"));
        QVERIFY(view.tabChangesFocus());
        QCOMPARE(view.contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(view.lineWrapMode(), QTextEdit::WidgetWidth);
        QVERIFY(!view.isReadOnly());
    }

    void newLinesScrollIntoView() {
        ReportView view;
        view.resize(524, 371);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.verticalScrollBar()->setValue(0);
        for (int line = 0; line < 100; ++line)
            view.AddLine("line " + std::to_string(line));
        QVERIFY(view.verticalScrollBar()->maximum() > 0);
        QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    }

    void runEditIsOneEdit_data() {
        QTest::addColumn<QString>("userText");
        QTest::addColumn<QStringList>("lastBlocks");
        QTest::newRow("report ends with a line break")
            << QString() << QStringList{"line 99", "run 1", "run 2", "run 3", ""};
        QTest::newRow("user's text at the end")
            << QString("typed") << QStringList{"line 99", "typed", "run 1", "run 2", "run 3"};
    }
    // A run's appends reach the document as one change, laid out and scrolled into view once,
    // and leave the lines and colours that separate appends leave.
    void runEditIsOneEdit() {
        QFETCH(QString, userText);
        QFETCH(QStringList, lastBlocks);
        ReportView view;
        view.resize(524, 371);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (int line = 0; line < 100; ++line)
            view.AddLine("line " + std::to_string(line));
        if (!userText.isEmpty()) {
            view.moveCursor(QTextCursor::End);
            QTest::keyClicks(&view, userText);
        }
        view.verticalScrollBar()->setValue(0);

        QSignalSpy changes(view.document(), &QTextDocument::contentsChange);
        {
            const ReportView::RunEdit edit(view);
            view.AddLine("run 1");
            view.SetLineColor(screwjack::ReportColor::Green);
            view.AddLine("run 2");
            view.AddLine("run 3");
            QCOMPARE(changes.count(), 0);
            QCOMPARE(view.verticalScrollBar()->value(), 0);
        }
        QCOMPARE(changes.count(), 1);
        QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
        QCOMPARE(Blocks(view).mid(99), lastBlocks);
        const int firstRunBlock = userText.isEmpty() ? 100 : 101;
        QVERIFY(!FirstCharFormat(view, firstRunBlock).hasProperty(QTextFormat::ForegroundBrush));
        QCOMPARE(FirstCharFormat(view, firstRunBlock + 1).foreground().color(), QColor(0, 128, 0));
        QCOMPARE(FirstCharFormat(view, firstRunBlock + 2).foreground().color(), QColor(0, 128, 0));
        QCOMPARE(view.CharacterCount(), view.toPlainText().size());
        QVERIFY(!view.document()->isUndoAvailable());
    }

    // A run ended by a full report keeps the lines that fit, shown and in view, and the report
    // goes on as before afterwards.
    void runEditEndedByAFullReport() {
        ReportView view;
        view.resize(524, 371);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const std::string line(99, 'x'); // 100 characters with its line break
        for (int i = 0; i < 655; ++i)
            view.AddLine(line);
        const qsizetype before = view.CharacterCount();
        QCOMPARE(before, 65500);
        view.verticalScrollBar()->setValue(0);

        QSignalSpy changes(view.document(), &QTextDocument::contentsChange);
        try {
            const ReportView::RunEdit edit(view);
            view.AddLine("fits");
            view.AddLine(line);
            QFAIL("a line past the capacity went in");
        } catch (const screwjack::Exception& error) {
            QCOMPARE(error.Message(), std::string("RichEdit line insertion error"));
        }
        QCOMPARE(changes.count(), 1);
        QCOMPARE(view.CharacterCount(), before + 5);
        QCOMPARE(Blocks(view).mid(Blocks(view).size() - 2), QStringList({"fits", ""}));
        QCOMPARE(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());

        view.AddLine("more");
        QCOMPARE(changes.count(), 2);
        QCOMPARE(view.CharacterCount(), before + 10);
    }

    void selectionHiddenWithoutFocus() {
        QWidget window;
        auto* view = new ReportView(&window);
        auto* other = new QLineEdit(&window);
        other->move(0, 200);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        view->AddLine("selected text");
        view->setFocus();
        QTextCursor selection(view->document());
        selection.setPosition(0);
        selection.setPosition(8, QTextCursor::KeepAnchor);
        view->setTextCursor(selection);

        other->setFocus();
        QTRY_VERIFY(!view->hasFocus());
        QVERIFY(!view->textCursor().hasSelection());

        view->setFocus();
        QTRY_VERIFY(view->hasFocus());
        QCOMPARE(view->textCursor().selectedText(), QString("selected"));
    }
};

SCREWJACK_UI_TEST_MAIN(ReportViewTest)
#include "ReportViewTest.moc"
