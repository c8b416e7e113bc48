#pragma once

#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QTextDocument;

// The full analysis as one document for a PDF or a printer: the title with the date and time,
// the inputs as a table of labels and texts (the main window's fields beside the analysis
// parameters), the worked report (rich text) and the chart as a picture under it, about as wide
// as the text.
std::unique_ptr<QTextDocument>
ComposeAnalysisDocument(const QString& title, const QDateTime& when,
                        const std::vector<std::pair<QString, QString>>& fieldRows,
                        const std::vector<std::pair<QString, QString>>& parameterRows,
                        const QString& reportHtml, const QImage& chart, const QFont& font);
