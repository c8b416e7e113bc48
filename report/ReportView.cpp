#include "ReportView.h"

#include <QApplication>
#include <QColor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

namespace screwjack::report {

namespace {

QTextCharFormat LineFormat(screwjack::ReportColor color) {
    QTextCharFormat format;
    switch (color) {
    case screwjack::ReportColor::Green:
        format.setForeground(QColor(screwjack::kGreenRgb.red, screwjack::kGreenRgb.green,
                                    screwjack::kGreenRgb.blue));
        break;
    case screwjack::ReportColor::Red:
        format.setForeground(
            QColor(screwjack::kRedRgb.red, screwjack::kRedRgb.green, screwjack::kRedRgb.blue));
        break;
    case screwjack::ReportColor::WindowText:
        break;
    }
    return format;
}

} // namespace

ReportView::ReportView(QWidget* parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("reportView"));
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTabChangesFocus(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Appended lines stay: an undo of the user's typing must never take report lines with it.
    document()->setUndoRedoEnabled(false);
}

qsizetype ReportView::CharacterCount() const {
    return document()->characterCount() - 1;
}

void ReportView::AddLine(std::string_view text) {
    const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // The new line and its line break, before or after it.
    if (CharacterCount() + line.size() + 1 > kCapacity) throw EReportFull();

    const QTextCharFormat format = LineFormat(lineColor_);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.beginEditBlock();
    if (end.block().length() > 1) {
        // The user typed at the very end without a line break: the line still starts a line of
        // its own, and the report then ends without a line break.
        end.insertBlock(QTextBlockFormat(), format);
        end.insertText(line, format);
    } else {
        end.setBlockCharFormat(format);
        end.insertText(line, format);
        end.insertBlock(QTextBlockFormat(), format);
    }
    end.endEditBlock();
    if (runEdits_ == 0) ScrollToEnd();
}

// The newest lines are the ones the user asked for: keep the end of the report in view.
void ReportView::ScrollToEnd() {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

ReportView::RunEdit::RunEdit(ReportView& view) : view_(view), cursor_(view.document()) {
    ++view_.runEdits_;
    cursor_.beginEditBlock();
}

ReportView::RunEdit::~RunEdit() {
    // Ending the outermost edit block lays the document out.
    cursor_.endEditBlock();
    if (--view_.runEdits_ == 0) view_.ScrollToEnd();
}

void ReportView::SetLineColor(screwjack::ReportColor color) {
    lineColor_ = color;
}

void ReportView::ClearReport() {
    hiddenSelection_ = QTextCursor();
    clear();
}

bool ReportView::RoomForUserText(qsizetype length) const {
    const QTextCursor cursor = textCursor();
    const qsizetype replaced = cursor.selectionEnd() - cursor.selectionStart();
    return CharacterCount() - replaced + length <= kCapacity;
}

void ReportView::keyPressEvent(QKeyEvent* event) {
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString text = event->text();
    const bool typesText = lineBreak || (!text.isEmpty() && text.at(0).isPrint());
    if (typesText && !isReadOnly() && !RoomForUserText(lineBreak ? 1 : text.size())) {
        event->accept();
        QApplication::beep();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void ReportView::insertFromMimeData(const QMimeData* source) {
    if (source->hasText() && !RoomForUserText(source->text().size())) {
        QApplication::beep();
        return;
    }
    QTextEdit::insertFromMimeData(source);
}

// Hiding and showing the selection must not scroll the report to the caret.
void ReportView::SetCursorKeepingScroll(const QTextCursor& cursor) {
    const int left = horizontalScrollBar()->value();
    const int top = verticalScrollBar()->value();
    setTextCursor(cursor);
    horizontalScrollBar()->setValue(left);
    verticalScrollBar()->setValue(top);
}

void ReportView::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    if (!hiddenSelection_.isNull() && hiddenSelection_.hasSelection())
        SetCursorKeepingScroll(hiddenSelection_);
    hiddenSelection_ = QTextCursor();
}

void ReportView::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    const QTextCursor current = textCursor();
    if (current.hasSelection()) {
        hiddenSelection_ = current;
        QTextCursor caret = current;
        caret.clearSelection();
        SetCursorKeepingScroll(caret);
    }
}

} // namespace screwjack::report
