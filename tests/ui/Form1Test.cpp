#include "Exceptions.h"
#include "LinkAddress.h"
#include "ReportView.h"
#include "UiTestMain.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>

#include <memory>
#include <vector>

using screwjack::FieldName;

namespace {

struct ShownError {
    QString caption;
    QString text;
};

QStringList Blocks(const TReportView& view) {
    QStringList blocks;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
        blocks.append(block.text());
    return blocks;
}

// The explicit foreground of a report line, or an invalid colour for the view's text colour.
QColor LineColour(const TReportView& view, int line) {
    const QTextCharFormat format =
        view.document()->findBlockByNumber(line).begin().fragment().charFormat();
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                            : QColor();
}

const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kDefault;

} // namespace

class Form1Test : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;
    std::vector<ShownError> shown_;
    TErrorPresenter previousPresenter_;

    template <class T = QWidget>
    T* Child(const char* name) const {
        T* child = form_->findChild<T*>(QString::fromUtf8(name));
        if (!child) qFatal("no child %s", name);
        return child;
    }
    TReportView* Report() const { return form_->ReportView(); }
    void Click(const char* button) {
        QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton);
    }
    void Trigger(const char* menuItem) { Child<QAction>(menuItem)->trigger(); }

  private slots:
    void init() {
        shown_.clear();
        previousPresenter_ = SetErrorPresenter([this](const QString& caption, const QString& text) {
            shown_.push_back({caption, text});
        });
        form_ = std::make_unique<TForm1>();
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() {
        form_.reset();
        SetErrorPresenter(previousPresenter_);
    }

    void windowLayout() {
        QCOMPARE(form_->windowTitle(), QString("Podnośnik"));
        QCOMPARE(form_->centralWidget()->size(), QSize(889, 401));
        QCOMPARE(Report()->geometry(), QRect(365, 0, 524, 371));
        QCOMPARE(Child("GroupBox1")->geometry(), QRect(0, 0, 365, 371));
        QCOMPARE(Child("Panel1")->geometry(), QRect(0, 371, 889, 30));
        QCOMPARE(Child<QGroupBox>("GroupBox1")->title(), QString("Dane:"));
        QCOMPARE(Child("Label9")->pos(), QPoint(8, 8));
        // Centred on the 1280 x 1024 desktop.
        const QRect frame = form_->frameGeometry();
        QCOMPARE(frame.topLeft(), QPoint((1280 - frame.width()) / 2, (1024 - frame.height()) / 2));
        // The border cannot be dragged.
        QCOMPARE(form_->minimumSize(), form_->maximumSize());
    }

    void maximisedTheReportTakesTheRoom() {
        form_->showMaximized();
        QTRY_VERIFY(form_->centralWidget()->width() > 889);
        const QSize client = form_->centralWidget()->size();
        QVERIFY(client.height() > 401);
        QCOMPARE(Child("GroupBox1")->geometry(), QRect(0, 0, 365, client.height() - 30));
        QCOMPARE(Report()->geometry(), QRect(365, 0, client.width() - 365, client.height() - 30));
        QCOMPARE(Child("Panel1")->geometry(), QRect(0, client.height() - 30, client.width(), 30));

        form_->showNormal();
        QTRY_COMPARE(form_->centralWidget()->size(), QSize(889, 401));
        QCOMPARE(form_->minimumSize(), form_->maximumSize());
    }

    void fields_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("h") << "Edit1"
                           << "Label1"
                           << "Wysokość podnośnika h [mm]:" << QRect(8, 36, 129, 24) << "325";
        QTest::newRow("E") << "Edit2"
                           << "Label4"
                           << "Moduł Younga [MPa]:" << QRect(8, 265, 129, 24) << "200000";
        QTest::newRow("Q") << "Edit3"
                           << "Label2"
                           << "Udźwig Q [kN]:" << QRect(8, 80, 129, 24) << "20";
        QTest::newRow("mu") << "Edit4"
                            << "Label5"
                            << "Współczynnik tarcia na gwincie:" << QRect(152, 265, 121, 24)
                            << "0,1";
        QTest::newRow("Dz") << "Edit5"
                            << "Label6"
                            << "Dz [mm]:" << QRect(152, 169, 121, 24) << "50";
        QTest::newRow("Dw") << "Edit6"
                            << "Label7"
                            << "Dw [mm]:" << QRect(152, 217, 121, 24) << "22";
        QTest::newRow("kc") << "Edit7"
                            << "Label3"
                            << "kc [MPa]:" << QRect(8, 169, 129, 24) << "180";
        QTest::newRow("ks") << "Edit8"
                            << "Label8"
                            << "ks:" << QRect(8, 217, 129, 24) << "115";
        QTest::newRow("d3") << "Edit9"
                            << "Label10"
                            << "d3 [mm]:" << QRect(224, 128, 65, 24) << "22,5";
        QTest::newRow("P") << "Edit10"
                           << "Label11"
                           << "P [mm]:" << QRect(80, 128, 65, 24) << "5";
        QTest::newRow("d2") << "Edit11"
                            << "Label12"
                            << "d2 [mm]:" << QRect(152, 128, 65, 24) << "25,5";
        QTest::newRow("d") << "Edit12"
                           << "Label13"
                           << "d [mm]:" << QRect(8, 128, 65, 24) << "28";
        QTest::newRow("D1") << "Edit13"
                            << "Label14"
                            << "D1 [mm]:" << QRect(296, 128, 65, 24) << "23";
        QTest::newRow("kr") << "Edit14"
                            << "Label15"
                            << "kr:" << QRect(288, 168, 73, 24) << "18";
    }
    void fields() {
        QFETCH(QString, field);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        auto* edit = Child<QLineEdit>(field.toUtf8().constData());
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->geometry(), geometry);
        QCOMPARE(edit->parentWidget()->objectName(), QString("GroupBox1"));
        QCOMPARE(Child<QLabel>(label.toUtf8().constData())->text(), caption);
        // The calculations read the field's current text.
        edit->setText(text + "9");
        const FieldName name = *screwjack::FindField(field.toStdString());
        QCOMPARE(QString::fromStdString(form_->FieldText(name)), text + "9");
    }

    void buttons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("BitBtn1") << "BitBtn1"
                                 << "Drukuj" << QRect(120, 336, 82, 25);
        QTest::newRow("BitBtn2") << "BitBtn2"
                                 << "Wyczyść" << QRect(24, 336, 89, 25);
        QTest::newRow("BitBtn3") << "BitBtn3"
                                 << "Oblicz" << QRect(216, 304, 129, 25);
        QTest::newRow("BitBtn4") << "BitBtn4"
                                 << "Tabela gwintów" << QRect(216, 336, 129, 25);
        QTest::newRow("BitBtn5") << "BitBtn5"
                                 << "Oblicz wstępne wymiary" << QRect(24, 304, 177, 25);
    }
    void buttons() {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        auto* widget = Child<QPushButton>(button.toUtf8().constData());
        QCOMPARE(widget->text(), caption);
        QCOMPARE(widget->geometry(), geometry);
        QVERIFY(!widget->icon().isNull());
        QCOMPARE(widget->iconSize(), QSize(16, 16));
    }

    void focusStartsInTheReportAndTabWalksTheGroup() {
        QCOMPARE(QApplication::focusWidget(), Report());
        QStringList walk;
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walk.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(walk, QStringList({"Edit1",   "Edit3",   "Edit8",   "Edit2",   "Edit4",
                                    "Edit5",   "Edit6",   "Edit7",   "Edit9",   "Edit10",
                                    "Edit11",  "Edit12",  "Edit13",  "Edit14",  "BitBtn1",
                                    "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "RichEdit1"}));
    }

    void menu_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::newRow("Action21") << "Action21"
                                  << "&Oblicz wstępne wymiary";
        QTest::newRow("Oblicz1") << "Oblicz1"
                                 << "O&blicz";
        QTest::newRow("Wyczy1") << "Wyczy1"
                                << "&Wyczyść";
        QTest::newRow("Zapisz1") << "Zapisz1"
                                 << "&Zapisz";
        QTest::newRow("Action31") << "Action31"
                                  << "&Drukuj";
        QTest::newRow("abelagwintw1") << "abelagwintw1"
                                      << "&Tabela gwintów";
        QTest::newRow("Zakocz1") << "Zakocz1"
                                 << "Z&akończ";
    }
    void menu() {
        QFETCH(QString, item);
        QFETCH(QString, text);
        auto* plik = Child<QMenu>("Plik1");
        QCOMPARE(plik->title(), QString("&Plik"));
        auto* action = Child<QAction>(item.toUtf8().constData());
        QVERIFY(plik->actions().contains(action));
        QCOMPARE(action->text(), text);
        const bool isZapisz = item == "Zapisz1";
        QCOMPARE(action->shortcut(), isZapisz ? QKeySequence("Ctrl+S") : QKeySequence());
    }

    void menuItemsInOrder() {
        // The separator stands just before "Zakończ"; nothing else is in the menu.
        QStringList order;
        for (const QAction* entry : Child<QMenu>("Plik1")->actions())
            order << (entry->isSeparator() ? QString("-") : entry->objectName());
        QCOMPARE(order, QStringList({"Action21", "Oblicz1", "Wyczy1", "Zapisz1", "Action31",
                                     "abelagwintw1", "-", "Zakocz1"}));
    }

    void ctrlSSavesFromTheThreadTableWindowToo() {
        auto* zapisz = Child<QAction>("Zapisz1");
        QObject::disconnect(zapisz, &QAction::triggered, form_.get(), nullptr); // no dialog
        QSignalSpy saves(zapisz, &QAction::triggered);
        Click("BitBtn4");
        TForm2* table = form_->Form2();
        table->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(table));
        QTest::keyClick(table, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saves.count(), 1);
    }

    // Each row types one key into a field holding "22,5" with the caret at its end.
    void keyFilter_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("digit") << "Edit9" << int(Qt::Key_7) << none << "7"
                               << "22,57";
        QTest::newRow("comma") << "Edit9" << int(Qt::Key_Comma) << none << ","
                               << "22,5,";
        QTest::newRow("backspace") << "Edit9" << int(Qt::Key_Backspace) << none << "\b"
                                   << "22,";
        QTest::newRow("point") << "Edit9" << int(Qt::Key_Period) << none << "."
                               << "22,5";
        QTest::newRow("minus") << "Edit1" << int(Qt::Key_Minus) << none << "-"
                               << "22,5";
        QTest::newRow("letter") << "Edit2" << int(Qt::Key_E) << none << "e"
                                << "22,5";
        QTest::newRow("blank") << "Edit13" << int(Qt::Key_Space) << none << " "
                               << "22,5";
        QTest::newRow("Enter") << "Edit4" << int(Qt::Key_Return) << none << "\r"
                               << "22,5";
        QTest::newRow("Ctrl+V") << "Edit9" << int(Qt::Key_V) << ctrl << "\x16"
                                << "22,5";
        QTest::newRow("Ctrl+X") << "Edit9" << int(Qt::Key_X) << ctrl << "\x18"
                                << "22,5";
        QTest::newRow("Ctrl+Z") << "Edit9" << int(Qt::Key_Z) << ctrl << "\x1a"
                                << "22,5";
        QTest::newRow("Delete is no character") << "Edit9" << int(Qt::Key_Delete) << none << ""
                                                << "22,5";
        QTest::newRow("Left is no character") << "Edit9" << int(Qt::Key_Left) << none << ""
                                              << "22,5";
        QTest::newRow("Shift+Insert pastes")
            << "Edit9" << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << ""
            << "22,5x.1";
        QTest::newRow("Edit14 takes a point") << "Edit14" << int(Qt::Key_Period) << none << "."
                                              << "22,5.";
        QTest::newRow("Edit14 takes Ctrl+V") << "Edit14" << int(Qt::Key_V) << ctrl << "\x16"
                                             << "22,5x.1";
    }
    void keyFilter() {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, result);
        QApplication::clipboard()->setText("x.1");
        auto* edit = Child<QLineEdit>(field.toUtf8().constData());
        edit->setText("22,5");
        edit->setFocus();
        // The key events as the X server delivers them, control characters included.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(edit, &press);
        QApplication::sendEvent(edit, &release);
        QCOMPARE(edit->text(), result);
    }

    // Composed text (dead keys, an input method) keeps only what the keys themselves may type;
    // the unfiltered field takes it whole.
    void composedText_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("result");
        QTest::newRow("filtered") << "Edit9"
                                  << "22,57,";
        QTest::newRow("unfiltered") << "Edit14"
                                    << "22,5é.-7x,";
    }
    void composedText() {
        QFETCH(QString, field);
        QFETCH(QString, result);
        auto* edit = Child<QLineEdit>(field.toUtf8().constData());
        edit->setText("22,5");
        edit->setFocus();
        QInputMethodEvent composed;
        composed.setCommitString(QString::fromUtf8("é.-7x,"));
        QApplication::sendEvent(edit, &composed);
        QCOMPARE(edit->text(), result);
    }

    void caretKeysStillMoveInAFilteredField() {
        auto* edit = Child<QLineEdit>("Edit9");
        edit->setFocus();
        edit->setCursorPosition(4);
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, "3a.");
        QCOMPARE(edit->text(), QString("32,5"));
    }

    void obliczWritesTheReport() {
        Click("BitBtn3");
        const QStringList lines = Blocks(*Report());
        QCOMPARE(lines.size(), 25);
        QCOMPARE(lines.first(), QString(65, u'_'));
        QCOMPARE(lines[1], QString("Długość swobodna śruby: 390 mm"));
        QCOMPARE(lines[23], QString("Gwint został prawidłowo dobrany!"));
        QCOMPARE(lines.last(), QString());
        QCOMPARE(LineColour(*Report(), 0), kDefault);
        QCOMPARE(LineColour(*Report(), 3), kDefault);
        QCOMPARE(lines[4], QString("Smukłość śruby spełnia warunek"));
        QCOMPARE(LineColour(*Report(), 4), kGreen);
        QCOMPARE(LineColour(*Report(), 23), kGreen);

        // The menu runs it again; the second report starts in the colour the first left.
        Trigger("Oblicz1");
        QCOMPARE(Report()->document()->blockCount(), 49);
        QCOMPARE(LineColour(*Report(), 24), kGreen);
        QCOMPARE(Report()->document()->findBlockByNumber(24).text(), QString(65, u'_'));
        QVERIFY(shown_.empty());
    }

    void redVerdictStaysInForce() {
        Child<QLineEdit>("Edit1")->setText("234,375"); // slenderness exactly 100
        Click("BitBtn3");
        QCOMPARE(Report()->document()->blockCount(), 6);
        QCOMPARE(LineColour(*Report(), 4), kRed);
        Click("BitBtn3");
        QCOMPARE(LineColour(*Report(), 5), kRed);
    }

    void estimateWritesAGreenLine() {
        Click("BitBtn5");
        Trigger("Action21");
        QCOMPARE(Blocks(*Report()),
                 QStringList({"Wstępna średnica rdzenia śruby: d1>1,36 cm.",
                              "Wstępna średnica rdzenia śruby: d1>1,36 cm.", ""}));
        QCOMPARE(LineColour(*Report(), 0), kGreen);
        QCOMPARE(LineColour(*Report(), 1), kGreen);
    }

    void errorsReachTheErrorBox_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("report");
        QTest::newRow("empty h") << "Edit1"
                                 << ""
                                 << "BitBtn3"
                                 << "'' is not a valid floating point value."
                                 << QStringList{QString(65, u'_'), ""};
        QTest::newRow("kr with a point")
            << "Edit14"
            << "18.5"
            << "BitBtn5"
            << "'18.5' is not a valid floating point value." << QStringList{""};
        QTest::newRow("zero d3") << "Edit9"
                                 << "0"
                                 << "BitBtn3"
                                 << "Floating point division by zero."
                                 << QStringList{QString(65, u'_'), "Długość swobodna śruby: 390 mm",
                                                "Promień bezwładności śruby: 0 mm", ""};
    }
    void errorsReachTheErrorBox() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, command);
        QFETCH(QString, message);
        QFETCH(QStringList, report);
        Child<QLineEdit>(field.toUtf8().constData())->setText(text);
        Click(command.toUtf8().constData());
        QCOMPARE(shown_.size(), 1u);
        QCOMPARE(shown_[0].caption, QString("Form1_test")); // from the executable's name
        QCOMPARE(shown_[0].text, message);
        QCOMPARE(Blocks(*Report()), report);

        // Nothing was rolled back and the window carries on.
        QVERIFY(form_->isVisible());
        Click(command.toUtf8().constData());
        QCOMPARE(shown_.size(), 2u);
        QCOMPARE(shown_[1].text, message);
    }

    void clearing_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("button") << false;
        QTest::newRow("menu") << true;
    }
    void clearing() {
        QFETCH(bool, fromMenu);
        Click("BitBtn3");
        fromMenu ? Trigger("Wyczy1") : Click("BitBtn2");
        QCOMPARE(Report()->toPlainText(), QString());
        fromMenu ? Trigger("Wyczy1") : Click("BitBtn2");
        QCOMPARE(Report()->toPlainText(), QString());
        Click("BitBtn5");
        QCOMPARE(Report()->document()->blockCount(), 2);
    }

    void userTextAtTheEndThenOblicz() {
        Click("BitBtn5");
        Report()->setFocus();
        Report()->moveCursor(QTextCursor::End);
        QTest::keyClicks(Report(), "uwaga");
        Click("BitBtn3");
        const QStringList lines = Blocks(*Report());
        QCOMPARE(lines[1], QString("uwaga"));
        QCOMPARE(lines[2], QString(65, u'_'));
        QCOMPARE(lines.last(), QString("Gwint został prawidłowo dobrany!"));
    }

    void fullReportStopsTheCommand() {
        int runs = 0;
        while (shown_.empty() && runs < 200) {
            Click("BitBtn3");
            ++runs;
        }
        QCOMPARE(shown_.size(), 1u);
        QCOMPARE(shown_[0].text, QString("RichEdit line insertion error."));
        // A default run is 842 characters and 24 line breaks: 75 runs fit into 65536.
        QCOMPARE(runs, 76);
        QVERIFY(Report()->CharacterCount() <= TReportView::kCapacity);
    }

    void threadTableShownHiddenShownInPlace() {
        TForm2* table = form_->Form2();
        QVERIFY(!table->isVisible());
        Click("BitBtn4");
        QTRY_VERIFY(table->isVisible());
        QVERIFY(!table->isModal());
        table->move(100, 120);
        const QPoint place = table->pos();
        table->close();
        QTRY_VERIFY(!table->isVisible());
        Trigger("abelagwintw1");
        QTRY_VERIFY(table->isVisible());
        QCOMPARE(table->pos(), place);
        // The main window stays usable meanwhile.
        Click("BitBtn5");
        QCOMPARE(Report()->document()->blockCount(), 2);
    }

    void linkOpensTheAddress() {
        std::vector<QUrl> opened;
        form_->SetUrlOpener([&](const QUrl& url) { opened.push_back(url); });
        auto* link = Child<QLabel>("Label9");
        QCOMPARE(link->text(), QString(kLinkAddress));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(opened.size(), 1u);
        QCOMPARE(opened[0], QUrl("https://pl.wikipedia.org/wiki/Gwint_trapezowy"));
        QTest::mouseClick(link, Qt::RightButton);
        QCOMPARE(opened.size(), 1u);
    }

    void fonts() {
        QCOMPARE(Report()->document()->defaultFont().family(), QString("MS Sans Serif"));
        QCOMPARE(Report()->document()->defaultFont().pixelSize(), 13);
        QCOMPARE(Child("Edit1")->font().family(), QString("MS Sans Serif"));
        QCOMPARE(Child("Label9")->font().family(), QString("Tahoma"));
        // Both families resolve to one font on this machine.
        QCOMPARE(QFontInfo(Report()->font()).family(), QFontInfo(Child("Label9")->font()).family());
    }

    void zakonczClosesTheProgram() {
        QSignalSpy closed(form_.get(), &TForm1::Closed);
        Click("BitBtn4");
        Trigger("Zakocz1");
        QCOMPARE(closed.count(), 1);
        QVERIFY(!form_->isVisible());
        QVERIFY(!form_->Form2()->isVisible());
    }
};

SCREWJACK_UI_TEST_MAIN(Form1Test)
#include "Form1Test.moc"
