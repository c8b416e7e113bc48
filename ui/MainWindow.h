#pragma once

#include "DesignModel.h"
#include "FieldSource.h"
#include "MainWindowLayout.h"
#include "ReportPrinter.h"
#include "ReportSaver.h"

#include <QMainWindow>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace screwjack::report {
class ReportView;
}

namespace screwjack::ui {

using report::ReportPrinter;
using report::ReportSaver;
using report::ReportView;

class AnalysisVerdictLabel;
class AnalysisWindow;
class AnalysisWindowBase;
class DrawingWindow;
class EditMenu;
class HelpMenu;
class LinkLabel;
class ProjectMenu;
class ThreadTableWindow;

// The main window "Podnośnik": the fields of the design, the command buttons, the report view,
// the menu and the link. Its fields edit the design model, the calculations' field source; it
// owns the thread table window and, once first shown, the analysis window.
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
    // The design the fields and the analysis parameters edit.
    DesignModel& Model() { return design_; }
    const DesignModel& Model() const { return design_; }
    // The analysis window, made when first asked for rather than at start-up, where its chart
    // cost a fifth of the time to the window's first showing; nothing but showing it asks. The
    // program loads it from the analysis module then (AnalysisModule.h), whose failure is thrown.
    AnalysisWindowBase* AnalysisBase();
    // The same window as the class it is, for code with the analysis window linked in (tests,
    // benchmarks: LinkedAnalysisWindow.cpp, which defines it).
    AnalysisWindow* Analysis();
    // The drawing's window, once shown; nullptr before.
    DrawingWindow* Drawing() const { return drawingWindow_.get(); }
    // The action-list commands: "Oblicz", "Oblicz wstępne wymiary", "Drukuj".
    QAction* Command(screwjack::ui::ListedAction action) const {
        return actions_[screwjack::ui::Index(action)];
    }
    void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    ProjectMenu* Project() const { return projectMenu_.get(); }
    EditMenu* Edit() const { return editMenu_; }
    HelpMenu* Help() const { return helpMenu_; }
    // The full analysis's verdict in the panel, live whether its window is open or not.
    AnalysisVerdictLabel* Verdict() const { return verdict_; }
    // The panel's mark that the report was written for earlier fields, shown while it is so.
    QLabel* StaleReportMark() const { return staleMark_; }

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
    void ShowAnalysis();
    // "Rysunek złożeniowy": the drawing's window, made when first shown.
    void ShowDrawing();
    // The analysis window, scrolled to the step with this anchor ("step-…").
    void ShowAnalysisStep(const QString& anchor);
    // At start-up: the analysis window again, where it was, if it was open when the program was
    // last closed.
    void ReopenWindowsLeftOpen();
    void Quit();
    void OpenLink();
    // Puts a row of the thread table (an index into kThreadTable) into the five thread fields.
    void TakeThreadRow(int row);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void CreateActions();
    // Gives the menu "Projekt", which ProjectMenu fills.
    QMenu& CreateMenu();
    void FillFileMenu(QMenu& menu);
    void FillAnalysisMenu(QMenu& menu);
    // The panel's texts after the link: the analysis's verdict and the stale report's mark.
    void AddPanelTexts();
    void MarkReportStale(bool stale);
    void CreateClientArea();
    QWidget* CreateGroup();
    QWidget* CreatePanel();
    void SetTabOrder();
    void SetNormalSize();
    // The fields follow a design put into the model.
    void ShowDesignTexts();
    void ShowFieldText(screwjack::FieldName name);
    // Runs a command's handler; its failures go to the error box.
    void Connect(QAction* action, void (MainWindow::*handler)());
    void ConnectClick(QPushButton* button, void (MainWindow::*handler)());

    // First, so that it outlives everything that edits it.
    DesignModel design_;
    ReportView* reportView_ = nullptr;
    std::array<QLineEdit*, screwjack::kFields.size()> fieldEdits_{};
    std::array<QAction*, screwjack::ui::kActions.size()> actions_{};
    std::array<QPushButton*, screwjack::ui::kButtonPlaces.size()> buttons_{};
    QFrame* linkPanel_ = nullptr;
    LinkLabel* link_ = nullptr;
    std::unique_ptr<ThreadTableWindow> threadTableWindow_;
    std::unique_ptr<DrawingWindow> drawingWindow_;
    std::unique_ptr<AnalysisWindowBase> analysisWindow_;
    std::unique_ptr<ProjectMenu> projectMenu_;
    EditMenu* editMenu_ = nullptr; // owned by their menus
    HelpMenu* helpMenu_ = nullptr;
    AnalysisVerdictLabel* verdict_ = nullptr;
    QLabel* staleMark_ = nullptr;
    UrlOpener urlOpener_;
    bool centred_ = false;
    // The save and printer dialogs keep their choices from one command to the next.
    ReportSaver reportSaver_{this};
    ReportPrinter reportPrinter_{this};
};

} // namespace screwjack::ui
