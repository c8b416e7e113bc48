#pragma once

#include "Colors.h"
#include "Exceptions.h"
#include "ReportSink.h"

#include <QTextCursor>
#include <QTextEdit>

namespace screwjack::report {

// The message of a line that does not fit into the report any more.
inline constexpr const char* kReportFullMessage = "RichEdit line insertion error";

// The report view: a rich-text editor the calculations write into as a ReportSink, and which
// the user may read, edit, select in and type into.
//
// Document model (saving and printing rely on it): one QTextBlock per report line. When the
// report ends with a line break (the normal case) the last block is empty; after the user types
// at the very end without Enter the last block holds that text. Lines appended in
// ReportColor::WindowText carry no foreground in their QTextCharFormat, so the palette's text
// colour shows; green and red lines carry an explicit foreground of QColor(0, 128, 0) / QColor(255,
// 0, 0). Appended text never sets a font: the document's default font is the view's font.
//
// Capacity: the report holds at most kCapacity characters, counted as the document counts
// them: every UTF-16 code unit of text plus one for each line break, i.e. the length of
// toPlainText(), which is QTextDocument::characterCount() - 1. The document keeps that count
// itself, so the check costs nothing per line and also sees the user's own edits. A line that
// would take the report past the limit throws EReportFull and appends nothing of that line.
// Typing and pasting are held to the same limit: what would not fit is refused with a beep.
class ReportView : public QTextEdit, public screwjack::ReportSink {
    Q_OBJECT

  public:
    static constexpr qsizetype kCapacity = 65536;

    explicit ReportView(QWidget* parent = nullptr);

    // While a RunEdit lives, everything appended goes into the document as one edit: it is laid
    // out once and scrolled into view once, when the RunEdit ends, also when it ends with an
    // exception (the lines appended before it stay, as always). One per command run.
    class RunEdit {
      public:
        explicit RunEdit(ReportView& view);
        ~RunEdit();
        RunEdit(const RunEdit&) = delete;
        RunEdit& operator=(const RunEdit&) = delete;

      private:
        ReportView& view_;
        QTextCursor cursor_;
    };

    void AddLine(std::string_view text) override;
    void SetLineColor(screwjack::ReportColor color) override;
    void ClearReport() override;

    screwjack::ReportColor LineColor() const { return lineColor_; }
    // Characters in the report by the capacity rule above.
    qsizetype CharacterCount() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // Whether the user's caret or selection may be replaced by that many characters.
    bool RoomForUserText(qsizetype length) const;
    void SetCursorKeepingScroll(const QTextCursor& cursor);

    void ScrollToEnd();

    screwjack::ReportColor lineColor_ = screwjack::ReportColor::WindowText;
    int runEdits_ = 0; // RunEdits alive
    // The user's selection while the view has no focus; it is hidden meanwhile and comes back
    // with the focus.
    QTextCursor hiddenSelection_;
};

class EReportFull : public screwjack::Exception {
  public:
    EReportFull() : Exception(kReportFullMessage) {}
    const char* KindName() const noexcept override { return "EReportFull"; }
};

} // namespace screwjack::report
