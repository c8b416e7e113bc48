#pragma once

#include "DesignFile.h"
#include "FieldSource.h"
#include "ReportPrinter.h"
#include "ReportSaver.h"

#include <QMainWindow>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class AnalysisWindow;
class ProjectMenu;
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
    // Made when first needed rather than at start-up, where its chart cost a fifth of the time
    // to the window's first showing.
    AnalysisWindow* Analysis() const;
    // The action-list command of that name ("calculateAction", "estimateAction", "printAction").
    QAction* Action(const char* name) const;
    void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    ProjectMenu* Project() const { return projectMenu_; }

    // The fields' texts as a design.
    screwjack::Design FieldsAsDesign() const;
    // Why a design cannot go into the fields (a text longer than its field holds), or nothing.
    std::optional<std::string> DesignDoesNotFit(const screwjack::Design& design) const;
    // Puts the design's texts into the fields; a field cuts a text that DesignDoesNotFit names.
    void ShowDesign(const screwjack::Design& design);

  signals:
    // The window was closed: the program ends.
    void Closed();
    // A field's or an analysis parameter's text changed.
    void DesignEdited();

  public slots:
    void Calculate();
    void EstimateCoreDiameter();
    void PrintReport();
    void ClearReport();
    void SaveReport();
    void ShowThreadTable();
    void ShowAnalysis();
    void Quit();
    void OpenLink();
    // Puts a row of the thread table (an index into kThreadTable) into the five thread fields.
    void TakeThreadRow(int row);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateActions();
    void CreateMenu();
    void FillFileMenu(QMenu& menu);
    void FillAnalysisMenu(QMenu& menu);
    void CreateClientArea();
    QWidget* CreateGroup();
    QWidget* CreatePanel();
    void SetTabOrder();
    void SetNormalSize();
    void CentreOnDesktop();
    // Runs a command's handler; its failures go to the error box.
    void Connect(QAction* action, void (MainWindow::*handler)());
    void ConnectClick(QPushButton* button, void (MainWindow::*handler)());

    ReportView* reportView_ = nullptr;
    std::array<QLineEdit*, screwjack::kFields.size()> fieldEdits_{};
    std::unique_ptr<ThreadTableWindow> threadTableWindow_;
    mutable std::unique_ptr<AnalysisWindow> analysisWindow_;
    ProjectMenu* projectMenu_ = nullptr;
    UrlOpener urlOpener_;
    bool centred_ = false;
    // The save and printer dialogs keep their choices from one command to the next.
    ReportSaver reportSaver_{this};
    ReportPrinter reportPrinter_{this};
};
