#pragma once

#include <QTextBrowser>

namespace screwjack::ui {

// The analysis window's report view: its roots drawn with a level bar over the radicand, and a
// copy that keeps the radicand in brackets ("√(σc² + (α·τ)²)").
class AnalysisReportBrowser : public QTextBrowser {
    Q_OBJECT

  public:
    using QTextBrowser::QTextBrowser;
    // Shows the rich text with its roots marked.
    void ShowHtml(const QString& html);

  protected:
    void paintEvent(QPaintEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
};

} // namespace screwjack::ui
