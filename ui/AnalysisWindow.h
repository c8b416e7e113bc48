#pragma once

#include "AnalysisParameters.h"
#include "AnalysisReportBrowser.h"
#include "AnalysisWindowBase.h"
#include "CalculationDocument.h"
#include "FieldSource.h"
#include "FullAnalysis.h"
#include "ReportPrinter.h"

#include <QDateTime>
#include <QPointF>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSplitter;
class QTextBrowser;
class QTextDocument;

namespace screwjack::ui {

using report::AnalysisReportBrowser;
using report::CalculationDocument;
using report::PdfDocumentInfo;
using report::ReportPrinter;

class BucklingChart;
class DesignModel;

// "Pełna analiza podnośnika": the full analysis of the design. Left, the analysis parameters,
// one field or list per row of the parameter table; right, the worked report with typeset
// formulas over the buckling chart. The parameters are the design model's: an edit here is a
// change of the design (taken back by "Edycja" like a field's), and whatever the model holds,
// here or from the main window, a file or an undo, shows here. The report follows every change;
// a text that does not convert shows its message in red in place of the report, since the user
// is still typing. "Zapisz PDF…" writes the report with the inputs and the chart as a PDF,
// "Drukuj" prints the same document. Created hidden when first asked for and kept for the
// program's life; closing it only hides it. The program loads it as a module (AnalysisModule.h).
class AnalysisWindow : public AnalysisWindowBase {
    Q_OBJECT

  public:
    // Shows the save dialog for a PDF opened on offered and gives the chosen file, or an empty
    // string when it was cancelled. Tests put their own step here.
    using FileDialogStep = std::function<QString(QWidget* parent, const QString& offered)>;
    explicit AnalysisWindow(DesignModel& design, QWidget* parent = nullptr);
    ~AnalysisWindow() override;

    void ShowAnalysis() override;
    void ShowStep(const QString& anchor) override;
    void TakeUndoKeys(EditMenu& menu) override;

    // The field of a number parameter, or nullptr for a material.
    QLineEdit* ParameterEdit(screwjack::AnalysisParameter parameter) const;
    // The list of a material parameter (ParameterChoices), or nullptr for a number.
    QComboBox* ChoiceBox(screwjack::AnalysisParameter parameter) const;
    QComboBox* MaterialBox() const {
        return ChoiceBox(screwjack::AnalysisParameter::ScrewMaterial);
    }
    QTextBrowser* Report() const { return report_; }
    // The verdict at the top: all checks met, or each failed check as a link to its step.
    QLabel* Summary() const { return summary_; }
    QLineEdit* AuthorEdit() const { return author_; }
    BucklingChart* Chart() const { return chart_; }
    // The chart's design point (λ, σkr), or nothing while the analysis fails.
    std::optional<QPointF> DesignPoint() const;

    void SetFileDialog(FileDialogStep step) { fileDialog_ = std::move(step); }
    void SetPrinterDialog(ReportPrinter::DialogStep step, ReportPrinter::PreviewStep preview = {});

    // The calculation as handed in: title block, inputs, the steps in three columns, the chart.
    CalculationDocument Document(const QDateTime& when);
    PdfDocumentInfo DocumentInfo() const;
    // "Zapisz PDF…" and "Drukuj"; failures are thrown for the error box.
    void SavePdf();
    void WritePdf(const QString& path);
    void Print();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QWidget* CreateParameters();
    // "Zapisz PDF…" and "Drukuj".
    QWidget* CreateCommands();
    // A parameter's field or list changed: the design takes its text.
    void TakeParameter(screwjack::AnalysisParameter parameter, const QString& text);
    // The design's parameters into the fields and lists that differ from them.
    void ShowParameters();
    // The design changed: the analysis is made again now when the window is shown, or when it is
    // shown next.
    void DesignChanged();
    void Recompute();
    void MarkParameter(std::optional<screwjack::AnalysisParameter> faulty);
    void KeepOnScreen();
    // The window's size and place and its splitter, kept per screen in the user's settings;
    // RestorePlace is false when none were kept for this screen.
    void SavePlace();
    bool RestorePlace();
    QString DesignName() const;
    QString OfferedPdfName() const;

    DesignModel& design_;
    std::array<QLineEdit*, screwjack::kAnalysisParameters.size()> parameterEdits_{};
    std::array<QComboBox*, screwjack::kAnalysisParameters.size()> choiceBoxes_{};
    AnalysisReportBrowser* report_ = nullptr;
    BucklingChart* chart_ = nullptr;
    QScrollArea* parameters_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QLabel* summary_ = nullptr;
    QLineEdit* author_ = nullptr;
    screwjack::FullAnalysis analysis_; // the steps made, up to an error
    std::optional<QString> error_;     // what stopped the analysis
    bool stale_ = true;
    bool placed_ = false;
    bool followsScreen_ = false;
    QPoint lastPosition_;
    FileDialogStep fileDialog_;
    QString lastPdfPath_;
    std::unique_ptr<ReportPrinter> printer_;
};

} // namespace screwjack::ui
