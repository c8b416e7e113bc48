#pragma once

#include "FieldSource.h"
#include "ReportPrinter.h"
#include "ReportSaver.h"

#include <QMainWindow>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLineEdit;
class QPushButton;
class ThreadTableWindow;
class ReportView;

// The main window "Podnośnik": the fields of the design, the command buttons, the report view,
// the menu and the link. It is the field source of the calculations and owns the thread table
// window.
class MainWindow : public QMainWindow, public screwjack::FieldSource {
    Q_OBJECT

  public:
    // Asks the desktop to open a web address; the answer is not used.
    using UrlOpener = std::function<void(const QUrl&)>;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    std::string FieldText(screwjack::FieldName name) const override;

    ReportView* Report() const { return reportView_; }
    QLineEdit* FieldEdit(screwjack::FieldName name) const;
    ThreadTableWindow* ThreadTable() const { return threadTableWindow_.get(); }
    // The action-list command of that name ("calculateAction", "estimateAction", "printAction").
    QAction* Action(const char* name) const;
    void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }

  signals:
    // The window was closed: the program ends.
    void Closed();

  public slots:
    void Calculate();
    void EstimateCoreDiameter();
    void PrintReport();
    void ClearReport();
    void SaveReport();
    void ShowThreadTable();
    void Quit();
    void OpenLink();

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateActions();
    void CreateMenu();
    void CreateClientArea();
    QWidget* CreateGroup();
    QWidget* CreatePanel();
    void SetTabOrder();
    void FixNormalSize();
    void CentreOnDesktop();
    // Runs a command's handler; its failures go to the error box.
    void Connect(QAction* action, void (MainWindow::*handler)());
    void ConnectClick(QPushButton* button, void (MainWindow::*handler)());

    ReportView* reportView_ = nullptr;
    std::array<QLineEdit*, screwjack::kFields.size()> fieldEdits_{};
    std::unique_ptr<ThreadTableWindow> threadTableWindow_;
    UrlOpener urlOpener_;
    QSize normalSize_;
    bool centred_ = false;
    // The save and printer dialogs keep their choices from one command to the next.
    ReportSaver reportSaver_{this};
    ReportPrinter reportPrinter_{this};
};
