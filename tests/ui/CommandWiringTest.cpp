// Every button, menu item and shortcut of the main window runs its own command and no other.
// Each command is recognised by what it does: the report's content, the save dialog appearing,
// the printer error (no print server is reachable here), the thread table shown, the window
// closed.
#include "MainWindow.h"
#include "ReportBlocks.h"
#include "ReportView.h"
#include "ThreadTableWindow.h"
#include "UiTestMain.h"

#include <QAction>
#include <QFileDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTimer>

#include <memory>

using namespace screwjack::ui;

namespace {

enum class Control { Button, MenuItem, Shortcut };

} // namespace

Q_DECLARE_METATYPE(Control)

class CommandWiringTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window_;
    QStringList errors_;
    bool saveDialogShown_ = false;
    ErrorPresenter previousPresenter_;

    // The commands seen since the control was used, by the marks they leave.
    QStringList CommandsSeen(const QSignalSpy& closed) const {
        QStringList seen;
        const QStringList report = Blocks(*window_->Report());
        if (report == QStringList{""}) seen << "clear";
        if (report.size() > 2 && report[report.size() - 2] == "Gwint został prawidłowo dobrany!")
            seen << "calculate";
        if (report.size() > 2 &&
            report[report.size() - 2] == "Wstępna średnica rdzenia śruby: d1>1,36 cm.")
            seen << "estimate";
        if (saveDialogShown_) seen << "save";
        if (errors_ == QStringList{"There is no default printer currently selected."})
            seen << "print";
        else if (!errors_.isEmpty())
            seen << "error: " + errors_.join(" | ");
        if (window_->ThreadTable()->isVisible()) seen << "threadTable";
        if (!closed.isEmpty()) seen << "quit";
        return seen;
    }

  private slots:
    void init() {
        errors_.clear();
        saveDialogShown_ = false;
        previousPresenter_ = SetErrorPresenter(
            [this](const QString&, const QString& text) { errors_.append(text); });
        window_ = std::make_unique<MainWindow>();
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // A line of the user's own, so that clearing shows.
        window_->Report()->AddLine("notatka");
    }
    void cleanup() {
        window_->ThreadTable()->hide();
        window_.reset();
        SetErrorPresenter(previousPresenter_);
    }

    void eachControlRunsItsCommand_data() {
        QTest::addColumn<Control>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("command");
        QTest::newRow("Oblicz button") << Control::Button << "calculateButton"
                                       << "calculate";
        QTest::newRow("Oblicz wstępne wymiary button") << Control::Button << "estimateButton"
                                                       << "estimate";
        QTest::newRow("Wyczyść button") << Control::Button << "clearButton"
                                        << "clear";
        QTest::newRow("Drukuj button") << Control::Button << "printButton"
                                       << "print";
        QTest::newRow("Tabela gwintów button") << Control::Button << "threadTableButton"
                                               << "threadTable";
        QTest::newRow("Plik > Oblicz wstępne wymiary") << Control::MenuItem << "estimateMenuItem"
                                                       << "estimate";
        QTest::newRow("Plik > Oblicz") << Control::MenuItem << "calculateMenuItem"
                                       << "calculate";
        QTest::newRow("Plik > Wyczyść") << Control::MenuItem << "clearMenuItem"
                                        << "clear";
        QTest::newRow("Plik > Zapisz") << Control::MenuItem << "saveMenuItem"
                                       << "save";
        QTest::newRow("Plik > Drukuj") << Control::MenuItem << "printMenuItem"
                                       << "print";
        QTest::newRow("Plik > Tabela gwintów") << Control::MenuItem << "threadTableMenuItem"
                                               << "threadTable";
        QTest::newRow("Plik > Zakończ") << Control::MenuItem << "quitMenuItem"
                                        << "quit";
        QTest::newRow("Ctrl+S") << Control::Shortcut << "Ctrl+S"
                                << "save";
    }
    void eachControlRunsItsCommand() {
        QFETCH(Control, control);
        QFETCH(QString, name);
        QFETCH(QString, command);
        QSignalSpy closed(window_.get(), &MainWindow::Closed);
        // The save dialog is modal: note it and cancel it once it is up.
        QTimer dialogWatch;
        connect(&dialogWatch, &QTimer::timeout, this, [this] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                saveDialogShown_ = dialog->acceptMode() == QFileDialog::AcceptSave;
                dialog->reject();
            }
        });
        dialogWatch.start(10);

        switch (control) {
        case Control::Button:
            QTest::mouseClick(window_->findChild<QPushButton*>(name), Qt::LeftButton);
            break;
        case Control::MenuItem:
            window_->findChild<QAction*>(name)->trigger();
            break;
        case Control::Shortcut:
            QTest::keySequence(window_.get(), QKeySequence(name));
            break;
        }
        QCOMPARE(CommandsSeen(closed), QStringList{command});
    }
};

SCREWJACK_UI_TEST_MAIN(CommandWiringTest)
#include "CommandWiringTest.moc"
