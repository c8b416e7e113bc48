#include "AnalysisReportBrowser.h"

#include "RootBars.h"

#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace screwjack::report {

void AnalysisReportBrowser::Show(std::vector<ReportParagraph> paragraphs) {
    ShowParagraphs(*document(), shown_, paragraphs);
    shown_ = std::move(paragraphs);
    setTextCursor(QTextCursor(document()));
}

void AnalysisReportBrowser::paintEvent(QPaintEvent* event) {
    QTextBrowser::paintEvent(event);
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    DrawRootBars(painter, *document());
}

QMimeData* AnalysisReportBrowser::createMimeDataFromSelection() const {
    // The view's own data fills in its plain text only when asked for it, over any set here.
    auto* data = new QMimeData;
    const QTextCursor cursor = textCursor();
    data->setHtml(QTextDocumentFragment(cursor).toHtml());
    data->setText(
        TextWithRootBrackets(*document(), cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

} // namespace screwjack::report
