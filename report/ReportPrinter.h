#pragma once

#include <QString>

class QTextDocument;
class QWidget;

// "Drukuj": the printer dialog, then one print job of the whole report. The chosen printer and
// its settings are kept for later jobs as long as this object lives.
class TReportPrinter {
public:
    explicit TReportPrinter(QWidget* dialogParent);
    ~TReportPrinter();
    void Execute(const QTextDocument& report, const QString& jobTitle);
};
