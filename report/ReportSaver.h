#pragma once

#include <QString>

class QTextDocument;
class QWidget;

// "Zapisz": asks for a file name and type, then writes the report as plain text (Windows-1250,
// CR LF) or RTF. The dialog's memory (last name, folder, type, default extension) lives as
// long as this object. Failures raise screwjack::Exception with the exact message.
class TReportSaver {
public:
    explicit TReportSaver(QWidget* dialogParent);
    void Execute(const QTextDocument& report);

private:
    QWidget* dialogParent_;
};
