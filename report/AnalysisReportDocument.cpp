#include "AnalysisReportDocument.h"

#include "AnalysisReportHtml.h"
#include "AnalysisText.h"
#include "Colors.h"
#include "DimensionsHtml.h"
#include "ErrorText.h"
#include "FormulaPieces.h"
#include "RootBars.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace screwjack::report {

namespace {

// The paragraphs' space above and below, in pixels.
constexpr qreal kParagraphMargin = 12;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QTextCharFormat Bold() {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    return format;
}

QTextCharFormat Coloured(Rgb rgb, QTextCharFormat format = {}) {
    format.setForeground(QColor(rgb.red, rgb.green, rgb.blue));
    return format;
}

class ParagraphWriter {
  public:
    ParagraphWriter() {
        paragraph_.format.setTopMargin(kParagraphMargin);
        paragraph_.format.setBottomMargin(kParagraphMargin);
    }

    void Add(const QString& text, const QTextCharFormat& format) {
        if (text.isEmpty()) return;
        std::vector<TextRun>& runs = paragraph_.runs;
        if (!runs.empty() && runs.back().format == format) {
            runs.back().text += text;
        } else {
            runs.push_back({text, format});
        }
    }

    void Add(std::string_view text, const QTextCharFormat& format) { Add(Text(text), format); }

    void AddFormula(std::string_view formula, const QTextCharFormat& base = {}) {
        for (const FormulaPiece& piece : FormulaPieces(formula)) {
            QTextCharFormat format = base;
            if (piece.subscript) format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
            if (piece.radicand) {
                MarkAsRadicand(format);
                MakeRoomForRootBars(paragraph_.format);
            }
            Add(piece.text, format);
        }
    }

    void BreakLine() { Add(QString(QChar::LineSeparator), QTextCharFormat()); }

    ReportParagraph Paragraph() { return std::move(paragraph_); }

  private:
    ReportParagraph paragraph_;
};

std::vector<ReportParagraph> StepParagraphs(const FullAnalysis& analysis) {
    std::vector<ReportParagraph> paragraphs;
    int number = 0;
    for (const AnalysisStep& step : analysis.steps) {
        ParagraphWriter writer;
        QTextCharFormat heading = Bold();
        heading.setAnchor(true);
        heading.setAnchorNames({StepAnchor(step)});
        writer.Add(QStringLiteral("%1. %2").arg(++number).arg(Text(step.label)), heading);
        writer.BreakLine();
        writer.AddFormula(step.formula);
        writer.BreakLine();
        writer.AddFormula(step.substituted);
        writer.BreakLine();
        writer.Add(QStringLiteral("= "), QTextCharFormat());
        writer.Add(ResultText(step), Bold());
        if (step.check) {
            const QTextCharFormat verdict = Coloured(step.check->passed ? kGreenRgb : kRedRgb);
            writer.BreakLine();
            writer.Add(QStringLiteral("warunek "), verdict);
            writer.AddFormula(CheckText(step), verdict);
        }
        paragraphs.push_back(writer.Paragraph());
    }
    return paragraphs;
}

} // namespace

std::vector<ReportParagraph> AnalysisReportParagraphs(const FullAnalysis& analysis) {
    std::vector<ReportParagraph> paragraphs = StepParagraphs(analysis);
    ParagraphWriter verdict;
    verdict.Add(VerdictText(analysis), Coloured(analysis.Passed() ? kGreenRgb : kRedRgb, Bold()));
    paragraphs.push_back(verdict.Paragraph());
    // The dimensions list under the verdict, once the analysis has sized every part: a heading,
    // then a paragraph per part.
    if (!analysis.Find(AnalysisStepId::BodyHeight)) return paragraphs;
    const JackDimensions jack = DimensionJack(analysis);
    ParagraphWriter heading;
    heading.Add(QString::fromUtf8(kDimensionsHeading), Bold());
    paragraphs.push_back(heading.Paragraph());
    const auto addPart = [&](const QString& name, const std::vector<PartDimension>& dimensions) {
        ParagraphWriter part;
        part.Add(name, Bold());
        for (const PartDimension& dimension : dimensions) {
            part.BreakLine();
            part.Add(DimensionLineText(dimension), QTextCharFormat());
        }
        paragraphs.push_back(part.Paragraph());
    };
    for (const PartDimensions& part : jack.parts)
        addPart(Text(PartInfo(part.part).name), part.dimensions);
    addPart(QStringLiteral("Cały podnośnik"), jack.overall);
    return paragraphs;
}

std::vector<ReportParagraph> StoppedAnalysisParagraphs(const FullAnalysis& analysis,
                                                       std::string_view message) {
    std::vector<ReportParagraph> paragraphs = StepParagraphs(analysis);
    ParagraphWriter error;
    error.Add(ErrorBoxText(message), Coloured(kRedRgb));
    paragraphs.push_back(error.Paragraph());
    return paragraphs;
}

void ShowParagraphs(QTextDocument& document, const std::vector<ReportParagraph>& shown,
                    const std::vector<ReportParagraph>& paragraphs) {
    QTextCursor cursor(&document);
    // One change for the layout, from the first paragraph written to the last.
    cursor.beginEditBlock();
    QTextBlock block = document.begin();
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        const ReportParagraph& paragraph = paragraphs[i];
        if (i < shown.size() && shown[i] == paragraph) {
            block = block.next();
            continue;
        }
        if (i < shown.size() || i == 0) {
            // A paragraph shown (or the empty document's first) written again.
            cursor.setPosition(block.position());
            cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            cursor.setBlockFormat(paragraph.format);
        } else {
            cursor.movePosition(QTextCursor::End);
            cursor.insertBlock(paragraph.format, QTextCharFormat());
        }
        for (const TextRun& run : paragraph.runs)
            cursor.insertText(run.text, run.format);
        block = cursor.block().next();
    }
    if (paragraphs.size() < shown.size()) {
        // The paragraphs no longer shown go, with the break before the first of them.
        cursor.setPosition(block.previous().position() + block.previous().length() - 1);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
}

} // namespace screwjack::report
