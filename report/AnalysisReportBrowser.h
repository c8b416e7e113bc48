#pragma once

#include "AnalysisReportDocument.h"

#include <QTextBrowser>

#include <vector>

namespace screwjack::report {

// The analysis window's report view: its roots drawn with a level bar over the radicand, and a
// copy that keeps the radicand in brackets ("√(σc² + (α·τ)²)").
class AnalysisReportBrowser : public QTextBrowser {
    Q_OBJECT

  public:
    using QTextBrowser::QTextBrowser;
    // Shows the paragraphs as a new text (no selection, the view at the top), writing again only
    // those that changed since the last.
    void Show(std::vector<ReportParagraph> paragraphs);

  protected:
    void paintEvent(QPaintEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

  private:
    std::vector<ReportParagraph> shown_;
};

} // namespace screwjack::report
