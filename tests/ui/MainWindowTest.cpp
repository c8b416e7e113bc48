#include "MainWindow.h"
#include "AnalysisWindow.h"
#include "Exceptions.h"
#include "LinkAddress.h"
#include "ReportBlocks.h"
#include "ReportView.h"
#include "ThreadTableWindow.h"
#include "UiTestMain.h"

#include <QAccessible>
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
#include <QStyle>
#include <QTextBlock>

#include <memory>
#include <vector>

using namespace screwjack::ui;

using screwjack::FieldName;

namespace {

struct ShownError {
    QString caption;
    QString text;
};

// The explicit foreground of a report line, or an invalid colour for the view's text colour.
QColor LineColour(const ReportView& view, int line) {
    const QTextCharFormat format =
        view.document()->findBlockByNumber(line).begin().fragment().charFormat();
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                            : QColor();
}

const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
const QColor kDefault;

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> form_;
    std::vector<ShownError> shown_;
    ErrorPresenter previousPresenter_;

    template <class T = QWidget>
    T* Child(const char* name) const {
        T* child = form_->findChild<T*>(QString::fromUtf8(name));
        if (!child) qFatal("no child %s", name);
        return child;
    }
    ReportView* Report() const { return form_->Report(); }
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
        form_ = std::make_unique<MainWindow>();
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }
    void cleanup() {
        form_.reset();
        SetErrorPresenter(previousPresenter_);
    }

    // The frame and caption are those of a group box under the style sheet below, drawn
    // without the sheet restyling the fields, labels and buttons inside the group.
    void groupFrameAsItsStyleSheetDrawsIt() {
        auto* group = Child<QGroupBox>("inputGroup");
        QVERIFY(group->styleSheet().isEmpty());
        QVERIFY(!Child("liftHeightLabel")->style()->inherits("QStyleSheetStyle"));

        QWidget window;
        auto* reference = new QGroupBox(QStringLiteral("Dane:"), &window);
        reference->setStyleSheet(
            "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
            "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px; }"
            "* { font-family: \"MS Sans Serif\"; font-size: 13px; }");
        reference->resize(group->size());
        const auto picture = [](QWidget* widget) {
            QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            return image;
        };
        const QImage drawn = picture(group);
        QCOMPARE(drawn, picture(reference));
        // The frame line is there: the left edge, below the caption's line.
        QVERIFY(qAlpha(drawn.pixel(0, 100)) > 0);
    }

    // The analysis window and its chart come with their first use, not with the start.
    void analysisWindowMadeWhenFirstNeeded() {
        const auto analysisWindows = [] {
            int count = 0;
            for (QWidget* widget : QApplication::topLevelWidgets())
                count += qobject_cast<AnalysisWindow*>(widget) != nullptr;
            return count;
        };
        QCOMPARE(analysisWindows(), 0);
        form_->ShowAnalysis();
        QCOMPARE(analysisWindows(), 1);
        QVERIFY(form_->Analysis()->isVisible());
    }

    void windowLayout() {
        QCOMPARE(form_->windowTitle(), QString("Podnośnik"));
        QCOMPARE(form_->centralWidget()->size(), QSize(889, 401));
        QCOMPARE(Report()->geometry(), QRect(365, 0, 524, 371));
        QCOMPARE(Child("inputGroup")->geometry(), QRect(0, 0, 365, 371));
        QCOMPARE(Child("linkPanel")->geometry(), QRect(0, 371, 889, 30));
        QCOMPARE(Child<QGroupBox>("inputGroup")->title(), QString("Dane:"));
        QCOMPARE(Child("link")->pos(), QPoint(8, 8));
        // Centred on the 1280 x 1024 desktop.
        const QRect frame = form_->frameGeometry();
        QCOMPARE(frame.topLeft(), QPoint((1280 - frame.width()) / 2, (1024 - frame.height()) / 2));
        // The designed size is the smallest; a larger one is allowed, so window managers offer
        // to maximise the window.
        QCOMPARE(form_->minimumSize(), form_->size());
        QCOMPARE(form_->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    void maximisedTheReportTakesTheRoom() {
        form_->showMaximized();
        QTRY_VERIFY(form_->centralWidget()->width() > 889);
        const QSize client = form_->centralWidget()->size();
        QVERIFY(client.height() > 401);
        QCOMPARE(Child("inputGroup")->geometry(), QRect(0, 0, 365, client.height() - 30));
        QCOMPARE(Report()->geometry(), QRect(365, 0, client.width() - 365, client.height() - 30));
        QCOMPARE(Child("linkPanel")->geometry(),
                 QRect(0, client.height() - 30, client.width(), 30));

        form_->showNormal();
        QTRY_COMPARE(form_->centralWidget()->size(), QSize(889, 401));
        QCOMPARE(form_->minimumSize(), form_->size());
    }

    void fields_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("h") << "liftHeight"
                           << "liftHeightLabel"
                           << "Wysokość podnośnika h [mm]:" << QRect(8, 36, 129, 24) << "325";
        QTest::newRow("E") << "youngsModulus"
                           << "youngsModulusLabel"
                           << "Moduł Younga [MPa]:" << QRect(8, 265, 129, 24) << "200000";
        QTest::newRow("Q") << "load"
                           << "loadLabel"
                           << "Udźwig Q [kN]:" << QRect(8, 80, 129, 24) << "20";
        QTest::newRow("mu") << "threadFriction"
                            << "threadFrictionLabel"
                            << "Współczynnik tarcia na gwincie:" << QRect(152, 265, 121, 24)
                            << "0,1";
        QTest::newRow("Dz") << "collarOuterDiameter"
                            << "collarOuterDiameterLabel"
                            << "Dz [mm]:" << QRect(152, 169, 121, 24) << "50";
        QTest::newRow("Dw") << "collarInnerDiameter"
                            << "collarInnerDiameterLabel"
                            << "Dw [mm]:" << QRect(152, 217, 121, 24) << "22";
        QTest::newRow("kc") << "allowableCompression"
                            << "allowableCompressionLabel"
                            << "kc [MPa]:" << QRect(8, 169, 129, 24) << "180";
        QTest::newRow("ks") << "allowableTorsion"
                            << "allowableTorsionLabel"
                            << "ks:" << QRect(8, 217, 129, 24) << "115";
        QTest::newRow("d3") << "coreDiameter"
                            << "coreDiameterLabel"
                            << "d3 [mm]:" << QRect(224, 128, 65, 24) << "22,5";
        QTest::newRow("P") << "pitch"
                           << "pitchLabel"
                           << "P [mm]:" << QRect(80, 128, 65, 24) << "5";
        QTest::newRow("d2") << "pitchDiameter"
                            << "pitchDiameterLabel"
                            << "d2 [mm]:" << QRect(152, 128, 65, 24) << "25,5";
        QTest::newRow("d") << "majorDiameter"
                           << "majorDiameterLabel"
                           << "d [mm]:" << QRect(8, 128, 65, 24) << "28";
        QTest::newRow("D1") << "nutMinorDiameter"
                            << "nutMinorDiameterLabel"
                            << "D1 [mm]:" << QRect(296, 128, 65, 24) << "23";
        QTest::newRow("kr") << "allowableTension"
                            << "allowableTensionLabel"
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
        QCOMPARE(edit->parentWidget()->objectName(), QString("inputGroup"));
        QCOMPARE(Child<QLabel>(label.toUtf8().constData())->text(), caption);
        // The calculations read the field's current text.
        edit->setText(text + "9");
        const FieldName name = *screwjack::FindFieldBySymbol(QTest::currentDataTag());
        QCOMPARE(QString::fromStdString(form_->FieldText(name)), text + "9");
        // A screen reader names the field by its label, without the colon.
        auto* labelWidget = Child<QLabel>(label.toUtf8().constData());
        QCOMPARE(labelWidget->buddy(), edit);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
        QVERIFY(accessible);
        QString spoken = caption;
        spoken.chop(1);
        QCOMPARE(accessible->text(QAccessible::Name), spoken);
    }

    // Each field's tooltip: its meaning, unit, default and the calculations that read it.
    void toolTips_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("tip");
        QTest::newRow("kr") << "allowableTension"
                            << "Naprężenia dopuszczalne na rozciąganie kr\nJednostka: kN/cm²\n"
                               "Domyślnie: 18 kN/cm²\nCzyta: „Oblicz wstępne wymiary”";
        QTest::newRow("ks") << "allowableTorsion"
                            << "Naprężenia dopuszczalne na skręcanie ks (liczba całkowita)\n"
                               "Jednostka: MPa\nDomyślnie: 115 MPa\n"
                               "Czytają: „Oblicz”, pełna analiza";
        QTest::newRow("mu") << "threadFriction"
                            << "Współczynnik tarcia na gwincie μ\nLiczba bez jednostki\n"
                               "Domyślnie: 0,1\nCzyta: pełna analiza\n"
                               "„Oblicz” przyjmuje kąt tarcia 5°54′ i tego pola nie czyta";
        QTest::newRow("Q") << "load"
                           << "Udźwig Q, siła osiowa w śrubie\nJednostka: kN\nDomyślnie: 20 kN\n"
                              "Czytają: „Oblicz”, „Oblicz wstępne wymiary”, pełna analiza";
        QTest::newRow("d3") << "coreDiameter"
                            << "Średnica rdzenia śruby d3\nJednostka: mm\nDomyślnie: 22,5 mm\n"
                               "Czytają: „Oblicz”, pełna analiza";
    }
    void toolTips() {
        QFETCH(QString, field);
        QFETCH(QString, tip);
        QCOMPARE(Child(field.toUtf8().constData())->toolTip(), tip);
    }

    // Every field has one, and where its label names a unit, the tooltip names the same.
    void everyFieldHasATooltipAgreeingWithItsLabel() {
        for (QLineEdit* edit : Child("inputGroup")->findChildren<QLineEdit*>()) {
            const QString tip = edit->toolTip();
            QVERIFY2(tip.contains("Domyślnie: "), qPrintable(edit->objectName()));
            const QString label = Child<QLabel>((edit->objectName() + "Label").toUtf8())->text();
            const qsizetype open = label.indexOf('[');
            if (open < 0) continue;
            const QString unit = label.mid(open + 1, label.indexOf(']') - open - 1);
            QVERIFY2(tip.contains("Jednostka: " + unit + "\n"), qPrintable(tip));
        }
    }

    void buttons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("printButton") << "printButton"
                                     << "Drukuj" << QRect(120, 336, 82, 25);
        QTest::newRow("clearButton") << "clearButton"
                                     << "Wyczyść" << QRect(24, 336, 89, 25);
        QTest::newRow("calculateButton") << "calculateButton"
                                         << "Oblicz" << QRect(216, 304, 129, 25);
        QTest::newRow("threadTableButton") << "threadTableButton"
                                           << "Tabela gwintów" << QRect(216, 336, 129, 25);
        QTest::newRow("estimateButton") << "estimateButton"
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
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), caption);
    }

    // Enter and Return press the focused button, as Space does.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterPressesTheFocusedButton() {
        QFETCH(int, key);
        const auto press = [key](QPushButton* button) {
            button->setFocus();
            QTest::keyClick(button, Qt::Key(key));
        };
        press(Child<QPushButton>("calculateButton"));
        QCOMPARE(Blocks(*Report()).size(), 25);
        press(Child<QPushButton>("clearButton"));
        QCOMPARE(Report()->toPlainText(), QString());
        press(Child<QPushButton>("estimateButton"));
        QCOMPARE(Report()->document()->blockCount(), 2);
    }

    void focusStartsInTheReportAndTabWalksTheGroup() {
        QCOMPARE(QApplication::focusWidget(), Report());
        QStringList walk;
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walk.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(walk, QStringList({"liftHeight",          "load",
                                    "allowableTorsion",    "youngsModulus",
                                    "threadFriction",      "collarOuterDiameter",
                                    "collarInnerDiameter", "allowableCompression",
                                    "coreDiameter",        "pitch",
                                    "pitchDiameter",       "majorDiameter",
                                    "nutMinorDiameter",    "allowableTension",
                                    "printButton",         "clearButton",
                                    "calculateButton",     "threadTableButton",
                                    "estimateButton",      "reportView"}));
    }

    void menu_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::newRow("estimateMenuItem") << "estimateMenuItem"
                                          << "&Oblicz wstępne wymiary";
        QTest::newRow("calculateMenuItem") << "calculateMenuItem"
                                           << "O&blicz";
        QTest::newRow("clearMenuItem") << "clearMenuItem"
                                       << "&Wyczyść";
        QTest::newRow("saveMenuItem") << "saveMenuItem"
                                      << "&Zapisz";
        QTest::newRow("printMenuItem") << "printMenuItem"
                                       << "&Drukuj";
        QTest::newRow("threadTableMenuItem") << "threadTableMenuItem"
                                             << "&Tabela gwintów";
        QTest::newRow("quitMenuItem") << "quitMenuItem"
                                      << "Z&akończ";
    }
    void menu() {
        QFETCH(QString, item);
        QFETCH(QString, text);
        auto* plik = Child<QMenu>("fileMenu");
        QCOMPARE(plik->title(), QString("&Plik"));
        auto* action = Child<QAction>(item.toUtf8().constData());
        QVERIFY(plik->actions().contains(action));
        QCOMPARE(action->text(), text);
        const bool isZapisz = item == "saveMenuItem";
        QCOMPARE(action->shortcut(), isZapisz ? QKeySequence("Ctrl+S") : QKeySequence());
    }

    void menuItemsInOrder() {
        // The separator stands just before "Zakończ"; nothing else is in the menu.
        QStringList order;
        for (const QAction* entry : Child<QMenu>("fileMenu")->actions())
            order << (entry->isSeparator() ? QString("-") : entry->objectName());
        QCOMPARE(order, QStringList({"estimateMenuItem", "calculateMenuItem", "clearMenuItem",
                                     "saveMenuItem", "printMenuItem", "threadTableMenuItem", "-",
                                     "quitMenuItem"}));
    }

    void ctrlSSavesFromTheThreadTableWindowToo() {
        auto* zapisz = Child<QAction>("saveMenuItem");
        QObject::disconnect(zapisz, &QAction::triggered, form_.get(), nullptr); // no dialog
        QSignalSpy saves(zapisz, &QAction::triggered);
        Click("threadTableButton");
        ThreadTableWindow* table = form_->ThreadTable();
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
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("digit") << "coreDiameter" << int(Qt::Key_7) << none << "7"
                               << "22,57";
        QTest::newRow("comma") << "coreDiameter" << int(Qt::Key_Comma) << none << ","
                               << "22,5,";
        QTest::newRow("backspace") << "coreDiameter" << int(Qt::Key_Backspace) << none << "\b"
                                   << "22,";
        // A point is the decimal comma: dropped, "0.1" would read "01".
        QTest::newRow("point") << "coreDiameter" << int(Qt::Key_Period) << none << "."
                               << "22,5,";
        QTest::newRow("keypad decimal, point")
            << "threadFriction" << int(Qt::Key_Period) << keypad << "."
            << "22,5,";
        QTest::newRow("keypad decimal, comma") << "load" << int(Qt::Key_Comma) << keypad << ","
                                               << "22,5,";
        QTest::newRow("keypad digit") << "load" << int(Qt::Key_3) << keypad << "3"
                                      << "22,53";
        QTest::newRow("minus") << "liftHeight" << int(Qt::Key_Minus) << none << "-"
                               << "22,5";
        QTest::newRow("letter") << "youngsModulus" << int(Qt::Key_E) << none << "e"
                                << "22,5";
        QTest::newRow("blank") << "nutMinorDiameter" << int(Qt::Key_Space) << none << " "
                               << "22,5";
        QTest::newRow("Enter") << "threadFriction" << int(Qt::Key_Return) << none << "\r"
                               << "22,5";
        // Ctrl+V pastes as the context menu's "Wklej" does, whatever the clipboard holds.
        QTest::newRow("Ctrl+V") << "coreDiameter" << int(Qt::Key_V) << ctrl << "\x16"
                                << "22,5x.1";
        QTest::newRow("Delete is no character")
            << "coreDiameter" << int(Qt::Key_Delete) << none << ""
            << "22,5";
        QTest::newRow("Left is no character") << "coreDiameter" << int(Qt::Key_Left) << none << ""
                                              << "22,5";
        QTest::newRow("Shift+Insert pastes")
            << "coreDiameter" << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << ""
            << "22,5x.1";
        QTest::newRow("allowableTension takes a point")
            << "allowableTension" << int(Qt::Key_Period) << none << "."
            << "22,5.";
        // Ctrl+Backspace would delete a word; X11 sends it with or without the backspace
        // character.
        QTest::newRow("Ctrl+Backspace") << "coreDiameter" << int(Qt::Key_Backspace) << ctrl << "\b"
                                        << "22,5";
        QTest::newRow("Ctrl+Backspace, no character")
            << "liftHeight" << int(Qt::Key_Backspace) << ctrl << ""
            << "22,5";
        QTest::newRow("allowableTension takes Ctrl+Backspace")
            << "allowableTension" << int(Qt::Key_Backspace) << ctrl << "\b"
            << "22,";
        QTest::newRow("allowableTension takes Ctrl+V")
            << "allowableTension" << int(Qt::Key_V) << ctrl << "\x16"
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

    // The context menu's shortcuts, each as the X server sends it (with its control character),
    // through the filter of a numeric field: select all, copy, cut, undo, redo.
    void editingShortcutsWorkInAFilteredField() {
        auto* edit = Child<QLineEdit>("load");
        edit->setFocus();
        const auto press = [edit](Qt::Key key, Qt::KeyboardModifiers modifiers, const char* text) {
            QKeyEvent down(QEvent::KeyPress, key, modifiers, QString::fromLatin1(text));
            QKeyEvent up(QEvent::KeyRelease, key, modifiers, QString::fromLatin1(text));
            QApplication::sendEvent(edit, &down);
            QApplication::sendEvent(edit, &up);
        };
        QTest::keyClicks(edit, "5");
        QCOMPARE(edit->text(), QString("205"));
        press(Qt::Key_A, Qt::ControlModifier, "\x01");
        QCOMPARE(edit->selectedText(), QString("205"));
        QApplication::clipboard()->clear();
        press(Qt::Key_C, Qt::ControlModifier, "\x03");
        QCOMPARE(QApplication::clipboard()->text(), QString("205"));
        press(Qt::Key_X, Qt::ControlModifier, "\x18");
        QCOMPARE(edit->text(), QString());
        press(Qt::Key_Z, Qt::ControlModifier, "\x1a");
        QCOMPARE(edit->text(), QString("205"));
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a");
        QCOMPARE(edit->text(), QString());
        press(Qt::Key_V, Qt::ControlModifier, "\x16");
        QCOMPARE(edit->text(), QString("205"));
        // The point typed as a comma is undone as one typed character.
        press(Qt::Key_Period, Qt::NoModifier, ".");
        QCOMPARE(edit->text(), QString("205,"));
        press(Qt::Key_Z, Qt::ControlModifier, "\x1a");
        QCOMPARE(edit->text(), QString("205"));
    }

    // "0.1" typed key by key into μ reads "0,1" and the check reads one tenth, never 1.
    void typedPointIsTheDecimalComma() {
        auto* edit = Child<QLineEdit>("threadFriction");
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, "0.1");
        QCOMPARE(edit->text(), QString("0,1"));
        QCOMPARE(form_->FieldText(FieldName::ThreadFriction), std::string("0,1"));
    }

    // Composed text (dead keys, an input method) keeps only what the keys themselves may type;
    // the unfiltered field takes it whole.
    void composedText_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("result");
        QTest::newRow("filtered") << "coreDiameter"
                                  << "22,5,7,";
        QTest::newRow("unfiltered") << "allowableTension"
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
        auto* edit = Child<QLineEdit>("coreDiameter");
        edit->setFocus();
        edit->setCursorPosition(4);
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, "3a");
        QCOMPARE(edit->text(), QString("32,5"));
    }

    void obliczWritesTheReport() {
        Click("calculateButton");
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
        Trigger("calculateMenuItem");
        QCOMPARE(Report()->document()->blockCount(), 49);
        QCOMPARE(LineColour(*Report(), 24), kGreen);
        QCOMPARE(Report()->document()->findBlockByNumber(24).text(), QString(65, u'_'));
        QVERIFY(shown_.empty());
    }

    void redVerdictStaysInForce() {
        Child<QLineEdit>("liftHeight")->setText("234,375"); // slenderness exactly 100
        Click("calculateButton");
        QCOMPARE(Report()->document()->blockCount(), 6);
        QCOMPARE(LineColour(*Report(), 4), kRed);
        Click("calculateButton");
        QCOMPARE(LineColour(*Report(), 5), kRed);
    }

    void estimateWritesAGreenLine() {
        Click("estimateButton");
        Trigger("estimateMenuItem");
        QCOMPARE(Blocks(*Report()),
                 QStringList({"Wstępna średnica rdzenia śruby: d1>1,36 cm.",
                              "Wstępna średnica rdzenia śruby: d1>1,36 cm.", ""}));
        QCOMPARE(LineColour(*Report(), 0), kGreen);
        QCOMPARE(LineColour(*Report(), 1), kGreen);
    }

    void eachRunIsOneEdit_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("coreDiameter");
        QTest::addColumn<int>("lines");
        QTest::newRow("Oblicz") << "calculateButton"
                                << "22,5" << 24;
        QTest::newRow("Oblicz wstępne wymiary") << "estimateButton"
                                                << "22,5" << 1;
        QTest::newRow("Oblicz ended by an error") << "calculateButton"
                                                  << "0" << 3;
    }
    // The report lays a run out once, however many lines it appends.
    void eachRunIsOneEdit() {
        QFETCH(QString, command);
        QFETCH(QString, coreDiameter);
        QFETCH(int, lines);
        Child<QLineEdit>("coreDiameter")->setText(coreDiameter);
        QSignalSpy changes(Report()->document(), &QTextDocument::contentsChange);
        Click(command.toUtf8().constData());
        QCOMPARE(changes.count(), 1);
        QCOMPARE(Report()->document()->blockCount(), lines + 1);
    }

    void errorsReachTheErrorBox_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("report");
        QTest::newRow("empty h") << "liftHeight"
                                 << ""
                                 << "calculateButton"
                                 << "'' is not a valid floating point value."
                                 << QStringList{QString(65, u'_'), ""};
        QTest::newRow("kr with a point")
            << "allowableTension"
            << "18.5"
            << "estimateButton"
            << "'18.5' is not a valid floating point value." << QStringList{""};
        QTest::newRow("zero d3") << "coreDiameter"
                                 << "0"
                                 << "calculateButton"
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
        QCOMPARE(shown_[0].caption, QString("Main_window_test")); // from the executable's name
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
        Click("calculateButton");
        fromMenu ? Trigger("clearMenuItem") : Click("clearButton");
        QCOMPARE(Report()->toPlainText(), QString());
        fromMenu ? Trigger("clearMenuItem") : Click("clearButton");
        QCOMPARE(Report()->toPlainText(), QString());
        Click("estimateButton");
        QCOMPARE(Report()->document()->blockCount(), 2);
    }

    void userTextAtTheEndThenOblicz() {
        Click("estimateButton");
        Report()->setFocus();
        Report()->moveCursor(QTextCursor::End);
        QTest::keyClicks(Report(), "uwaga");
        Click("calculateButton");
        const QStringList lines = Blocks(*Report());
        QCOMPARE(lines[1], QString("uwaga"));
        QCOMPARE(lines[2], QString(65, u'_'));
        QCOMPARE(lines.last(), QString("Gwint został prawidłowo dobrany!"));
    }

    void fullReportStopsTheCommand() {
        int runs = 0;
        while (shown_.empty() && runs < 200) {
            Click("calculateButton");
            ++runs;
        }
        QCOMPARE(shown_.size(), 1u);
        QCOMPARE(shown_[0].text, QString("RichEdit line insertion error."));
        // A default run is 842 characters and 24 line breaks: 75 runs fit into 65536.
        QCOMPARE(runs, 76);
        QVERIFY(Report()->CharacterCount() <= ReportView::kCapacity);
    }

    void threadTableShownHiddenShownInPlace() {
        ThreadTableWindow* table = form_->ThreadTable();
        QVERIFY(!table->isVisible());
        Click("threadTableButton");
        QTRY_VERIFY(table->isVisible());
        QVERIFY(!table->isModal());
        table->move(100, 120);
        const QPoint place = table->pos();
        table->close();
        QTRY_VERIFY(!table->isVisible());
        Trigger("threadTableMenuItem");
        QTRY_VERIFY(table->isVisible());
        QCOMPARE(table->pos(), place);
        // The main window stays usable meanwhile.
        Click("estimateButton");
        QCOMPARE(Report()->document()->blockCount(), 2);
    }

    void linkOpensTheAddress() {
        std::vector<QUrl> opened;
        form_->SetUrlOpener([&](const QUrl& url) { opened.push_back(url); });
        auto* link = Child<QLabel>("link");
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
        QCOMPARE(Child("liftHeight")->font().family(), QString("MS Sans Serif"));
        QCOMPARE(Child("link")->font().family(), QString("Tahoma"));
        // Both families resolve to one font on this machine.
        QCOMPARE(QFontInfo(Report()->font()).family(), QFontInfo(Child("link")->font()).family());
    }

    void zakonczClosesTheProgram() {
        QSignalSpy closed(form_.get(), &MainWindow::Closed);
        Click("threadTableButton");
        Trigger("quitMenuItem");
        QCOMPARE(closed.count(), 1);
        QVERIFY(!form_->isVisible());
        QVERIFY(!form_->ThreadTable()->isVisible());
    }
};

SCREWJACK_UI_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
